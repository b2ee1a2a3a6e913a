/*
 * Wires each row of a debug panel to a change in the game: experience, partner favour, treasures,
 * the year, attributes, equipment, soul or difficulty. OnCreate passes the rows through Wire,
 * whose click handler reads the row's field with GetValue and hands the number to the row's
 * action. Bad input arrives as 0 rather than as an error, so an action has to cope with 0.
 */
#include "views/home/console/GMView.h"

#include "game/GameIds.h"
#include "game/attributes/AttrSource.h"
#include "game/difficulty/DifficultModel.h"
#include "game/items/ItemHelper.h"
#include "game/items/ItemSystem.h"
#include "game/items/PackageModel.h"
#include "game/partners/Partner.h"
#include "game/partners/PartnerSystem.h"
#include "game/partners/PartnersModel.h"
#include "game/popups/TemporaryViewDataModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainCharacterSystem.h"
#include "game/treasures/TreasureSystem.h"
#include "game/world/WorldModel.h"
#include "platform/core/Numbers.h"

namespace Qingya::View {

namespace {

constexpr float ConsoleErrorSeconds = 3;

} // namespace

void GMView::OnCreate() {
    UIView::OnCreate();
    const Handle<SceneObject> panel = _controller->transPanel;
    _controller->buttonClose->OnClick.Set([panel] { panel->SetActive(false); });
    _controller->buttonOpen->OnClick.Set([panel] { panel->SetActive(!panel->ActiveSelf()); });

    Wire("Item1", [this](int xp) {
        GetSystem<MainCharacterSystem>()->AddXp(xp);
        GetModel<TemporaryViewDataModel>()->OpenNextViewParam();
    });
    Wire("Item2", {this, &GMView::AddFavour});
    Wire("Item3", [this](int id) { GetSystem<TreasureSystem>()->AddTreasure(id); });
    Wire("Item4", [this](int year) { GetModel<WorldModel>()->SetYear(year); });
    Wire("Item5", [this](int points) {
        for (const AttrType type : {AttrType::LD, AttrType::GG, AttrType::QX}) {
            GetModel<MainCharacterModel>()->MainRole().AddValue(type, static_cast<float>(points),
                                                                AttrSource::Console);
        }
    });
    Wire("Item6", [this](int pieces) {
        // GenerateEquipment may return nothing, and such a round adds no piece, so asking for 5
        // can yield fewer.
        for (int i = 0; i < pieces; ++i) {
            if (const auto equip = GetSystem<ItemSystem>()->GenerateEquipment()) {
                GetModel<PackageModel>()->AddEquip(equip);
            }
        }
    });
    Wire("Item7", [](int soul) {
        ItemHelper::AddItemByFlag(ItemFlag::Soul, soul);
        ItemHelper::SaveData();
    });
    Wire("Item8", [this](int) { GetModel<DifficultModel>()->PassCurrentDifficult(); });
}

// The field is read at the click, not here, and its path is kept as a string of its own because
// row is only a view. For "Item3" the paths are Item3/Button and Item3/InputField.
void GMView::Wire(std::string_view row, Action<int> action) {
    _controller->transPanel->Get<Button>(fmt::format("{}/Button", row))
        ->OnClick.Set([this, field = fmt::format("{}/InputField", row), action = std::move(action)] {
            action(GetValue(field));
        });
}

// "12" gives 12, while "", "-5" and "1 2" give 0.
int GMView::GetValue(std::string_view field) const {
    const std::string& text = _controller->transPanel->Get<InputField>(field)->GetText();
    return text.find_first_not_of("0123456789") == std::string::npos ? ParseInt(text).value_or(0) : 0;
}

void GMView::AddFavour(int partnerId) {
    const PartnerPtr partner = GetModel<PartnersModel>()->GetPartner(partnerId);
    if (!partner) {
        return;
    }
    // An empty or unreadable field reads as 0 and appends nothing; the favour below is added
    // either way.
    if (const int blood = GetValue("Item2/InputField3"); blood != 0) {
        partner->Bloods.push_back(blood);
    }
    GetSystem<PartnerSystem>()->AddFavoriteXp(partner, GetValue("Item2/InputField2"));
    SendEvent<OpenNextViewEvent>();
}

void GMView::ShowCurError(std::string error) {
    // Without this an older timer would wipe a newer message: with errors at 0 and 2 seconds, the
    // second would vanish at 3 instead of 5.
    _clearingError.Stop();
    _controller->txtError->SetText(std::move(error));
    _clearingError =
        AfterRealTime(*this, ConsoleErrorSeconds, [this] { _controller->txtError->SetText({}); });
}

} // namespace Qingya::View
