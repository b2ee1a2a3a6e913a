#pragma once

#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/widgets/Widgets.h"

namespace Qingya::Services {

// A loading bar along which a figure walks. The loader has a bar of its own.
class UILoadingComponent final : public Component {
public:
    // Real progress, from 0 to 1.
    void SetFill(float value, const std::string& info);
    void ShowFill(float value, const std::string& info);

    // Fills the bar over two seconds instead, unless real progress has been shown already.
    Task<> UpdateLoadingTime();

    void SetTextTips(std::string msg) const { textTipsDown->SetText(std::move(msg)); }
    void ShowUI() const;
    void onClickAgeBtn() const { AgeFitter->SetActive(true); }
    void onClickAgeCloseBtn() const { AgeFitter->SetActive(false); }

    Handle<Image> siderFg = Bind("SliderFg");
    Handle<SceneObject> transBarPersonRoot = Bind("Person");
    Handle<SkeletonGraphic> animPersonBar = Bind("Person/Walker");
    Handle<Text> textTipsDown = Bind("TextTips");
    Handle<Button> AgeBtn = Bind("AgeBtn");
    Handle<Button> AgeCloseBtn = Bind("AgeFitter/BtnOk");
    Handle<SceneObject> AgeFitter = Bind("AgeFitter");

    float totalSeconds = 0;
    float currPlaySeconds = 0;
    float minBarPersonPos = Setting("minBarPersonPos", -512.0F);
    float maxBarPersonPos = Setting("maxBarPersonPos", 480.0F);
    float speedFactor = Setting("speedFactor", 1.0F); // slows the walk

private:
    void Awake() override;
    void StretchFill(float share) const { siderFg->Object().SetScale({share, 1}); }
    void PlacePerson(float share) const;

    std::string _loadingTips = "正在聚集灵气…";
    int _callSetFill = 0;
    bool _isFirstRequest = false;
    float _totalSeconds = 2;
    float _curWaitSeconds = 0;
};

} // namespace Qingya::Services
