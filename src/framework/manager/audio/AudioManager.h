#pragma once

#include "framework/manager/audio/SoundEffect.h"
#include "framework/singleton/SceneSingleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qingya::Velk {

using AudioClipPtr = std::shared_ptr<AudioClip>;

// At once; out and then in; or the new track in while the old one goes out.
enum class MusicTransition { Swift, LinearFade, CrossFade };

// A path of the built-in resources, a catalog key, or a web address.
enum class AudioLoadType { Res, Catalog, Url };

// A clip that has yet to be loaded. A plain text is a catalog key.
struct ClipPath {
    ClipPath(std::string path, AudioLoadType loadType = AudioLoadType::Catalog)
        : Path(std::move(path)), LoadType(loadType) {}
    ClipPath(const char* path) : ClipPath(std::string(path)) {}

    std::string Path;
    AudioLoadType LoadType;
};

struct MusicOptions {
    MusicTransition Transition = MusicTransition::Swift;
    float TransitionDuration = 1;
    // Becomes the music volume. This and the position count only for a track that starts at once.
    std::optional<float> Volume;
    float Pitch = 1;
    float PlaybackPos = 0;
};

struct EffectOptions {
    Vec2 WorldPos;
    // The effect's own volume, times the effects volume. Left out, it is the effects volume itself, which
    // therefore counts twice.
    std::optional<float> Volume;
    bool Singleton = false;
    float Pitch = 1;
    Action<> Callback;
};

// The game's music and sound effects, their volumes and switches, and the clips loaded for them. Fades and
// the effects' countdowns run in game time.
//
//     AudioManager::Instance()->PlayBGM("BGM/BGM_zhujiemian.mp3");
//     AudioManager::Instance()->PlayOneShot("SFX/SE_button.mp3");
class AudioManager final : public SceneSingleton<AudioManager> {
public:
    struct PlayListItem {
        std::string keyOrPath;
        AudioClipPtr clip;
        AudioLoadType loadType = AudioLoadType::Catalog;
    };

    // Despite their names, the two mute keys hold 1 for on.
    static constexpr std::string_view BGMVolKey = "BGMVol";
    static constexpr std::string_view SFXVolKey = "SFXVol";
    static constexpr std::string_view BGMMuteKey = "BGMMute";
    static constexpr std::string_view SFXMuteKey = "SFXMute";

    // Music. The current track is not restarted; a path plays when its clip has loaded.
    void PlayBGM(const AudioClipPtr& clip, const MusicOptions& options = {});
    void PlayBGM(ClipPath path, const MusicOptions& options = {});
    void StopBGM();
    void PauseBGM();
    void ResumeBGM();
    // During a transition, still the outgoing track.
    const AudioClipPtr& CurrentBGMClip() const { return _bgmProperty.currentClip; }
    bool IsMusicPlaying() const { return _musicAudioSource && _musicAudioSource->IsPlaying(); }

    // Effects: once; for a time, repeating or cutting the clip; or a number of times, for ever if negative.
    Handle<AudioSource> PlayOneShot(const AudioClipPtr& clip, const EffectOptions& options = {});
    Handle<AudioSource> PlaySFX(const AudioClipPtr& clip, float duration, const EffectOptions& options = {});
    Handle<AudioSource> RepeatSFX(const AudioClipPtr& clip, int repeat, const EffectOptions& options = {});
    void PlayOneShot(ClipPath path, const EffectOptions& options = {});
    void PlaySFX(ClipPath path, float duration, const EffectOptions& options = {});
    void RepeatSFX(ClipPath path, int repeat, const EffectOptions& options = {});
    void PauseAllSFX();
    void ResumeAllSFX();
    // Calls no callbacks.
    void StopAllSFX();
    // Those that have not ended, oldest first.
    const std::vector<Handle<SoundEffect>>& SFXPool() const { return _sfxPool; }
    int IndexOfSoundFxPool(std::string_view sfxName, bool singleton = false) const;

