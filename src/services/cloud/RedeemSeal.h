#pragma once

#include "services/cloud/CloudRecords.h"

#include <string>
#include <string_view>

// The cipher and the signatures of the redeem-code exchange, under the secret that the game shares with the
// back end: the 16 ASCII characters in "RedeemSetting".
namespace Qingya::Services::RedeemSeal {

// Between a record's text and Base64. Decrypt throws Velk::SecurityError for anything that Encrypt did not
// make.
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view text);

// What the record's sig has to be.
std::string Sign(const ApplyRedeemCodeReq& request);
std::string Sign(const ApplyRedeemCodeResp& reply);

} // namespace Qingya::Services::RedeemSeal
