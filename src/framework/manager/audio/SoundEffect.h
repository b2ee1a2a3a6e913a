#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Delegate.h"

#include <string>

namespace Qingya::Velk {

// One playing effect, on a pooled object beside its source.
class SoundEffect final : public Component {
public:
    const std::string& Name() const { return Source->Clip()->Name(); }
    float Length() const { return Source->Clip()->Length(); }
    float PlaybackPosition() const { return Source->Time(); }
    // 1 at the start, falling to 0.
    float NormalizedTime() const { return Time / Duration; }

    Handle<AudioSource> Source;
    // The source plays at this times the effects volume.
    float OriginalVolume = 1;
    // The play time it was given and what is left of it, in game time; infinite for an endless effect.
    float Duration = 0;
    float Time = 0;
    // It stands for its clip: playing a clip of that name again only restarts the countdown.
    bool Singleton = false;
    Action<> Callback;
};

} // namespace Qingya::Velk
