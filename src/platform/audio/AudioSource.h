#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundDevice.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>

namespace Qingya {

// Plays one clip at a time, flat in both ears wherever its object is. It keeps real time whatever the time
// scale, never starts by itself, and stops when its object is hidden.
class AudioSource final : public Component {
public:
    // Changing the clip stops the source.
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Seconds into the clip; back at 0 once it has stopped or run out.
    float Time() const { return _time; }
    void SetTime(float seconds);

    // Plays on from Time. Without a clip, or while hidden, nothing starts.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }

    float Volume = 1;
    // The speed of play. At 0 and below the source holds its place in silence.
    float Pitch = 1;
    bool Mute = false;
    bool Loop = false;

private:
    enum class State { Stopped, Playing, Paused };

    void Update() override;
    void OnDisable() override { Stop(); }
    void Sound();
    void Silence();

    std::shared_ptr<AudioClip> _clip;
    State _state = State::Stopped;
    float _time = 0;
    std::int64_t _startFrame = 0;
    std::unique_ptr<Voice> _voice;
    bool _voiceRequested = false;
};

} // namespace Qingya
