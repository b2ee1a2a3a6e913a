// AudioManager's life, its preferences and its music.

#include "framework/manager/audio/AudioManager.h"

#include "platform/core/Application.h"
#include "platform/storage/Preferences.h"

#include <algorithm>

namespace Qingya::Velk {
namespace {

// Restores and stores the audio preferences and plays the music, one track at a time on a main
// source. A new track either starts at once or becomes nextClip, which LateUpdate then fades in
// frame by frame. A cross-fade adds a second source for the incoming track, while a linear fade
// swaps the clip on the main source halfway. Both end in PlayBackgroundMusic, which makes the new
// track current and clears the transition.
constexpr float FadedOutVolume = 0.001F;
constexpr float MaxMusicPitch = 3;

// The clip must not be null, since a failed start logs its name. The result tells the caller
// whether the track is really playing.
bool PlayMusicFromSource(Handle<AudioSource> source, const AudioClipPtr& clip, float playbackPos,
                         float pitch) {
    if (source) {
        source->SetClip(clip);
        source->SetTime(playbackPos);
        source->Pitch = std::clamp(pitch, -MaxMusicPitch, MaxMusicPitch);
        source->Play();
    }
    const bool started = source && source->IsPlaying();
    if (!started) {
        Log::Error("The music '{}' has no active source to play on.", clip->Name());
    }
    return started;
}

} // namespace

void AudioManager::Awake() {
    // The switches are read before the source is configured, because ConfigureMusicAudioSource
    // derives its mute from them. The volumes come last, so that SetBGMVolume reaches the source.
    _musicOn = LoadBGMMuteStatus();
    _soundFxOn = LoadSFXMuteStatus();
    _musicAudioSource = ConfigureMusicAudioSource(Object().GetOrAddComponent<AudioSource>());
    SetBGMVolume(_useMusicVolOnStart ? _musicVolume : LoadBGMVolume());
    SetSFXVolume(_useSfxVolOnStart ? _soundFxVolume : LoadSFXVolume());
}

void AudioManager::LateUpdate() {
    ManageSoundEffects();
    // A cross-fade sets nextClip too, so its source has to be tested first or the linear fade
    // would run instead.
    if (_crossfadeSource) {
        CrossFadeBackgroundMusic();
    } else if (_bgmProperty.nextClip) {
        FadeOutFadeInBackgroundMusic();
    }
}

void AudioManager::OnDestroy() {
    SaveAllPreferences();
}

bool AudioManager::LoadBGMMuteStatus() const {
    return Prefs().GetInt(BGMMuteKey, _musicOn) != 0;
}

bool AudioManager::LoadSFXMuteStatus() const {
    return Prefs().GetInt(SFXMuteKey, _soundFxOn) != 0;
}

// Only reads. Awake hands the result to SetBGMVolume, which clamps it and applies it.
float AudioManager::LoadBGMVolume() const {
    return Prefs().GetFloat(BGMVolKey, _musicVolume);
}

float AudioManager::LoadSFXVolume() const {
    return Prefs().GetFloat(SFXVolKey, _soundFxVolume);
}

void AudioManager::SaveBGMPreferences() const {
    Prefs().SetInt(BGMMuteKey, _musicOn);
    Prefs().SetFloat(BGMVolKey, _musicVolume);
    Prefs().Save();
}

void AudioManager::SaveSFXPreferences() const {
    Prefs().SetInt(SFXMuteKey, _soundFxOn);
    Prefs().SetFloat(SFXVolKey, _soundFxVolume);
    Prefs().Save();
}

void AudioManager::SaveAllPreferences() const {
    SaveSFXPreferences();
    SaveBGMPreferences();
}

// The settings in force stay as they are, and OnDestroy stores them again.
void AudioManager::ClearAllPreferences() const {
    for (const auto key : {BGMVolKey, SFXVolKey, BGMMuteKey, SFXMuteKey}) {
        Prefs().DeleteKey(key);
    }
    Prefs().Save();
}

void AudioManager::SetBGMVolume(float volume) {
    // A volume of 1.5 becomes 1. It is kept even without a source, and ConfigureMusicAudioSource
    // picks it up later.
    _musicVolume = std::clamp(volume, 0.0F, 1.0F);
    if (_musicAudioSource) {
        _musicAudioSource->Volume = _musicVolume;
    }
}

void AudioManager::ToggleBGMMute(bool isOn) {
    _musicOn = isOn;
    if (_musicAudioSource) {
        _musicAudioSource->Mute = !isOn;
    }
}

void AudioManager::ToggleMute(bool isOn) {
    ToggleBGMMute(isOn);
    ToggleSFXMute(isOn);
}

void AudioManager::PlayBGM(const AudioClipPtr& clip, const MusicOptions& options) {
    if (!clip || clip == _bgmProperty.currentClip) {
        return;
    }
    // A transition needs a track to fade from and a positive duration, by which AdvanceFade
    // divides. Otherwise the clip starts at once.
    if (options.Transition != MusicTransition::Swift && options.TransitionDuration > 0 &&
        _bgmProperty.currentClip) {
        BeginTransition(clip, options);
    } else {
        PlayBackgroundMusic(clip, options.PlaybackPos, options.Pitch);
        // Set even when no volume was given, because an interrupted fade may have left the source
        // quieter than _musicVolume.
        SetBGMVolume(options.Volume.value_or(_musicVolume));
    }
}

void AudioManager::PlayBGM(ClipPath path, const MusicOptions& options) {
    // The options are captured by value, as the caller's may be gone once the clip has loaded. A
    // failed load arrives as null, which the other overload ignores.
    Detach(*this, LoadAndPlay(std::move(path),
                              [this, options](const AudioClipPtr& clip) { PlayBGM(clip, options); }));
}

void AudioManager::StopBGM() {
    if (IsMusicPlaying()) {
        _musicAudioSource->Stop();
    }
}

void AudioManager::PauseBGM() {
    if (IsMusicPlaying()) {
        _musicAudioSource->Pause();
    }
}

void AudioManager::ResumeBGM() {
    if (_musicAudioSource) {
        _musicAudioSource->UnPause();
    }
}

// Serves the main source and the temporary one of a cross-fade, so both loop and follow the same
// switch.
Handle<AudioSource> AudioManager::ConfigureMusicAudioSource(Handle<AudioSource> source) const {
    source->Loop = true;
    source->Volume = _musicVolume;
    source->Mute = !_musicOn;
    return source;
}

void AudioManager::BeginTransition(const AudioClipPtr& clip, const MusicOptions& options) {
    // One transition at a time: a request made while another is pending is dropped, not queued.
    if (_bgmProperty.nextClip) {
        Log::Warning("尝试在背景音乐仍处于活动状态时对背景音乐执行过渡效果");
        return;
    }
    _bgmProperty.nextClip = clip;
    _bgmProperty.musicTransition = options.Transition;
    // The clock starts at the full duration and runs down, so the outgoing track begins at full
    // volume.
    _bgmProperty.duration = _transitionTime = options.TransitionDuration;
    _musicVolCap = _musicVolume;
    if (options.Transition == MusicTransition::CrossFade) {
        _crossfadeSource = ConfigureMusicAudioSource(Object().AddComponent<AudioSource>());
        _crossfadeSource->Volume = 0;
        PlayMusicFromSource(_crossfadeSource, clip, 0, options.Pitch);
    }
}

// The clip is taken by value because callers pass nextClip, which is cleared here before the work
// is done.
void AudioManager::PlayBackgroundMusic(AudioClipPtr clip, float playbackPos, float pitch) {
    // A track that did not start is not the current one, or asking for it again would do nothing.
    _bgmProperty.currentClip =
        PlayMusicFromSource(_musicAudioSource, clip, playbackPos, pitch) ? clip : nullptr;
    _bgmProperty.nextClip = nullptr;
    // The member is emptied first, so LateUpdate no longer takes a cross-fade to be running.
    if (const auto second = std::exchange(_crossfadeSource, {})) {
        second->Stop();
        second->Remove();
    }
}

void AudioManager::CrossFadeBackgroundMusic() {
    if (IsIncomingOnMusicSource()) {
        return;
    }
    const float outgoing = AdvanceFade(-App().Time().Delta);
    // The two volumes add up to the cap. With a cap of 0.8 and a duration of 2, after half a
    // second the outgoing track is at 1.5 / 2 * 0.8 = 0.6 and the incoming one at 0.2.
    _crossfadeSource->Volume = _musicVolCap - outgoing;
    // ToggleBGMMute reaches only the main source, so its state is copied each frame.
    _crossfadeSource->Mute = _musicAudioSource->Mute;
    if (outgoing <= FadedOutVolume) {
        SetBGMVolume(_musicVolCap);
        // The main source takes over the incoming track at the position the second source has
        // reached, and the second source is then removed.
        PlayBackgroundMusic(_bgmProperty.nextClip, _crossfadeSource->Time(), _crossfadeSource->Pitch);
    }
}

// Each half takes the whole duration, so a duration of 1 gives about two seconds in all. The clip
// on the source tells which half is running.
void AudioManager::FadeOutFadeInBackgroundMusic() {
    if (IsIncomingOnMusicSource()) {
        if (AdvanceFade(App().Time().Delta) >= _musicVolCap) {
            SetBGMVolume(_musicVolCap);
            PlayBackgroundMusic(_bgmProperty.nextClip, _musicAudioSource->Time(), 1);
        }
    } else if (AdvanceFade(-App().Time().Delta) <= FadedOutVolume) {
        // The clock restarts from zero and now counts up, for the fade in.
        _transitionTime = 0;
        _musicAudioSource->Volume = 0;
        PlayMusicFromSource(_musicAudioSource, _bgmProperty.nextClip, 0, _musicAudioSource->Pitch);
    }
}

// Moves the transition's clock and gives the music source's new volume.
float AudioManager::AdvanceFade(float seconds) {
    _transitionTime += seconds;
    // Writes only the source's volume. _musicVolume stays untouched until the transition ends.
    return _musicAudioSource->Volume =
               std::clamp(_transitionTime / _bgmProperty.duration, 0.0F, 1.0F) * _musicVolCap;
}

bool AudioManager::IsIncomingOnMusicSource() const {
    // Compares names, not pointers. Both clips must exist, so call it only while a transition is
    // pending.
    return _musicAudioSource->Clip()->Name() == _bgmProperty.nextClip->Name();
}

} // namespace Qingya::Velk
