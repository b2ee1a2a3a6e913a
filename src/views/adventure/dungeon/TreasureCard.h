#pragma once

#include "config/Tables.h"
#include "platform/widgets/Widgets.h"
#include "views/common/AssetLease.h"

namespace Qingya::View {

// One treasure's card. It starts face down.
class TreasureCard final : public Component, private AssetLease {
public:
    TreasureCard(const cfg::Items::TreasureCfg& treasure, const Handle<SceneObject>& turnEffect);

    Handle<Toggle> Choice = Bind();

    // Face up: at once, or through the turning effect. A card turns only once.
    void ShowInfo();
    void TurnOver();

    // The marker is part of the face, so on a turning card it shows when the turn ends.
    void Mark(bool isChosen) const { _marker->SetActive(isChosen); }

private:
    Task<> SetPlay();

    const cfg::Items::TreasureCfg& _treasure;
    Handle<SceneObject> _body = Bind("Item");
    Handle<SceneObject> _marker = Bind("Item/Bg2/Select");
    Handle<SkeletonGraphic> _turnEffect;
    bool _isTurned = false;
};

} // namespace Qingya::View
