/*
 * Checks addresses, encodes forms and turns requests into awaitable responses over the transport
 * in the application's settings. Get and PostForm build a request for Send, which starts a
 * transfer and looks at it once a frame until its Response is there. A missing transport or a
 * refused address comes back as an ordinary result, so callers have one path for failures.
 */
#include "platform/web/Web.h"

#include "platform/core/Application.h"
#include "platform/core/Strings.h"

#include <QHostAddress>
#include <QUrl>

#include <algorithm>

namespace Qingya {
namespace {

QUrl ParseAddress(std::string_view url) {
    return QUrl(QString::fromUtf8(url.data(), std::ssize(url)));
}

} // namespace

// The first match wins when a name occurs twice.
std::string WebRequest::Header(std::string_view name) const {
    const auto found = std::ranges::find_if(
        Headers, [name](const auto& header) { return ToLowerAscii(header.first) == ToLowerAscii(name); });
    return found == Headers.end() ? std::string() : found->second;
}

// The body is kept for errors too: a 404 gives ProtocolError, its body and "HTTP status 404".
WebResponse WebResponse::Reply(int status, std::string body) {
    if (status >= 200 && status < 300) {
        return {WebResult::Success, status, std::move(body)};
    }
    return {WebResult::ProtocolError, status, std::move(body), fmt::format("HTTP status {}", status)};
}

WebResponse WebResponse::ConnectionFailure(std::string error) {
    return {.Result = WebResult::ConnectionError, .Error = std::move(error)};
}

std::shared_ptr<WebTransfer> WebTransfer::Finished(WebResponse response) {
    auto transfer = std::make_shared<WebTransfer>();
    // The length is taken before the next line moves the body away.
    transfer->ReceivedBytes = transfer->TotalBytes = std::ssize(response.Body);
    transfer->Response = std::move(response);
    return transfer;
}

// A failed transfer also answers 1, since it is done. Otherwise 50 of 200 bytes give 0.25.
float WebTransfer::Progress() const {
    if (IsDone()) {
        return 1;
    }
    return TotalBytes > 0 ? std::min(static_cast<float>(ReceivedBytes) / static_cast<float>(TotalBytes), 1.0F)
                          : 0;
}

Task<WebResponse> Web::Send(WebRequest request) {
    const auto transfer = Start(request);
    // Waits before it looks, so even a transfer that was finished at once is answered in a later
    // frame. The coroutine holds the transfer, which is why dropping the task lets go of it.
    do {
        co_await NextFrame();
    } while (!transfer->IsDone());
    co_return std::move(*transfer->Response);
}

Task<WebResponse> Web::Get(std::string url) {
    return Send({.Url = std::move(url)});
}

// The form is encoded before this returns, so the reference need not outlive the call.
Task<WebResponse> Web::PostForm(std::string url, const WebFields& form) {
    return Send(
        {std::move(url), "POST", {{"Content-Type", "application/x-www-form-urlencoded"}}, EncodeForm(form)});
}

std::shared_ptr<WebTransfer> Web::Start(const WebRequest& request) {
    const auto& transport = App().Settings().Web;
    return transport ? transport->Start(request)
                     : WebTransfer::Finished(WebResponse::ConnectionFailure("There is no network"));
}

NetworkReachability Web::Reachability() {
    const auto& transport = App().Settings().Web;
    return transport ? transport->Reachability() : NetworkReachability::NotReachable;
}

bool Web::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Only web addresses are opened, not '{}'.", url);
        return false;
    }
    const auto& transport = App().Settings().Web;
    return transport && transport->OpenInBrowser(std::string(url));
}

bool Web::IsWebAddress(std::string_view url) {
    const QUrl address = ParseAddress(url);
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == "https" || address.scheme() == "http");
}

// The host is not looked up. A name other than localhost makes no QHostAddress and so is no
// loopback, and needs https.
bool Web::IsSecure(std::string_view url) {
    const QUrl address = ParseAddress(url);
    return IsWebAddress(url) && (address.scheme() == "https" || address.host() == "localhost" ||
                                 QHostAddress(address.host()).isLoopback());
}

std::string Web::Escape(std::string_view text) {
    return QByteArray(text.data(), std::ssize(text)).toPercentEncoding().toStdString();
}

// Keeps the order and any repeated names. The field a with the value "x y&z" becomes
// "a=x%20y%26z", so only the separators added here stay bare.
std::string Web::EncodeForm(const WebFields& form) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : form) {
        pairs.push_back(Escape(name) + '=' + Escape(value));
    }
    return Join(pairs, "&");
}

} // namespace Qingya
