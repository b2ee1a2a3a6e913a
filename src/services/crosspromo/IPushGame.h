#pragma once

#include "framework/architecture/Roles.h"
#include "platform/core/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Qingya {
class Sprite;
}

namespace Qingya::Services {

// One of the other games on offer.
struct HTOriginData {
    std::string pid;
    std::string id;
    std::string description;
    std::string icon;
    std::string image;
    std::string button;
    std::string appid;
    std::string banner;
    std::string resUrl;             // the address of its icon
    std::shared_ptr<Sprite> spIcon; // that icon, once a list entry has downloaded it
    std::string page;
};

// Where in which game to go.
struct ToMiniProgramData {
    std::string Appid;
    std::string Path;
};

// The list behind the "more games" button.
class IPushGame : public Velk::IUtility {
public:
    virtual bool IsHaveData() const = 0;
    virtual Task<> PullData() = 0;
    // In the order shown. The entries are shared, so that a downloaded icon stays with them.
    virtual std::vector<std::shared_ptr<HTOriginData>> GetDataList() const = 0;
    virtual void ClearRes() = 0;
    virtual void NavigateToMiniProgram(const ToMiniProgramData& target) = 0;
};

// Has no games to offer.
class DefaultPushGame final : public IPushGame {
public:
    bool IsHaveData() const override { return false; }
    Task<> PullData() override { co_await NextFrame(); }
    std::vector<std::shared_ptr<HTOriginData>> GetDataList() const override { return {}; }
    void ClearRes() override {}
    void NavigateToMiniProgram(const ToMiniProgramData&) override {}

    void GetData() {}
};

} // namespace Qingya::Services
