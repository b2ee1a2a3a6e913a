#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/core/Task.h"
#include "platform/skeleton/SkeletonData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qingya {

// Plays a skeleton's animations around its object's pivot, in game time and only while it is shown. It draws
// nothing until a track holds an animation, and one that does not loop stays on its last pose.
//
// A missing animation, or missing data, is logged and completes at once: the game waits for completions.
class SkeletonGraphic final : public SpriteBatch {
public:
    static constexpr bool IsWidget = true;

    // On a new object under the parent.
    static Handle<SkeletonGraphic> Create(Handle<SceneObject> parent, std::shared_ptr<SkeletonData> data,
                                          std::string_view skin = {});

    // Takes the template's `skeleton`, `skin`, `animation` and `loop`.
    SkeletonGraphic();

    // Starts afresh, with every track empty.
    void SetData(std::shared_ptr<SkeletonData> data, std::string_view skin = {});
    const std::shared_ptr<SkeletonData>& Data() const { return _data; }

    // An empty name is the data's first animation. One that is replaced or cleared does not complete.
    void Play(std::string_view animation, Action<> onComplete = {}, int track = 0);
    void PlayLooping(std::string_view animation, int track = 0);
    void ClearTrack(int track = 0);
    // Empty when the track is.
    std::string Animation(int track = 0) const;
    // Of every track, as a multiple of game time.
    float Speed = 1;

    // Sets the data and plays; ends when the animation does, or when it is replaced or destroyed.
    Task<> PlayOnce(std::shared_ptr<SkeletonData> data, std::string animation);

    // An animation's named events, each once however slow the frame, and its end or the end of each loop.
    CallbackList<const std::string&> OnEvent;
    CallbackList<> OnComplete;

    // What it draws now, back to front.
    std::vector<Quad> Quads() const;

private:
    struct Playback {
        const SkeletonAnimation* Animation = nullptr;
        bool Loop = false;
        Action<> Completed;
        float Time = 0;
        std::size_t NextEvent = 0;
        bool Over = false;
        // The pictures that it shows, decoded side by side on worker threads as it starts instead of one
        // after the other on the game's thread as each first shows. A decoding holds its pixels only until
        // the first draw takes them; pixels that were drawn already are held for as long as it plays.
        std::vector<std::shared_ptr<const void>> DecodingAhead;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Begin(int track, std::string_view animation, bool loop, Action<> onComplete);
    void Advance();
    void AdvanceTrack(Playback& playback, float seconds);
    void Redraw() { SetQuads(Quads()); }

    std::shared_ptr<SkeletonData> _data;
    SkeletonPose _setup;
    std::map<int, std::shared_ptr<Playback>> _tracks;
};

QINGYA_COMPONENT(SkeletonGraphic);

} // namespace Qingya
