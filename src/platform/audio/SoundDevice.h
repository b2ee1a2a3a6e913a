#pragma once

#include <memory>
#include <vector>

namespace Qingya {

class AudioClip;

struct VoiceSettings {
    float Gain = 1;
    // Above 0.
    float Pitch = 1;
    bool Loop = false;
};

// One clip sounding. It falls silent when destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    // Called once a frame, which also keeps the voice fed.
    virtual void Update(const VoiceSettings& settings) = 0;
};

// Makes the noise. What plays and how far it has got is kept by each AudioSource on the frame clock, so the
// game behaves the same with any device or with none.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // Null when the clip cannot be sounded. A voice may outlive its device.
    virtual std::unique_ptr<Voice> Start(std::shared_ptr<const AudioClip> clip, float fromSeconds,
                                         const VoiceSettings& settings) = 0;
};

// The same mixer as the speakers', mixing only on request and into memory.
class RecordingDevice : public SoundDevice {
public:
    static constexpr int SampleRate = 44100;

    // The next stretch of the output, in mono.
    virtual std::vector<float> Record(float seconds) = 0;
};

// The system's default output; null when there is none, and the game runs silent.
std::unique_ptr<SoundDevice> OpenSpeakers();
std::unique_ptr<RecordingDevice> OpenRecordingDevice();

} // namespace Qingya
