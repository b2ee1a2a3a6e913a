/*
 * Declares the upgrade screen and the template parts it drives. The controller only finds the
 * widgets, the view reads the model and fills them, and the wheel in Map decides which upgrade the
 * sheet describes.
 */
#pragma once

#include "game/upgrades/WatchAdTimeHelpr.h"
#include "views/home/upgrades/HeavenMainViewMap.h"

namespace Qingya::GameLogic {
struct AgainAttr;
}

namespace Qingya::View {

struct HeavenMainViewParam : Velk::UIViewParam {};

struct HeavenMainViewController final : Velk::UIController {
    Handle<Button> BackButton = Bind("BtnBack");
    Handle<Text> TopZhenYuanText = Bind("Purse/Owned");

    Handle<HeavenMainViewMap> Map = Bind("Map");
    Handle<SceneObject> Effects = Bind("Effects");
    // The template that PlayNextAnimation spawns from and the key of its pool. The spawned copies
    // are placed under Effects.
    Handle<SceneObject> UpgradeEffect = Bind("Effect");

    // The selected upgrade: its grade, the next one or the mark of the last, and the price.
    Handle<Text> ButtomTitleText = Bind("Sheet/Title/Text");
    Handle<Text> UpFrontChongTianNumText = Bind("Sheet/Now/Grade");
    Handle<Text> UpFrontTiShengNameText = Bind("Sheet/Now/Effect");
    // Shown in turn with UpBackManJi: this one while a next grade exists, the other at the
    // highest.
    Handle<SceneObject> UpBackTishengRoot = Bind("Sheet/Next");
    Handle<Text> UpBackChongTianNumText = Bind("Sheet/Next/Grade");
    Handle<Text> UpBackTiShengNameText = Bind("Sheet/Next/Effect");
    Handle<SceneObject> UpBackManJi = Bind("Sheet/Highest");
    Handle<Text> BottomZhenYuanText = Bind("Sheet/Owned");
    Handle<Text> ConSumNumText = Bind("Sheet/Price");
    Handle<Button> TiShengButton = Bind("Sheet/BtnUpgrade");
    Handle<Button> ResetAttrButton = Bind("BtnReset");

    // Sits on the ad button itself, so its own object also carries the image that is changed. The
    // two texts below lie under its ShowNum child.
    Handle<WatchAdTimeHelpr> Ad = Bind("Sheet/BtnWatchAd");
    Handle<Text> WatchAdStoneNumText = Bind("Sheet/BtnWatchAd/ShowNum/Reward");
    Handle<Text> WatchAdRemainNumText = Bind("Sheet/BtnWatchAd/ShowNum/Remaining");
};

// Between lives: spends soul on upgrades that every later character is born with.
class HeavenMainView final : public GameViewOf<HeavenMainViewController, HeavenMainViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"HeavenMainView"};

private:
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;

    // A reference into the model for the item selected now. Fetch it again after the selection
    // changes, since an earlier one still names the old upgrade.
    const AgainAttr& Selection() const;

    void ShowInfo();
    void ShowGrades(const AgainAttr& upgrade);
    void ShowPrice(const AgainAttr& upgrade);
    void ShowAdOffer();

    void OnClickTiShengButton();
    void OnClickWatchAdButton();
    Task<> PlayNextAnimation();
};

} // namespace Qingya::View
