/*
 * Runs the dungeon screen around one adventure. OnShow takes up the run from the parameter, which
 * sets the backdrop, map, texts and counters that suit its kind, and RefreshPanel then redraws the
 * numbers whenever an event tells of a change. Buttons and events open dialogs, whose actions send
 * commands to the game. The screen itself closes on ExitDungeonEvent, and OnClose lets go of the
 * run. Whatever asks for the kind of dungeon needs `_adventure` to be set.
 */
#include "views/adventure/dungeon/DungeonView.h"

#include "adventure/buildings/Commands.h"
#include "adventure/dungeon/Commands.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "config/ConfigManager.h"
#include "framework/extensions/TransformExtension.h"
#include "framework/manager/audio/AudioManager.h"
#include "game/popups/TemporaryViewDataModel.h"
#include "views/adventure/dungeon/DungeonItemView.h"
#include "views/adventure/dungeon/DungeonTreasureView.h"
#include "views/common/BarShare.h"
#include "views/common/ComWindowView.h"
#include "views/common/SpriteHelper.h"
#include "views/home/notice/NoticeView.h"
#include "views/partner/sheet/PartnerView.h"

#include <algorithm>
#include <array>

namespace Qingya::View {
namespace {

// Backdrops and tiles are numbered by realm: the last two digits of a six-realm dungeon's id, or this.
constexpr int DemonRealm = 6;

constexpr Color ExitTextColor = Color::FromRgb(0x1B2A30);
constexpr Color BarredExitTextColor = Color::FromRgb(0x3A3E43);

// One counter row each, in this order: the class of element to count and its icon. A
// std::type_info cannot be copied, so the table points to it, and the object lasts as long as the
// program.
constexpr auto CountedElements = std::to_array<std::pair<const std::type_info*, std::string_view>>({
    {&typeid(ElementCommonEnemy), "Fuben_Gezi_Icon_Putongguai_1_2"},
    {&typeid(ElementEliteEnemy), "Fuben_Gezi_Icon_Jingyingguai_1_2"},
    {&typeid(ElementBoss), "Fuben_Gezi_Icon_Shoulingguai_1_2"},
    {&typeid(ElementBox), "Fuben_Gezi_Icon_Baoxiang_1_2"},
});

void PlayDungeonMusic() {
    Velk::AudioManager::Instance()->PlayBGM("BGM/BGM_fuben.mp3");
}

std::string RunPoolText(const MaxValueRes& pool) {
    return fmt::format("{}/{}", pool.Value, pool.MaxValue);
}

void DrawRunPool(const MaxValueRes& pool, Slider& bar, Text& text) {
    bar.SetValue(BarShare(static_cast<float>(pool.Value), static_cast<float>(pool.MaxValue)));
    text.SetText(RunPoolText(pool));
}

} // namespace

void DungeonView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonItem->OnClick.Set({this, &DungeonView::OpenPackage});
    _controller->ButtonTips->OnClick.Set({this, &DungeonView::OpenTips});
    _controller->ButtonPartner->OnClick.Set({this, &DungeonView::OpenPartner});
    _controller->ButtonExit->OnClick.Set({this, &DungeonView::ExitDungeon});

    // This and the next may arrive while the screen is closed, which RefreshPanel allows for.
    Listen<OpenDungeonNodeEvent>([this] { RefreshPanel(); });
    Listen<RefreshViewEvent>([this] { RefreshPanel(); });
    Listen<ExitDungeonEvent>([this] { Close(); });
    Listen<OpenTeleportEvent>([this](const OpenTeleportEvent& teleport) { OfferTeleport(teleport); });
    Listen<DungeonFailEvent>([this](const DungeonFailEvent& defeat) { QueueDefeat(defeat); });
    Listen<ToastEvent>([](const ToastEvent& toast) { UI().ShowToast(toast.Toast); });
    Listen<TreasureRewardEvent>([](const TreasureRewardEvent& reward) {
        UI().OpenView<DungeonTreasureView>({.IsSelect = reward.NeedSelect, .TreasureIds = reward.Ids});
    });

