#pragma once

#include "platform/assets/Sprite.h"
#include "platform/core/Task.h"
#include "services/BuildSetting.h"

#include <memory>
#include <string>
#include <vector>

// The provider behind GamePushView, a more-games screen that needs no architecture. The game never opens it.

namespace Qingya::Services {

// The addresses of a cross-promotion service.
struct GamePushSetting : BuildSetting<GamePushSetting> {
    std::string versionUrl;
    std::string configUrl;
    std::string ResUrl;
    std::string productId;
    QINGYA_FIELDS(versionUrl, configUrl, ResUrl, productId)
};

// One game, as the service describes it. The screen uses resUrl (its icon), appid and page.
struct GamePushData {
    std::string pid, id, title, description, sort, icon, image, button, coins, count, appid, page, category,
        banner, ad_image, plan_number, table, platform, sex, audi, video_address, video_image, points_number,
        default_points_number, classify, city_show, city_hide, gender_tag, jump_url, openTimes, resUrl;
    QINGYA_FIELDS(pid, id, title, description, sort, icon, image, button, coins, count, appid, page, category,
                  banner, ad_image, plan_number, table, platform, sex, audi, video_address, video_image,
                  points_number, default_points_number, classify, city_show, city_hide, gender_tag, jump_url,
                  openTimes, resUrl)

    std::shared_ptr<Sprite> texture; // the icon, once it has been downloaded
};

struct NavigationData {
    std::string appid;
    std::string path;
};

// On the global bus.
struct GamePushItemClickedEvent {};

class IGamePush {
public:
    // A DefaultGamePush until it is given another.
    static std::shared_ptr<IGamePush>& Current();

    virtual ~IGamePush() = default;
    virtual Task<> PullData() = 0;
    virtual std::vector<std::shared_ptr<GamePushData>> GetData() const = 0;
    virtual void ClearRes() = 0;
    virtual void NavigateToMiniProgram(const NavigationData& target) = 0;
};

// Has no games to offer.
class DefaultGamePush final : public IGamePush {
public:
    Task<> PullData() override { co_await NextFrame(); }
    std::vector<std::shared_ptr<GamePushData>> GetData() const override { return {}; }
    void ClearRes() override {}
    void NavigateToMiniProgram(const NavigationData&) override {}
};

inline std::shared_ptr<IGamePush>& IGamePush::Current() {
    struct Provider {
        std::shared_ptr<IGamePush> Chosen = std::make_shared<DefaultGamePush>();
    };
    return Global<Provider>().Chosen;
}

} // namespace Qingya::Services
