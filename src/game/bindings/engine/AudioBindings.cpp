/*
 * Exposes audio clips and audio sources to scripts under the "Engine" module, with a static object
 * handing over the one Bind function.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/bindings/Bindings.h"

namespace Game {
namespace {

void Bind(Module& module) {
    Class<AudioClip, Asset>(module, "AudioClip").Variable<&AudioClip::Length>("length");

    // Play called without an argument gets 0.0. isPlaying has only a getter, so scripts start and
    // stop sound through Play and Stop.
    Class<AudioSource, Behaviour>(module, "AudioSource")
        .Function<&AudioSource::Play>("Play", Defaults(0.0))
        .Function<&AudioSource::Stop>("Stop")
        .Variable<&AudioSource::clip>("clip")
        .Variable<&AudioSource::volume>("volume")
        .Variable<&AudioSource::speed>("speed")
        .Variable<&AudioSource::loop>("loop")
        .Variable<&AudioSource::playOnEnable>("playOnEnable")
        .Variable<&AudioSource::IsPlaying>("isPlaying");
}

const Bindings bindings("Engine", Bind);

} // namespace
} // namespace Game
