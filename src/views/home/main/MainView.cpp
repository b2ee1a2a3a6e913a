/*
 * Drives the home screen as a hub between button taps, game events and the views they lead to.
 * OnCreate wires the buttons and subscribes to events, whose handlers open a view or a toast, send
 * a command or call RefreshData. RefreshData redraws the panels and then acts on the world's
 * stage, so calling it does more than draw. The year change and the demon seal share one graphic,
 * BgFx, which ShowEffect moves between layers. _isChangingYear holds back save notices during the
 * page turn, and _isWatchAd keeps the advert button hidden once its energy is paid.
 */
#include "views/home/main/MainView.h"

#include "adventure/buildings/BuildingSystem.h"
#include "adventure/buildings/Commands.h"
#include "config/ConfigManager.h"
#include "framework/manager/audio/AudioManager.h"
#include "game/guidance/Events.h"
#include "game/helpers/RedDotHelper.h"
#include "game/helpers/SDKHelper.h"
#include "game/partners/Events.h"
#include "game/plots/Commands.h"
#include "game/plots/WorldPlotModel.h"
#include "game/popups/Commands.h"
#include "game/popups/TemporaryViewDataModel.h"
#include "game/resources/ResModel.h"
#include "game/roles/Events.h"
#include "game/roles/MainCharacterModel.h"
#include "game/storage/GameStorageSystem.h"
#include "game/world/Commands.h"
#include "game/world/Events.h"
#include "game/world/WorldModel.h"
#include "game/world/WorldSystem.h"
#include "services/crosspromo/IPushGame.h"
#include "views/adventure/dungeon/DungeonTreasureView.h"
#include "views/common/ComWindowView.h"
#include "views/common/Phrases.h"
#include "views/common/SaveNoticeDisplay.h"
#include "views/home/afterlife/HeavenView.h"
#include "views/home/ending/EndPlotView.h"
#include "views/home/guidance/NewPeopleHelpView.h"
#include "views/home/notice/NoticeView.h"
#include "views/home/notice/PushGameView.h"
#include "views/home/rumours/RumoursView.h"
#include "views/home/settings/SettingView.h"
#include "views/home/technique_choice/GongFaSelectView.h"
#include "views/partner/building/BuildingView.h"
#include "views/partner/plot/PlotView.h"
#include "views/partner/popups/PromoteGoodwillView.h"
#include "views/partner/sheet/PartnerView.h"

