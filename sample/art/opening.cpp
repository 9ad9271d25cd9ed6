// The opening video: dawn over the bay, a fish leaping once. Painted frame by frame and encoded as MPEG-4 in
// MP4 with its index first. opening.py builds and runs this; the result is checked in.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;
// 100 frames at 25 a second make 4 seconds.
constexpr int kRate = 25;
constexpr int kFrames = 100;
constexpr double kHorizon = 0.52;

// Channels run from 0 to 1; Fill relies on this to keep its results within a byte.
struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// FFmpeg reports failure as a negative number; zero and positive results pass.
void Check(int result, const char* step) {
    if (result < 0) {
        std::fprintf(stderr, "opening: %s failed (%d)\n", step, result);
        std::exit(1);
    }
}

// x and y from 0 to 1, y downwards; t in seconds.
Rgb Paint(double x, double y, double t) {
    // Goes from 0 in the first frame to 0.99 in the last, at 3.96 s.
    const double rise = t / (kFrames / double(kRate));
    const Rgb night{0.04, 0.11, 0.23}, dawn{0.98, 0.62, 0.36}, sun{1.0, 0.93, 0.72};
    Rgb colour;
    if (y < kHorizon) {
        colour = Mix(night, dawn, std::pow(y / kHorizon, 2.2) * (0.55 + 0.45 * rise));
        // The sun's centre climbs from 0.57, below the horizon at 0.52, and crosses it at 1.25 s.
        // Only the sky branch paints it, so the water hides the rest.
        const double sunX = 0.5, sunY = kHorizon + 0.05 - 0.16 * rise;
        // Scaling x by 360/640 measures both axes in picture heights; without it the disc would be
        // an ellipse.
        const double dx = (x - sunX) * kWidth / double(kHeight), dy = y - sunY;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance < 0.06)
            colour = sun;
        else
            colour = Mix(colour, sun, 0.5 * std::exp(-(distance - 0.06) * 18));
    } else {
        const double depth = (y - kHorizon) / (1 - kHorizon);
        colour = Mix({0.10, 0.30, 0.40}, {0.02, 0.09, 0.16}, depth);
        // Two crossing sines leave broken glints. Towards the bottom the threshold falls from 0.85
        // to 0.65, giving more of them, while their tint fades to nothing.
        const double wave = std::sin(x * 40 * (1 + depth) - t * 3 + depth * 60) * std::sin(depth * 90 - t * 2);
        if (wave > 0.85 - 0.2 * depth)
            colour = Mix(colour, dawn, 0.35 * (1 - depth));
    }
    // The fish leaps from the water and back, once.
    const double leap = (t - 1.2) / 1.4;
    if (leap > 0 && leap < 1) {
        // The arc starts and ends at 0.60, below the horizon, and peaks at 0.38 halfway, at 1.9 s.
        const double fx = 0.25 + 0.5 * leap, fy = kHorizon + 0.08 - 0.22 * std::sin(leap * M_PI);
        // The direction of travel, from the derivatives of fy and fx. As y points down, the nose
        // starts about 68 degrees up, is level at the peak and ends as far down.
        const double angle = std::atan2(-0.22 * M_PI * std::cos(leap * M_PI), 0.5 * kWidth / double(kHeight));
        const double dx = (x - fx) * kWidth / double(kHeight), dy = y - fy;
        // Turns the offset into the fish's own axes, with positive values of along towards the
        // nose.
        const double along = dx * std::cos(angle) + dy * std::sin(angle);
        const double across = -dx * std::sin(angle) + dy * std::cos(angle);
        const bool body = (along * along) / (0.05 * 0.05) + (across * across) / (0.018 * 0.018) < 1;
        // A triangle that widens backwards from a point inside the body, to 0.0315 on each side at
        // its end.
        const bool tail = along < -0.04 && along > -0.075 && std::abs(across) < (-0.04 - along) * 0.9;
        if (body || tail)
            colour = {0.05, 0.07, 0.10};
    }
    // Fades in from a dark dawn and out to a dusk that still moves: a frame that repeats the one before would be
    // coded as none at all, and the video would seem a frame short.
    const double fade = std::min({1.0, 0.25 + t, 0.4 + (kFrames / double(kRate) - t)});
    // Brightness starts at 0.25, is full from 0.75 s to 3.4 s, and is 0.44 in the last frame.
    return Mix({0, 0, 0}, colour, fade);
}

