#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Task.h"
#include "services/cloud/CloudEnums.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Qingya {
class Sprite;
}

// What the game asks of the device it runs on.
namespace Qingya::Services::PluginBridgeService {

inline constexpr std::string_view GameId;

// This copy of the game. The channel is asked for anew each time; NameOf gives its text.
GameChannel GetChannel();
std::string GetVersion();
GamePlatform GetPlatform();
Rect GetSafeArea();

// Start-up and exit.
void OnAfterSceneLoad();
void InitBugly(const std::string& userId);
void ExitGame();

// Black on white, with its quiet zone. The levels of error correction run from 0 (low) to 3 (high).
// Throws when the content does not fit.
std::shared_ptr<Sprite> GenQRCode(const std::string& content, int pixelsPerModule, int level);

// Whether the text may be shown, and why not. This build accepts everything.
Task<std::pair<bool, std::string>> SensitiveWordCheck(std::string content, std::string openid);

bool JoinQQGroup(const std::string& key, const std::string& uid);

} // namespace Qingya::Services::PluginBridgeService
