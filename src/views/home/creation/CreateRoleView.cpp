/*
 * Runs the screen on which a new life is prepared. OnShow rebuilds the cards and fills them from
 * the model's slots, dealing a free hand if there is none yet. From then on a toggle writes its
 * slot's pick to the model, and the purse texts are redrawn from the model after a pick, a deal or
 * an ad reward. Forward checks the name, the price and the number of picks, and leads to
 * SkipToStartGame, which creates the world and replaces the open views. Beside this,
 * UpdateRefreshStatus renews the day's ads.
 */
#include "views/home/creation/CreateRoleView.h"

#include "config/ConfigManager.h"
#include "framework/utils/TimeUtil.h"
#include "game/creation/CreateRoleModel.h"
#include "game/difficulty/DifficultModel.h"
#include "game/helpers/ProfanityFilter.h"
#include "game/helpers/SDKHelper.h"
#include "game/world/Commands.h"
#include "views/common/ComWindowView.h"
#include "views/home/bloodlines/BloodTipsView.h"
#include "views/home/creation/ShowBlood.h"
#include "views/home/main/MainView.h"
#include "views/home/start/StartView.h"

namespace Qingya::View {
namespace {

constexpr float SecondsBetweenDayChecks = 60;

constexpr Color PurseCovers = Color::FromRgb(0x48FF97);
constexpr Color PurseFallsShort = Color::FromRgb(0xFF0000);
constexpr Color DealAffordable = Color::FromRgb(0x344258);
constexpr Color DealTooDear = Color::FromRgb(0x8B4B13);

} // namespace

void CreateRoleView::OnCreate() {
    UIView::OnCreate();
    // Set first, as the handlers below and UpdateRefreshStatus go through this pointer without a
    // check.
    _model = GetModel<CreateRoleModel>();
    _controller->ButtonBack->OnClick.Set({this, &CreateRoleView::Back});
    _controller->ButtonForward->OnClick.Set({this, &CreateRoleView::Forward});
    _controller->ButtonRandomName->OnClick.Set({this, &CreateRoleView::RandomName});
    _controller->InputRoleName->OnEndEdit.Set({this, &CreateRoleView::OnRoleNameEditEnd});
    _controller->ButtonRefreshBlood->OnClick.Set([this] { RefreshBlood(false); });
    _controller->ButtonBloodTips->OnClick.Set([] { UI().OpenView<BloodTipsView>(); });
    _controller->ButtonWatchAd->OnClick.Set([this] {
        SDKHelper::OfferRewardAd({this, &CreateRoleView::SetDoubleGoldArea});
    });
    Detach(*this, UpdateRefreshStatus());
}

void CreateRoleView::OnShow() {
    BuildCards();
    if (_model->RecordSelectId.empty()) {
        RefreshBlood(true);
    } else {
        ShowCards();
    }
    if (_model->Name.empty()) {
        _model->DrawName();
    }
    ShowName(_model->Name, false);
    ShowBloodTextInfo();
    ShowWatchInfo();
}

void CreateRoleView::OnClose() {
    for (const auto& card : _bloods) {
        card->PauseSpin();
    }
}

void CreateRoleView::BuildCards() {
    for (const auto& card : std::exchange(_bloods, {})) {
        card->Object().DestroyImmediate();
    }
    for (int slot = 0; slot < CreateRoleModel::CardCount; ++slot) {
        const auto object = Instantiate(_controller->BloodItem, _controller->PanelBlood);
        object->SetName(std::to_string(slot + 1));
        // Hidden until Fill shows it, so a slot that the model has no record for leaves no blank
        // card.
        object->SetActive(false);
        _bloods.push_back(object->Get<ShowBlood>());
        _bloods.back()->Tog->OnValueChanged.Set([this, slot](bool isOn) {
            _model->SetPicked(slot, isOn);
            ShowBloodTextInfo();
        });
    }
}

void CreateRoleView::ShowCards() {
    const auto& slots = _model->RecordSelectId;
    for (std::size_t slot = 0; slot < std::min(slots.size(), _bloods.size()); ++slot) {
        _bloods[slot]->Fill(Config().Blood[slots[slot].ID], slots[slot].IsSelect);
    }
}

// A paid deal is refused up front if the purse cannot cover the price, but it is charged only
// after the deal, and not at all when three cards are picked. With a price of 10, a purse of 10
// passes and one of 9 does not.
void CreateRoleView::RefreshBlood(bool isFirstEnter) {
    if (!isFirstEnter && _model->TotalStoneNum() < Config().Vertical.RefreashBloodNum) {
        UI().ShowToast("血精石不足无法刷新");
        return;
    }
    _model->DealCards();
    // Fill sets the toggles from the model, so the loop below can tell by IsOn which cards are
    // picked and must not spin.
    ShowCards();
    for (const auto& card : _bloods) {
        if (!card->Tog->IsOn()) {
            card->Spin();
        }
    }
    if (_model->PickedBloods().size() == CreateRoleModel::CardCount) {
        UI().ShowToast("已选择3个血脉无法刷新");
    } else if (!isFirstEnter) {
        _model->PayForDeal();
    }
    ShowBloodTextInfo();
}

void CreateRoleView::RandomName() {
    _model->DrawName();
    ShowName(_model->Name, false);
}

// The field and _lastRoleName are set together, so OnRoleNameEditEnd can tell a real edit from one
// that changed nothing.
void CreateRoleView::ShowName(std::string name, bool isCensored) {
    _lastRoleName = std::move(name);
    _isRoleNameCensored = isCensored;
    _controller->InputRoleName->SetText(_lastRoleName);
}

// A masked name that is left as it is stays refused, although its asterisks would pass the filter.
void CreateRoleView::OnRoleNameEditEnd(std::string text) {
    if (text != _lastRoleName) {
        // Filter also masks the text in place, so it has to run before the text is moved into
        // ShowName.
        const bool isCensored = ProfanityFilter::Filter(text);
        ShowName(std::move(text), isCensored);
    }
}

void CreateRoleView::ShowBloodTextInfo() {
    const int owned = _model->TotalStoneNum();
    _controller->TotalStoneNumText->SetText(std::to_string(owned));
    // Owning exactly what is promised is enough, as it is in Forward: with 50 owned, a promise of
    // 50 keeps PurseCovers and 51 turns to PurseFallsShort.
    _controller->TotalStoneNumText->SetColor(_model->TotalComsumNum > owned ? PurseFallsShort : PurseCovers);
    _controller->TotalComsumNumText->SetText(fmt::format("/{}", _model->TotalComsumNum));

    const int price = Config().Vertical.RefreashBloodNum;
    _controller->RefreshBloodComsunmNum->SetText(std::to_string(price));
    _controller->RefreshBloodComsunmNum->SetColor(owned < price ? DealTooDear : DealAffordable);
}

void CreateRoleView::ShowWatchInfo() {
    // Rows are looked up by the number of ads left. Without a row for that number the texts keep
    // their last values, while the button below is still updated.
    if (const auto* row = Config().RewardStone.GetOrDefault(_model->WatchRemainNum)) {
        _controller->RewardStoneText->SetText(fmt::format("+{}", row->RewardCount));
        _controller->WatchRemainNumText->SetText(fmt::format("({}/", row->Num));
    }
    _controller->ButtonWatchAd->SetInteractable(_model->WatchRemainNum != 0);
}

void CreateRoleView::SetDoubleGoldArea() {
    _model->GrantAdReward();
    ShowBloodTextInfo();
    ShowWatchInfo();
}

// A screen that is left open past midnight gets the new day's ads too.
Task<> CreateRoleView::UpdateRefreshStatus() {
    while (true) {
        if (const DateTime now = Velk::TimeUtil::LocalNow();
            !Velk::TimeUtil::IsSameDay(_model->ADTime, now)) {
            _model->RefreshAdTimes(now);
            ShowWatchInfo();
        }
        // A new day is noticed at the first check after midnight: with checks at 23:59:30 and
        // 00:00:30, the ads are renewed at the second.
        co_await Delay(SecondsBetweenDayChecks);
    }
}

void CreateRoleView::Back() {
    if (!UI().GetSingletonView<StartView>()) {
        UI().OpenView<StartView>();
    }
    Close();
}

// The first test that fails decides the message. Fewer than three picks, even none, is allowed but
// has to be confirmed in a window, whose confirm button takes the same route as a full hand.
void CreateRoleView::Forward() {
    if (_isRoleNameCensored) {
        UI().ShowToast("主角名称有敏感词需处理");
    } else if (_lastRoleName.empty()) {
        UI().ShowToast("主角名不能为空");
    } else if (_model->TotalStoneNum() < _model->TotalComsumNum) {
        UI().ShowToast("血晶石数目不足无法确认血脉");
    } else if (_model->PickedBloods().size() == CreateRoleModel::CardCount) {
        SkipToStartGame();
    } else {
        UI().OpenView<ComWindowView>(
            {.TitleText = "仙途难测",
             .ContentText = "<size=55>没有足够的血脉傍身,此去怕是会过于坎坷,道友再考虑考虑 ? </size>",
             .ConfirmText = "我是高手",
             .LeftBtnText = "返回",
             .OnConfirmAction = Action<>(this, &CreateRoleView::SkipToStartGame),
             .OnLeftBtn = Action<>()});
    }
}

void CreateRoleView::SkipToStartGame() {
    SendCommand<CreateNewWorldCommand>(CreateCfg{.bloods = _model->PickedBloods(),
                                                 .difficult = GetModel<DifficultModel>()->CurSelectDiff(),
                                                 .name = _controller->InputRoleName->GetText()});
    _model->SaveData();
    // The old views go before the main one opens, or it would be closed along with them.
    UI().CloseAllView();
    UI().OpenView<MainView>({.IsNew = true});
}

} // namespace Qingya::View
