/*
 * Lets the player pick one technique from a row of cards. OnShow builds a fixed number of cards
 * and FillTreasure puts the offer on them; a refresh sends a command, and the new offer comes back
 * as a FillTreasureEvent that fills the same cards again. Choosing a card sends its skill id and
 * closes the screen.
 */
#include "views/home/technique_choice/GongFaSelectView.h"

#include "config/ConfigManager.h"
#include "game/techniques/Commands.h"
#include "game/techniques/Events.h"
#include "game/techniques/SkillSystem.h"
#include "views/common/CardSpin.h"
#include "views/common/SpriteHelper.h"
#include "views/common/TechniqueDisplay.h"

namespace Qingya::View {

namespace {

void DrawOfferCard(SceneObject& card, const Skill& skill) {
    const auto& row = Config().Skill[skill.Id()];
    card.Get<Text>("Bg2/Detail/Desc1Bg/Desc1")->SetText(row.Name);
    SpriteHelper::SetSprite("GongFaIcon", row.Icon, card.Get<Image>("Bg1/Icon"));
    TechniqueDisplay::TintBySchool(row.SkillClass, *card.Get<Image>("Bg2/Detail/Desc1Bg"));
    card.Get<Text>("Bg2/Detail/Desc2")->SetText(TechniqueDisplay::DescriptionAt(row, skill.Star()));
    // Stars count from 1, so a skill with 2 stars lights the first two slots and leaves the rest
    // dark. The unlit ones are switched off explicitly because a card is redrawn after a refresh.
    for (int star = 1; const auto& slot : card.Get("Bg1/StarGroup")->Children()) {
        slot->Child(0)->SetActive(star++ <= skill.Star());
    }
}

} // namespace

void GongFaSelectView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonRefresh->OnClick.Set([this] {
        SendCommand<RefreshGongFaCommand>();
        // Hidden after one use, and brought back by OnShow for the next offer.
        _controller->ButtonRefresh->SetActive(false);
    });
    Listen<FillTreasureEvent>([this](const auto& event) { FillTreasure(event.skills, event.isEffect); });
    Listen<ShowToastInfoEvent>([](const auto& event) { UI().ShowToast(event.Toast); });
}

void GongFaSelectView::OnShow() {
    if (Param().Skills.empty()) {
        Close(); // With nothing to choose there would be no way out.
        return;
    }
    _controller->ButtonRefresh->SetActive(true);
    // The list is emptied before the old cards are destroyed, so the member does not hold handles
    // to dead objects.
    for (const auto& card : std::exchange(_gongFaGo, {})) {
        card->DestroyImmediate();
    }
    for (int i = 0; i < SkillSystem::OfferSize; ++i) {
        _gongFaGo.push_back(Instantiate(_controller->ItemGongFa, _controller->RootGongFa));
    }
    // The first offer appears without the spin; for later ones the event decides.
    FillTreasure(Param().Skills, false);
}

void GongFaSelectView::OnClose() {
    CanInListView::OnClose();
    // A card may still be spinning when the choice closes the screen.
    for (const auto& card : _gongFaGo) {
        Tweens::Pause(card);
    }
}

void GongFaSelectView::FillTreasure(const std::vector<Skill>& skills, bool isNeedEffect) {
    for (std::size_t i = 0; i < _gongFaGo.size(); ++i) {
        const Handle<SceneObject> card = _gongFaGo[i];
        // Spare cards are hidden, not removed: with 2 skills, the cards from index 2 on disappear,
        // and a longer offer can show them again. Skills beyond the number of cards are not shown.
        card->SetActive(i < skills.size());
        if (i >= skills.size()) {
            continue;
        }
        DrawOfferCard(*card, skills[i]);
        // The id is copied because the skills belong to the parameters or to an event, which need
        // not last until the tap. The toggle also reports being switched off, and that is ignored.
        card->Get<Toggle>()->OnValueChanged.Set([this, id = skills[i].Id()](bool chosen) {
            if (chosen) {
                SendCommand<OnOkCommand>(id);
                Close();
            }
        });
        if (isNeedEffect) {
            SpinCard(*card);
        }
    }
}

} // namespace Qingya::View
