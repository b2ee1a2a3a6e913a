#pragma once

#include "platform/core/Record.h"

#include <string>
#include <string_view>

// The enumerations of the cloud protocol. They travel as numbers, and the back end may send any number.

namespace Qingya::Services {

// The client itself produces only ClientException and Fail.
enum class ErrorCode {
    ClientException = -3,
    ServerException = -2,
    Fail = -1,
    Success = 0,
    Complete = 1,
    ValidationFailed = 11,
    PaymentAlreadyHandleInOtherTrans = 12,
    NotFound = 404
};
QINGYA_ENUM(ErrorCode, ClientException, ServerException, Fail, Success, Complete, ValidationFailed,
            PaymentAlreadyHandleInOtherTrans, NotFound)

// Where this copy of the game was distributed. The names are signed, so they are part of the protocol too.
enum class GameChannel {
    None,
    Channel_Editor,
    Channel_WeChat,
    Channel_ByteDance,
    Channel_AppStore,
    Channel_GooglePlay,
    Channel_4399,
    Channel_TapTap,
    Channel_KuaiShou,
    Channel_DouYin,
    Channel_MoMoYu,
    Channel_3839,
    Channel_QQ,
    Channel_1000 = 1000,
    Channel_1001,
    Channel_1002,
    Channel_1003,
    Channel_1004,
    Channel_1005,
    Channel_1006,
    Channel_1007,
    Channel_1008,
    Channel_1009,
    Channel_1010,
    Channel_1011,
    Channel_1012,
    Channel_1013,
    Channel_1014,
    Channel_1015,
    Channel_1016,
    Channel_1017,
    Channel_1018,
    Channel_1019,
    Channel_1020,
    Channel_1021,
    Channel_1022,
    Channel_1023,
    Channel_1024,
    Channel_1025,
    Channel_1026,
    Channel_1027,
    Channel_1028,
    Channel_1029,
    Channel_1030
};
QINGYA_ENUM(GameChannel, None, Channel_Editor, Channel_WeChat, Channel_ByteDance, Channel_AppStore,
            Channel_GooglePlay, Channel_4399, Channel_TapTap, Channel_KuaiShou, Channel_DouYin,
            Channel_MoMoYu, Channel_3839, Channel_QQ, Channel_1000, Channel_1001, Channel_1002, Channel_1003,
            Channel_1004, Channel_1005, Channel_1006, Channel_1007, Channel_1008, Channel_1009, Channel_1010,
            Channel_1011, Channel_1012, Channel_1013, Channel_1014, Channel_1015, Channel_1016, Channel_1017,
            Channel_1018, Channel_1019, Channel_1020, Channel_1021, Channel_1022, Channel_1023, Channel_1024,
            Channel_1025, Channel_1026, Channel_1027, Channel_1028, Channel_1029, Channel_1030)

enum class GamePlatform { Unknown, Android, iOS, Windows, Mac };

// How an account was created.
enum class AuthSource { Visitor, WeChat, QQ, WeChatMiniGame, ByteDanceMiniGame };

// The feature switches.
enum class GameFunction { None, RedeemCode, Pay, IOSPay, AndroidPay, NoAds, MonthCard, Ads, ThirdPartyLogin };
QINGYA_ENUM(GameFunction, None, RedeemCode, Pay, IOSPay, AndroidPay, NoAds, MonthCard, Ads, ThirdPartyLogin)

enum class PayChannel {
    None,
    WeChatPay,
    Alipay,
    AppleIAP,
    GoogleIAP,
    ByteMinigamePay,
    WeChatMinigamePay,
    QQMinigamePay
};
QINGYA_ENUM(PayChannel, None, WeChatPay, Alipay, AppleIAP, GoogleIAP, ByteMinigamePay, WeChatMinigamePay,
            QQMinigamePay)

enum class TransactionStatus { Create, Pay, SendReward, Complete, Cancel };

// The member's name, or the number of a value that has none.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// A member's name in its exact case, or a number; None for anything else.
GameChannel ParseGameChannel(std::string_view text);

} // namespace Qingya::Services