    // The combat screen may take some frames to arrive, and a tap in those must not start anything else.
    Listen<StartCombatEvent>([this] { _controller->Input->Interactable = false; });
    // Gives back the input that the start of a battle took away, along with the dungeon's music. A
    // closed screen must do neither, or its music would play over whatever came next.
    Listen<PlayDungeonViewAudioEvent>([this] {
        if (IsOpen()) {
            _controller->Input->Interactable = true;
            PlayDungeonMusic();
        }
    });
}

void DungeonView::OnShow() {
    PlayDungeonMusic();
    // Shown again for the run it already follows, the screen keeps its map and scroll position.
    // After OnClose the pointer is null, so a run is then set up from scratch.
    if (Param().Adventure != _adventure) {
        TakeUpRun(Param().Adventure);
    }
    _controller->MainViewRole->SetData();
    // Comes after TakeUpRun, which makes the counters that this fills.
    RefreshPanel();
}

void DungeonView::OnClose() {
    _controller->DungeonVewMap->Clear();
    // From here on RefreshPanel does nothing, and the next showing builds its run anew.
    _adventure.reset();
    SendCommand<PlayMainViewBGMCommand>();
}

void DungeonView::TakeUpRun(std::shared_ptr<IAdventure> adventure) {
    // Stored first, because IsLiuDao and BuildCounters read the run from here rather than from an
    // argument.
    _adventure = std::move(adventure);
    const auto& dungeon = Config().Dungeon.Get(_adventure->GetDungeonId());
    // A six-realm dungeon with id 203 gives 203 % 100 = 3 and the backdrop Dungeon_3. Any other
    // kind gets 6, whatever its id.
    const int realm = IsLiuDao() ? dungeon.ID % 100 : DemonRealm;

    _controller->Backdrop->SetSprite(fmt::format("Dungeon_{}", realm));
    _controller->DungeonVewMap->Init(_adventure, realm);
    _controller->TextTitle->SetText(dungeon.Name);
    _controller->Detail->SetText(dungeon.Desc);
    _controller->Detail->SetActive(!IsLiuDao());
    _controller->StatusLiudao->SetActive(IsLiuDao());
    // Set for every run, as the button still has the state that the last one left.
    AllowExit(IsLiuDao());
    BuildCounters();
}

void DungeonView::AllowExit(bool isAllowed) const {
    SceneObject& exit = _controller->ButtonExit->Object();
    // Interactable is what stops the tap. The sprite and the text colour just show it, so the
    // three change together.
    _controller->ButtonExit->SetInteractable(isAllowed);
    SpriteHelper::SetButtonLook(isAllowed, exit.Get<Image>());
    exit.Get<Text>("Text")->SetColor(isAllowed ? ExitTextColor : BarredExitTextColor);
}

void DungeonView::BuildCounters() {
    Velk::TransformExtension::DestroyAllChildren(_controller->RootElement);
    // These handles point into the rows just destroyed, and RefreshPanel writes through them. For
    // a demon run the list stays empty, so its loop there has nothing to do.
    _elementstatus.clear();
    if (!IsLiuDao()) {
        return;
    }
    for (const auto& [elementClass, icon] : CountedElements) {
        const auto row = Instantiate(_controller->ItemElement, _controller->RootElement);
        SpriteHelper::SetDungeonSprite(icon, row->Get<Image>("Icon"));
        _elementstatus.emplace_back(elementClass, row->Get<Text>("Text"));
    }
}

void DungeonView::RefreshPanel() {
    if (!_adventure) {
        return;
    }
    DrawRunPool(_adventure->GetHp(), *_controller->Hp, *_controller->TextHp);
    DrawRunPool(_adventure->GetShield(), *_controller->Shield, *_controller->TextShield);
    // The move points sit in the six-realm panel, which a demon run hides.
    if (IsLiuDao()) {
        _controller->MovePoint->Get<Text>("Text")->SetText(RunPoolText(_adventure->GetMovePoint()));
    }
    for (const auto& [elementClass, counter] : _elementstatus) {
        const auto cells = _adventure->GetByElement(*elementClass);
        // Counts what is left, not what is done: of five enemies with two finished, the row reads
        // 3/5. A class that the map lacks reads 0/0.
        const auto left = std::ranges::count_if(
            cells, [](const AdventureNode* cell) { return !cell->Node->NodeElement->IsFinish(); });
        counter->SetText(fmt::format("{}/{}", left, cells.size()));
    }
}

