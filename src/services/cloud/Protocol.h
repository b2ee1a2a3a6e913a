#pragma once

#include "platform/core/Record.h"

// What the game and the cloud back end say to each other.
namespace Qingya::Services {

// How an account was created.
enum class AuthSource { Visitor, WeChat, QQ, WeChatMiniGame, ByteDanceMiniGame };
QINGYA_ENUM(AuthSource, Visitor, WeChat, QQ, WeChatMiniGame, ByteDanceMiniGame)

} // namespace Qingya::Services
