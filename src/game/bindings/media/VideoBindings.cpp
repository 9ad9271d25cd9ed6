/*
 * Registers the video decoder base, its two derived classes and the stream start type for scripts.
 * The static object at the end hands Bind over with a module name, and Bind fills the module it is
 * given in three steps, the shared base before the classes that name it as theirs. Scripts look
 * members up by the quoted names, while the member pointers beside them are checked by the
 * compiler. Renaming a C++ member therefore leaves scripts alone, but changing a quoted name
 * breaks the scripts that use it.
 */
#include "game/bindings/Bindings.h"
#include "game/media/video/VireoVideo3DRenderer.h"
#include "game/media/video/VireoVideoDecoder.h"

namespace Game {
namespace {

// Fills in the part that both derived classes share, so a member added here need not be repeated
// in BindRenderers.
void BindPlayer(Module& module) {
    // One set of defaults serves the six play and change calls, so these must keep compatible
    // trailing parameters: a 64-bit integer and then two flags. The cast matters because a bare 1
    // would be an int.
    const auto playDefaults = Defaults(std::int64_t(1), true, true);
    // An entry with one pointer names a single member for the variable, while StreamUrl, AlphaType
    // and DisableAutoSize name a reader and a separate setter. AlphaType is written through
    // SetAlphaTypeProperty, whereas the script function SetAlphaType leads to a different method,
    // so a change to one does not by itself reach the other.
    Class<VireoVideoDecoderBase, Behaviour>(module, "VireoVideoDecoderBase")
        .Function<&VireoVideoDecoderBase::PlayVideo>("PlayVideo", playDefaults)
        .Function<&VireoVideoDecoderBase::Seek>("Seek")
        .Function<&VireoVideoDecoderBase::SeekToFrame>("SeekToFrame")
        .Function<&VireoVideoDecoderBase::SetPlaySpeed>("SetPlaySpeed")
        .Function<&VireoVideoDecoderBase::SetAlphaType>("SetAlphaType")
        .Function<&VireoVideoDecoderBase::SetLooping>("SetLooping")
        .Function<&VireoVideoDecoderBase::SetLoopingFrame>("SetLoopingFrame")
        .Function<&VireoVideoDecoderBase::ChangeVideo>("ChangeVideo", playDefaults)
        .Function<&VireoVideoDecoderBase::PlayVideoSync>("PlayVideoSync", playDefaults)
        .Function<&VireoVideoDecoderBase::ChangeVideoSync>("ChangeVideoSync", playDefaults)
        .Function<&VireoVideoDecoderBase::StopVideoSync>("StopVideoSync")
        .Function<&VireoVideoDecoderBase::PlayStreamVideo>("PlayStreamVideo", playDefaults)
        .Function<&VireoVideoDecoderBase::ChangeStreamVideo>("ChangeStreamVideo", playDefaults)
        .Function<&VireoVideoDecoderBase::StreamSeek>("StreamSeek")
        .Function<&VireoVideoDecoderBase::StreamSeekToFrame>("StreamSeekToFrame")
        .Function<&VireoVideoDecoderBase::ClearStreamCache>("ClearStreamCache", Defaults(std::int64_t(0)))
        .Function<&VireoVideoDecoderBase::Play>("Play")
        .Function<&VireoVideoDecoderBase::Stop>("Stop")
        .Function<&VireoVideoDecoderBase::Pause>("Pause")
        .Function<&VireoVideoDecoderBase::Resume>("Resume")
        .Variable<&VireoVideoDecoderBase::bytesFile>("bytesFile")
        .Event<&VireoVideoDecoderBase::OnPlayCompleted>("OnPlayCompleted")
        .Event<&VireoVideoDecoderBase::OnFirstFrameRendered>("OnFirstFrameRendered")
        .Event<&VireoVideoDecoderBase::OnBuffering>("OnBuffering")
        .Variable<&VireoVideoDecoderBase::StreamUrl, &VireoVideoDecoderBase::SetStreamUrl>("StreamUrl")
        .Variable<&VireoVideoDecoderBase::AlphaType, &VireoVideoDecoderBase::SetAlphaTypeProperty>(
            "AlphaType")
        .Variable<&VireoVideoDecoderBase::DisableAutoSize, &VireoVideoDecoderBase::SetDisableAutoSize>(
            "DisableAutoSize")
        .Variable<&VireoVideoDecoderBase::FrameInterval>("FrameInterval")
        .Variable<&VireoVideoDecoderBase::IsPlaying>("IsPlaying")
        .Variable<&VireoVideoDecoderBase::IsPause>("IsPause")
        .Variable<&VireoVideoDecoderBase::LoopBeginFrameIndex>("LoopBeginFrameIndex")
        .Variable<&VireoVideoDecoderBase::LoopEndFrameIndex>("LoopEndFrameIndex")
        .Variable<&VireoVideoDecoderBase::Duration>("Duration")
        .Variable<&VireoVideoDecoderBase::VideoWidth>("VideoWidth")
        .Variable<&VireoVideoDecoderBase::VideoHeight>("VideoHeight")
        .Variable<&VireoVideoDecoderBase::VideoValidWidth>("VideoValidWidth")
        .Variable<&VireoVideoDecoderBase::PlayFrameIndex>("PlayFrameIndex")
        .Variable<&VireoVideoDecoderBase::FrameCount>("FrameCount")
        .Variable<&VireoVideoDecoderBase::IsLooping>("IsLooping")
        .Variable<&VireoVideoDecoderBase::IsWCGame>("IsWCGame");
}

void BindStreaming(Module& module) {
    // The script names differ from the C++ ones here: the type gains a prefix, and isDone and
    // result begin in lower case. Scripts depend on exactly these spellings.
    Class<StreamStart>(module, "VideoStreamStart")
        .Variable<&StreamStart::IsDone>("isDone")
        .Variable<&StreamStart::Result>("result");
}

void BindRenderers(Module& module) {
    // Naming the decoder base as parent ties this class to the members bound in BindPlayer, so the
    // chain lists just the chroma key calls. Five settings come as setter and getter pairs;
    // SetChromaKeyParams has no getter beside it.
    Class<VireoVideoDecoder, VireoVideoDecoderBase>(module, "VireoVideoDecoder")
        .Function<&VireoVideoDecoder::SetChromaKeyColor>("SetChromaKeyColor")
        .Function<&VireoVideoDecoder::GetChromaKeyColor>("GetChromaKeyColor")
        .Function<&VireoVideoDecoder::SetChromaKeyCutoff>("SetChromaKeyCutoff")
        .Function<&VireoVideoDecoder::GetChromaKeyCutoff>("GetChromaKeyCutoff")
        .Function<&VireoVideoDecoder::SetChromaKeyColorFeathering>("SetChromaKeyColorFeathering")
        .Function<&VireoVideoDecoder::GetChromaKeyColorFeathering>("GetChromaKeyColorFeathering")
        .Function<&VireoVideoDecoder::SetChromaKeyMaskFeathering>("SetChromaKeyMaskFeathering")
        .Function<&VireoVideoDecoder::GetChromaKeyMaskFeathering>("GetChromaKeyMaskFeathering")
        .Function<&VireoVideoDecoder::SetChromaKeySharpening>("SetChromaKeySharpening")
        .Function<&VireoVideoDecoder::GetChromaKeySharpening>("GetChromaKeySharpening")
        .Function<&VireoVideoDecoder::SetChromaKeyParams>("SetChromaKeyParams");

    // This class is a sibling of VireoVideoDecoder and not a child of it, so the chroma key
    // functions above are not part of its chain.
    Class<VireoVideo3DRenderer, VireoVideoDecoderBase>(module, "VireoVideo3DRenderer")
        .Function<&VireoVideo3DRenderer::SetReverseY>("SetReverseY")
        .Function<&VireoVideo3DRenderer::SetMaterialIndex>("SetMaterialIndex");
}

// BindPlayer has to stay ahead of BindRenderers if bases are to be registered before the classes
// derived from them.
void Bind(Module& module) {
    BindPlayer(module);
    BindStreaming(module);
    BindRenderers(module);
}

const Bindings bindings("", Bind);

} // namespace
} // namespace Game