bool DungeonView::IsLiuDao() const {
    return Config().Dungeon.Get(_adventure->GetDungeonId()).DungeonType == cfg::Dungeons::DungeonType::LIUDAO;
}

void DungeonView::OpenPackage() {
    // The list is handed over as it stands now, so later finds show when it is next opened.
    UI().OpenView<DungeonItemView>({.Equips = _adventure->getEquips()});
}

void DungeonView::OpenTips() {
    const cfg::Vertical& texts = Config().Vertical;
    NoticeView::ShowRules(IsLiuDao() ? texts.LiudaoTowerRule : texts.TianmoRule);
}

void DungeonView::OpenPartner() {
    UI().OpenView<PartnerView>({.isFuBen = true});
}

// Asks before leaving, since escape costs part of the equipment. Confirming leaves, and the left
// button carries an empty action.
void DungeonView::ExitDungeon() {
    UI().OpenView<ComWindowView>(
        {.TitleText = "提示",
         .ContentText = "<size=45>逃离副本会随机损失当前所获得装备数量1/2的装备，你确定要离开吗？</size>",
         .ConfirmText = "确定",
         .LeftBtnText = "取消",
         .OnConfirmAction = Leaving(IAdventure::ExitByEscape),
         .OnLeftBtn = Action<>()});
}

// The sides are the other way round from ExitDungeon: here confirming stays and the left button
// leaves. The way out is the teleport's own index rather than one of the named exits.
void DungeonView::OfferTeleport(const OpenTeleportEvent& teleport) {
    const int count = GetSystem<DungeonSystem>()->GetElementNum(teleport.dungeonId, typeid(ElementTeleport));
    UI().OpenView<ComWindowView>(
        {.TitleText = "传送阵",
         .ContentText =
             fmt::format("<size=45>这是一个古老的传送法阵，可通过此阵离开副本，机会只有一次！据说此地共有{}"
                         "个传送阵！</size>",
                         count),
         .ConfirmText = "留下",
         .LeftBtnText = "离开",
         .OnConfirmAction = Action<>(),
         .OnLeftBtn = Leaving(teleport.Index)});
}

// Puts the defeat dialog in the shared queue rather than opening it, so that it can wait behind
// the result of a battle. Its left button accepts the defeat and leaves, while the life button
// asks for another life in the same run.
void DungeonView::QueueDefeat(const DungeonFailEvent& defeat) {
    const ComWindowViewParam dialog{
        .TitleText = "挑战失败",
        .ContentText =
            "<size=45>您已重伤，损失本次斩获所有装备！修仙世界强者为王，努力提升自己才是唯一出路！</size>",
        .LeftBtnText = "确定",
        .OnLeftBtn = Leaving(IAdventure::ExitByDefeat),
        .OnLifeBtn = [&game = GetArchitecture()] { game.SendCommand<DungeonAgainLifeCommand>(); }};
    auto* queue = GetModel<TemporaryViewDataModel>();
    // The dialog is captured by value, since it may open long after this method has returned.
    queue->EnViewQueue([dialog] { UI().OpenView<ComWindowView>(dialog); });
    // After a battle it is the closing of the result that releases it.
    if (!defeat.isEnqueue) {
        // With no battle result to wait for, nothing else would set the queue going, so it is done
        // here.
        queue->OpenNextViewParam();
    }
}

// A dialog may outlive the screen, so its actions hold on to the game instead.
Action<> DungeonView::Leaving(int way) const {
    // Sends the command and no more: closing the screen is left to the listener for
    // ExitDungeonEvent.
    return [&game = GetArchitecture(), way] { game.SendCommand<ExitDungeonCommand>(way); };
}

} // namespace Qingya::View
