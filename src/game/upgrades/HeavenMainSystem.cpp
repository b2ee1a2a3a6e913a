/*
 * Trades soul for upgrade grades, refunds them, and credits soul after an ad, storing the outcome
 * through HeavenMainModel. ClickWatchAbButton only offers the ad and hands over SetDoubleGoldArea
 * as its callback, so the payment and the count happen there and not at the click.
 */
#include "game/upgrades/HeavenMainSystem.h"

#include "config/ConfigManager.h"
#include "framework/utils/TimeUtil.h"
#include "game/GameIds.h"
#include "game/difficulty/DifficultModel.h"
#include "game/helpers/SDKHelper.h"
#include "game/items/ItemHelper.h"
#include "game/upgrades/Events.h"
#include "game/upgrades/HeavenMainModel.h"
#include "platform/core/Numbers.h"

namespace Qingya::GameLogic {

namespace {

// A table that promises more for one ad is not believed, and the ad pays nothing.
constexpr int MostSoulForAnAd = 6000;

} // namespace

void HeavenMainSystem::TiShengButton(cfg::Role::AttrType kind) {
    auto& model = *GetModel<HeavenMainModel>();
    const AgainAttr* offer = model.GetRecordAttr(kind);
    if (!offer || offer->IsManJi || !ItemHelper::IsEnough(ItemFlag::Soul, offer->ConsumZhenYuanNum)) {
        return;
    }
    SendEvent<PlayUpgradeEffectEvent>();
    ItemHelper::AddItemByFlag(ItemFlag::Soul, -offer->ConsumZhenYuanNum);
    // The offer points into the entry that SetGrade replaces, so its price is read beforehand and
    // it should not be used afterwards.
    model.SetGrade(kind, offer->NextGrade);
    model.SaveData();
}

void HeavenMainSystem::ResetAttr() {
    auto& model = *GetModel<HeavenMainModel>();
    int refund = 0;
    for (const auto& row : Config().HeavenElevate.DataList()) {
        // With grades 1 to 3 costing 10, 20 and 40, an upgrade at grade 2 matches the first two
        // rows and returns 30. InitRecordAttr has given each kind of the table an entry, so At
        // finds one.
        if (row.Grage <= model.RecordAttr.At(row.Type).Grade) {
            refund = SaturatingAdd(refund, row.ResComsum);
        }
    }
    ItemHelper::AddItemByFlag(ItemFlag::Soul, refund);
    // Clearing must wait for the sum, which reads the grades that this wipes.
    model.ClearRecordAttr();
    model.SaveData();
}

void HeavenMainSystem::ClickWatchAbButton() {
    SDKHelper::OfferRewardAd({this, &HeavenMainSystem::SetDoubleGoldArea});
}

void HeavenMainSystem::SetDoubleGoldArea() {
    const DateTime nextOffer = Velk::TimeUtil::LocalNow().AddSeconds(Config().Vertical.HeavenWatchAdTime);
    SendEvent(SetWatchAdInfoEvent{.IsShowTime = true, .OnClickTime = nextOffer});

    const int soul = Config().Difficult[GetModel<DifficultModel>()->UnlockedDiff()].WatchAdZhenyuan;
    // An ad that pays 0 still uses up one of the day's allowance and starts the countdown.
    ItemHelper::AddItemByFlag(ItemFlag::Soul, soul <= MostSoulForAnAd ? soul : 0);

    auto& model = *GetModel<HeavenMainModel>();
    model.OnClickWatchAdTime = nextOffer;
    --model.WatchRemainNum;
    SendEvent<RefreshInfoEvent>();
    model.SaveData();
}

} // namespace Qingya::GameLogic
