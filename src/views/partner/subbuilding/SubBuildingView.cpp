/*
 * Shows one place inside a building, either as a list of stories to start or as a dungeon to enter
 * or sweep. OnShow picks the page from the parameters, and both kinds start with StartPage and add
 * their choices through AddRow. A tap checks the conditions again before it sends a command.
 * Results come back as events, whose listeners open the story, loot or dungeon view. Because those
 * listeners are set up once in OnCreate, some of them test IsOpen before they use the parameters.
 */
#include "views/partner/subbuilding/SubBuildingView.h"

#include "adventure/buildings/Building.h"
#include "adventure/buildings/Events.h"
#include "adventure/dungeon/Commands.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/Events.h"
#include "config/ConfigManager.h"
#include "framework/extensions/TransformExtension.h"
#include "game/guidance/Commands.h"
#include "game/helpers/RedDotHelper.h"
#include "game/plots/BuildingPlotSystem.h"
#include "game/plots/Commands.h"
#include "game/resources/ResModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainRole.h"
#include "game/world/WorldModel.h"
#include "views/adventure/dungeon/DungeonView.h"
#include "views/common/Phrases.h"
#include "views/common/SpriteHelper.h"
#include "views/common/StoryTerms.h"
#include "views/partner/building/BuildingView.h"
#include "views/partner/plot/PlotView.h"
#include "views/partner/popups/SaoDangItemView.h"

