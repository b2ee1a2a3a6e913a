/*
 * Makes assets for tests: templates built in code, text folders with a catalog, and sine tones,
 * and finds the content shipped beside the program. ToneFile and LevelOf share PhaseAt and the
 * recording device's sample rate, so a tone that is written can be measured again at the same
 * pitch.
 */
#include "support/platform/TestAssets.h"

#include "platform/audio/SoundDevice.h"
#include "platform/core/Files.h"

#include <complex>
#include <numbers>

namespace Qingya::Testing {
namespace {

constexpr int ToneRate = RecordingDevice::SampleRate;

class CodedObject final : public ObjectAsset {
public:
    CodedObject(std::string name, Action<SceneObject&> build)
        : ObjectAsset(std::move(name)), _build(std::move(build)) {}

    Handle<SceneObject> Instantiate(Handle<SceneObject> parent) const override {
        const auto object = SceneObject::Create(Name(), parent);
        _build(*object);
        return object;
    }

private:
    Action<SceneObject&> _build;
};

double PhaseAt(float hertz, std::size_t sample) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / ToneRate;
}

// The low byte comes first: 0x1234 in two bytes gives 34 12. A negative sample cast to size_t
// wraps, and its low two bytes are the 16-bit two's complement, so -0x4000 gives 00 C0.
std::string LittleEndian(std::size_t value, int bytes) {
    std::string text;
    for (int index = 0; index < bytes; ++index) {
        text += static_cast<char>(value >> (8 * index));
    }
    return text;
}

} // namespace

void AddObjectAsset(const std::string& key, Action<SceneObject&> build) {
    Assets().Add(key, std::make_shared<CodedObject>(key, std::move(build)));
}

void WriteTextContent(const std::filesystem::path& folder, const std::map<std::string, std::string>& texts) {
    CreatePrivateFolder(folder / "text");
    Catalog catalog;
    for (const auto& [key, text] : texts) {
        const std::string file = "text/" + key + ".txt";
        WriteFile(folder / file, text);
        catalog.Add({.Key = key, .File = file, .Hash = ContentHash(text), .Size = std::ssize(text)});
    }
    WriteFile(folder / Catalog::FileName, catalog.ToJson());
}

std::filesystem::path ShippedContent() {
    // The path starts from the running program, so the working directory does not matter. The link
    // is a Linux one.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

Catalog ShippedCatalog() {
    return Catalog::Parse(ReadFile(ShippedContent() / Catalog::FileName));
}

std::string ToneFile(float hertz, float seconds) {
    std::string samples;
    for (std::size_t index = 0; index < static_cast<std::size_t>(seconds * ToneRate); ++index) {
        samples +=
            LittleEndian(static_cast<std::size_t>(std::lround(std::sin(PhaseAt(hertz, index)) * 0x4000)), 2);
    }
    // The fields are PCM format, one channel, sample rate, bytes per second, bytes per frame and
    // bits per sample. A change to one, such as the channel count, changes the byte figures too.
    const std::string monoPcm16 = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(ToneRate, 4) +
                                  LittleEndian(2 * ToneRate, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    // RIFF pads chunks of odd length. None is needed here, as the samples take two bytes each and
    // the format 16.
    const auto chunk = [](const char* tag, const std::string& data) {
        return tag + LittleEndian(data.size(), 4) + data;
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", monoPcm16) + chunk("data", samples));
}

std::shared_ptr<AudioClip> Tone(std::string name, float hertz, float seconds) {
    return AudioClip::FromEncoded(std::move(name), ToneFile(hertz, seconds));
}

// Multiplying by a turning unit vector and summing keeps what turns at this pitch and averages out
// the rest, whatever the phase. A sine of amplitude 0.5 sums to about 0.25 per sample, hence the
// factor 2. The recording must not be empty, since its length divides the sum.
float LevelOf(float hertz, std::span<const float> recording) {
    std::complex<double> sum;
    for (std::size_t index = 0; index < recording.size(); ++index) {
        sum += std::polar(1.0, PhaseAt(hertz, index)) * static_cast<double>(recording[index]);
    }
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(recording.size()));
}

} // namespace Qingya::Testing
