#pragma once

#include "platform/core/Task.h"
#include "platform/widgets/Widgets.h"

namespace Qingya::Services {

// A dialog that asks for the player's agreement. The loader has a panel of its own.
class Policy final : public Component {
public:
    static constexpr const char* agreementpath = "Proto/Useragreement";
    static constexpr const char* privacypath = "Proto/Privacy";

    void OnBtnUserAgreementClick() { _pageFill.Start(ShowPage(agreementpath)); }
    void OnBtnPrivacyPolicy() { _pageFill.Start(ShowPage(privacypath)); }
    void OnBtnAgree() const;
    void OnBtnDisAgree() const;
    void onClickPrivacyCloseBtn() const { page->SetActive(false); }

    Handle<Button> btnUserAgreement = Bind("Panel/BtnUserAgreement");
    Handle<Button> btnPrivacyPolicy = Bind("Panel/BtnPrivacyPolicy");
    Handle<Button> btnAgree = Bind("Panel/BtnAgree");
    Handle<Button> btnDisAgree = Bind("Panel/BtnDisAgree");
    Handle<SceneObject> page = Bind("Page");
    Handle<Text> content = Bind("Page/Scroll/TxtContent");
    Handle<Button> privacyCloseBtn = Bind("Page/BtnOk");

    // Runs when the player agrees.
    Action<> cb;

private:
    void Start() override;
    Task<> ShowPage(std::string key) const;

    LatestRequest _pageFill;
};

} // namespace Qingya::Services
