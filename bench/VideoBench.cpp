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

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using namespace Game;

namespace {

constexpr int kFrames = 100;

/// Frames a second of a bare decode loop over the file, without the player, its textures or the engine.
double BareFramesPerSecond(const std::filesystem::path& file) {
    AVFormatContext* format = nullptr;
    avformat_open_input(&format, file.c_str(), nullptr, nullptr);
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, format->streams[stream]->codecpar);
    context->thread_count = 0;
    avcodec_open2(context, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int decoded = 0;
    const double seconds = Bench::SecondsOnce([&] {
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream)
                avcodec_send_packet(context, packet);
            av_packet_unref(packet);
            while (avcodec_receive_frame(context, frame) == 0)
                ++decoded;
        }
        avcodec_send_packet(context, nullptr);
        while (avcodec_receive_frame(context, frame) == 0)
            ++decoded;
    });
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return decoded / seconds;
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
        for (std::int64_t last = player.PlayFrameIndex(); shown < kFrames - 10;) {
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
    Frame::Run(player->FrameInterval());
    const double bare = BareFramesPerSecond(files / "video.mp4");
    Bench::AtLeast(0.8, "Playing a 720p video into its textures, against a bare decode loop",
                   PlayerFramesPerSecond(*player), bare, "frames/s");
    Bench::Limit(0, "Ten frames of a playing video", static_cast<double>(Bench::AllocationsIn([&] {
                     for (int frame = 0; frame < 10; ++frame)
                         Frame::Run(player->FrameInterval());
                 })),
                 "allocations");
    Application::Shutdown();
}
