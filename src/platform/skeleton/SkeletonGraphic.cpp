/*
 * Plays skeleton animations on numbered tracks and turns the resulting pose into quads. Begin puts
 * a Playback on a track, Advance moves the playbacks on once a frame while the widget is enabled,
 * and Quads applies their animations to a copy of the setup pose. The Over flag ties these
 * together: it is set when an animation ends or its track is replaced or cleared, and both
 * AdvanceTrack and PlayOnce stop on it.
 */
#include "platform/skeleton/SkeletonGraphic.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/core/Application.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Qingya {
namespace {

// A bone's origin and axes, measured from the widget's pivot.
struct BoneSpace {
    Vec2 Along(Vec2 offset) const { return X * offset.x + Y * offset.y; }

    // The position runs along the parent's axes, so a parent scaled by 2 also moves the child
    // twice as far. A rotation of 90 turns X to the parent's Y and Y to the parent's negative X,
    // which is counter-clockwise.
    BoneSpace Child(const SkeletonPose::Bone& bone) const {
        const float radians = bone.Rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {Origin + Along(bone.Position), Along({cosine, sine}) * bone.Scale.x,
                Along({-sine, cosine}) * bone.Scale.y};
    }

    Vec2 Origin;
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
};

std::vector<Quad> QuadsOf(const SkeletonPose& pose) {
    std::vector<BoneSpace> spaces;
    // One pass is enough because a parent always has a lower index than its child.
    for (const auto& bone : pose.Bones) {
        spaces.push_back((bone.Parent ? spaces[*bone.Parent] : BoneSpace{}).Child(bone));
    }
    std::vector<Quad> quads;
    for (const auto& slot : pose.Slots) {
        const float alpha = std::min(slot.Tint.a * slot.Alpha, 1.0F);
        if (slot.Picture && alpha > 0) {
            const BoneSpace space = slot.Carrier ? spaces[*slot.Carrier] : BoneSpace{};
            const Vec2 size = slot.Size.value_or(slot.Picture->Size());
            // The quad is given by its bottom left corner and two edges. With a size of 100 by 50
            // and a centred pivot, the corner lies 50 back along X and 25 back along Y from the
            // bone.
            quads.push_back({slot.Picture, space.Origin - space.Along(size * slot.Pivot), space.X * size.x,
                             space.Y * size.y, slot.Tint.WithAlpha(alpha), size});
        }
    }
    return quads;
}

} // namespace

Handle<SkeletonGraphic> SkeletonGraphic::Create(Handle<SceneObject> parent,
                                                std::shared_ptr<SkeletonData> data, std::string_view skin) {
    const auto widget = SceneObject::Create("Skeleton", parent)->AddComponent<SkeletonGraphic>();
    widget->SetData(std::move(data), skin);
    return widget;
}

SkeletonGraphic::SkeletonGraphic() {
    if (const std::string key = Setting("skeleton", ""); !key.empty()) {
        SetData(Assets().LoadNow<SkeletonData>(key), Setting("skin", ""));
    }
    if (const std::string animation = Setting("animation", ""); !animation.empty()) {
        Begin(0, animation, Setting("loop", true), {});
    }
}

void SkeletonGraphic::SetData(std::shared_ptr<SkeletonData> data, std::string_view skin) {
    // The tracks are emptied before the old data is let go, because their animations point into
    // it. Marking them over ends a PlayOnce that waits on one, without running its completion.
    for (const auto& [track, playback] : std::exchange(_tracks, {})) {
        playback->Over = true;
    }
    _data = std::move(data);
    _setup = _data ? _data->SetupPose(skin) : SkeletonPose{};
    Redraw();
}

void SkeletonGraphic::Play(std::string_view animation, Action<> onComplete, int track) {
    Begin(track, animation, false, std::move(onComplete));
}

void SkeletonGraphic::PlayLooping(std::string_view animation, int track) {
    Begin(track, animation, true, {});
}

void SkeletonGraphic::ClearTrack(int track) {
    if (const auto cleared = _tracks.extract(track)) {
        cleared.mapped()->Over = true;
        Redraw();
    }
}

std::string SkeletonGraphic::Animation(int track) const {
    const auto found = _tracks.find(track);
    return found != _tracks.end() && found->second->Animation ? found->second->Animation->Name : "";
}

Task<> SkeletonGraphic::PlayOnce(std::shared_ptr<SkeletonData> data, std::string animation) {
    SetData(std::move(data));
    Play(animation);
    // The wait holds the playback itself instead of looking up the track, so a later Play on track
    // 0 ends it and does not prolong it.
    const Delegate<bool()> ended = [self = Handle(this), playback = _tracks.at(0)] {
        return !self || playback->Over;
    };
    co_await WaitUntil(ended);
}