namespace Qingya::View {

namespace {

// The root size at which an effect is drawn at scale 1; ShowEffect divides the real root size by
// it.
constexpr Vec2 ScreenEffectSize{1080, 2160};
// Each of these names serves twice, as the asset that LoadSkeleton fetches and as the animation to
// play from it.
constexpr const char* YearChangeEffect = "PGFX_302";
constexpr const char* DemonSealEffect = "PGFX_303";

// The left and close actions are passed empty, so confirming is the one answer for which the
// caller supplies an effect.
void AskToConfirm(std::string question, std::string refusal, Action<> confirmed) {
    UI().OpenView<ComWindowView>({.TitleText = "提示",
                                  .ContentText = std::move(question),
                                  .ConfirmText = "确认",
                                  .LeftBtnText = std::move(refusal),
                                  .OnConfirmAction = std::move(confirmed),
                                  .OnLeftBtn = Action<>(),
                                  .OnCloseBtn = Action<>()});
}

// Shared by two ways of ending a life: OpenHeavenViewEvent and the player's own choice in
// AskToGiveUp.
void EnterAfterlife() {
    UI().OpenView<HeavenView>({});
}

void AskToGiveUp() {
    UI().OpenView<ComWindowView>({.TitleText = "放弃此生",
                                  .ContentText = "<size=55>是否放弃此生提前进入轮回? </size>",
                                  .ConfirmText = "确定",
                                  .LeftBtnText = "取消",
                                  .OnConfirmAction = Action<>(&EnterAfterlife),
                                  .OnLeftBtn = Action<>()});
}

void ShowBadge(RedDotUI& badge, const char* path) {
    // The path has to be in place before init() runs. OnShow comes through here again each time,
    // so a badge is set up anew on every showing.
    badge.Path = path;
    badge.init();
}

} // namespace

void MainView::OnCreate() {
    UIView::OnCreate();
    _controller->BtnShowPartner->OnClick.Set(&OpenPartnerView);
    _controller->BtnNextYear->OnClick.Set({this, &MainView::NextYear});
    _controller->BtnShowRumours->OnClick.Set(&OpenRumoursView);
    _controller->BtnSetting->OnClick.Set(&OpenSettingView);
    _controller->BtnAddEnergy->OnClick.Set({this, &MainView::OnBtnAddEnergyClick});
    _controller->BtnRule->OnClick.Set(&OnBtnRuleClick);
    _controller->BtnMoreGame->OnClick.Set(&OnMoreGameBtnClick);

    ListenToYear();
    ListenToMap();
    ListenToPopUps();
}

void MainView::ListenToYear() {
    Listen<IsEnterNextYearEvent>([this] {
        // Asking changes nothing by itself: the command that ends the year goes out from the
        // confirm action.
        AskToConfirm("<size=48>当前仍有剩余体力，是否结束行动？</size>", "取消",
                     [this] { SendCommand<IsEnterNextYearCommand>(); });
    });
    // The effect is a coroutine that outlives this handler, so it is detached, and RefreshData
    // waits at its end instead of being called here.
    Listen<NextYearEvent>([this] { Detach(*this, PlayYearChange()); });
    Listen<WorldStageChangeEvent>([this] { RefreshData(); });

    // The end of a life.
    Listen<OpenHeavenViewEvent>(&EnterAfterlife);
    Listen<ShowEndPlotEvent>([this] {
        SendCommand<StartEndPlotCommand>();
        UI().OpenView<EndPlotView>();
    });
    Listen<ExitMainViewEvent>([this] { Close(); });

    // Told at once, unless the year is changing: then with the year's stories, above them.
    Listen<SaveNoticeEvent>([this] {
        if (!_isChangingYear) {
            ShowSaveNotice();
        }
    });
}

void MainView::ListenToMap() {
    Listen<IsEnterBuildingEvent>([this](const IsEnterBuildingEvent& event) {
        // The id is copied into the action because the player answers after this handler has
        // returned, when the event reference may no longer be valid.
        AskToConfirm("<size=48>进入此场景需要消耗5点体力值\n请问道友是否要进入</size>", "返回",
                     [this, id = event.Id] { SendCommand<MoveBuildingCommand>(id); });
    });
    Listen<EnterDefeatEvent>([] { UI().ShowToast("体力不足，无法前往！"); });
    Listen<MoveBuildingEvent>([this] { RefreshData(); });
    Listen<EnterBuildingEvent>(
        [](const EnterBuildingEvent& event) { UI().OpenView<BuildingView>({.BuildingId = event.Id}); });
    Listen<PlayMainViewBGMEvent>(&PlayBGM);
}

void MainView::ListenToPopUps() {
    // These two fall due in the middle of a battle or a talk, so they wait their turn.
    Listen<LevelUpEvent>([this](const LevelUpEvent& event) {
        // The queued action holds its own copy of the event, since it runs later than the handler
        // that received it.
        GetModel<TemporaryViewDataModel>()->EnViewQueue(
            [event] { UI().OpenView<GongFaSelectView>({.Skills = event.SkillList}); });
    });
    Listen<FavoriteLevelUpEvent>([this](const FavoriteLevelUpEvent& event) {
        GetModel<TemporaryViewDataModel>()->EnViewQueue([event] {
            UI().OpenView<PromoteGoodwillView>({.partner = event.partner, .Gongfas = event.SkillList});
        });
    });

    Listen<OpenDungeonTreasureViewEvent>([](const OpenDungeonTreasureViewEvent& event) {
        UI().OpenView<DungeonTreasureView>(
            {.IsSelect = event.IsTreasureNeedSelect, .TreasureIds = event.TreasureIds});
    });
    // Generic, so that one lambda serves both guidance events; each needs a Type that
    // NewPeopleHelpView accepts.
    const auto openGuide = [](const auto& event) { UI().OpenView<NewPeopleHelpView>({.Type = event.Type}); };
    Listen<ShowMainViewGuidanceEvent>(openGuide);
    Listen<ShowDungeonGuidanceEvent>(openGuide);
}

void MainView::OnShow() {
    // The main theme is requested first, because RefreshData may start the demon seal, which puts
    // on its own track. In the opposite order the theme could replace it.
    PlayBGM();
    ShowBadge(*_controller->PartnerBadge, RedDotHelper::PartnerBtnPath);
    ShowBadge(*_controller->RuleBadge, RedDotHelper::MainViewHelp);
    _controller->BtnMoreGame->SetActive(GetArchitecture().GetUtility<Services::IPushGame>()->IsHaveData());
    RefreshData();
}

void MainView::RefreshData() {
    RefreshMainRole();
    _controller->MainVewMap->SetBuilding(GetSystem<BuildingSystem>()->GetCanShowBuilding());

    // Empty in a year without an offer. The button then hides, and the "+0" written below stays
    // out of sight with it.
    const std::optional<int> adEnergy = AdEnergyThisYear();
    _controller->BtnAddEnergy->SetActive(adEnergy && !_isWatchAd);
    _controller->TextAddEnergy->SetText(fmt::format("+{}", adEnergy.value_or(0)));

    const WorldModel& world = *GetModel<WorldModel>();
    _controller->Year->SetText(YearText(world.Year()));
    // This runs on every refresh, not just when the stage changes. During Plot another refresh
    // asks for PlotView again, and during TianMo it starts the seal again, so code that merely
    // needs new numbers should call RefreshMainRole.
    switch (world.Stage()) {
    case WorldStage::Plot:
        UI().OpenView<PlotView>({.PlotCtrl = std::make_shared<WorldPlotCtrl>(*GetModel<WorldPlotModel>())});
        break;
    case WorldStage::TianMo:
        _demonSeal.Start(PlayDemonSeal());
        break;
    case WorldStage::FreeMove:
        // Cancelled before the track is cleared, so that a seal still loading does not switch its
        // animation on afterwards.
        _demonSeal.Cancel();
        _controller->BgFx->ClearTrack();
        break;
    }
    // Comes last so that the notice lies above a PlotView opened by the switch.
    ShowSaveNotice();
}

void MainView::ShowSaveNotice() {
    // The View:: prefix is needed: inside the class the plain name finds this member, which takes
    // no argument and hides the function of the namespace.
    View::ShowSaveNotice(*GetSystem<GameStorageSystem>());
}

void MainView::PlayBGM() {
    Velk::AudioManager::Instance()->PlayBGM("BGM/BGM_zhujiemian.mp3");
}

// A refusal is explained by a toast in the TianMo stage alone; in other stages a refused tap
// passes without a message.
void MainView::NextYear() {
    if (GetSystem<WorldSystem>()->IsCanToNextYear()) {
        _isWatchAd = false;
        SendCommand<NextYearCommand>();
    } else if (GetModel<WorldModel>()->Stage() == WorldStage::TianMo) {
        UI().ShowToast(TianMoBlocksToast);
    }
}

Task<> MainView::PlayYearChange() {
    _isChangingYear = true;
    // The curtain starts taking taps before the first co_await, so the player cannot press buttons
    // while the skeleton is still loading.
    _controller->Curtain->SetRaycastTarget(true);
    const auto effect = co_await LoadSkeleton(YearChangeEffect);
    co_await ShowEffect(*_controller->Curtain).PlayOnce(effect, YearChangeEffect);
    // BgFx is switched off and the curtain and flag are released before RefreshData, which may at
    // once reuse BgFx for the demon seal or open the year's stories. It also shows the save notice
    // that the flag held back.
    _controller->BgFx->SetActive(false);
    _controller->Curtain->SetRaycastTarget(false);
    _isChangingYear = false;
    RefreshData();
}

Task<> MainView::PlayDemonSeal() {
    // The graphic and the music are touched after loading has finished, so cancelling during the
    // load leaves both as they were.
    const auto effect = co_await LoadSkeleton(DemonSealEffect);
    SkeletonGraphic& graphic = ShowEffect(*_controller->MainVewMap);
    graphic.SetData(effect);
    graphic.PlayLooping(DemonSealEffect);
    Velk::AudioManager::Instance()->PlayBGM("BGM/BGM_tianmo.mp3");
}

SkeletonGraphic& MainView::ShowEffect(const Component& layer) {
    SkeletonGraphic& graphic = *_controller->BgFx;
    // The parent decides what the effect covers: under the curtain it lies over the controls,
    // under the map it leaves them clear. Both callers get the same BgFx, so a new effect takes
    // the graphic from the one before.
    graphic.Object().SetParent(&layer.Object());
    const Vec2 root = UI().UIRoot()->Size();
    // Each axis is scaled by itself, so the effect fills the root by stretching. A root of 1080 by
    // 2400 gives a scale of 1 by about 1.11.
    graphic.Object().SetScale({root.x / ScreenEffectSize.x, root.y / ScreenEffectSize.y});
    graphic.SetActive(true);
    return graphic;
}

void MainView::OpenPartnerView() {
    UI().OpenView<PartnerView>({.isFuBen = false});
}

void MainView::OpenRumoursView() {
    UI().OpenView<RumoursView>();
}

void MainView::OpenSettingView() {
    // The settings view gets its lower button from here. A tap on it leads to AskToGiveUp, and
    // confirming there leads to EnterAfterlife.
    UI().OpenView<SettingView>(
        {.IsUseButtonDown = true, .ButtonDownText = "放弃此生", .OnButtonDownAction = &AskToGiveUp});
}

void MainView::OnBtnRuleClick() {
    NoticeView::ShowRules(Config().Vertical.GonglueRule);
    RedDotHelper::CancelMainViewHelpRedDot();
}

void MainView::OnMoreGameBtnClick() {
    UI().OpenView<PushGameView>();
}

std::optional<int> MainView::AdEnergyThisYear() {
    // The year must match exactly, and the first matching offer wins, so a second entry for the
    // same year has no effect.
    for (const auto& offer : Config().Vertical.MainViewWatchAdEnergy) {
        if (offer.ShowYear == GetModel<WorldModel>()->Year()) {
            return offer.Value;
        }
    }
    return std::nullopt;
}

void MainView::OnBtnAddEnergyClick() {
    // The bound action is copied into the button's callback, because the advert is dealt with
    // after this function and its locals are gone.
    const Action<> grant{this, &MainView::GetAdRewardEnergy};
    UI().OpenView<ComWindowView>({.TitleText = "提示",
                                  .ContentText = "<size=55>\n观看广告回复体力</size>",
                                  .WatchAddBtnText = fmt::format("+{}", AdEnergyThisYear().value_or(0)),
                                  .OnCloseBtn = Action<>(),
                                  .OnWatchAdBtn = [grant] { SDKHelper::OfferRewardAd(grant); }});
}

void MainView::GetAdRewardEnergy() {
    // Set before anything is redrawn, so that a later RefreshData in the same year keeps the
    // button hidden.
    _isWatchAd = true;
    ResModel& res = *GetModel<ResModel>();
    // The amount is looked up again at payment and not carried over from the dialog, so it follows
    // the year that the world model holds now.
    res.Energy.AddValue(AdEnergyThisYear().value_or(0));
    _controller->MainViewRole->SetSelfData(GetModel<MainCharacterModel>()->MainRole(), res);
    // The button is hidden directly, since RefreshData would also act on the stage and might open
    // PlotView or restart the seal.
    _controller->BtnAddEnergy->SetActive(false);
    SendCommand<ExitComWindowViewCommand>();
}

void MainView::SetLuPinBtnStatus(bool isIng) {
    _controller->LuPinDouYin->SetSprite(isIng ? _controller->SpLuPining : _controller->SpLuPin);
    _controller->TextLuPin->SetText(isIng ? "录屏中" : "录屏");
}

} // namespace Qingya::View
