/*
 * Draws the character sheet and handles its tabs, bag and equipment tips. OnCreate wires the fixed
 * widgets once, while OnShow rebuilds the rows and character entries and then selects the main
 * character. A tapped entry, a change of equipment and a new showing all lead to OnSelectRole,
 * which stores _selectRole and redraws everything that depends on it. _selectedToggle remembers
 * the open tab, so its page can be filled again for another character. Rows must therefore exist
 * before OnSelectRole runs, and _selectRole must be set before any page is shown.
 */
#include "views/partner/sheet/PartnerView.h"

#include "framework/extensions/TransformExtension.h"
#include "framework/manager/ResManager.h"
#include "game/helpers/RedDotHelper.h"
#include "game/items/Commands.h"
#include "game/items/PackageModel.h"
#include "game/partners/PartnersModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/team/TeamSystem.h"
#include "game/treasures/TreasuresModel.h"
#include "views/common/SpriteHelper.h"
#include "views/partner/popups/XinFaDesView.h"
#include "views/partner/sheet/EquipTip.h"
#include "views/partner/sheet/ItemDisplay.h"
#include "views/partner/team/TeamView.h"

#include <array>

namespace Qingya::View {
namespace {

using cfg::Items::EquipSlot;
using Velk::TransformExtension::DestroyAllChildren;

// The order here is the order of the rows. InitRoleView looks up every entry in the Attr table
// without a check, so each needs a row there.
constexpr std::array s_ShowBaseAttrs{AttrType::LD, AttrType::GG, AttrType::QX};
constexpr std::array s_ShowCombatAttrs{AttrType::ATTK,  AttrType::SHIELD,    AttrType::MAXHP,
                                       AttrType::SPEED, AttrType::CRITICALP, AttrType::CRITICALV};
// One button is made for each slot, in this order. A slot left out here is not drawn on the sheet.
constexpr std::array SheetSlots{EquipSlot::HAND, EquipSlot::BODY, EquipSlot::SHOE, EquipSlot::RING};
constexpr Color CombatAttrIconColor = Color::FromRgb(0x35405B);

// Runs the tab's handler even when the tab is on already.
void SwitchOnAndNotify(Toggle& tab) {
    // A tab that is already on has no change to report, so its handler is called by hand. Without
    // this, choosing another character would leave the open page filled with the previous one's
    // data.
    if (tab.IsOn()) {
        tab.OnValueChanged(true);
    } else {
        tab.SetIsOn(true);
    }
}

} // namespace

void PartnerView::OnCreate() {
    UIView::OnCreate();
    // Warms the treasure tab's pictures up.
    Velk::ResManager::LoadAssetAsync<SpriteAtlas>("TreasureIcon", {});
    Velk::ResManager::LoadSpriteAsync("TreasureIcon", "Baowu_066", {});

    _controller->ButtonClose->OnClick.Set({this, &UIView::Close});
    _controller->ButtonTeam->OnClick.Set([] { UI().OpenView<TeamView>(); });
    _controller->ButtonItem->OnClick.Set({this, &PartnerView::OpenPackage});
    // Reads _selectRole when tapped, not when wired, so it opens the technique of whoever is shown
    // then.
    _controller->XinfaSlot->OnClick.Set([this] { UI().OpenView<XinFaDesView>({.id = _selectRole->Xinfa}); });
    _controller->BtnHideTips->OnClick.Set([this] { _controller->Tips->SetActive(false); });
    // Must be set before the grid binds its cells, because BindCell copies this handle into each
    // of them.
    _controller->FabaoGridAdapter->Tip = _controller->FabaoTips;

    WireTab(_controller->gongfaTogo, &PartnerView::ShowGongfas);
    WireTab(_controller->bloodTogo, &PartnerView::ShowBloods);
    WireTab(_controller->fabao_historyTogo, &PartnerView::ShowFabaosOrHistory);
    _controller->Equip->OnValueChanged.Set([this](bool on) { _controller->PartnerEquipList->SetActive(on); });

    // Before the first showing _showAttrsGo is empty, so an event that early touches neither a row
    // nor the still null _selectRole.
    Listen<TeamSystem::AttrUpdataEvent>([this] { ShowAttrValues(); });
}

void PartnerView::OnShow() {
    _controller->PackageRedDot->Path = RedDotHelper::PackgeBtnPath;
    _controller->PackageRedDot->init();
    _controller->ButtonItem->SetActive(!Param().isFuBen);
    _controller->ButtonTeam->SetActive(!Param().isFuBen);

    _controller->Tips->SetActive(false);
    _controller->FabaoTips->SetActive(false);
    // Makes the equipment list active inside the bag, even if the bag itself is closed on the next
    // line.
    SwitchOnAndNotify(*_controller->Equip);
    SetPackageOpen(false);

    InitRoleView();
    // Set before OnSelectRole, which ends by switching on whatever tab is stored here.
    // InitRoleView has to come earlier still, since OnSelectRole fills the rows it makes.
    _selectedToggle = _controller->gongfaTogo;
    OnSelectRole(GetModel<MainCharacterModel>()->SharedMainRole());
}

void PartnerView::InitRoleView() {
    const MainRolePtr& mainRole = GetModel<MainCharacterModel>()->SharedMainRole();

    // Base and combat rows share this map, keyed by attribute. It is emptied along with the old
    // rows so that ShowAttrValues cannot reach a destroyed one.
    _showAttrsGo.clear();
    DestroyAllChildren(_controller->BaseAttrsRoot);
    for (const AttrType type : s_ShowBaseAttrs) {
        AddAttrRow(*Config().Attr.GetByKey(type), _controller->ItemBaseAttr, _controller->BaseAttrsRoot);
    }
    DestroyAllChildren(_controller->CombatAttrsRoot);
    for (const AttrType type : s_ShowCombatAttrs) {
        const auto& attr = *Config().Attr.GetByKey(type);
        const auto icon =
            AddAttrRow(attr, _controller->ItemCombatAttr, _controller->CombatAttrsRoot)->Get<Image>("Icon");
        SpriteHelper::SetSprite(SpriteHelper::CommonAtlas, attr.Icon, icon);
        icon->SetColor(CombatAttrIconColor);
    }

    DestroyAllChildren(_controller->RoleEquipments);
    for (const EquipSlot slot : SheetSlots) {
        // The same four keys are set at every showing, so each old handle is replaced and the map
        // needs no clearing.
        _showRoleEquip.Set(slot, Instantiate(_controller->RoleItemEquipment, _controller->RoleEquipments));
    }

    DestroyAllChildren(_controller->Roles);
    const auto mainEntry = AddRoleEntry(mainRole, _controller->ItemMainRole);
    mainEntry->Get<Text>("Level/Text")->SetText(std::to_string(mainRole->Level));
    // Set without notifying because OnShow selects the main character itself afterwards; a
    // notification here would draw the sheet twice. The marker normally follows the toggle's
    // handler, so it has to be switched on by hand below.
    mainEntry->Get<Toggle>()->SetIsOnWithoutNotify(true);
    mainEntry->Get("Select")->SetActive(true);
    for (const PartnerPtr& partner : GetModel<PartnersModel>()->NowFavoritePartner()) {
        const auto entry = AddRoleEntry(partner, _controller->ItemPartner);
        entry->Get<Text>("Favorite/Text")->SetText(std::to_string(partner->FavoriteLevel));
    }
    _controller->RolesScroll->SetOffset({});
}

Handle<SceneObject> PartnerView::AddAttrRow(const cfg::Role::AttrCfg& attr,
                                            const Handle<SceneObject>& original,
                                            const Handle<SceneObject>& root) {
    const auto row = Instantiate(original, root);
    row->Get<Text>("Name")->SetText(attr.Name);
    // Keyed by the configuration row's own Key, which ShowAttrValues later passes to the character
    // to get the value.
    _showAttrsGo.Set(attr.Key, row);
    return row;
}

Handle<SceneObject> PartnerView::AddRoleEntry(const RolePtr& role, const Handle<SceneObject>& original) {
    const auto entry = Instantiate(original, _controller->Roles);
    entry->Get<Text>("Name/Text")->SetText(role->Name);
    RoleDisplay::SetPortrait(*role, entry->Get<Image>("HeadIcon"));
    // The handler holds its own share of the role, so the entry can select it for as long as it
    // exists. Switching off only clears the marker; the entry being switched on does the redraw.
    entry->Get<Toggle>()->OnValueChanged.Set([this, role, marker = entry->Get("Select")](bool on) {
        marker->SetActive(on);
        if (on) {
            OnSelectRole(role);
        }
    });
    return entry;
}

// Taken by value, so ChangeEquipment can pass _selectRole itself and the move below empties only
// the copy.
void PartnerView::OnSelectRole(RolePtr role) {
    _selectRole = std::move(role);
    RoleDisplay::SetPortrait(*_selectRole, _controller->RoleIcon);
    _controller->RoleName->SetText(_selectRole->Name);
    // The cast decides between partner and main character, and with it the bar and the label of
    // the third tab: the past for a partner, treasures for the main character.
    if (const auto* partner = dynamic_cast<const Partner*>(_selectRole.get())) {
        SetParmShow(*partner);
        _controller->fabao_historyText->SetText("过往");
    } else {
        // A reference cast, which throws if the role is neither a Partner nor a MainRole.
        SetParmShow(dynamic_cast<const MainRole&>(*_selectRole));
        _controller->fabao_historyText->SetText("法宝");
    }

    ShowAttrValues();
    _controller->Xinfa->SetText(Config().XinFa.Get(_selectRole->Xinfa).Name);
    ShowEquipment();
    // SortedByQuality orders its own list of pointers, so the model's order is left as it was.
    _controller->PartnerEquipList->SetItems(
        ItemDisplay::SortedByQuality(GetModel<PackageModel>()->Equipments()));
    // Comes last because the page handlers read _selectRole. It refills only the open tab; the
    // others are filled when they are switched on.
    SwitchOnAndNotify(*_selectedToggle);
}

void PartnerView::SetParmShow(const MainRole& role) {
    _controller->XpBarLevel->SetText(std::to_string(role.Level));
    ShowBar(RoleDisplay::ExperienceOf(role), false);
}

void PartnerView::SetParmShow(const Partner& role) {
    _controller->FaBarLevel->SetText(std::to_string(role.FavoriteLevel));
    ShowBar(RoleDisplay::FavourOf(role), true);
}

// One slider serves both kinds of progress. The flag swaps the badge and the fill, so the level
// text of the hidden badge may keep an old value unseen.
void PartnerView::ShowBar(const RoleDisplay::LevelProgress& progress, bool partner) {
    _controller->XpBarExp->SetText(progress.Text);
    _controller->BarSlider->SetValue(progress.Share);
    _controller->BarImage->SetActive(!partner);
    _controller->BarXpFillImage->SetActive(!partner);
    _controller->BarFaImage->SetActive(partner);
    _controller->BarFaFillImage->SetActive(partner);
}

void PartnerView::ShowAttrValues() {
    for (const auto& [type, row] : _showAttrsGo) {
        row->Get<Text>("Value")->SetText(_selectRole->GetFinalShowString(type));
    }
}

void PartnerView::ShowEquipment() {
    // An empty slot gives a null piece. Its button is then disabled and cleared, and the slot's
    // placeholder takes the place of the quality frame.
    for (const auto& [slot, row] : _showRoleEquip) {
        const EquipPtr equip = _selectRole->InEquipEquipment(slot);
        const auto button = row->Get<Button>();
        button->SetInteractable(equip != nullptr);
        row->Get("IconHead")->SetActive(equip != nullptr);
        if (equip) {
            const auto& item = ItemDisplay::ItemOf(*equip);
            ItemDisplay::ShowItem(item, row->Get<Image>("Icon"), row->Get<Image>("IconHead"));
            row->Get("LightSpine")->SetActive(ItemDisplay::Glows(item));
            // Captures the piece itself, so the tap describes what was drawn. The row must be
            // redrawn after a change of equipment, which ChangeEquipment does through
            // OnSelectRole.
            button->OnClick.Set([this, equip] { OpenTips(equip, false); });
        } else {
            const auto& placeholder = Config().EquipSlotIcon.Get(slot);
            SpriteHelper::SetSprite(placeholder.Atlas, placeholder.KeyName, row->Get<Image>("Icon"));
            row->Get("LightSpine")->SetActive(false);
            button->OnClick.Clear();
        }
    }
}

void PartnerView::WireTab(const Handle<Toggle>& tab, void (PartnerView::*showPage)(bool)) {
    tab->OnValueChanged.Set([this, tab, showPage](bool on) {
        // Only switching on is remembered. The tab being left also reports its change, and must
        // not overwrite the new choice.
        if (on) {
            _selectedToggle = tab;
        }
        (this->*showPage)(on);
    });
}

void PartnerView::ShowGongfas(bool on) {
    _controller->GongfaGridAdapter->SetActive(on);
    if (on) {
        _controller->GongfaGridAdapter->SetItems(_selectRole->SkillData().Skills);
        _controller->GongfaGridAdapter->ScrollTo(0);
    }
}

void PartnerView::ShowBloods(bool on) {
    _controller->BloodItem->SetActive(on);
    if (on) {
        _controller->BloodItem->SetBlood(_selectRole->Bloods);
        _controller->BloodScroll->SetOffset({});
    }
}

void PartnerView::ShowFabaosOrHistory(bool on) {
    const auto* partner = dynamic_cast<const Partner*>(_selectRole.get());
    // Both lists are set on every call, so moving between a partner and the main character with
    // this tab open swaps them. With the tab off, both are hidden.
    _controller->FabaoGridAdapter->SetActive(on && !partner);
    _controller->HistoryListAdapter->SetActive(on && partner);
    if (on && partner) {
        _controller->HistoryListAdapter->SetItems(partner->plot.PlotHistory);
        _controller->HistoryListAdapter->ScrollTo(0);
    } else if (on) {
        _controller->FabaoGridAdapter->SetItems(GetModel<TreasuresModel>()->GetTreasuresAndSort());
        _controller->FabaoGridAdapter->ScrollTo(0);
    }
}

void PartnerView::OpenPackage() {
    RedDotHelper::CancelEquipRedDot();
    // A badge that was hidden with its button, in a dungeon, no longer follows its node.
    _controller->PackageRedDot->init();
    SetPackageOpen(!_controller->PackageEquipments->ActiveSelf());

    // Sort reorders the model's own equipment, and the list is then filled in that order.
    auto* package = GetModel<PackageModel>();
    package->Sort();
    _controller->PartnerEquipList->SetItems(package->Equipments());
    _controller->PartnerEquipList->ScrollTo(0);
}

void PartnerView::SetPackageOpen(bool open) {
    _controller->PackageEquipments->SetActive(open);
    // A negative vertical scale turns the arrow upside down while the bag is open.
    _controller->BgArrow->SetScale({1, open ? -1.0F : 1.0F});
}

void PartnerView::OpenTips(const EquipPtr& equip, bool isPackage) {
    // The two panels are made at the first opening and kept for later ones; both are always
    // created together, so testing one is enough.
    if (!_roleEquipTip) {
        _roleEquipTip = CreateEquipTip();
        _packageEquipTip = CreateEquipTip();
    }
    _controller->Tips->SetActive(true);
    // Both are hidden first, since a call may fill only one of them and the other would still show
    // an earlier piece.
    _roleEquipTip->SetActive(false);
    _packageEquipTip->SetActive(false);

    // From the bag, this is what the character wears in the same slot, or null if it is empty.
    // Otherwise it is the tapped piece itself.
    const EquipPtr worn = isPackage ? _selectRole->InEquipEquipment(equip->slot) : equip;
    if (worn) {
        _roleEquipTip->SetTips(*worn, true);
    }
    if (isPackage) {
        _packageEquipTip->SetTips(*equip, false);
        // The button says replace if the slot is taken and put on if it is free. This branch makes
        // no dungeon test of its own; in a dungeon OnShow closes the bag and hides the button that
        // opens it.
        _packageEquipTip->Offer(worn ? "替换" : "穿戴",
                                [this, equip] { ChangeEquipment<ItemEquipCommands>(equip); });
    } else if (!Param().isFuBen) {
        _roleEquipTip->Offer("卸下", [this, equip] { ChangeEquipment<ItemUnEquipCommands>(equip); });
    }
}

Handle<EquipTip> PartnerView::CreateEquipTip() {
    return Instantiate(_controller->EquipItemTip, _controller->EquipTips)->Get<EquipTip>();
}

// Defined here, so only code in this source can instantiate it; both uses are in OpenTips. The
// command goes first because the redraw reads the character's equipment and the bag again.
template <class Command>
void PartnerView::ChangeEquipment(const EquipPtr& equip) {
    SendCommand<Command>(*_selectRole, equip);
    OnSelectRole(_selectRole);
    _controller->Tips->SetActive(false);
}

} // namespace Qingya::View
