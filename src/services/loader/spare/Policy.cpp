#include "services/loader/spare/Policy.h"

#include "framework/manager/ResManager.h"

namespace Qingya::Services {

void Policy::Start() {
    btnUserAgreement->OnClick.Set({this, &Policy::OnBtnUserAgreementClick});
    btnPrivacyPolicy->OnClick.Set({this, &Policy::OnBtnPrivacyPolicy});
    btnAgree->OnClick.Set({this, &Policy::OnBtnAgree});
    btnDisAgree->OnClick.Set({this, &Policy::OnBtnDisAgree});
    privacyCloseBtn->OnClick.Set({this, &Policy::onClickPrivacyCloseBtn});
}

Task<> Policy::ShowPage(std::string key) const {
    page->SetActive(true);
    if (const auto text = co_await Velk::ResManager::LoadAssetAsync<TextAsset>(key)) {
        content->SetText(text->Text());
    }
}

void Policy::OnBtnAgree() const {
    cb();
    SetActive(false);
}

void Policy::OnBtnDisAgree() const {
    App().Quit();
}

} // namespace Qingya::Services
