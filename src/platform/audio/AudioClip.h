#pragma once

#include "platform/assets/Asset.h"

#include <memory>
#include <string>

namespace Qingya {

// A piece of music or a sound. It stays compressed in memory and is decoded bit by bit as it plays.
class AudioClip final : public Asset {
public:
    // Ogg Vorbis or WAV, mono or stereo. Throws std::runtime_error for anything else.
    static std::shared_ptr<AudioClip> FromEncoded(std::string name, std::string encoded);

    // Without data the clip is that many seconds of silence.
    AudioClip(std::string name, float length, std::string encoded = {})
        : Asset(std::move(name)), _length(length), _encoded(std::move(encoded)) {}

    // In seconds.
    float Length() const { return _length; }
    const std::string& Encoded() const { return _encoded; }

private:
    float _length;
    std::string _encoded;
};

} // namespace Qingya
