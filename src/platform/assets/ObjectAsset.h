#pragma once

#include "platform/assets/Asset.h"
#include "platform/core/Handle.h"

namespace Qingya {

class SceneObject;

// An asset that scene objects are made from.
class ObjectAsset : public Asset {
public:
    using Asset::Asset;

    // A fresh copy under the parent, or at the top level; none when it cannot be made.
    virtual Handle<SceneObject> Instantiate(Handle<SceneObject> parent) const = 0;
};

} // namespace Qingya
