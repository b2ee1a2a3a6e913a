#include "views/home/technique_choice/GongFaSelectView.h"

#include "config/ConfigManager.h"
#include "game/techniques/Commands.h"
#include "game/techniques/Events.h"
#include "game/techniques/SkillSystem.h"
#include "platform/tween/Tween.h"
#include "views/common/SpriteHelper.h"

#include <array>

namespace Qingya::View {

namespace {

constexpr float CardSpinSeconds = 1;

// By SkillClass.
constexpr std::array NamePlateTints{Color::FromRgb(0xB27D7D), Color::FromRgb(0x75E575),
                                    Color::FromRgb(0xFF9C54), Color::FromRgb(0x1D95D2)};

void DrawOfferCard(SceneObject& card, const Skill& skill) {
    const auto& row = Config().Skill[skill.Id()];
    card.Get<Text>("Bg2/Detail/Desc1Bg/Desc1")->SetText(row.Name);
    SpriteHelper::SetSprite("GongFaIcon", row.Icon, card.Get<Image>("Bg1/Icon"));
    if (const auto tint = static_cast<std::size_t>(row.SkillClass); tint < NamePlateTints.size()) {
        card.Get<Image>("Bg2/Detail/Desc1Bg")->SetColor(NamePlateTints[tint]);
    }

    const std::array descriptions{&row.Desc, &row.Desc2, &row.Desc3};
    const int stars = skill.Star() <= std::ssize(descriptions) ? skill.Star() : 0;
    for (int star = 1; star <= std::ssize(descriptions); ++star) {
        card.Get(fmt::format("Bg1/StarGroup/Star{0}Bg/Star{0}", star))->SetActive(star <= stars);
    }
    if (stars > 0) {
        card.Get<Text>("Bg2/Detail/Desc2")->SetText(*descriptions.at(stars - 1));
    }
}

} // namespace

void GongFaSelectView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonRefresh->OnClick.Set([this] {
        SendCommand<RefreshGongFaCommand>();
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
    for (const auto& card : std::exchange(_gongFaGo, {})) {
        card->DestroyImmediate();
    }
    for (int i = 0; i < SkillSystem::OfferSize; ++i) {
        _gongFaGo.push_back(Instantiate(_controller->ItemGongFa, _controller->RootGongFa));
    }
    FillTreasure(Param().Skills, false);
}

void GongFaSelectView::OnClose() {
    CanInListView::OnClose();
    for (const auto& card : _gongFaGo) {
        Tweens::Pause(card);
    }
}

void GongFaSelectView::FillTreasure(const std::vector<Skill>& skills, bool isNeedEffect) {
    for (std::size_t i = 0; i < _gongFaGo.size(); ++i) {
        const Handle<SceneObject> card = _gongFaGo[i];
        card->SetActive(i < skills.size());
        if (i >= skills.size()) {
            continue;
        }
        DrawOfferCard(*card, skills[i]);
        card->Get<Toggle>()->OnValueChanged.Set([this, id = skills[i].Id()](bool chosen) {
            if (chosen) {
                SendCommand<OnOkCommand>(id);
                Close();
            }
        });
        if (isNeedEffect) {
            Tweens::Value(card, 0, -360, CardSpinSeconds, [card](float degrees) { card->SetFlip(degrees); });
        }
    }
}

} // namespace Qingya::View
