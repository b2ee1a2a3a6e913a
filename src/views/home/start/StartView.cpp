/*
 * Runs the title screen: it preloads shared art, wires the menu, and on each showing decides what
 * the enter button does. OnCreate leaves that button disabled until OfferEntry has looked at the
 * saved data and chosen between a new life and the saved one. StartGame then picks the first
 * screen of a new life, while StarOldGame restores the saved one and replaces all open views with
 * the main screen. Notices about the day, the save and a forced exit are raised along the way.
 */
#include "views/home/start/StartView.h"

#include "framework/manager/ResManager.h"
#include "framework/manager/audio/AudioManager.h"
#include "framework/utils/TimeUtil.h"
#include "game/achievements/AchieveSystem.h"
#include "game/difficulty/DifficultModel.h"
#include "game/helpers/RedDotHelper.h"
#include "game/plots/Commands.h"
#include "game/plots/StartPlotModel.h"
#include "game/start/Commands.h"
#include "game/storage/Events.h"
#include "game/storage/GameStorageSystem.h"
#include "game/world/WorldSystem.h"
#include "services/crosspromo/IPushGame.h"
#include "views/common/ComWindowView.h"
#include "views/common/SaveNoticeDisplay.h"
#include "views/common/SpriteHelper.h"
#include "views/home/achievements/AchieveMainView.h"
#include "views/home/achievements/AchieveUnlockView.h"
#include "views/home/creation/CreateRoleView.h"
#include "views/home/difficulty/SelectDifficultView.h"
#include "views/home/main/MainView.h"
#include "views/home/notice/AgeFitterView.h"
#include "views/home/notice/NoticeView.h"
#include "views/home/notice/PushGameView.h"
#include "views/home/opening/StartPlotView.h"
#include "views/home/settings/SettingView.h"
#include "views/home/upgrades/HeavenMainView.h"

namespace Qingya::View {
namespace {

void OpenNoticeBoard() {
    UI().OpenView<NoticeView>({.IsNotice = true});
}

} // namespace

void StartView::OpenAge() {
    UI().OpenView<AgeFitterView>();
}

void AgeNoticeButton::Awake() {
    Bind<Button>()->OnClick.Set(&StartView::OpenAge);
}

Task<> StartView::OnPreload() {
    using Velk::ResManager;
    // The atlas is awaited, so it is loaded before the preload ends. The grey button sprite is
    // requested afterwards and detached, so the screen does not wait for it.
    co_await ResManager::LoadAssetAsync<SpriteAtlas>(std::string(SpriteHelper::CommonAtlas));
    Detach(*this, ResManager::LoadSpriteAsync(SpriteHelper::CommonAtlas, SpriteHelper::GreyButton));
}

void StartView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonNotice->OnClick.Set(&OpenNoticeBoard);
    _controller->ButtonSettings->OnClick.Set([] { UI().OpenView<SettingView>({.IsUseButtonDown = false}); });
    _controller->ButtonAchievement->OnClick.Set([] { UI().OpenView<AchieveMainView>(); });
    _controller->ButtonStrength->OnClick.Set([] { UI().OpenView<HeavenMainView>(); });
    _controller->ButtonMoreGame->OnClick.Set([] { UI().OpenView<PushGameView>(); });
    Keep(AchieveUnlockView::OpenOnUnlock());
    // Stays off until OfferEntry has read the save. A tap before that would have no action to run.
    _controller->ButtonEnter->SetInteractable(false);
    // Once a life is on the main screen, that screen tells.
    Listen<SaveNoticeEvent>([this] {
        if (IsOpen()) {
            ShowSaveNotice(*GetSystem<GameStorageSystem>());
        }
    });
}

void StartView::OnShow() {
    // Started at each showing rather than once in OnCreate, because the player comes back here
    // after a life with other music possibly playing.
    Velk::AudioManager::Instance()->PlayBGM(Music);
    ShowDailyNotice();
    _controller->ButtonMoreGame->SetActive(GetArchitecture().GetUtility<Services::IPushGame>()->IsHaveData());
    OfferEntry();
    if (ExitGameEvent::isUsed()) {
        UI().OpenView<ComWindowView>({.TitleText = "提示",
                                      .ContentText = "数据异常，退出游戏",
                                      .ConfirmText = "确定",
                                      .OnConfirmAction = QuitGameAction});
    }
    // The listener in OnCreate ignores notices that arrive while this screen is not open, so the
    // state of the storage is looked at again here.
    ShowSaveNotice(*GetSystem<GameStorageSystem>());
}

void StartView::ShowDailyNotice() {
    // The time is taken once, so the day that is compared and the day handed to StartCommand are
    // the same even at midnight.
    const DateTime now = Velk::TimeUtil::LocalNow();
    if (!Velk::TimeUtil::IsSameDay(now, GetModel<StartModel>()->LastLoginTime())) {
        OpenNoticeBoard();
        SendCommand<StartCommand>(now);
    }
}

// The life of another user is neither continued nor replaced.
void StartView::OfferEntry() {
    auto& storage = *GetSystem<GameStorageSystem>();
    if (!storage.CheckHasEffectiveData()) {
        _controller->StarText->SetText("开始游戏");
        _controller->ButtonEnter->OnClick.Set({this, &StartView::StartGame});
    } else if (storage.CheckisDataLigle()) {
        _controller->StarText->SetText("继续游戏");
        _controller->ButtonEnter->OnClick.Set({this, &StartView::StarOldGame});
    }
    _controller->ButtonEnter->SetInteractable(true);
}

void StartView::StartGame() {
    GetSystem<AchieveSystem>()->initEachGame();
    // An opening story not yet watched comes before everything else. After that, a player who has
    // unlocked only the first difficulty has nothing to select and goes straight to creating a
    // character; others choose a difficulty first.
    if (!GetModel<StartPlotModel>()->IsWatched()) {
        RedDotHelper::CheckAndSentMainViewHelpRedDot();
        SendCommand<StartPlotCommand>(true);
        UI().OpenView<StartPlotView>();
    } else if (GetModel<DifficultModel>()->UnlockedDiff() == DifficultModel::FirstLevel) {
        UI().OpenView<CreateRoleView>();
    } else {
        UI().OpenView<SelectDifficultView>();
    }
}

void StartView::StarOldGame() {
    GetSystem<AchieveSystem>()->initEachGame();
    // The saved data is put to use before the world system recovers its registrations, and both
    // are done before MainView opens, so that the main screen starts from the restored life.
    GetSystem<GameStorageSystem>()->UseData();
    GetSystem<WorldSystem>()->ReCoverRegister();
    // Must come before MainView is opened, which would otherwise be closed with the rest. It
    // closes this screen too, so what follows does not touch its members.
    UI().CloseAllView();
    UI().OpenView<MainView>();
}

} // namespace Qingya::View
