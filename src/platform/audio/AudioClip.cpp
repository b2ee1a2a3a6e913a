/*
 * Opens a short-lived decoder to measure the sound, which throws on unusable bytes, then moves
 * them into the clip.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/ClipDecoder.h"

namespace Qingya {

std::shared_ptr<AudioClip> AudioClip::FromEncoded(std::string name, std::string encoded) {
    const float length = ClipDecoder(encoded).Length();
    return std::make_shared<AudioClip>(std::move(name), length, std::move(encoded));
}

} // namespace Qingya
