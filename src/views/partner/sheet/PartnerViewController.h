/*
 * Names the widgets of the partner sheet and binds each to its path in the layout, leaving all
 * behaviour to PartnerView. The paths must match the layout's object names. Some handles are
 * templates that PartnerView copies under a root, and some pairs bind one object twice to reach
 * different components.
 */
#pragma once

#include "framework/ui/UIController.h"
#include "game/helpers/RedDotUI.h"
#include "views/partner/popups/PartnerHistoryListAdapter.h"
#include "views/partner/sheet/BloodItemSet.h"
#include "views/partner/sheet/GongFaItem.h"
#include "views/partner/sheet/PartnerEquipItemHandler.h"

namespace Qingya::View {

struct PartnerViewController final : Velk::UIController {
    // The characters to choose from.
    Handle<ScrollView> RolesScroll = Bind("RolesScroll");
    // Emptied and refilled at every showing, so nothing permanent can live under it. The same
    // holds for RoleEquipments, BaseAttrsRoot and CombatAttrsRoot.
    Handle<SceneObject> Roles = Bind("RolesScroll/Roles");
    // Both entry templates need a Toggle, Name/Text, HeadIcon and Select. This one also needs
    // Level/Text, and the partner's needs Favorite/Text.
    Handle<SceneObject> ItemMainRole = Bind("ItemMainRole");
    Handle<SceneObject> ItemPartner = Bind("ItemPartner");

    // The one chosen, and its bar: experience for the main character, favour for a partner.
    Handle<Image> RoleIcon = Bind("Figure/Portrait/Icon");
    Handle<Text> RoleName = Bind("Figure/Name/Text");
    Handle<Slider> BarSlider = Bind("Figure/Bar");
    Handle<SceneObject> BarXpFillImage = Bind("Figure/Bar/XpFill");
    Handle<SceneObject> BarFaFillImage = Bind("Figure/Bar/FavourFill");
    // Shows the progress text of either bar, favour as well as experience.
    Handle<Text> XpBarExp = Bind("Figure/Bar/Progress");
    Handle<SceneObject> BarImage = Bind("Figure/XpBadge");
    Handle<Text> XpBarLevel = Bind("Figure/XpBadge/Text");
    Handle<SceneObject> BarFaImage = Bind("Figure/FavourBadge");
    Handle<Text> FaBarLevel = Bind("Figure/FavourBadge/Text");

    // What it wears and is.
    Handle<SceneObject> RoleEquipments = Bind("Figure/Equipments");
    // Template of a slot: a Button with the children Icon, IconHead and LightSpine.
    Handle<SceneObject> RoleItemEquipment = Bind("RoleItemEquipment");
    Handle<SceneObject> BaseAttrsRoot = Bind("Attrs/Base");
    // Needs the children Name and Value; the combat template needs Icon too.
    Handle<SceneObject> ItemBaseAttr = Bind("ItemBaseAttr");
    Handle<SceneObject> CombatAttrsRoot = Bind("Attrs/Combat");
    Handle<SceneObject> ItemCombatAttr = Bind("ItemCombatAttr");
    Handle<Button> XinfaSlot = Bind("XinfaSlot");
    Handle<Text> Xinfa = Bind("XinfaSlot/Text");

    // The three tabs and their pages.
    Handle<Toggle> gongfaTogo = Bind("Tabs/Gongfa");
    Handle<Toggle> bloodTogo = Bind("Tabs/Blood");
    Handle<Toggle> fabao_historyTogo = Bind("Tabs/FabaoHistory");
    Handle<Text> fabao_historyText = Bind("Tabs/FabaoHistory/Text");
    Handle<PartnerGongfaGridAdapter> GongfaGridAdapter = Bind("Pages/Gongfas");
    Handle<BloodItemSet> BloodItem = Bind("Pages/Bloods");
    // The same object as BloodItem, bound as a ScrollView to reset its offset.
    Handle<ScrollView> BloodScroll = Bind("Pages/Bloods");
    Handle<PartnerFabaoGridAdapter> FabaoGridAdapter = Bind("Pages/Fabaos");
    Handle<PartnerHistoryListAdapter> HistoryListAdapter = Bind("Pages/History");

    // The bag.
    Handle<SceneObject> PackageEquipments = Bind("Package");
    Handle<Toggle> Equip = Bind("Package/EquipTab");
    Handle<Toggle> itemBtn = Bind("Package/ItemTab");
    Handle<PartnerEquipGridAdapter> PartnerEquipList = Bind("Package/Equips");

    Handle<Button> ButtonClose = Bind("BtnClose");
    Handle<Button> ButtonTeam = Bind("BtnTeam");
    Handle<Button> ButtonItem = Bind("BtnPackage");
    // Shares its object with ButtonItem, so hiding the button hides the badge.
    Handle<RedDotUI> PackageRedDot = Bind("BtnPackage");
    Handle<SceneObject> BgArrow = Bind("BtnPackage/Arrow");

    // The overlays.
    Handle<SceneObject> Tips = Bind("Tips");
    Handle<Button> BtnHideTips = Bind("Tips/EquipTips");
    Handle<SceneObject> EquipTips = Bind("Tips/EquipTips/Panels");
    // Template copied twice under EquipTips, once for the worn piece and once for the bag's.
    Handle<SceneObject> EquipItemTip = Bind("EquipItemTip");
    Handle<TipsHandler> FabaoTips = Bind("FabaoTips");
};

} // namespace Qingya::View