std::vector<Quad> SkeletonGraphic::Quads() const {
    // Tracks are applied in ascending order, so a higher number overrides a lower one where both
    // have keys.
    std::optional<SkeletonPose> pose;
    for (const auto& [track, playback] : _tracks) {
        if (playback->Animation) {
            (pose ? *pose : pose.emplace(_setup)).Apply(*playback->Animation, playback->Time);
        }
    }
    return pose ? QuadsOf(*pose) : std::vector<Quad>();
}

void SkeletonGraphic::OnEnable() {
    App().OnFrame(FramePhase::Animation).Add({this, &SkeletonGraphic::Advance});
}

void SkeletonGraphic::OnDisable() {
    App().OnFrame(FramePhase::Animation).Remove({this, &SkeletonGraphic::Advance});
}

void SkeletonGraphic::Begin(int track, std::string_view animation, bool loop, Action<> onComplete) {
    const SkeletonAnimation* found = _data ? _data->FindAnimation(animation) : nullptr;
    if (!found) {
        Log::Error("The skeleton '{}' has no animation '{}'.", _data ? _data->Name() : Object().Path(),
                   animation);
    }
    // Looping over no time at all would never let the frame go.
    const bool loops = loop && found && found->Duration > 0;
    // A missing animation still gets a playback. AdvanceTrack treats its null animation as one of
    // no length, so it completes on the next advance.
    auto playback = std::make_shared<Playback>(Playback{found, loops, std::move(onComplete)});
    const auto decodeAhead = [&](const std::shared_ptr<Sprite>& picture, const SkeletonPose::Slot& slot) {
        if (auto ticket = picture ? DecodeAhead(*picture, slot.Size.value_or(picture->Size())) : nullptr) {
            playback->DecodingAhead.push_back(std::move(ticket));
        }
    };
    for (const SkeletonPose::Slot& slot : _setup.Slots) {
        decodeAhead(slot.Picture, slot);
    }
    if (found) {
        for (const SkeletonAnimation::SlotKeys& slot : found->Slots) {
            for (const Keyframe<std::shared_ptr<Sprite>>& key : slot.Picture) {
                decodeAhead(key.Value, _setup.Slots.at(slot.Index));
            }
        }
    }
    if (const auto replaced = std::exchange(_tracks[track], std::move(playback))) {
        replaced->Over = true;
    }
    Redraw();
}

void SkeletonGraphic::Advance() {
    if (std::ranges::all_of(_tracks, [](const auto& track) { return track.second->Over; })) {
        return;
    }
    // The listeners may replace the data, the tracks or the widget itself.
    const Handle<SkeletonGraphic> self = this;
    // Playbacks hold plain pointers into the data, so this copy keeps them valid when a listener
    // replaces it.
    const auto data = _data;
    const float seconds = App().Time().Delta * Speed;
    // Walking a copy of the map lets listeners add or remove tracks meanwhile. A playback that was
    // replaced is over and no longer moves, and its successor starts with the next frame.
    for (const auto& [track, playback] : std::map(_tracks)) {
        AdvanceTrack(*playback, seconds);
    }
    if (self) {
        Redraw();
    }
}

void SkeletonGraphic::AdvanceTrack(Playback& playback, float seconds) {
    static const SkeletonAnimation Missing;
    const SkeletonAnimation& animation = playback.Animation ? *playback.Animation : Missing;
    const auto goesOn = [&, self = Handle(this)] { return self && !playback.Over; };

    while (goesOn()) {
        // With a duration of 1, a time of 0.9 and a step of 0.25, the time stops at 1 so that the
        // last events are raised, and a loop then goes round again with the remaining 0.15. A step
        // that spans several loops completes each in turn.
        const float reached = playback.Time + seconds;
        playback.Time = std::min(reached, animation.Duration);
        while (goesOn() && playback.NextEvent < animation.Events.size() &&
               animation.Events[playback.NextEvent].Time <= playback.Time) {
            Log::Guarded([&] { OnEvent(animation.Events[playback.NextEvent++].Value); });
        }
        if (!goesOn() || reached < animation.Duration) {
            return;
        }
        if (playback.Loop) {
            seconds = reached - animation.Duration;
            playback.Time = 0;
            playback.NextEvent = 0;
        }
        playback.Over = !playback.Loop;
        Log::Guarded(playback.Completed);
        Log::Guarded(OnComplete);
    }
}

} // namespace Qingya
