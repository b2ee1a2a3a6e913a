// AudioManager's loading of clips, and its playlist.

#include "framework/manager/ResManager.h"
#include "framework/manager/audio/AudioManager.h"
#include "platform/assets/ContentFolder.h"
#include "platform/web/Web.h"

#include <algorithm>

namespace Qingya::Velk {

// Loads clips from the built-in resources, the catalog or the web, and keeps them in a playlist.
// LoadClip picks the loader for the source, and LoadAndPlay hands the result, null on failure, to
// the given action. Loaders add a clip together with its origin, which later decides how it is
// released. Listed clips are never null, and the lookup and the sort by name rely on that.
Task<> AudioManager::LoadAndPlay(ClipPath path, Action<const AudioClipPtr&> play) {
    play(co_await LoadClip(path.LoadType, path.Path));
}

Task<AudioClipPtr> AudioManager::LoadClip(AudioLoadType loadType, std::string path, bool addToPlaylist) {
    switch (loadType) {
    case AudioLoadType::Res:
        co_return co_await LoadClipFromRes(std::move(path), addToPlaylist);
    case AudioLoadType::Catalog:
        co_return co_await LoadClipFromCatalog(std::move(path), addToPlaylist);
    case AudioLoadType::Url:
        co_return co_await LoadClipFromUrl(std::move(path), addToPlaylist);
    }
    // Reached only by a value outside the enumeration.
    co_return nullptr;
}

Task<AudioClipPtr> AudioManager::LoadClipFromRes(std::string path, bool addToPlaylist) {
    // The manager may be destroyed during the wait. The handle is tested afterwards, before any
    // member is touched, while the clip still goes to the caller.
    const Handle<AudioManager> self = this;
    co_await NextFrame();
    const auto clip = Assets().LoadBuiltIn<AudioClip>(path);
    if (!clip) {
        Log::Error("AudioClip '{0}' not found at location {1}/Resources/{0}", path,
                   Assets().BuiltIn().Root().string());
    }
    if (addToPlaylist && self) {
        AddToPlaylist(clip, path, AudioLoadType::Res);
    }
    co_return clip;
}

Task<AudioClipPtr> AudioManager::LoadClipFromCatalog(std::string key, bool addToPlaylist) {
    const Handle<AudioManager> self = this;
    // Null stands for a failed load as well as for an asset that is not an audio clip.
    const auto clip = co_await ResManager::LoadAssetAsync<AudioClip>(key);
    if (!clip) {
        Log::Error("AudioClip '{}' not found", key);
    }
    if (addToPlaylist && self) {
        AddToPlaylist(clip, key, AudioLoadType::Catalog);
    }
    co_return clip;
}

Task<AudioClipPtr> AudioManager::LoadClipFromUrl(std::string audioUrl, bool addToPlaylist) {
    const Handle<AudioManager> self = this;
    WebResponse response = co_await Web::Get(audioUrl);
    AudioClipPtr clip;
    try {
        if (response.Succeeded()) {
            // The clip is named after the file without its extension, so "sounds/click.mp3" gives
            // "click", the name GetClipFromPlaylist looks for.
            clip = AudioClip::FromEncoded(std::filesystem::path(audioUrl).stem(), std::move(response.Body));
        }
    } catch (const std::runtime_error& failure) {
        // A decoding failure takes the place of the response's error, so the one log line below
        // covers both kinds.
        response.Error = failure.what();
    }
    if (!clip) {
        Log::Error("Error downloading audio clip at {} : {}", audioUrl, response.Error);
    }
    if (addToPlaylist && self) {
        AddToPlaylist(clip, audioUrl, AudioLoadType::Url);
    }
    co_return clip;
}

void AudioManager::AddToPlaylist(AudioClipPtr clip, std::string keyOrPath, AudioLoadType loadType) {
    AddToPlaylist({std::move(keyOrPath), std::move(clip), loadType});
}

void AudioManager::AddToPlaylist(PlayListItem item) {
    // Null is ignored, so loaders can pass on a failed result. A clip already listed keeps its
    // first entry and origin.
    if (item.clip && std::ranges::find(_playlist, item.clip, &PlayListItem::clip) == _playlist.end()) {
        _playlist.push_back(std::move(item));
    }
}

// Gives the first match if several clips share a name. A miss is logged as a warning.
AudioClipPtr AudioManager::GetClipFromPlaylist(std::string_view clipName) const {
    for (const auto& item : _playlist) {
        if (item.clip->Name() == clipName) {
            return item.clip;
        }
    }
    Log::Warning("{} does not exist in the playlist.", clipName);
    return nullptr;
}

void AudioManager::RemoveFromPlaylist(const AudioClipPtr& clip) {
    // The lookup by name logs a clip that is not listed. The search below goes by pointer, so
    // another clip of the same name stays.
    if (!clip || !GetClipFromPlaylist(clip->Name())) {
        return;
    }
    if (const auto listed = std::ranges::find(_playlist, clip, &PlayListItem::clip);
        listed != _playlist.end()) {
        // Copied because erasing invalidates the iterator, and Unload still needs the key and the
        // origin.
        const PlayListItem item = *listed;
        _playlist.erase(listed);
        // Removal also reorders what is left: taking a from c, a, b leaves b, c.
        std::ranges::stable_sort(_playlist, {}, [](const PlayListItem& other) { return other.clip->Name(); });
        Unload(item);
    }
}

void AudioManager::EmptyPlaylist() {
    // The list is already empty when the first clip is unloaded.
    std::ranges::for_each(std::exchange(_playlist, {}), &AudioManager::Unload);
}

void AudioManager::LoadPlaylistFromRes(const std::string& path, bool overwrite) {
    std::vector<PlayListItem> found;
    for (const auto& key : Assets().BuiltInKeysBelow(path)) {
        if (auto clip = Assets().LoadBuiltIn<AudioClip>(key)) {
            found.push_back({path, std::move(clip), AudioLoadType::Res});
        }
    }
    // A path that yields no clips leaves the present playlist alone, even when overwriting.
    if (overwrite && !found.empty()) {
        _playlist.clear();
    }
    _playlist.insert(_playlist.end(), found.begin(), found.end());
}

// Any other clip goes with its last holder.
void AudioManager::Unload(const PlayListItem& item) {
    if (item.loadType == AudioLoadType::Catalog) {
        // ResManager keeps a catalog clip loaded until told otherwise, so dropping the pointer
        // alone would not release it.
        ResManager::Unload(item.keyOrPath);
    }
}

} // namespace Qingya::Velk
