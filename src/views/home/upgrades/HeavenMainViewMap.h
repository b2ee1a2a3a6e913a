#pragma once

#include "config/Enums.h"
#include "platform/core/OrderedMap.h"
#include "views/common/GameView.h"

namespace Qingya::View {

// The wheel of the upgrade screen, with one item for each attribute that can be raised. A tap selects one.
class HeavenMainViewMap final : public GameWidget {
public:
    using Kind = cfg::Role::AttrType;

    // Builds the wheel the first time, and starts the selection afresh.
    void Init();
    // Every item's name and grade, and the highlight on the selected one.
    void Redraw() const;

    Kind Selected() const { return _selected; }
    // The way from the centre to the selected item, in degrees counter-clockwise from the top.
    float SelectedDirection() const { return _maps.At(_selected)->Rotation(); }

    Handle<SceneObject> CenterPoint = Bind("CenterPoint");

private:
    void CreatCircle();

    Handle<SceneObject> Item = Bind("Item");
    // Two opposite points of the wheel.
    Handle<SceneObject> LiDao = Bind("LiDao");
    Handle<SceneObject> WeiWang = Bind("WeiWang");

    OrderedMap<Kind, Handle<SceneObject>> _maps;
    Kind _selected = Kind::LD;
};

// "3重天"
std::string GradeText(int grade);

} // namespace Qingya::View
