#pragma once

#include "views/adventure/tribulation/DuJieViewController.h"
#include "views/common/GameView.h"

#include <map>

namespace Qingya::View {

// A tribulation, strike by strike: the player stops the cursor, the lightning falls, and when the result has
// been played out the rules answer with the next strike, success or failure.
class DuJieView final : public GameViewOf<DuJieViewController>, public Velk::ICanSendEvent {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"DuJieView"};

private:
    Task<> OnPreload() override;
    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    // One strike, in order.
    void SetDuJieAreaAndVernier();
    void Confirm();
    void PlayStrike(cfg::ThunderAreaType type);
    void Reset();

    // What may follow it.
    void OnResurrection();
    void OnExit();

    // A video for wider gold areas.
    void OfferDoubleGoldArea();
    void SetDoubleGoldArea();

    cfg::ThunderAreaType _type = cfg::ThunderAreaType::None; // the result of the last strike
    std::map<cfg::ThunderAreaType, std::shared_ptr<SkeletonData>> _results;
};

} // namespace Qingya::View