void Fill(AVFrame& frame, int index) {
    const double t = index / double(kRate);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            const Rgb c = Paint((column + 0.5) / kWidth, (row + 0.5) / kHeight, t);
            // BT.601 in limited range: black gives 16 and white 235.
            const double y = 16 + 65.481 * c.r + 128.553 * c.g + 24.966 * c.b;
            // Rows are linesize bytes apart, which may be more than the width because of padding.
            frame.data[0][row * frame.linesize[0] + column] = static_cast<uint8_t>(std::lround(y));
            // 4:2:0 keeps one chroma sample for each block of 2 by 2 pixels, here taken from its
            // top left pixel.
            if (row % 2 == 0 && column % 2 == 0) {
                const double u = 128 - 37.797 * c.r - 74.203 * c.g + 112.0 * c.b;
                const double v = 128 + 112.0 * c.r - 93.786 * c.g - 18.214 * c.b;
                frame.data[1][row / 2 * frame.linesize[1] + column / 2] = static_cast<uint8_t>(std::lround(u));
                frame.data[2][row / 2 * frame.linesize[2] + column / 2] = static_cast<uint8_t>(std::lround(v));
            }
        }
    }
}

void Drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
    while (avcodec_receive_packet(codec, packet) == 0) {
        // Without a length the last frame would lie outside the track's edit list, and players would drop it.
        packet->duration = 1;
        // Writing the header may change the stream's time base, so times counted in frames are
        // converted here. With a base of 1/12800, a duration of 1 becomes 512; it has to be set
        // before this call.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // The muxer takes over the packet's data and leaves it blank, ready for the next receive.
        Check(av_interleaved_write_frame(format, packet), "writing");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: opening OUT.mp4\n");
        return 2;
    }
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "mp4", argv[1]), "the container");
    const AVCodec* encoder = avcodec_find_encoder_by_name("mpeg4");
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->width = kWidth;
    codec->height = kHeight;
    codec->time_base = {1, kRate};
    codec->framerate = {kRate, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->gop_size = kRate;
    codec->flags |= AV_CODEC_FLAG_QSCALE;
    codec->global_quality = FF_QP2LAMBDA * 10;
    // Equal bounds pin the quantizer at 10 for every frame, so the bit rate follows the content.
    codec->qmin = codec->qmax = 10;
    // Must be set before the encoder opens: it puts the codec's headers in extradata, which the
    // parameters then carry to the container.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(codec, encoder, nullptr), "the encoder");
    Check(avcodec_parameters_from_context(stream->codecpar, codec), "the parameters");
    stream->time_base = codec->time_base;
    Check(avio_open(&format->pb, argv[1], AVIO_FLAG_WRITE), "the file");
    AVDictionary* options = nullptr;
    // The index is moved to the front when the trailer is written, so the output must stay open
    // until then.
    av_dict_set(&options, "movflags", "faststart", 0);
    Check(avformat_write_header(format, &options), "the header");

    AVFrame* frame = av_frame_alloc();
    frame->format = codec->pix_fmt;
    frame->width = kWidth;
    frame->height = kHeight;
    Check(av_frame_get_buffer(frame, 0), "the frame");
    AVPacket* packet = av_packet_alloc();
    for (int index = 0; index < kFrames; ++index) {
        // The encoder may still hold the previous frame's buffer; this gives the frame its own
        // copy in that case.
        Check(av_frame_make_writable(frame), "the frame");
        Fill(*frame, index);
        frame->pts = index;
        Check(avcodec_send_frame(codec, frame), "encoding");
        Drain(codec, format, stream, packet);
    }
    // A null frame tells the encoder that no more follow, so the next Drain collects what it held
    // back. Both come before the trailer, which completes the index.
    Check(avcodec_send_frame(codec, nullptr), "the end");
    Drain(codec, format, stream, packet);
    Check(av_write_trailer(format), "the trailer");

    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    // The output is reached through the format, so it is closed before the format is freed.
    avio_closep(&format->pb);
    avformat_free_context(format);
    return 0;
}
