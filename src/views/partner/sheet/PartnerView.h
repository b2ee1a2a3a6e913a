#pragma once

#include "game/roles/Role.h"
#include "views/common/GameView.h"
#include "views/common/RoleDisplay.h"
#include "views/partner/sheet/PartnerViewController.h"

namespace Qingya::GameLogic {
class MainRole;
class Partner;
} // namespace Qingya::GameLogic

namespace Qingya::View {

class EquipTip;

struct PartnerViewParam : Velk::UIViewParam {
    bool isFuBen = false; // opened from a dungeon, where equipment and team cannot be changed
};

// The sheet of the main character and of each befriended partner, and the place where they are equipped.
// Every showing starts on the main character's techniques, with the bag closed.
class PartnerView final : public GameViewOf<PartnerViewController, PartnerViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"PartnerView"};

    // Redraws the whole sheet for a character, on the tab that is open.
    void OnSelectRole(RolePtr role);

    // Describes a piece that the character shown wears, or one in the bag beside what it would replace.
    void OpenTips(const EquipPtr& equip, bool isPackage);

private:
    void OnCreate() override;
    void OnShow() override;

    // The rows and the characters, made afresh at every showing.
    void InitRoleView();
    Handle<SceneObject> AddAttrRow(const cfg::Role::AttrCfg& attr, const Handle<SceneObject>& original,
                                   const Handle<SceneObject>& root);
    Handle<SceneObject> AddRoleEntry(const RolePtr& role, const Handle<SceneObject>& original);

    // The character shown.
    void SetParmShow(const MainRole& role);
    void SetParmShow(const Partner& role);
    void ShowBar(const RoleDisplay::LevelProgress& progress, bool partner);
    void ShowAttrValues();
    void ShowEquipment();

    // The tabs.
    void WireTab(const Handle<Toggle>& tab, void (PartnerView::*showPage)(bool));
    void ShowGongfas(bool on);
    void ShowBloods(bool on);
    void ShowFabaosOrHistory(bool on);

    // The bag and the tips.
    void OpenPackage();
    void SetPackageOpen(bool open);
    Handle<EquipTip> CreateEquipTip();
    template <class Command>
    void ChangeEquipment(const EquipPtr& equip);

    RolePtr _selectRole;
    Handle<Toggle> _selectedToggle;
    OrderedMap<AttrType, Handle<SceneObject>> _showAttrsGo;
    OrderedMap<cfg::Items::EquipSlot, Handle<SceneObject>> _showRoleEquip;
    Handle<EquipTip> _roleEquipTip;
    Handle<EquipTip> _packageEquipTip;
};

} // namespace Qingya::View
