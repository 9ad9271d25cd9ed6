/*
 * Owns the one OpenAL device and context that sound is played through, either a sound card or a
 * loopback device mixed into memory. IsAvailable opens the card when first asked, unless
 * OpenInMemory came earlier; both go through Open, which fills the shared output record. Close
 * runs as a hook at shutdown.
 */
#include "engine/audio/AudioDevice.h"

#include "base/Log.h"
#include "base/io/QuietStandardError.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Engine::AudioDevice {
namespace {

struct {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set even when opening fails, so that a machine without a sound card is tried and logged
    // once, not at each call.
    bool tried = false;
    bool inMemory = false;
} output;

void Open(ALCdevice* device, const ALCint* attributes) {
    output.tried = true;
    output.device = device;
    output.context = device ? alcCreateContext(device, attributes) : nullptr;
    if (output.context)
        alcMakeContextCurrent(output.context);
}

void OpenSoundCard() {
    const QuietStandardError quiet;
    Open(alcOpenDevice(nullptr), nullptr);
}

void Close() {
    if (output.context) {
        // A context has to be released before it is destroyed, and a device can be closed only
        // once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(output.context);
    }
    if (output.device)
        alcCloseDevice(output.device);
    output = {};
}

const FrameHook shutdownHook(FrameStage::Shutdown, Close);

} // namespace

bool IsAvailable() {
    // A headless program leaves `tried` unset, so it can still call OpenInMemory afterwards.
    if (!output.tried && !Application::IsHeadless()) {
        OpenSoundCard();
        if (!output.context)
            Log::Info("There is no sound card; the game runs silently");
    }
    return output.context != nullptr;
}

void OpenInMemory() {
    if (output.tried)
        throw StateError("the sound device is open already");
    // Pairs of a key and its value, ended by 0. The format must agree with Mix, which reads two
    // floats for each pair of samples.
    static constexpr ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,
                                            kMemoryRate,
                                            0};
    Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!output.context)
        throw StateError("sound cannot be mixed into memory");
    output.inMemory = true;
}

std::vector<float> Mix(double seconds) {
    if (!output.inMemory)
        throw StateError("the sound device is not in memory");
    // Half a second is 24000 pairs and thus 48000 values; a fraction of a pair is dropped.
    const auto pairs = static_cast<ALCsizei>(seconds * kMemoryRate);
    std::vector<float> values(2 * pairs);
    alcRenderSamplesSOFT(output.device, values.data(), pairs);
    return values;
}

} // namespace Engine::AudioDevice
