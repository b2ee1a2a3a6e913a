#pragma once

#include "platform/assets/Sprite.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/tween/Easing.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qingya {

template <class T>
struct Keyframe {
    float Time = 0;
    T Value{};
    Easing Curve = Easing::Linear;
};

template <class T>
using Timeline = std::vector<Keyframe<T>>;

// One named movement of a skeleton.
struct SkeletonAnimation {
    struct BoneKeys {
        std::size_t Index = 0;
        Timeline<Vec2> Position;
        Timeline<float> Rotation;
        Timeline<Vec2> Scale;
    };
    struct SlotKeys {
        std::size_t Index = 0;
        Timeline<float> Alpha;
        Timeline<Color> Tint;
        Timeline<std::shared_ptr<Sprite>> Picture;
    };

    std::string Name;
    float Duration = 0;
    std::vector<BoneKeys> Bones;
    std::vector<SlotKeys> Slots;
    Timeline<std::string> Events;
};

// Where every bone is and what every slot shows.
struct SkeletonPose {
    struct Bone {
        // Always an earlier bone.
        std::optional<std::size_t> Parent;
        Vec2 Position{};
        float Rotation = 0;
        Vec2 Scale{1, 1};
    };
    struct Slot {
        // The bone it is on.
        std::optional<std::size_t> Carrier;
        std::shared_ptr<Sprite> Picture;
        std::optional<Vec2> Size;
        Vec2 Pivot{0.5F, 0.5F};
        Color Tint;
        float Alpha = 1;
    };

    // Overrides whatever the animation has keys for with its values at that time.
    void Apply(const SkeletonAnimation& animation, float time);

    std::vector<Bone> Bones;
    std::vector<Slot> Slots;
};

// The bones, slots, skins and animations of one effect. The file format is in docs/content.md.
class SkeletonData final : public Asset {
public:
    using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string& key)>;

    // Throws when the file is malformed or names a sprite that the lookup does not have.
    static std::shared_ptr<SkeletonData> Parse(std::string name, std::string_view json,
                                               const SpriteLookup& sprites);

    using Asset::Asset;

    // In the order of the file.
    const std::vector<SkeletonAnimation>& Animations() const { return _animations; }
    // An empty name finds the first.
    const SkeletonAnimation* FindAnimation(std::string_view name) const;

    // The pose before any animation, wearing a skin or several joined with "_". Unknown ones change nothing.
    SkeletonPose SetupPose(std::string_view skin) const;

private:
    class Reader;

    struct SkinPart {
        std::size_t Index = 0;
        std::optional<std::shared_ptr<Sprite>> Picture;
        std::optional<Color> Tint;
    };

    bool Wear(std::string_view skin, SkeletonPose& pose) const;

    SkeletonPose _setup;
    std::map<std::string, std::vector<SkinPart>, std::less<>> _skins;
    std::vector<SkeletonAnimation> _animations;
};

} // namespace Qingya
