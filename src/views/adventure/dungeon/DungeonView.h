#pragma once

#include "adventure/dungeon/Events.h"
#include "platform/canvas/Canvas.h"
#include "views/adventure/dungeon/DungeonVewMap.h"
#include "views/home/role_panel/MainViewRole.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Qingya::View {

struct DungeonViewParam : Velk::UIViewParam {
    std::shared_ptr<IAdventure> Adventure;
};

struct DungeonViewController final : Velk::UIController {
    Handle<CanvasGroup> Input = Bind();
    Handle<Image> Backdrop = Bind("Backdrop");
    Handle<View::MainViewRole> MainViewRole = Bind("RolePanel");
    Handle<View::DungeonVewMap> DungeonVewMap = Bind("Map");
    Handle<Text> TextTitle = Bind("Title/Text");

    Handle<Slider> Hp = Bind("Bars/Hp");
    Handle<Text> TextHp = Bind("Bars/Hp/Text");
    Handle<Slider> Shield = Bind("Bars/Shield");
    Handle<Text> TextShield = Bind("Bars/Shield/Text");

    // A six-realm run has its counters where a demon run has its story.
    Handle<SceneObject> StatusLiudao = Bind("StatusLiudao");
    Handle<SceneObject> MovePoint = Bind("StatusLiudao/MovePoint");
    Handle<SceneObject> RootElement = Bind("StatusLiudao/RootElement");
    Handle<SceneObject> ItemElement = Bind("ItemElement");
    Handle<Text> Detail = Bind("Detail");

    Handle<Button> ButtonExit = Bind("BtnExit");
    Handle<Button> ButtonItem = Bind("BtnItem");
    Handle<Button> ButtonPartner = Bind("BtnPartner");
    Handle<Button> ButtonTips = Bind("BtnTips");
};

// A dungeon run: its map, the party's state, and the dialogs that the run gives rise to. The player may
// leave a six-realm run, but not a demon run.
class DungeonView final : public GameViewOf<DungeonViewController, DungeonViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"DungeonView"};

private:
    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    // Setting up for a run, and following it.
    void TakeUpRun(std::shared_ptr<IAdventure> adventure);
    void AllowExit(bool isAllowed) const;
    void BuildCounters();
    void RefreshPanel();
    bool IsLiuDao() const;

    // The buttons.
    void OpenPackage();
    void OpenTips();
    void OpenPartner();
    void ExitDungeon();

    // The dialogs.
    void OfferTeleport(const OpenTeleportEvent& teleport);
    void QueueDefeat(const DungeonFailEvent& defeat);
    Action<> Leaving(int way) const;

    std::shared_ptr<IAdventure> _adventure; // Null while the screen is closed.
    std::vector<std::pair<const std::type_info*, Handle<Text>>> _elementstatus;
};

} // namespace Qingya::View
