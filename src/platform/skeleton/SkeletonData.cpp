/*
 * Reads a skeleton's JSON into a setup pose, skins and animations, and works out what a pose looks
 * like at a given time. SkeletonData::Parse hands the document to a Reader, which turns bone and
 * slot names into indices and throws at the first thing it cannot accept. SetupPose then copies
 * the setup pose and puts skins on it, and SkeletonPose::Apply writes sampled keys over such a
 * copy. Skins and animations change values but never add or remove bones or slots, so the indices
 * stay valid.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/core/Json.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace Qingya {
namespace {

// Holds the last key at or before the time, or the first key when the time is earlier still. Types
// that can be multiplied by a float blend towards the next key along the held key's curve: between
// keys at 1 and 3, a time of 2 passes 0.5 to Eased. Others, such as sprites, switch when their key
// is reached.
template <class T>
void Sample(const Timeline<T>& keys, float time, T& value) {
    if (keys.empty()) {
        return;
    }
    // This finds the first key strictly after the time. Of two keys at the same time the later one
    // therefore wins, and the division below never has a zero divisor.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::Time);
    const auto& held = next == keys.begin() ? *next : *(next - 1);
    value = held.Value;
    if constexpr (requires { value* time; }) {
        if (next != keys.begin() && next != keys.end()) {
            value = Lerp(held.Value, next->Value,
                         Eased(held.Curve, (time - held.Time) / (next->Time - held.Time)));
        }
    }
}

// A misspelt field would otherwise be a silent no-op, and hard to find by eye.
void ExpectFields(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& field : object.items()) {
        if (std::ranges::find(known, field.key()) == known.end()) {
            throw std::runtime_error("Unknown field '" + field.key() + "'.");
        }
    }
}

// Null, which walks as an empty list or map, when the field is left out.
const Json& OptionalField(const Json& object, const char* name) {
    static const Json Absent;
    const auto found = object.find(name);
    return found == object.end() ? Absent : *found;
}

// Maps each name to its part's position in the setup pose, the first to 0 and the next to 1. That
// holds because the reader adds exactly one name for each bone or slot it appends.
class SkeletonNames {
public:
    void Add(const Json& part) {
        const auto name = part.at("name").get<std::string>();
        if (!_indices.emplace(name, _indices.size()).second) {
            throw std::runtime_error("The name '" + name + "' is used twice.");
        }
    }

    std::size_t IndexOf(const std::string& name) const {
        const auto found = _indices.find(name);
        if (found == _indices.end()) {
            throw std::runtime_error("Unknown bone or slot '" + name + "'.");
        }
        return found->second;
    }

private:
    std::map<std::string, std::size_t> _indices;
};

} // namespace

class SkeletonData::Reader {
public:
    Reader(SkeletonData& data, const SpriteLookup& sprites) : _data(data), _sprites(sprites) {}

    // The order matters: slots look up bones, skins look up slots, and animations look up both.
    // Only the animations are required, since at() throws without them.
    void ReadFile(const Json& root) {
        ExpectFields(root, {"bones", "slots", "skins", "animations"});
        for (const auto& bone : OptionalField(root, "bones")) {
            ReadBone(bone);
        }
        for (const auto& slot : OptionalField(root, "slots")) {
            ReadSlot(slot);
        }
        for (const auto& skin : OptionalField(root, "skins").items()) {
            ReadSkin(skin.value(), _data._skins[skin.key()]);
        }
        for (const auto& animation : root.at("animations").items()) {
            ReadAnimation(animation.value(),
                          _data._animations.emplace_back(SkeletonAnimation{animation.key()}));
        }
    }

private:
    void ReadBone(const Json& json) {
        ExpectFields(json, {"name", "parent", "position", "rotation", "scale"});
        auto& bone = _data._setup.Bones.emplace_back();
        if (json.contains("parent")) {
            // The bone's own name is added only at the end, so a parent must come earlier in the
            // file and a bone cannot be its own parent. Walking the bones once from front to back
            // relies on this.
            bone.Parent = _bones.IndexOf(json["parent"]);
        }
        ReadField(json, "position", bone.Position);
        ReadField(json, "rotation", bone.Rotation);
        ReadField(json, "scale", bone.Scale);
        _bones.Add(json);
    }

    void ReadSlot(const Json& json) {
        ExpectFields(json, {"name", "bone", "sprite", "size", "pivot", "color", "alpha"});
        auto& slot = _data._setup.Slots.emplace_back();
        if (json.contains("bone")) {
            slot.Carrier = _bones.IndexOf(json["bone"]);
        }
        ReadField(json, "sprite", slot.Picture);
        ReadField(json, "size", slot.Size);
        ReadField(json, "pivot", slot.Pivot);
        ReadField(json, "color", slot.Tint);
        ReadField(json, "alpha", slot.Alpha);
        _slots.Add(json);
    }

    void ReadSkin(const Json& json, std::vector<SkinPart>& parts) {
        for (const auto& slot : json.items()) {
            ExpectFields(slot.value(), {"sprite", "color"});
            auto& part = parts.emplace_back(SkinPart{_slots.IndexOf(slot.key())});
            ReadField(slot.value(), "sprite", part.Picture);
            ReadField(slot.value(), "color", part.Tint);
        }
    }

    void ReadAnimation(const Json& json, SkeletonAnimation& animation) {
        ExpectFields(json, {"duration", "bones", "slots", "events"});
        _lastKeyTime = 0;
        for (const auto& bone : OptionalField(json, "bones").items()) {
            ExpectFields(bone.value(), {"position", "rotation", "scale"});
            auto& keys =
                animation.Bones.emplace_back(SkeletonAnimation::BoneKeys{_bones.IndexOf(bone.key())});
            ReadField(bone.value(), "position", keys.Position);
            ReadField(bone.value(), "rotation", keys.Rotation);
            ReadField(bone.value(), "scale", keys.Scale);
        }
        for (const auto& slot : OptionalField(json, "slots").items()) {
            ExpectFields(slot.value(), {"alpha", "color", "sprite"});
            auto& keys =
                animation.Slots.emplace_back(SkeletonAnimation::SlotKeys{_slots.IndexOf(slot.key())});
            ReadField(slot.value(), "alpha", keys.Alpha);
            ReadField(slot.value(), "color", keys.Tint);
            ReadField(slot.value(), "sprite", keys.Picture);
        }
        ReadField(json, "events", animation.Events);
        // Without a duration the animation lasts until its latest key, events included: timelines
        // that end at 0.5 and 1.2 give 1.2. All of them must be read before this line.
        animation.Duration = json.value("duration", _lastKeyTime);
        // Playback stops its clock at the duration, so a later event would never be reached.
        // Without events this refuses only a negative duration.
        if (animation.Duration < (animation.Events.empty() ? 0 : animation.Events.back().Time)) {
            throw std::runtime_error("'" + animation.Name + "' ends before its last event.");
        }
    }

    template <class T>
    void ReadField(const Json& object, const char* name, T& value) {
        if (object.contains(name)) {
            Read(object[name], value);
        }
    }

    void Read(const Json& json, float& value) { json.get_to(value); }
    void Read(const Json& json, std::string& value) { json.get_to(value); }

    void Read(const Json& json, Vec2& value) {
        value = json.is_number() ? Vec2{json, json} : Vec2{json.at(0), json.at(1)};
    }

    void Read(const Json& json, Color& value) {
        const auto color = Color::Parse(json.get<std::string>());
        if (!color) {
            throw std::runtime_error(json.dump() + " is not a colour.");
        }
        value = *color;
    }

    void Read(const Json& json, std::shared_ptr<Sprite>& value) {
        value = json.is_null() ? nullptr : _sprites(json);
        if (!value && !json.is_null()) {
            throw std::runtime_error("Unknown sprite " + json.dump() + ".");
        }
    }

    // Filling the optional first marks the field as given. A skin's null sprite thus becomes a
    // picture that is present but empty, which is different from leaving the field out.
    template <class T>
    void Read(const Json& json, std::optional<T>& value) {
        Read(json, value.emplace());
    }

    // An entry is a time, a value and perhaps the name of an easing, which is linear when left
    // out. Times may not be negative or go backwards, as Sample's binary search needs them sorted,
    // but they may repeat: two keys at one time make a jump.
    template <class T>
    void Read(const Json& json, Timeline<T>& keys) {
        for (const auto& entry : json) {
            Keyframe<T> key{entry.at(0)};
            Read(entry.at(1), key.Value);
            const auto easing = entry.size() > 2 ? EasingNamed(entry[2].get<std::string>()) : Easing::Linear;
            if (!easing || key.Time < (keys.empty() ? 0 : keys.back().Time)) {
                throw std::runtime_error("The key " + entry.dump() +
                                         " is out of order or has an unknown easing.");
            }
            key.Curve = *easing;
            _lastKeyTime = std::max(_lastKeyTime, key.Time);
            keys.push_back(std::move(key));
        }
    }

    SkeletonData& _data;
    const SpriteLookup& _sprites;
    SkeletonNames _bones;
    SkeletonNames _slots;
    float _lastKeyTime = 0;
};

// The indices are used unchecked, so the pose must come from the same data as the animation.
// Whatever has no keys is left alone, so several animations can be applied in turn, the last
// winning where they overlap.
void SkeletonPose::Apply(const SkeletonAnimation& animation, float time) {
    for (const auto& keys : animation.Bones) {
        Bone& bone = Bones[keys.Index];
        Sample(keys.Position, time, bone.Position);
        Sample(keys.Rotation, time, bone.Rotation);
        Sample(keys.Scale, time, bone.Scale);
    }
    for (const auto& keys : animation.Slots) {
        Slot& slot = Slots[keys.Index];
        Sample(keys.Alpha, time, slot.Alpha);
        Sample(keys.Tint, time, slot.Tint);
        Sample(keys.Picture, time, slot.Picture);
    }
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string name, std::string_view json,
                                                  const SpriteLookup& sprites) {
    auto data = std::make_shared<SkeletonData>(std::move(name));
    Reader(*data, sprites).ReadFile(ParseJson(json));
    return data;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    // The result points into the data's own list and is valid only as long as the data lives. With
    // no animations at all, even an empty name gives null.
    const auto found =
        name.empty() ? _animations.begin() : std::ranges::find(_animations, name, &SkeletonAnimation::Name);
    return found == _animations.end() ? nullptr : &*found;
}

SkeletonPose SkeletonData::SetupPose(std::string_view skin) const {
    SkeletonPose pose = _setup;
    // The whole name is tried first, so a skin may have an underscore in its own name. Failing
    // that, "red_hat" puts on "red" and then "hat", and "hat" wins in a slot that both change.
    if (!Wear(skin, pose)) {
        for (const auto& part : Split(skin, "_")) {
            Wear(part, pose);
        }
    }
    return pose;
}

bool SkeletonData::Wear(std::string_view skin, SkeletonPose& pose) const {
    const auto found = _skins.find(skin);
    if (found == _skins.end()) {
        return false;
    }
    for (const auto& part : found->second) {
        auto& slot = pose.Slots[part.Index];
        // A part that leaves out its sprite or colour keeps the slot's current one, whereas a
        // sprite given as null takes the picture off.
        slot.Picture = part.Picture.value_or(slot.Picture);
        slot.Tint = part.Tint.value_or(slot.Tint);
    }
    return true;
}

} // namespace Qingya
