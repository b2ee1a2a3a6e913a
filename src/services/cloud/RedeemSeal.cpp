/*
 * Enciphers the text of redeem-code records and computes the signatures of requests and replies,
 * all under one secret read from the build settings.
 */
#include "services/cloud/RedeemSeal.h"

#include "framework/security/AES.h"
#include "framework/security/Digests.h"
#include "services/BuildSetting.h"

namespace Qingya::Services::RedeemSeal {
namespace {

struct RedeemSetting : BuildSetting<RedeemSetting> {
    std::string secret;
    QINGYA_FIELDS(secret)
};

const std::string& Secret() {
    return RedeemSetting::Instance().secret;
}

} // namespace

std::string Encrypt(std::string_view text) {
    return Velk::AES::Encrypt(text, Secret(), Secret());
}

std::string Decrypt(std::string_view text) {
    return Velk::AES::Decrypt(text, Secret(), Secret());
}

// Both ends must join the same fields in the same order. User 7 with code "AB" at timestamp "100"
// gives "7AB", the channel's name, "100", then the secret.
std::string Sign(const ApplyRedeemCodeReq& request) {
    return Velk::SHA::GetSHA1Hash(std::to_string(request.userId) + request.code + NameOf(request.channel) +
                                      request.timestamp + Secret(),
                                  true);
}

std::string Sign(const ApplyRedeemCodeResp& reply) {
    return Velk::SHA::GetSHA1Hash(std::to_string(reply.id) + reply.rewards + reply.timestamp + Secret(),
                                  true);
}

} // namespace Qingya::Services::RedeemSeal
