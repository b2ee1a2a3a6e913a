/*
 * Turns an address into a sprite in three steps, address check, download and decoding, and reports
 * the first that fails as text in Error, with Icon left null.
 */
#include "services/crosspromo/IconDownload.h"

#include "platform/web/Web.h"

namespace Qingya::Services {

Task<IconDownload> IconDownload::From(std::string url) {
    if (!Web::IsWebAddress(url)) {
        co_return {.Error = "The icon's address is not a web address."};
    }
    const WebResponse response = co_await Web::Get(url);
    if (!response.Succeeded()) {
        co_return {.Error = response.Error};
    }
    const auto icon = Sprite::FromEncoded(url, response.Body);
    co_return {icon, icon ? "" : "The icon is not a picture."};
}

} // namespace Qingya::Services
