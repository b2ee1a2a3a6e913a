// AudioManager's sound effects.

#include "framework/manager/audio/AudioManager.h"
#include "framework/pool/ObjectPoolManager.h"
#include "platform/core/Application.h"

#include <algorithm>
#include <limits>

namespace Qingya::Velk {
namespace {

// A countdown at or below this many seconds counts as run out, so a tiny remainder of float
// subtraction does not keep an effect for another frame.
constexpr float CountdownOver = 0.0001F;

// Its clip has run out or was stopped, however much of its countdown is left.
bool HasPossiblyFinished(const SoundEffect& effect) {
    // A paused source is not playing either, so without the second test PauseAllSFX would make the
    // next ManageSoundEffects end an effect.
    return !effect.Source->IsPlaying() && !effect.Source->IsPaused();
}

} // namespace

// Works on a copy of the options with Singleton cleared, so PlayForTime never finds this effect
// and several shots of one clip can overlap. A null clip gives a null handle.
Handle<AudioSource> AudioManager::PlayOneShot(const AudioClipPtr& clip, const EffectOptions& options) {
    EffectOptions oneShot = options;
    oneShot.Singleton = false;
    return clip ? StartEffect(clip, clip->Length(), false, oneShot) : nullptr;
}

Handle<AudioSource> AudioManager::PlaySFX(const AudioClipPtr& clip, float duration,
                                          const EffectOptions& options) {
    // The clip loops only when it is shorter than the time asked for. A 2 s clip played for 5 s
    // loops and is cut off in its third round; a 5 s clip played for 2 s is simply cut off.
    return clip && duration > 0 ? PlayForTime(clip, duration, clip->Length() < duration, options) : nullptr;
}

Handle<AudioSource> AudioManager::RepeatSFX(const AudioClipPtr& clip, int repeat,
                                            const EffectOptions& options) {
    // Zero repeats still play the clip once, as a one-shot that ignores Singleton. A null clip
    // takes this way too and comes back as null.
    if (!clip || repeat == 0) {
        return PlayOneShot(clip, options);
    }
    // Three repeats of a 2 s clip make a 6 s countdown. A negative count gives infinity, which
    // stays infinite however many frames are subtracted, so such an effect ends only when its
    // source stops or is destroyed.
    const float seconds =
        repeat > 0 ? clip->Length() * static_cast<float>(repeat) : std::numeric_limits<float>::infinity();
    return PlayForTime(clip, seconds, true, options);
}

void AudioManager::PlayOneShot(ClipPath path, const EffectOptions& options) {
    // The lambda holds its own copy of the options, because the caller's may be gone by the time
    // the clip arrives.
    Detach(*this,
           LoadAndPlay(std::move(path), [=, this](const AudioClipPtr& clip) { PlayOneShot(clip, options); }));
}

void AudioManager::PlaySFX(ClipPath path, float duration, const EffectOptions& options) {
    Detach(*this, LoadAndPlay(std::move(path),
                              [=, this](const AudioClipPtr& clip) { PlaySFX(clip, duration, options); }));
}

void AudioManager::RepeatSFX(ClipPath path, int repeat, const EffectOptions& options) {
    Detach(*this, LoadAndPlay(std::move(path),
                              [=, this](const AudioClipPtr& clip) { RepeatSFX(clip, repeat, options); }));
}

void AudioManager::PauseAllSFX() {
    // LiveEffects drops dead entries before the loop, which is what makes the unchecked use of
    // Source valid here and in the loops below.
    for (const auto& effect : LiveEffects()) {
        effect->Source->Pause();
    }
}

void AudioManager::ResumeAllSFX() {
    for (const auto& effect : LiveEffects()) {
        effect->Source->UnPause();
    }
}

void AudioManager::StopAllSFX() {
    // The list is emptied before anything is stopped. Callbacks are not run here, and the objects
    // are destroyed instead of going back to their pool.
    for (const auto& effect : std::exchange(LiveEffects(), {})) {
        effect->Source->Stop();
        effect->Object().Destroy();
    }
}

// Finds the oldest match, or -1. It does not prune the list, so it must test both handles before
// Name() reaches through Source. The index holds only until the list changes.
int AudioManager::IndexOfSoundFxPool(std::string_view sfxName, bool singleton) const {
    const auto found = std::ranges::find_if(_sfxPool, [&](const Handle<SoundEffect>& effect) {
        return effect && effect->Source && effect->Singleton == singleton && effect->Name() == sfxName;
    });
    return found == _sfxPool.end() ? -1 : static_cast<int>(found - _sfxPool.begin());
}

void AudioManager::SetSFXVolume(float volume) {
    _soundFxVolume = std::clamp(volume, 0.0F, 1.0F);
    for (const auto& effect : LiveEffects()) {
        // Computed from the kept OriginalVolume, so repeated changes do not compound: an original
        // 0.8 at effects volume 0.5 plays at 0.4, and returns to 0.8 at 1.
        effect->Source->Volume = effect->OriginalVolume * _soundFxVolume;
    }
}

void AudioManager::ToggleSFXMute(bool isOn) {
    _soundFxOn = isOn;
    for (const auto& effect : LiveEffects()) {
        effect->Source->Mute = !isOn;
    }
}

Handle<AudioSource> AudioManager::PlayForTime(const AudioClipPtr& clip, float seconds, bool loop,
                                              const EffectOptions& options) {
    // Looks for a playing singleton whatever options.Singleton says. If there is one, the volume,
    // pitch, position and callback of this call are dropped.
    const int index = IndexOfSoundFxPool(clip->Name(), true);
    if (index < 0) {
        return StartEffect(clip, seconds, loop, options);
    }
    SoundEffect& playing = *_sfxPool[static_cast<std::size_t>(index)];
    // Both are set, so NormalizedTime starts from 1 again.
    playing.Duration = playing.Time = seconds;
    return playing.Source;
}

Handle<AudioSource> AudioManager::StartEffect(const AudioClipPtr& clip, float seconds, bool loop,
                                              const EffectOptions& options) {
    const auto object = CreateSoundFx(clip, options.WorldPos);
    if (!object) {
        return nullptr;
    }
    const auto source = object->GetComponent<AudioSource>();
    // A recycled object still carries its SoundEffect with the values of its last use, so every
    // field has to be assigned below.
    const auto effect = object->GetOrAddComponent<SoundEffect>();
    effect->Source = source;
    effect->OriginalVolume = options.Volume.value_or(_soundFxVolume);
    effect->Duration = effect->Time = seconds;
    effect->Singleton = options.Singleton;
    effect->Callback = options.Callback;
    // Appending keeps the newest effect last, the order ManageSoundEffects relies on.
    _sfxPool.push_back(effect);

    source->Loop = loop;
    source->Volume = _soundFxVolume * effect->OriginalVolume;
    source->Pitch = options.Pitch;
    source->Play();
    return source;
}

Handle<SceneObject> AudioManager::CreateSoundFx(const AudioClipPtr& clip, Vec2 worldPos) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    if (!pools) {
        return nullptr;
    }
    if (!_goTempAudio) {
        _goTempAudio = SceneObject::Create("TempAudio", &Object());
    }
    const auto object = pools->Spawn(_goTempAudio, worldPos, &Object());
    const auto source = object->GetOrAddComponent<AudioSource>();
    source->SetClip(clip);
    // Set before StartEffect plays the source, so an effect begun while effects are muted is
    // silent from the start.
    source->Mute = !_soundFxOn;
    return object;
}

