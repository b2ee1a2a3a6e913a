/*
 * Turns story costs and rewards into coloured toasts and an item pop-up, then redraws the role
 * panels. The constructor subscribes to three events: one for a whole plot node, one for stones or
 * energy, and one for a list of attribute changes. The first two are answered at once, while
 * attributes play out over time in a coroutine. Sequences that overlap share _showToastNum, from
 * which a newcomer works out how long to wait.
 */
#include "views/home/main/RewardAnnouncer.h"

#include "config/ConfigManager.h"
#include "framework/manager/audio/AudioManager.h"
#include "game/plots/PlotNode.h"
#include "game/plots/PlotTempItemModel.h"
#include "game/resources/ResModel.h"
#include "platform/canvas/Screen.h"
#include "platform/core/Numbers.h"
#include "views/common/StoryTerms.h"
#include "views/partner/popups/RewardItemView.h"

#include <array>

namespace Qingya::View {

namespace {

constexpr std::string_view ToastGain = "#48FF89";
constexpr std::string_view ToastLoss = "#FF4342";
constexpr std::string_view ToastCritical = "#FFA01B";

// Shares of the screen's height. Attributes come in groups, one to a line.
constexpr std::array ToastLines{0.45F, 0.5F, 0.55F};
// Used when favour is the step's sole reward; otherwise favour takes the first of the lines above.
constexpr float LoneFavourLine = 0.4F;
// Seconds. It is both the pause before each group and the unit in which a waiting sequence counts
// its delay.
constexpr float ToastBeat = 0.5F;

// The toast is centred across the screen, and line is a share of the height: 0.45 on a screen 2000
// high puts it at 900.
void ShowRewardToast(std::string_view color, std::string_view words, float line = ToastLines.front()) {
    const Vec2 screen = Screen::Size();
    UI().ShowToast(Velk::UIToastParam{.content = fmt::format("<color={}>{}</color>", color, words),
                                      .screenPoint = {screen.x / 2, screen.y * line},
                                      .stay = 0.1F});
}

} // namespace

RewardAnnouncer::RewardAnnouncer() {
    Listen<ShowRewardAndCostToastEvent>([this](const auto& event) { ShowRewardAndCost(*event.PlotNode); });
    Listen<ShowRewardStoneOrEnergyEvent>([this](const auto& event) { ShowStoneOrEnergy(event); });
    Listen<ShowRewardAttrToastEvent>(
        [this](const auto& event) { Detach(*this, ShowAttrs(event.RewardsInfo)); });
}

void RewardAnnouncer::ShowRewardAndCost(const IPlotNode& node) {
    for (const StoryPrice& price : PricesOf(node.GetCost(), *GetModel<ResModel>())) {
        ShowRewardToast(ToastLoss, fmt::format("{}-{}", price.Currency, price.Num));
    }
    // A false result ends the step here, after the costs but before the favour toast and the
    // redraw.
    if (!ShowItems(node)) {
        return;
    }
    // The lookup gives null for a node that is not in the partner table, and such a node shows no
    // favour.
    if (const auto* talk = Config().PlotPartner.GetOrDefault(node.Id()); talk && talk->RewardFavorite > 0) {
        ShowRewardToast(ToastGain, fmt::format("好感度+{}", talk->RewardFavorite),
                        talk->Rewards.empty() ? LoneFavourLine : ToastLines.front());
    }
    _rolePanel->SetData();
}

bool RewardAnnouncer::ShowItems(const IPlotNode& node) {
    const auto isItem = [](const auto& reward) {
        return reward->template As<cfg::Plots::RewardItem>() != nullptr;
    };
    if (std::ranges::none_of(node.GetRewards(), isItem)) {
        // Nothing was promised, so there is no pop-up and the caller carries on.
        return true;
    }
    const PlotTempItemModel& given = *GetModel<PlotTempItemModel>();
    const auto* equips = given.GetEquipsById(node.Id());
    const auto* treasures = given.GetItemsById(node.Id());
    // One list is enough to open the pop-up; the step counts as having given nothing when both are
    // absent.
    if (!equips && !treasures) {
        return false;
    }
    RewardItemViewParam param;
    if (equips) {
        param.Equips = *equips;
    }
    if (treasures) {
        param.Treasures = *treasures;
    }
    UI().OpenView<RewardItemView>(std::move(param));
    return true;
}

void RewardAnnouncer::ShowStoneOrEnergy(const ShowRewardStoneOrEnergyEvent& event) {
    if (event.RewardType == cfg::PlotRewardType::Stone) {
        ShowRewardToast(ToastGain, fmt::format("灵石+{}", event.Value));
    } else if (event.RewardType == cfg::PlotRewardType::Energy) {
        ShowRewardToast(ToastGain, fmt::format("体力+{}", event.Value));
    }
    // Runs for other reward types too: they get no toast, but the panels are still redrawn.
    _rolePanel->SetData();
}

Task<> RewardAnnouncer::ShowAttrs(std::vector<RewardAttrInfo> rewards) {
    if (rewards.empty()) {
        co_return;
    }
    if (_showToastNum > 0) {
        // With two groups still counted, a new sequence holds back for 2 * 0.5 = 1 second before
        // its own first beat.
        co_await Delay(static_cast<float>(_showToastNum) * ToastBeat);
    }
    // Six rewards make two groups. The first three appear after half a second at 0.45, 0.5 and
    // 0.55 of the height, and the next three a beat later on the same lines.
    const int groups = static_cast<int>(rewards.size() / ToastLines.size());
    _showToastNum += groups;

    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const std::size_t place = i % ToastLines.size();
        if (place == 0) {
            co_await Delay(ToastBeat);
        }
        const RewardAttrInfo& reward = rewards[i];
        const float line = ToastLines.at(place);
        const std::string name = Config().Attr.GetByKey(reward.AttrType)->Name;
        // Zero is handled here as well. No sign is added to the number, and the bloodline and
        // critical steps are skipped.
        if (reward.Value <= 0) {
            ShowRewardToast(ToastLoss, name + NumberText(reward.Value), line);
            continue;
        }
        if (reward.HaveBloodAdd) {
            ShowRewardToast(ToastGain, fmt::format("[血脉加成] {}+{}", name, NumberText(reward.BloodAdd)),
                            line);
            // The bloodline share and the full value use the same line, so the second toast waits
            // a beat. Each such reward lengthens the sequence by half a second.
            co_await Delay(ToastBeat);
        }
        if (reward.IsCriticalStrike) {
            Velk::AudioManager::Instance()->PlayOneShot("SFX/SE_shuxingbaoji.mp3");
        }
        ShowRewardToast(reward.IsCriticalStrike ? ToastCritical : ToastGain,
                        fmt::format("{}+{}", name, NumberText(reward.Value)), line);
    }

    // Gives back exactly what was added above. A new early exit from the loop would have to do the
    // same, or later sequences would keep waiting for groups that are over.
    _showToastNum -= groups;
    _rolePanel->SetData();
}

} // namespace Qingya::View
