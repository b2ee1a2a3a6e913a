/*
 * Keeps the position in a clip by its own clock and uses a voice only to be heard, so a clip runs
 * its course even when the device gives no voice. Play starts afresh from the current time; while
 * playing, later frames refresh the voice and then move the time on.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Application.h"

#include <algorithm>
#include <cmath>

namespace Qingya {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetTime(float seconds) {
    _time = std::clamp(seconds, 0.0F, _clip ? _clip->Length() : 0);
    if (IsPlaying()) {
        Play();
    }
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) {
        return;
    }
    // Dropping the old voice also lets Sound request a new one, which starts at _time.
    Silence();
    _state = State::Playing;
    _startFrame = App().Time().Frame;
    Sound();
}

void AudioSource::Stop() {
    Silence();
    _state = State::Stopped;
    _time = 0;
}

void AudioSource::Pause() {
    if (IsPlaying()) {
        Silence();
        _state = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (IsPaused()) {
        Play();
    }
}

void AudioSource::Update() {
    // The time that this frame accounts for passed before a clip that began in it.
    if (!IsPlaying() || App().Time().Frame == _startFrame) {
        return;
    }
    Sound();
    _time += App().Time().RealDelta * std::max(Pitch, 0.0F);
    if (_time < _clip->Length()) {
        return;
    }
    if (Loop && _clip->Length() > 0) {
        // Keeps the overshoot: at 2.25 seconds of a 2 second clip it goes on from 0.25.
        _time = std::fmod(_time, _clip->Length());
    } else {
        // The voice is left to ring out: the speakers run a little behind the frames.
        _state = State::Stopped;
        _time = 0;
    }
}

void AudioSource::Sound() {
    if (Pitch <= 0) {
        Silence();
        return;
    }
    const VoiceSettings settings{Mute ? 0 : std::clamp(Volume, 0.0F, 1.0F), Pitch, Loop};
    // The device is asked once until the next Silence, so a clip it refuses is not tried again
    // each frame.
    if (_voice) {
        _voice->Update(settings);
    } else if (const auto& device = App().Settings().Sound; device && !std::exchange(_voiceRequested, true)) {
        _voice = device->Start(_clip, _time, settings);
    }
}

void AudioSource::Silence() {
    _voice.reset();
    _voiceRequested = false;
}

} // namespace Qingya