namespace Qingya::View {
namespace {

using cfg::Dungeons::DungeonType;
using cfg::Plots::CondAttr;
using cfg::Plots::PlotBuildingCfg;

constexpr Color AffordableColor = Color::FromRgb(0x354159);
constexpr Color UnaffordableColor = Color::FromRgb(0xFE4343);

void ShowRowCost(SceneObject& row, int amount, bool isAffordable) {
    const auto text = row.Get<Text>("Task/Res/Text");
    text->SetText(std::to_string(amount));
    text->SetColor(isAffordable ? AffordableColor : UnaffordableColor);
}

// The kind of the first reward that has a name; items stay a surprise.
std::optional<std::string> GetRewardName(const PlotBuildingCfg& plot, const MainRole& role) {
    // The order of the rewards decides. With an item, then stones, then an attribute, the item
    // matches nothing and the stones are named.
    for (const auto& reward : plot.Rewards) {
        if (const auto* attr = reward->As<cfg::Plots::RewardAttr>()) {
            return role.GetAttrName(attr->Type);
        }
        if (reward->As<cfg::Plots::RewardEnergy>()) {
            return "体力";
        }
        if (reward->As<cfg::Plots::RewardStone>()) {
            return "灵石";
        }
    }
    return std::nullopt;
}

std::string GetCandAttrDes(const PlotBuildingCfg& plot, const MainRole& role) {
    // Only the first attribute condition is shown in the title, while GetToastDesc checks all of
    // them. Without one the text is empty and the title stands alone.
    for (const auto& cond : plot.Conds) {
        if (const auto* need = cond->As<CondAttr>()) {
            return NeedText(role, need->Type, need->Value);
        }
    }
    return {};
}

// Why the story cannot be started, if it cannot.
std::optional<std::string> GetToastDesc(const PlotBuildingCfg& plot, const MainRole& role,
                                        const ResModel& res) {
    // Prices are checked before attributes, and the first shortfall is the one reported.
    for (const StoryPrice& price : PricesOf(plot.Cost, res)) {
        if (!price.IsAffordable) {
            return fmt::format("{}不足", price.Currency);
        }
    }
    for (const auto& cond : plot.Conds) {
        if (const auto* need = cond->As<CondAttr>();
            need && role.GetFinalRoleAttrValue(need->Type) < need->Value) {
            return role.GetAttrName(need->Type) + "不足";
        }
    }
    return std::nullopt;
}

} // namespace

void SubBuildingView::OnCreate() {
    UIView::OnCreate();
    _controller->BtnClose->OnClick.Set({this, &UIView::Close});
    Listen<ExitSubBuildingEvent>([this] { Close(); });
    // Unlike the story listener below, this one does not depend on the view being open, so it can
    // show loot after Sweep has closed the page.
    Listen<EquipRewardEvent>(
        [](const EquipRewardEvent& loot) { UI().OpenView<SaoDangItemView>({.Equips = loot.Equips}); });
    Listen<StartBuildingPlotEvent>([this] {
        // A dungeon page has no SubBuildingId, so the test also keeps Building from being used
        // there.
        if (IsOpen() && Param().SubBuildingId > 0) {
            BuildingPlot& plot = Param().Building->Plot(Param().SubBuildingId);
            UI().OpenView<PlotView>({.PlotCtrl = std::make_shared<BuildingPlotCtrl>(plot)});
        }
    });
    Listen<EnterDungeonEvent>([this](const EnterDungeonEvent& entry) { OnEnterDungeon(entry); });
}

void SubBuildingView::OnShow() {
    _controller->MainViewRole->SetData();
    // A SubBuildingId takes precedence if both ids are set. With neither there is nothing to show,
    // and the view closes.
    if (Param().SubBuildingId > 0) {
        ShowPlotBuilding();
        RedDotHelper::CancelSubBuildRedDot(Param().SubBuildingId);
    } else if (Param().DungeonId > 0) {
        ShowDungeon(Config().Dungeon.Get(Param().DungeonId));
    } else {
        Close();
    }
}

// Clears the rows and hides both notices, so it must run before a page adds rows or turns a notice
// on.
void SubBuildingView::StartPage(const std::string& name, const std::string& desc, std::string_view icon) {
    _controller->Name->SetText(name);
    _controller->Desc->SetText(desc);
    SpriteHelper::SetSprite(SpriteHelper::MainAtlas, icon, _controller->BuildingIcon);
    Velk::TransformExtension::DestroyAllChildren(_controller->SubBuildingsPlot);
    _controller->NothingToDo->SetActive(false);
    _controller->TowerUsed->SetActive(false);
}

Handle<SceneObject> SubBuildingView::AddRow(std::string text, Action<> action) {
    const auto row = Instantiate(_controller->ItemSubBuildingPlot, _controller->SubBuildingsPlot);
    row->Get<Text>("Task/Text")->SetText(std::move(text));
    row->Get<Button>()->OnClick.Set(std::move(action));
    return row;
}

void SubBuildingView::ShowPlotBuilding() {
    const Building& building = *Param().Building;
    const auto& place = Config().SubBuilding.Get(Param().SubBuildingId);
    StartPage(place.Name, place.Desc, building.Icon());

    // No offers at all and an empty list are treated alike: both show the notice that there is
    // nothing to do.
    const auto plots = GetSystem<BuildingPlotSystem>()
                           ->GetSubBuildingPlot(building.Id(), place.ID, GetModel<WorldModel>()->Year())
                           .value_or(BuildingPlotSystem::Offers{});
    for (const PlotRow* plot : plots) {
        AddPlot(*plot);
    }
    _controller->NothingToDo->SetActive(plots.empty());
}

void SubBuildingView::AddPlot(const PlotRow& plot) {
    const MainRole& role = GetModel<MainCharacterModel>()->MainRole();
    // The tap handler keeps a reference to the story's row, so that row must outlive the page. It
    // is the row behind the pointer, not the local list of pointers, that is referenced.
    const auto row = AddRow(plot.Title + GetCandAttrDes(plot, role), [this, &plot] { StartPlot(plot); });

    const auto reward = GetRewardName(plot, role);
    row->Get("Reward")->SetActive(reward.has_value());
    row->Get<Text>("Reward/Text")->SetText(reward.value_or(""));

    const auto prices = PricesOf(plot.Cost, *GetModel<ResModel>());
    row->Get("Task/Res")->SetActive(!prices.empty());
    // There is room for one price, and the last one is shown. The check also guards back(), which
    // must not be called on an empty list.
    if (!prices.empty()) {
        SpriteHelper::SetSprite(SpriteHelper::IconAtlas, prices.back().Icon,
                                row->Get<Image>("Task/Res/Icon"));
        ShowRowCost(*row, prices.back().Num, prices.back().IsAffordable);
    }
}

void SubBuildingView::StartPlot(const PlotRow& plot) {
    // Checked at the tap, because resources and attributes may have changed since the row was
    // drawn.
    if (auto refusal =
            GetToastDesc(plot, GetModel<MainCharacterModel>()->MainRole(), *GetModel<ResModel>())) {
        UI().ShowToast(std::move(*refusal));
        return;
    }
    SendCommand<StartBuildingPlotCommand>(Param().Building->Id(), Param().SubBuildingId, plot.ID);
    _controller->MainViewRole->SetData();
    // Draws the offers and prices again after the command. It comes last because it destroys the
    // row whose tap is being handled.
    ShowPlotBuilding();
}

void SubBuildingView::ShowDungeon(const DungeonRow& dungeon) {
    if (IsTowerUsed(dungeon)) {
        StartPage({}, {}, {});
        // Has to follow StartPage, which hides this notice.
        _controller->TowerUsed->SetActive(true);
        return;
    }
    const bool isTower = dungeon.DungeonType == DungeonType::LIUDAO;
    StartPage(dungeon.Name, dungeon.Desc,
              isTower ? "Maininterface_Icon_Liudaota_1_1" : "Maininterface_Icon_Tianmoyin_1_1");

    // Only a tower completed perfectly offers a sweep; every other dungeon, and a tower not yet
    // perfected, offers entry.
    const auto row = isTower && GetSystem<DungeonSystem>()->IsPerfectComplete(dungeon.ID)
                         ? AddRow("扫荡", [this, &dungeon] { Sweep(dungeon); })
                         : AddRow("进入", [this, &dungeon] { Enter(dungeon); });
    // Energy equal to the cost is enough: with a cost of 20, 20 shows as affordable and 19 does
    // not. Admits draws the line at the same point.
    ShowRowCost(*row, dungeon.EneryCost, GetModel<ResModel>()->Energy.Value >= dungeon.EneryCost);
}

bool SubBuildingView::IsTowerUsed(const DungeonRow& dungeon) {
    return dungeon.DungeonType == DungeonType::LIUDAO && GetSystem<DungeonSystem>()->HasEnterLiuDao();
}

// Tells the player why not, if it does not.
bool SubBuildingView::Admits(const DungeonRow& dungeon, const char* tooTired) {
    // The used tower comes first, so the player hears of it even when energy is short as well.
    if (IsTowerUsed(dungeon)) {
        UI().ShowToast(TowerUsedToast);
        return false;
    }
    if (GetModel<ResModel>()->Energy.Value < dungeon.EneryCost) {
        UI().ShowToast(tooTired);
        return false;
    }
    return true;
}

void SubBuildingView::Sweep(const DungeonRow& dungeon) {
    if (Admits(dungeon, "体力不足无法扫荡")) {
        SendCommand<BlitzDungeonCommand>(dungeon.ID);
        _controller->MainViewRole->SetData();
        // A sweep ends here, so the page closes itself. Enter leaves that to OnEnterDungeon, which
        // closes it once the event brings an adventure.
        Close();
    }
}

void SubBuildingView::Enter(const DungeonRow& dungeon) {
    if (Admits(dungeon, "体力不足无法进入")) {
        SendCommand<EnterDungeonCommand>(dungeon.ID);
    }
}

void SubBuildingView::OnEnterDungeon(const EnterDungeonEvent& entry) {
    // While it is cached, the entry is the building panel's.
    if (!entry.Adventure || !IsOpen()) {
        return;
    }
    // The dungeon is opened before this page and the building panel behind it are closed.
    UI().OpenView<DungeonView>({.Adventure = entry.Adventure});
    SendCommand<DungeonGuidanceCommand>();
    Close();
    UI().CloseView<BuildingView>();
}

} // namespace Qingya::View
