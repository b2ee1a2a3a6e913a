/*
 * Plays clips through OpenAL by streaming: a voice owns a source and a few small buffers, which
 * its Update takes back once played, refills from the decoder and queues again. Nothing refills
 * them in between, so a voice sounds on only while Update is called often enough. Voices share the
 * context of their device, and since OpenAL calls act on the current context, a voice makes its
 * own current before it touches its source.
 */
#include "platform/audio/SoundDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipDecoder.h"
#include "platform/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cmath>
#include <string>

namespace Qingya {
namespace {

// An open device and its context, shared by the voices so that it closes after the last of them.
class MixerContext {
public:
    // Takes over the device; null when it is null or unusable.
    static std::shared_ptr<MixerContext> Open(ALCdevice* device, const ALCint* attributes) {
        if (device == nullptr) {
            return nullptr;
        }
        // The mixer owns the device from here on, so a failure below closes it as well.
        auto mixer = std::make_shared<MixerContext>(device, alcCreateContext(device, attributes));
        return mixer->_context != nullptr && mixer->MakeCurrent() ? mixer : nullptr;
    }

    MixerContext(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    MixerContext(const MixerContext&) = delete;
    MixerContext& operator=(const MixerContext&) = delete;
    ~MixerContext() {
        if (_context != nullptr) {
            // OpenAL does not destroy a context that is current, nor close a device that still has
            // one, hence the order.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        alcCloseDevice(_device);
    }

    bool MakeCurrent() const {
        return alcGetCurrentContext() == _context || alcMakeContextCurrent(_context) != 0;
    }
    ALCdevice* Device() const { return _device; }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

// Keeps a second and a half of a clip decoded ahead of the mixer, enough to ride out a slow frame.
class StreamingVoice final : public Voice {
public:
    StreamingVoice(std::shared_ptr<MixerContext> mixer, std::shared_ptr<const AudioClip> clip,
                   float fromSeconds)
        : _mixer(std::move(mixer)), _clip(std::move(clip)), _decoder(_clip->Encoded()) {
        _decoder.Seek(fromSeconds);
        _mixer->MakeCurrent();
        // Clears any earlier error, which would otherwise be taken for a failure of the next call.
        alGetError();
        alGenSources(1, &_source);
        if (alGetError() != AL_NO_ERROR) {
            throw std::runtime_error("Every voice is in use.");
        }
        // Stereo goes to the two speakers as it was mixed, not through the spatialiser.
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alGenBuffers(BufferCount, _buffers.data());
        _free.assign(_buffers.begin(), _buffers.end());
    }

    ~StreamingVoice() override {
        _mixer->MakeCurrent();
        // The source goes first, since buffers still attached to it cannot be deleted.
        alDeleteSources(1, &_source);
        alDeleteBuffers(BufferCount, _buffers.data());
    }

    void Update(const VoiceSettings& settings) override {
        _mixer->MakeCurrent();
        alSourcef(_source, AL_GAIN, settings.Gain);
        alSourcef(_source, AL_PITCH, settings.Pitch);

        // Read before unqueueing: a source that ran dry in between would replay its old buffers.
        const bool stopped = Query(AL_SOURCE_STATE) != AL_PLAYING;
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(_source, 1, &_free.emplace_back());
        }
        // QueueNext fills the last free buffer, which leaves the list only once it is queued. At
        // the end of a clip that does not loop, the rest stay free.
        while (!_free.empty() && QueueNext(settings.Loop)) {
            _free.pop_back();
        }
        // A new source is not playing either, so this also makes the first start. Once a finished
        // clip has all 6 buffers free, 6 < 6 fails and the source stays silent.
        if (stopped && _free.size() < _buffers.size()) {
            alSourcePlay(_source);
        }
    }

private:
    static constexpr int BufferCount = 6;
    static constexpr int BuffersPerSecond = 4;

    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    bool QueueNext(bool loop) {
        // A quarter of a second of whole frames: 44100 Hz stereo gives 11025 * 2 = 22050 samples.
        // Dividing before multiplying keeps the size a multiple of the channel count, as the
        // decoder needs.
        _samples.resize(static_cast<std::size_t>(_decoder.SampleRate() / BuffersPerSecond) *
                        static_cast<std::size_t>(_decoder.Channels()));
        const std::size_t count = _decoder.Read(_samples, loop);
        if (count == 0) {
            return false;
        }
        const ALenum format = _decoder.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
        // The last block may be short, so only the samples read are passed on. OpenAL copies them,
        // which leaves _samples free for the next block.
        alBufferData(_free.back(), format, _samples.data(), static_cast<ALsizei>(count * sizeof(float)),
                     _decoder.SampleRate());
        alSourceQueueBuffers(_source, 1, &_free.back());
        return true;
    }

    std::shared_ptr<MixerContext> _mixer;
    // The order matters: _decoder reads the bytes that _clip holds, so _clip is made before it and
    // destroyed after it.
    std::shared_ptr<const AudioClip> _clip;
    ClipDecoder _decoder;
    ALuint _source = 0;
    std::array<ALuint, BufferCount> _buffers{};
    std::vector<ALuint> _free;
    std::vector<float> _samples;
};

template <class Interface>
class MixingDevice : public Interface {
public:
    explicit MixingDevice(std::shared_ptr<MixerContext> mixer) : _mixer(std::move(mixer)) {}

    std::unique_ptr<Voice> Start(std::shared_ptr<const AudioClip> clip, float fromSeconds,
                                 const VoiceSettings& settings) override {
        // A clip without data is silence and needs no voice; AudioSource keeps the time itself.
        if (clip->Encoded().empty()) {
            return nullptr;
        }
        try {
            auto voice = std::make_unique<StreamingVoice>(_mixer, clip, fromSeconds);
            voice->Update(settings);
            return voice;
        } catch (const std::runtime_error& error) {
            Log::Warning("Cannot play '{}': {}", clip->Name(), error.what());
            return nullptr;
        }
    }

protected:
    std::shared_ptr<MixerContext> _mixer;
};

class MemoryMixer final : public MixingDevice<RecordingDevice> {
public:
    using MixingDevice::MixingDevice;

    std::vector<float> Record(float seconds) override {
        std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * SampleRate)));
        // The count is in frames, which equals the number of floats because the device is opened
        // mono. A voice has at most 1.5 seconds queued at pitch 1, so a longer stretch without an
        // update ends in silence.
        alcRenderSamplesSOFT(_mixer->Device(), samples.data(), static_cast<ALCsizei>(samples.size()));
        return samples;
    }
};

} // namespace

std::unique_ptr<SoundDevice> OpenSpeakers() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        Log::Info("There is no sound device; the game runs silent.");
        return nullptr;
    }
    const ALCchar* specifier = alcGetString(device, ALC_DEVICE_SPECIFIER);
    // Copied now, because Open closes the device when it fails and the text belongs to it.
    const std::string name = specifier != nullptr ? specifier : "";
    auto mixer = MixerContext::Open(device, nullptr);
    if (!mixer) {
        Log::Info("The sound device '{}' cannot mix; the game runs silent.", name);
        return nullptr;
    }
    return std::make_unique<MixingDevice<SoundDevice>>(std::move(mixer));
}

std::unique_ptr<RecordingDevice> OpenRecordingDevice() {
    // Pairs of attribute and value, closed by a zero. Record depends on the mono float format.
    constexpr std::array<ALCint, 7> Format{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_MONO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           RecordingDevice::SampleRate,
                                           0};
    auto mixer = MixerContext::Open(alcLoopbackOpenDeviceSOFT(nullptr), Format.data());
    return mixer ? std::make_unique<MemoryMixer>(std::move(mixer)) : nullptr;
}

} // namespace Qingya
