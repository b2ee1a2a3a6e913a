/*
 * Lets libsndfile read a clip straight from memory, through callbacks that treat the encoded bytes
 * as a file and _offset as the place in it. They are handed this object's address, so it must stay
 * where it is until the file is closed.
 */
#include "platform/audio/ClipDecoder.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace Qingya {

ClipDecoder::ClipDecoder(std::string_view encoded) : _encoded(encoded) {
    SF_VIRTUAL_IO memory{};
    memory.get_filelen = [](void* self) -> sf_count_t {
        return std::ssize(static_cast<ClipDecoder*>(self)->_encoded);
    };
    memory.tell = [](void* self) { return static_cast<ClipDecoder*>(self)->_offset; };
    memory.seek = [](sf_count_t offset, int whence, void* self) {
        auto& decoder = *static_cast<ClipDecoder*>(self);
        const sf_count_t size = std::ssize(decoder._encoded);
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder._offset : size;
        // The clamp keeps the offset between 0 and the size, past which the copy in the read
        // callback would throw. At 40 of 100 bytes, a move by -60 becomes -40 and lands on 0.
        return decoder._offset = origin + std::clamp(offset, -origin, size - origin);
    };
    memory.read = [](void* buffer, sf_count_t count, void* self) {
        auto& decoder = *static_cast<ClipDecoder*>(self);
        const auto copied = static_cast<sf_count_t>(
            decoder._encoded.copy(static_cast<char*>(buffer), static_cast<std::size_t>(count),
                                  static_cast<std::size_t>(decoder._offset)));
        decoder._offset += copied;
        return copied;
    };

    _file = sf_open_virtual(&memory, SFM_READ, &_info, this);
    if (_file == nullptr) {
        throw std::runtime_error(sf_strerror(nullptr));
    }
    // A cut stream reports the largest count for its length.
    if (_info.channels > 2 || _info.frames <= 0 || _info.frames == SF_COUNT_MAX) {
        // The destructor does not run when the constructor throws, so the file is closed here.
        sf_close(_file);
        throw std::runtime_error("Not a whole mono or stereo clip.");
    }
}

ClipDecoder::~ClipDecoder() {
    sf_close(_file);
}

void ClipDecoder::Seek(float seconds) {
    const auto frame = static_cast<sf_count_t>(static_cast<double>(seconds) * _info.samplerate);
    sf_seek(_file, std::clamp<sf_count_t>(frame, 0, _info.frames), SEEK_SET);
}

// libsndfile reads whole frames, so the size of the span must be a multiple of the channel count.
std::size_t ClipDecoder::Read(std::span<float> samples, bool loop) {
    const auto readInto = [this](std::span<float> rest) {
        return static_cast<std::size_t>(sf_read_float(_file, rest.data(), std::ssize(rest)));
    };
    std::size_t filled = readInto(samples);
    while (loop && filled < samples.size()) {
        Seek(0);
        const std::size_t more = readInto(samples.subspan(filled));
        // A rewound clip that yields nothing would keep this loop going for ever.
        if (more == 0) {
            break;
        }
        filled += more;
    }
    return filled;
}

} // namespace Qingya
