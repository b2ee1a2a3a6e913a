#pragma once

#include "platform/core/Task.h"
#include "platform/web/WebTransport.h"

#include <chrono>

// Web requests over the Application's transport. They never throw: look at the response.
namespace Qingya::Web {

// A reply of a few kilobytes, a cloud call's or a content catalog's. A server that takes longer than this
// over one is as good as silent, even while it keeps the connection alive a byte at a time.
inline constexpr std::chrono::seconds CallDeadline(30);

// The response arrives in a later frame, whatever the transport. Dropping the task abandons the request.
Task<WebResponse> Send(WebRequest request);
Task<WebResponse> Get(std::string url);
Task<WebResponse> PostForm(std::string url, const WebFields& form);

// For callers that watch the progress themselves, once a frame.
std::shared_ptr<WebTransfer> Start(const WebRequest& request);

NetworkReachability Reachability();

// Hands an http or https address to the player's browser. Anything else is logged and refused, since the
// desktop would also open files and start programs.
bool OpenUrl(std::string_view url);

// Addresses.
bool IsWebAddress(std::string_view url);
// https, or http to this machine.
bool IsSecure(std::string_view url);
// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);
std::string EncodeForm(const WebFields& form);

} // namespace Qingya::Web
