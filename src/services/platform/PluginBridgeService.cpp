/*
 * Answers the game's questions about its device and build, and wraps a few services such as crash
 * reporting and QR codes. The functions keep no state of their own: they read the shared kits, the
 * screen or build constants at each call.
 */
#include "services/platform/PluginBridgeService.h"

#include "framework/ui/components/SafeAreaAdapter.h"
#include "platform/assets/Sprite.h"
#include "platform/canvas/Screen.h"
#include "services/platform/BuglyService.h"
#include "services/platform/Kits.h"

#include <qrcodegen/qrcodegen.hpp>

#include <algorithm>

namespace Qingya::Services::PluginBridgeService {

GameChannel GetChannel() {
    return ParseGameChannel(Global<Kits>().Phone->GetChannel().value_or(""));
}

std::string GetVersion() {
    return QINGYA_VERSION;
}

// What the back end knows this client as, whatever the device.
GamePlatform GetPlatform() {
    return GamePlatform::Android;
}

Rect GetSafeArea() {
    return Screen::SafeArea();
}

void OnAfterSceneLoad() {
    Velk::SafeAreaAdapter::SetSafeArea(GetSafeArea());
}

void InitBugly(const std::string& userId) {
    ICrashReportKit& kit = *Global<Kits>().CrashReports;
    kit.SetDebugMode(false);
    // The kit gets its channel, version and user before Init starts it.
    kit.Configure(NameOf(GetChannel()), GetVersion(), userId, 0);
    kit.Init(BuglySetting::Instance().androidAppId);
    kit.EnableExceptionHandler();
    Log::Info("Bugly 初始化完成: {}", userId);
}

void ExitGame() {
    App().Quit();
}

std::shared_ptr<Sprite> GenQRCode(const std::string& content, int pixelsPerModule, int level) {
    using qrcodegen::QrCode;
    constexpr int QuietModules = 4;
    constexpr std::uint32_t Dark = 0xFF000000;
    constexpr std::uint32_t Light = 0xFFFFFFFF;
    // Checked before level is cast to the library's enum, whose values run from 0 to 3.
    if (pixelsPerModule < 1 || level < 0 || level > static_cast<int>(QrCode::Ecc::HIGH)) {
        throw std::invalid_argument("A QR code needs at least a pixel a module and a level from 0 to 3.");
    }

    // Passing c_str() ends the content at its first null character. With boostEcl off the code
    // keeps the requested level even where a higher one would fit.
    const QrCode code = QrCode::encodeSegments(qrcodegen::QrSegment::makeSegments(content.c_str()),
                                               static_cast<QrCode::Ecc>(level), QrCode::MIN_VERSION,
                                               QrCode::MAX_VERSION, /*mask=*/-1, /*boostEcl=*/false);
    // The margin counts on both sides: a code of 21 modules at 10 pixels each gives (21 + 8) * 10
    // = 290.
    const int side = (code.getSize() + 2 * QuietModules) * pixelsPerModule;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Maps a pixel back to its module. At 10 pixels a module, x = 39 gives -1 and x = 40
            // gives 0. The library reports modules outside the code as light, which draws the
            // quiet zone.
            const bool dark =
                code.getModule(x / pixelsPerModule - QuietModules, y / pixelsPerModule - QuietModules);
            pixels.push_back(dark ? Dark : Light);
        }
    }
    return Sprite::FromPixels("QRCode", side, pixels);
}

Task<std::pair<bool, std::string>> SensitiveWordCheck(std::string, std::string) {
    co_return {true, {}};
}

bool JoinQQGroup(const std::string& key, const std::string&) {
    return Global<Kits>().Phone->JoinQQGroup(key);
}

} // namespace Qingya::Services::PluginBridgeService