    // Volumes and switches. They change what is heard, and are stored only by a Save and on quitting.
    float MusicVolume() const { return _musicVolume; }
    float SoundVolume() const { return _soundFxVolume; }
    void SetBGMVolume(float volume);
    void SetSFXVolume(float volume);
    bool IsMusicOn() const { return _musicOn; }
    bool IsSoundOn() const { return _soundFxOn; }
    void ToggleBGMMute(bool isOn);
    void ToggleSFXMute(bool isOn);
    void ToggleMute(bool isOn);
    bool IsMasterMute() const { return !_musicOn && !_soundFxOn; }
    void SetIsMasterMute(bool mute) { ToggleMute(!mute); }

    // Preferences. An absent one reads as the present setting.
    bool LoadBGMMuteStatus() const;
    bool LoadSFXMuteStatus() const;
    float LoadBGMVolume() const;
    float LoadSFXVolume() const;
    void SaveBGMPreferences() const;
    void SaveSFXPreferences() const;
    void SaveAllPreferences() const;
    void ClearAllPreferences() const;

    // Loading. A clip that cannot be had is logged and comes back null. Its encoding is told from its bytes.
    Task<AudioClipPtr> LoadClip(AudioLoadType loadType, std::string path, bool addToPlaylist = true);
    Task<AudioClipPtr> LoadClipFromRes(std::string path, bool addToPlaylist = true);
    Task<AudioClipPtr> LoadClipFromCatalog(std::string key, bool addToPlaylist = true);
    Task<AudioClipPtr> LoadClipFromUrl(std::string audioUrl, bool addToPlaylist = true);

    // The playlist keeps loaded clips and where they came from. Nothing plays through it.
    const std::vector<PlayListItem>& Playlist() const { return _playlist; }
    void AddToPlaylist(AudioClipPtr clip, std::string keyOrPath, AudioLoadType loadType);
    void AddToPlaylist(PlayListItem item);
    AudioClipPtr GetClipFromPlaylist(std::string_view clipName) const;
    void RemoveFromPlaylist(const AudioClipPtr& clip);
    void EmptyPlaylist();
    void LoadPlaylistFromRes(const std::string& path, bool overwrite);

private:
    struct BGMProperty {
        AudioClipPtr currentClip;
        // Present exactly while a transition is pending.
        AudioClipPtr nextClip;
        MusicTransition musicTransition = MusicTransition::Swift;
        float duration = 0;
    };

    // The stored settings are in force from the first moment, so the first screen can ask for music at once.
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Handle<AudioSource> ConfigureMusicAudioSource(Handle<AudioSource> source) const;
    void BeginTransition(const AudioClipPtr& clip, const MusicOptions& options);
    void PlayBackgroundMusic(AudioClipPtr clip, float playbackPos, float pitch);
    void CrossFadeBackgroundMusic();
    void FadeOutFadeInBackgroundMusic();
    float AdvanceFade(float seconds);
    bool IsIncomingOnMusicSource() const;

    Handle<AudioSource> PlayForTime(const AudioClipPtr& clip, float seconds, bool loop,
                                    const EffectOptions& options);
    Handle<AudioSource> StartEffect(const AudioClipPtr& clip, float seconds, bool loop,
                                    const EffectOptions& options);
    Handle<SceneObject> CreateSoundFx(const AudioClipPtr& clip, Vec2 worldPos);
    void ManageSoundEffects();
    std::vector<Handle<SoundEffect>>& LiveEffects();

    Task<> LoadAndPlay(ClipPath path, Action<const AudioClipPtr&> play);
    static void Unload(const PlayListItem& item);

    bool _musicOn = true;
    float _musicVolume = 1;
    bool _useMusicVolOnStart = Setting("useMusicVolOnStart", false);
    bool _soundFxOn = true;
    float _soundFxVolume = 1;
    bool _useSfxVolOnStart = Setting("useSfxVolOnStart", false);
    std::vector<PlayListItem> _playlist;
    std::vector<Handle<SoundEffect>> _sfxPool;
    Handle<SceneObject> _goTempAudio;

    BGMProperty _bgmProperty;
    Handle<AudioSource> _musicAudioSource;
    Handle<AudioSource> _crossfadeSource;
    // The music volume when the pending transition began, which is the full level of its fades.
    float _musicVolCap = 0;
    float _transitionTime = 0;
};

} // namespace Qingya::Velk
