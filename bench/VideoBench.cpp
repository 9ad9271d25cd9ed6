#include "base/io/Files.h"
#include "engine/assets/TextAsset.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/components/Camera.h"
#include "engine/graphics/components/MeshRenderer.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/host/Screen.h"
#include "game/media/video/VireoVideo3DRenderer.h"
#include "support/Paths.h"
#include "support/Report.h"
#include "support/TempFolder.h"
#include "support/game/Videos.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using namespace Game;

namespace {

constexpr int kFrames = 100;
constexpr int kShown = kFrames - 10;
/// Each figure is the best of this many rounds, taken in turns, so that a busy spell of the machine does not
/// decide the ratio.
constexpr int kRounds = 3;

/// Calls `each` with every frame of the file, decoded without the player, its textures or the engine, with
/// the codec set up as the player sets up its own: as many threads as the library chooses, frame and slice
/// parallel, the loop filter off. Answers the seconds that it took.
template <class Each>
double DecodeBare(const std::filesystem::path& file, Each each) {
    AVFormatContext* format = nullptr;
    avformat_open_input(&format, file.c_str(), nullptr, nullptr);
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, format->streams[stream]->codecpar);
    context->thread_count = 0;
    context->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    context->skip_loop_filter = AVDISCARD_ALL;
    avcodec_open2(context, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const double seconds = Bench::SecondsOnce([&] {
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream)
                avcodec_send_packet(context, packet);
            av_packet_unref(packet);
            while (avcodec_receive_frame(context, frame) == 0)
                each(*frame);
        }
        avcodec_send_packet(context, nullptr);
        while (avcodec_receive_frame(context, frame) == 0)
            each(*frame);
    });
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return seconds;
}

double BareFramesPerSecond(const std::filesystem::path& file) {
    int decoded = 0;
    const double seconds = DecodeBare(file, [&](const AVFrame&) { ++decoded; });
    return decoded / seconds;
}

/// The file's frames, each holding its own pictures.
std::vector<AVFrame*> DecodeAll(const std::filesystem::path& file) {
    std::vector<AVFrame*> frames;
    DecodeBare(file, [&](const AVFrame& frame) { frames.push_back(av_frame_clone(&frame)); });
    return frames;
}

Handle<VireoVideo3DRenderer> AddPlayer() {
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->orthographic = true;
    camera->orthographicSize = 1;
    const auto quad = CreatePrimitive(Primitive::Quad);
    quad->GetTransform().SetLocalScale({1.6f, 0.9f, 1});
    const auto player = quad->AddComponent<VireoVideo3DRenderer>();
    player->SetLooping(true);
    return player;
}

/// Video frames shown a second, each decoded on the player's thread, copied into the planes and drawn, when
/// engine frames come as fast as they can.
double PlayerFramesPerSecond(VireoVideo3DRenderer& player) {
    const double interval = player.FrameInterval();
    int shown = 0;
    const double seconds = Bench::SecondsOnce([&] {
        for (std::int64_t last = player.PlayFrameIndex(); shown < kShown;) {
            Frame::Run(interval);
            Graphics::CaptureScreen();
            if (player.PlayFrameIndex() != last) {
                last = player.PlayFrameIndex();
                ++shown;
            }
        }
    });
    return shown / seconds;
}

/// Video frames a second of what the main thread does for each frame shown, with the frames decoded already:
/// the planes copied into the player's textures, uploaded and drawn, engine frames as fast as they come.
/// The player is paused meanwhile.
double UploadAndDrawFramesPerSecond(VireoVideo3DRenderer& player, const std::vector<AVFrame*>& frames) {
    const double interval = player.FrameInterval();
    const double seconds = Bench::SecondsOnce([&] {
        for (int index = 0; index < kShown; ++index) {
            const AVFrame& frame = *frames[index % frames.size()];
            for (int plane = 0; plane < VireoVideoDecoderBase::TextureCount; ++plane) {
                const std::span<char> pixels = player.Textures()[plane]->WritablePixels();
                std::memcpy(pixels.data(), frame.data[plane], pixels.size());
                player.Textures()[plane]->Apply();
            }
            Frame::Run(interval);
            Graphics::CaptureScreen();
        }
    });
    return kShown / seconds;
}

} // namespace

int main() {
    const Testing::TempFolder data, files;
    Application::Start({Testing::SourcePath("sample/package"), data.Path()});
    Screen::SetResolution(64, 36, false);
    const std::string video = Testing::MakeVideo({.kind = Testing::VideoKind::H264InMp4,
                                                  .width = 1280,
                                                  .height = 720,
                                                  .frames = kFrames,
                                                  .detailed = true});
    files.Write("video.mp4", video);

    const auto player = AddPlayer();
    player->PlayVideo(Asset::Create<TextAsset>(video), PlayAlphaType::None, true);
    // Looping before the last frame keeps the decoder from meeting the end of the file, which is not what
    // this measures.
    player->SetLoopingFrame(1, kFrames - 1);
    Frame::Run(player->FrameInterval());
    const std::vector<AVFrame*> frames = DecodeAll(files / "video.mp4");
    double playing = 0, bare = 0, uploading = 0;
    for (int round = 0; round < kRounds; ++round) {
        playing = std::max(playing, PlayerFramesPerSecond(*player));
        bare = std::max(bare, BareFramesPerSecond(files / "video.mp4"));
        player->Pause();
        uploading = std::max(uploading, UploadAndDrawFramesPerSecond(*player, frames));
        player->Resume();
    }
    Bench::AtLeast(0.8,
                   "Playing a 720p video into its textures, against the slower of a bare decode loop and "
                   "upload-and-draw alone",
                   playing, std::min(bare, uploading), "frames/s");
    Bench::Ratio("Uploading and drawing the same frames alone, against the bare decode loop", uploading, bare,
                 "frames/s");
    Bench::Limit(0, "Ten frames of a playing video", static_cast<double>(Bench::AllocationsIn([&] {
                     for (int frame = 0; frame < 10; ++frame)
                         Frame::Run(player->FrameInterval());
                 })),
                 "allocations");
    for (AVFrame* frame : frames)
        av_frame_free(&frame);
    Application::Shutdown();
}
