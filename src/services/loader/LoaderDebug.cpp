/*
 * Shows the banner exactly while production is off, asking the setting anew in every frame.
 */
#include "services/loader/LoaderDebug.h"

#include "services/cloud/TapTapService.h"

namespace Qingya::Services {

void LoaderDebug::Update() {
    _banner->SetActive(!TapTapServiceSetting::Instance().EnableProduction);
}

} // namespace Qingya::Services
