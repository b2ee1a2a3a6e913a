#pragma once

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/ObjectAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/SceneObject.h"

#include <filesystem>
#include <map>
#include <span>
#include <string>

// Assets of a test's own. Anything else goes in through Assets().Add and Assets().AddText.

namespace Qingya::Testing {

// A template written in code: an empty object named after the key, which `build` may fill.
void AddObjectAsset(const std::string& key, Action<SceneObject&> build = {});

// A content folder of text assets by key, with its catalog. The file of "Key" is "text/Key.txt".
void WriteTextContent(const std::filesystem::path& folder, const std::map<std::string, std::string>& texts);

// The content that the game was built with, and its catalog.
std::filesystem::path ShippedContent();
Catalog ShippedCatalog();

// A sine wave at half the full level, as a WAV file and as a clip.
std::string ToneFile(float hertz, float seconds);
std::shared_ptr<AudioClip> Tone(std::string name, float hertz, float seconds);

// How loud a tone is in a recording: 0.5 for a Tone at full volume, before panning.
float LevelOf(float hertz, std::span<const float> recording);

} // namespace Qingya::Testing
