#pragma once

#include "config/Enums.h"
#include "platform/core/OrderedMap.h"
#include "views/common/GameView.h"

#include <string>

namespace Qingya::GameLogic {
class MainRole;
class ResModel;
} // namespace Qingya::GameLogic

namespace Qingya::View {

// The character panel at the top of most screens of a life. Put a `RolePanel` in the template and bind it:
//
//     Handle<MainViewRole> Role = Bind("RolePanel");
//
// It keeps redrawing while its screen is hidden or cached, so it is current when that shows again.
class MainViewRole final : public GameWidget, public Velk::ICanSendEvent {
public:
    MainViewRole();

    // Redraws every role panel there is: from these values, or from the running life's.
    void SetData(MainRole& mainRole, ResModel& resModel);
    void SetData();
    // Redraws this one only.
    void SetSelfData(const MainRole& mainRole, const ResModel& resModel);

    static void ShowAttrTips(std::string des);

private:
    struct ItemAttr {
        Handle<Text> Name;
        Handle<Text> Value;
    };
    struct ItemRes {
        Handle<Image> Icon;
        Handle<Text> Value;
    };

    ItemRes AddResRow(std::string des);

    Handle<Image> HeadPortrait = Bind("Portrait/Icon");
    Handle<Image> Period = Bind("Period");
    Handle<Text> Name = Bind("Name");
    Handle<Text> Level = Bind("Level");
    Handle<Text> Exp = Bind("Exp");
    Handle<Slider> Progress = Bind("Progress");
    Handle<SceneObject> Attrs = Bind("Attrs");
    Handle<SceneObject> Res = Bind("Res");

    OrderedMap<cfg::Role::AttrType, ItemAttr> _roleRes;
    ItemRes _resStone;
    ItemRes _resEnergy;
};

} // namespace Qingya::View