// At most one effect ends in a frame, the newest first.
void AudioManager::ManageSoundEffects() {
    for (auto index = std::ssize(LiveEffects()) - 1; index >= 0; --index) {
        const Handle<SoundEffect> effect = _sfxPool[static_cast<std::size_t>(index)];
        // The countdown stands still while the source is paused. With 0.05 s left and frames of
        // 0.016 s, the fourth frame brings it to -0.014 and ends the effect.
        if (effect->Source->IsPlaying()) {
            effect->Time -= App().Time().Delta;
        }
        if (effect->Time <= CountdownOver || HasPossiblyFinished(*effect)) {
            // Off the list first: the callback may play, stop or restart effects of its own.
            _sfxPool.erase(_sfxPool.begin() + index);
            effect->Source->Stop();
            // Taking the callback out first means it runs once and does not stay behind on the
            // pooled object.
            Log::Guarded(std::exchange(effect->Callback, {}));
            // The callback may have destroyed the effect, and then there is nothing to recycle.
            if (effect) {
                ObjectPoolManager::Instance()->Recycle(&effect->Object());
            }
            // The callback may have changed the list, so the index can no longer be trusted.
            return;
        }
    }
}

// Whoever was handed an effect's source may have destroyed it since.
std::vector<Handle<SoundEffect>>& AudioManager::LiveEffects() {
    std::erase_if(_sfxPool, [](const Handle<SoundEffect>& effect) { return !effect || !effect->Source; });
    return _sfxPool;
}

} // namespace Qingya::Velk
