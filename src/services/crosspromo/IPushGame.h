#pragma once

#include "framework/architecture/Roles.h"
#include "platform/core/Record.h"
#include "platform/core/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Qingya {
class Sprite;
}

namespace Qingya::Services {

// One game of the more-games list. appid and page say where it is, resUrl where its icon is.
struct HTOriginData {
    std::string pid;
    std::string id;
    std::string description;
    std::string icon;
    std::string image;
    std::string button;
    std::string appid;
    std::string banner;
    std::string resUrl;
    std::shared_ptr<Sprite> spIcon; // once it has been downloaded
    std::string page;
    QINGYA_FIELDS(pid, id, description, icon, image, button, appid, banner, resUrl, page)
};

struct ToMiniProgramData {
    std::string Appid;
    std::string Path;
};

// Supplies the more-games list and jumps to the chosen game.
class IPushGame : public Velk::IUtility {
public:
    virtual bool IsHaveData() const = 0;
    virtual Task<> PullData() = 0;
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
    void GetData() const {}
};

} // namespace Qingya::Services
