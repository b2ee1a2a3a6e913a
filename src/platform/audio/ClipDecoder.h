#pragma once

// Private to the engine layer.

#include <sndfile.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace Qingya {

// Turns encoded sound in memory into interleaved samples. The bytes must outlive it.
class ClipDecoder {
public:
    // Throws std::runtime_error unless the bytes are mono or stereo sound.
    explicit ClipDecoder(std::string_view encoded);
    ~ClipDecoder();
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    int Channels() const { return _info.channels; }
    int SampleRate() const { return _info.samplerate; }
    float Length() const { return static_cast<float>(_info.frames) / static_cast<float>(_info.samplerate); }

    void Seek(float seconds);
    // Returns how many samples it filled; fewer than asked for only at the end of a clip that does not loop.
    std::size_t Read(std::span<float> samples, bool loop);

private:
    std::string_view _encoded;
    sf_count_t _offset = 0;
    SF_INFO _info{};
    SNDFILE* _file = nullptr;
};

} // namespace Qingya
