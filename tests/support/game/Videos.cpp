/*
 * Encodes small videos with FFmpeg's libraries and returns them as bytes. MakeVideo gives its spec
 * to an Encoder, whose constructor checks it, opens the encoders and writes the container's
 * header; Run then paints, encodes and interleaves the picture and sound and writes the trailer.
 * TrimHead and CutShort work on the bytes of a finished file, the first by copying its packets
 * into a new container, the second by dropping its tail. The muxers write to paths in a temporary
 * folder, and Check turns FFmpeg's error codes into exceptions.
 */
#include "support/game/Videos.h"

#include "base/Error.h"
#include "base/io/Files.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace Testing {
namespace {

// White as Y, U and V: the brightest luma of the limited range, with both chroma values at their
// neutral middle.
constexpr int kWhite[3] = {235, 128, 128};
constexpr int kFullWhite[3] = {255, 128, 128};
constexpr int kSampleRate = 44100;

// FFmpeg reports failure as a negative number. Zero and positive results both pass, since some
// calls return a positive value on success.
void Check(int result, std::string_view step) {
    if (result < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        throw Base::Error(std::string(step) + ": " + av_make_error_string(reason, sizeof reason, result));
    }
}

// The encoder goes by its FFmpeg name, so that one codec can't be served by another library's
// encoder. The container is named too, so the extension only shapes the temporary file's name.
struct Recipe {
    const char* encoder;
    const char* container;
    const char* extension;
    AVPixelFormat pixels;
};

Recipe RecipeOf(VideoKind kind) {
    switch (kind) {
    case VideoKind::Mpeg4InMp4:
        return {"mpeg4", "mp4", ".mp4", AV_PIX_FMT_YUV420P};
    case VideoKind::H264InMp4:
        return {"libx264", "mp4", ".mp4", AV_PIX_FMT_YUV420P};
    case VideoKind::Vp8InWebM:
        return {"libvpx", "webm", ".webm", AV_PIX_FMT_YUV420P};
    case VideoKind::Vp9InWebM:
        return {"libvpx-vp9", "webm", ".webm", AV_PIX_FMT_YUV420P};
    case VideoKind::Mpeg2InTs:
        return {"mpeg2video", "mpegts", ".ts", AV_PIX_FMT_YUV420P};
    case VideoKind::H264Yuv444InMp4:
        return {"libx264", "mp4", ".mp4", AV_PIX_FMT_YUV444P};
    case VideoKind::H264Bare:
        return {"libx264", "h264", ".h264", AV_PIX_FMT_YUV420P};
    case VideoKind::H264InTs:
        return {"libx264", "mpegts", ".ts", AV_PIX_FMT_YUV420P};
    case VideoKind::HevcBare:
        return {"libx265", "hevc", ".hevc", AV_PIX_FMT_YUV420P};
    case VideoKind::HevcInMp4:
        return {"libx265", "mp4", ".mp4", AV_PIX_FMT_YUV420P};
    case VideoKind::H264InFlv:
        return {"libx264", "flv", ".flv", AV_PIX_FMT_YUV420P};
    case VideoKind::Mpeg4InAvi:
        return {"mpeg4", "avi", ".avi", AV_PIX_FMT_YUV420P};
    }
    throw Base::ArgumentError("unknown video kind");
}

// Must agree with the kinds that RecipeOf gives to libx264: the constructor refuses a bit rate, a
// rate change or full range for a kind that is absent here.
bool IsH264(VideoKind kind) {
    return kind == VideoKind::H264InMp4 || kind == VideoKind::H264Yuv444InMp4 ||
           kind == VideoKind::H264Bare || kind == VideoKind::H264InTs || kind == VideoKind::H264InFlv;
}

bool IsHevc(VideoKind kind) {
    return kind == VideoKind::HevcBare || kind == VideoKind::HevcInMp4;
}

// Every fixture frame is a new flat colour, which the encoders would take for a scene cut and make a key
// frame.
void SetQuality(AVCodecContext* codec, const VideoSpec& spec) {
    switch (spec.kind) {
    case VideoKind::Mpeg4InMp4:
    case VideoKind::Mpeg4InAvi:
    case VideoKind::Mpeg2InTs:
        // The flag holds a fixed quantiser in place of a bit rate. FFmpeg wants it in lambda
        // units, hence the factor; 2 is fine enough to keep the flat colours close to their
        // source.
        codec->flags |= AV_CODEC_FLAG_QSCALE;
        codec->global_quality = FF_QP2LAMBDA * 2;
        codec->max_b_frames = spec.bFrames;
        // A threshold that no scene change reaches, so that key frames come from `gop` alone.
        av_opt_set_int(codec->priv_data, "sc_threshold", 1000000000, 0);
        break;
    case VideoKind::H264InMp4:
    case VideoKind::H264Yuv444InMp4:
    case VideoKind::H264Bare:
    case VideoKind::H264InTs:
    case VideoKind::H264InFlv: {
        av_opt_set(codec->priv_data, "preset", "ultrafast", 0);
        // Gathered in one string, because setting "x264-params" a second time would replace the
        // first value.
        std::string parameters = "scenecut=0:bframes=" + std::to_string(spec.bFrames);
        if (spec.openGop)
            parameters += ":open-gop=1";
        if (spec.bitRate > 0) {
            // Equal target and peak rates with a buffer of one second's bits, together with the
            // filler option, pad flat pictures up to the rate. Quality then follows from the rate,
            // so "crf" is set only in the other branch.
            codec->bit_rate = codec->rc_max_rate = spec.bitRate;
            codec->rc_buffer_size = spec.bitRate;
            parameters += ":nal-hrd=cbr:filler=1";
        } else {
            av_opt_set(codec->priv_data, "crf", "8", 0);
        }
        av_opt_set(codec->priv_data, "x264-params", parameters.c_str(), 0);
        break;
    }
    case VideoKind::HevcBare:
    case VideoKind::HevcInMp4: {
        av_opt_set(codec->priv_data, "preset", "ultrafast", 0);
        av_opt_set(codec->priv_data, "crf", "8", 0);
        // The open-gop choice is written out both ways, because x265 opens its GOPs by default.
        // Equal keyint and min-keyint put key frames exactly `gop` frames apart.
        const std::string parameters = "log-level=error:scenecut=0:bframes=" + std::to_string(spec.bFrames) +
                                       ":open-gop=" + (spec.openGop ? "1" : "0") +
                                       ":keyint=" + std::to_string(spec.gop) +
                                       ":min-keyint=" + std::to_string(spec.gop);
        av_opt_set(codec->priv_data, "x265-params", parameters.c_str(), 0);
        break;
    }
    case VideoKind::Vp8InWebM:
    case VideoKind::Vp9InWebM:
        // A generous rate and a low quantiser range keep the colours close to their source, while
        // the realtime settings give up compression for speed. `bFrames` has no effect on these
        // kinds.
        codec->bit_rate = 4000000;
        codec->qmin = 2;
        codec->qmax = 8;
        av_opt_set(codec->priv_data, "deadline", "realtime", 0);
        av_opt_set(codec->priv_data, "cpu-used", "8", 0);
        break;
    }
}

// Makes one file: construct it, call Run once, then destroy it to close the file. It owns the
// FFmpeg objects, and the streams belong to `m_format`.
class Encoder {
public:
    Encoder(const VideoSpec& spec, const std::filesystem::path& path)
        : m_spec(spec), m_recipe(RecipeOf(spec.kind)) {
        Check(avformat_alloc_output_context2(&m_format, nullptr, m_recipe.container, path.c_str()), "muxer");
        const AVCodec* codec = avcodec_find_encoder_by_name(m_recipe.encoder);
        if (!codec)
            throw Base::Error(std::string("no encoder ") + m_recipe.encoder);
        m_stream = avformat_new_stream(m_format, nullptr);
        m_codec = avcodec_alloc_context3(codec);
        m_codec->width = spec.width;
        m_codec->height = spec.height;
        m_codec->pix_fmt = m_recipe.pixels;
        // The later rate must divide evenly, because PtsOf counts whole ticks: 25 to 50 passes, 25
        // to 60 is refused.
        if (spec.laterRate > 0 && (!IsH264(spec.kind) || spec.laterRate % spec.rate != 0))
            throw Base::ArgumentError(
                "a rate change needs H.264 and a later rate that is a multiple of the first");
        if ((spec.indexAtEnd || spec.fragmented) && std::string_view(m_recipe.container) != "mp4")
            throw Base::ArgumentError("only MP4 files have an index to place");
        if (spec.bitRate > 0 && !IsH264(spec.kind))
            throw Base::ArgumentError("only H.264 fixtures take a bit rate");
        // The leading pictures that reach back into the GOP before are B-frames, so without any
        // there is nothing to leave open.
        if (spec.openGop && ((!IsH264(spec.kind) && !IsHevc(spec.kind)) || spec.bFrames <= 0))
            throw Base::ArgumentError("an open GOP needs H.264 or HEVC with B-frames");
        if (spec.fullRange && !IsH264(spec.kind))
            throw Base::ArgumentError("only H.264 fixtures are made in the full range");
        // This only marks the stream. The sample values come from Yuv601 and the white of Fill,
        // which read the same flag.
        if (spec.fullRange)
            m_codec->color_range = AVCOL_RANGE_JPEG;
        // One tick is one frame of the faster rate, so that both rates fall on whole ticks: with
        // 25 and then 50, a tick is 1/50 s.
        const int finest = std::max(spec.rate, spec.laterRate);
        m_codec->time_base = {1, finest};
        m_codec->framerate = {finest, 1};
        m_codec->gop_size = spec.gop;
        SetQuality(m_codec, spec);
        // Such containers keep the codec's parameter sets in their header instead of in the
        // stream. The flag has to be set before the encoder opens.
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(m_codec, codec, nullptr), "encoder");
        // Copied after opening, because the encoder fills in its extra data only then.
        Check(avcodec_parameters_from_context(m_stream->codecpar, m_codec), "parameters");
        // Only a proposal: the muxer may choose another base when it writes the header, which is
        // why Drain rescales each packet.
        m_stream->time_base = m_codec->time_base;
        m_stream->avg_frame_rate = m_codec->framerate;
        // The sound stream must exist before the header is written, since the header describes the
        // streams.
        if (spec.audioSeconds > 0)
            AddSound();
        Check(avio_open(&m_format->pb, path.c_str(), AVIO_FLAG_WRITE), "file");
        // `fragmented` wins if `indexAtEnd` is set as well. Other containers also get "movflags";
        // FFmpeg leaves an option it doesn't know in the dictionary, which is then freed.
        AVDictionary* options = nullptr;
        if (spec.fragmented)
            av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
        else if (!spec.indexAtEnd)
            av_dict_set(&options, "movflags", "faststart", 0);
        // The result is kept so that the dictionary is freed before Check can throw.
        const int written = avformat_write_header(m_format, &options);
        av_dict_free(&options);
        Check(written, "header");
    }

    // The file is closed before its context is freed, because the handle is held there. FFmpeg's
    // free functions accept null, so a video without sound needs no special case.
    ~Encoder() {
        av_frame_free(&m_sound);
        avcodec_free_context(&m_soundCodec);
        av_packet_free(&m_packet);
        av_frame_free(&m_frame);
        avcodec_free_context(&m_codec);
        if (m_format)
            avio_closep(&m_format->pb);
        avformat_free_context(m_format);
    }

    // Sound follows each picture up to about the same time, so the muxer has little to hold back
    // for interleaving. The null frame flushes pictures that the encoder kept for B-frames. Sound
    // that outlasts the picture comes next, and the trailer must be last, after every packet.
    void Run() {
        for (int index = 0; index < m_spec.frames; ++index) {
            Fill(index);
            Send(m_frame);
            SoundUntil(SecondsAfter(index));
        }
        Send(nullptr);
        if (m_soundCodec) {
            SoundUntil(m_spec.audioSeconds);
            Drain(m_soundCodec, m_soundStream, nullptr);
        }
        Check(av_write_trailer(m_format), "trailer");
    }

private:
    void Fill(int index) {
        // The encoder may still hold the previous picture's buffer. This makes a copy in that
        // case; without it, painting would change a frame that is waiting to be encoded.
        Check(av_frame_make_writable(m_frame), "frame");
        const auto yuv = Yuv601(FrameColour(index), m_spec.fullRange);
        const int* white = m_spec.fullRange ? kFullWhite : kWhite;
        const bool unscaled = m_recipe.pixels == AV_PIX_FMT_YUV444P;
        for (int plane = 0; plane < 3; ++plane) {
            // 4:2:0 halves the chroma planes, rounded up so that an odd height is covered: 49 luma
            // rows have 25 chroma rows.
            const int rows = plane == 0 || unscaled ? m_spec.height : (m_spec.height + 1) / 2;
            // A quarter of each plane's own rows, so luma and chroma agree: 12 of 48 and 6 of 24.
            const int whiteRows = m_spec.whiteTop ? rows / 4 : 0;
            for (int row = 0; row < rows; ++row)
                std::memset(m_frame->data[plane] + row * m_frame->linesize[plane],
                            row < whiteRows ? white[plane] : yuv[plane], m_frame->linesize[plane]);
            // Bands start below the white rows, which therefore survive them.
            if (!m_spec.bands.empty())
                PaintBands(plane, plane == 0 || unscaled ? m_spec.width : (m_spec.width + 1) / 2, rows,
                           whiteRows);
        }
        // Comes last, since it adds to the luma already painted.
        if (m_spec.detailed)
            AddDetail(index);
        m_frame->pts = PtsOf(index);
    }

    void PaintBands(int plane, int columns, int rows, int fromRow) {
        const auto count = static_cast<int>(m_spec.bands.size());
        for (int row = fromRow; row < rows; ++row) {
            std::uint8_t* line = m_frame->data[plane] + row * m_frame->linesize[plane];
            for (int column = 0; column < columns; ++column) {
                // Stays below `count` because `column` is below `columns`. With 3 bands, 64 luma
                // columns change band at 22 and 43, and 32 chroma columns at 11 and 22, about the
                // same places in the picture.
                const int band = column * count / columns;
                line[column] = static_cast<std::uint8_t>(Yuv601(m_spec.bands[band], m_spec.fullRange)[plane]);
            }
        }
    }

    /// In ticks of the finer rate: the first rate's frames are `finest / rate` ticks apart.
    std::int64_t PtsOf(int index) const {
        // With `gapFrom` 5 and `gapFrames` 10, frame 4 keeps tick 4 and frame 5 moves to tick 15.
        const std::int64_t gap = m_spec.gapFrames > 0 && index >= m_spec.gapFrom ? m_spec.gapFrames : 0;
        if (m_spec.laterRate <= 0)
            return index + gap;
        // From 25 to 50 with `laterFrom` 4, the step is 2: frames 3, 4, 5 and 6 get ticks 6, 8, 9
        // and 10.
        const int step = m_spec.laterRate / m_spec.rate;
        const int before = std::min(index, m_spec.laterFrom);
        return std::int64_t(before) * step + (index - before) + gap;
    }

    // One tick past the frame's start. Before a rate change that is less than the frame's length,
    // which only leaves some sound for the next call.
    double SecondsAfter(int index) const {
        return double(PtsOf(index) + 1) / double(std::max(m_spec.rate, m_spec.laterRate));
    }

    // The seed restarts for each frame, so the noise stands still and every run gives the same
    // picture, while the wave moves 6 columns a frame. The seed's top four bits give noise from -8
    // to 7. The clamp keeps a white of 235 from passing the limited range.
    void AddDetail(int index) {
        std::uint32_t seed = 12345;
        for (int row = 0; row < m_spec.height; ++row) {
            std::uint8_t* line = m_frame->data[0] + row * m_frame->linesize[0];
            for (int column = 0; column < m_spec.width; ++column) {
                seed = seed * 1664525 + 1013904223;
                const int wave = static_cast<int>(24 * std::sin((column + index * 6) * 0.05 + row * 0.03));
                line[column] =
                    static_cast<std::uint8_t>(std::clamp(line[column] + wave + int(seed >> 28) - 8, 16, 235));
            }
        }
    }

    void Send(const AVFrame* frame) { Drain(m_codec, m_stream, frame); }

    // One frame may yield no packet or several, so packets are taken until the encoder wants more
    // input or, after a null frame, has ended. Emptying it each time also keeps the next send from
    // being refused.
    void Drain(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
        Check(avcodec_send_frame(codec, frame), "encode");
        for (;;) {
            const int result = avcodec_receive_packet(codec, m_packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return;
            Check(result, "encode");
            // If the muxer chose 1/12800 for a base of 1/25, tick 1 becomes 512.
            av_packet_rescale_ts(m_packet, codec->time_base, stream->time_base);
            m_packet->stream_index = stream->index;
            // Takes over the packet's data and leaves it blank, so the same packet can be filled
            // again.
            Check(av_interleaved_write_frame(m_format, m_packet), "write");
        }
    }

    // A quiet tone in one channel: AAC, or Vorbis where the container takes nothing else.
    void AddSound() {
        const char* name = std::string_view(m_recipe.container) == "webm" ? "libvorbis" : "aac";
        const AVCodec* codec = avcodec_find_encoder_by_name(name);
        if (!codec)
            throw Base::Error(std::string("no encoder ") + name);
        m_soundStream = avformat_new_stream(m_format, nullptr);
        m_soundCodec = avcodec_alloc_context3(codec);
        // Planar floats: with one channel, all samples lie in the first plane, where SoundUntil
        // writes them.
        m_soundCodec->sample_fmt = AV_SAMPLE_FMT_FLTP;
        m_soundCodec->sample_rate = kSampleRate;
        m_soundCodec->bit_rate = 64000;
        // One tick per sample, so the running sample count serves as the timestamp.
        m_soundCodec->time_base = {1, kSampleRate};
        av_channel_layout_default(&m_soundCodec->ch_layout, 1);
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            m_soundCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(m_soundCodec, codec, nullptr), "sound encoder");
        Check(avcodec_parameters_from_context(m_soundStream->codecpar, m_soundCodec), "sound parameters");
        m_soundStream->time_base = m_soundCodec->time_base;
        m_sound = av_frame_alloc();
        m_sound->format = AV_SAMPLE_FMT_FLTP;
        m_sound->sample_rate = kSampleRate;
        // The frame size is known only once the encoder is open. An encoder that sets none gets
        // 1024.
        m_sound->nb_samples = m_soundCodec->frame_size > 0 ? m_soundCodec->frame_size : 1024;
        Check(av_channel_layout_copy(&m_sound->ch_layout, &m_soundCodec->ch_layout), "sound layout");
        Check(av_frame_get_buffer(m_sound, 0), "sound frame");
    }

    /// Encodes the tone in whole frames up to the time; only its own end may cut a frame short.
    void SoundUntil(double seconds) {
        if (!m_soundCodec)
            return;
        const bool last = seconds >= m_spec.audioSeconds;
        const auto end = static_cast<std::int64_t>(std::min(seconds, m_spec.audioSeconds) * kSampleRate);
        const int frameSize = m_sound->nb_samples;
        // With 1024-sample frames and a longer track, a limit of 0.04 s is about sample 1764: one
        // frame fits and the second waits for a later call. Once the track's end is reached,
        // further calls add nothing.
        while (m_soundSamples < end && (last || m_soundSamples + frameSize <= end)) {
            Check(av_frame_make_writable(m_sound), "sound frame");
            m_sound->nb_samples = static_cast<int>(std::min<std::int64_t>(frameSize, end - m_soundSamples));
            auto* samples = reinterpret_cast<float*>(m_sound->data[0]);
            // The phase runs on from the total count, so the tone has no jump between frames. A
            // step of 0.06 radians is about 421 Hz.
            for (int index = 0; index < m_sound->nb_samples; ++index)
                samples[index] = 0.2f * float(std::sin(double(m_soundSamples + index) * 0.06));
            m_sound->pts = m_soundSamples;
            m_soundSamples += m_sound->nb_samples;
            Drain(m_soundCodec, m_soundStream, m_sound);
            // Back to the full size, which the next call reads as its frame size.
            m_sound->nb_samples = frameSize;
        }
    }

    AVFrame* MakeFrame() const {
        AVFrame* frame = av_frame_alloc();
        frame->format = m_recipe.pixels;
        frame->width = m_spec.width;
        frame->height = m_spec.height;
        Check(av_frame_get_buffer(frame, 0), "frame");
        return frame;
    }

    // The order of these members matters: MakeFrame runs as the initialiser of `m_frame` and reads
    // `m_spec` and `m_recipe`, which must be set by then.
    VideoSpec m_spec;
    Recipe m_recipe;
    AVFormatContext* m_format = nullptr;
    AVStream* m_stream = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVFrame* m_frame = MakeFrame();
    // Shared by picture and sound, which works because Drain empties one encoder before the other
    // is used.
    AVPacket* m_packet = av_packet_alloc();
    AVCodecContext* m_soundCodec = nullptr;
    AVStream* m_soundStream = nullptr;
    AVFrame* m_sound = nullptr;
    // Samples sent to the encoder so far, and so the timestamp of the next sound frame.
    std::int64_t m_soundSamples = 0;
};

} // namespace

// Nine different colours in a cycle, so neighbouring frames always differ, and frame 9 looks like
// frame 0 again.
Rgb FrameColour(int index) {
    static constexpr Rgb kColours[] = {{200, 40, 40},   {40, 200, 40},  {40, 40, 200},
                                       {220, 220, 60},  {60, 200, 200}, {128, 128, 128},
                                       {230, 230, 230}, {40, 30, 30},   {200, 100, 160}};
    return kColours[index % std::size(kColours)];
}

// White gives 235, 128, 128 in the limited range, matching `kWhite`. The full range needs its
// clamp: pure red has a V of 128 + 127.5, which rounds to 256.
std::array<int, 3> Yuv601(Rgb colour, bool fullRange) {
    const double r = colour[0] / 255.0, g = colour[1] / 255.0, b = colour[2] / 255.0;
    if (fullRange) {
        const auto clamped = [](double value) {
            return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
        };
        return {clamped(255 * (0.299 * r + 0.587 * g + 0.114 * b)),
                clamped(128 + 255 * (-0.168736 * r - 0.331264 * g + 0.5 * b)),
                clamped(128 + 255 * (0.5 * r - 0.418688 * g - 0.081312 * b))};
    }
    return {static_cast<int>(std::lround(16 + 65.481 * r + 128.553 * g + 24.966 * b)),
            static_cast<int>(std::lround(128 - 37.797 * r - 74.203 * g + 112.0 * b)),
            static_cast<int>(std::lround(128 + 112.0 * r - 93.786 * g - 18.214 * b))};
}

std::string MakeVideo(const VideoSpec& spec) {
    // The log level holds for the whole process, not just for this call.
    av_log_set_level(AV_LOG_ERROR);
    const TempFolder folder;
    const auto path = folder / (std::string("video") + RecipeOf(spec.kind).extension);
    // The temporary Encoder is destroyed at the end of this statement, so the file is closed
    // before it is read.
    Encoder(spec, path).Run();
    return Base::ReadFile(path);
}

namespace {

/// Copies the packets of `input` from the key frame at or before `seconds` into `output`, their times moved
/// back by `seconds`, so that the muxer hides the early ones behind an edit list.
void CopyFrom(const std::filesystem::path& input, const std::filesystem::path& output, double seconds) {
    AVFormatContext* in = nullptr;
    Check(avformat_open_input(&in, input.c_str(), nullptr, nullptr), "open");
    AVFormatContext* out = nullptr;
    AVPacket* packet = av_packet_alloc();
    // Serves success and failure alike. `out` starts as null and the calls accept null, so it
    // works after whichever step failed.
    const auto cleanUp = [&] {
        av_packet_free(&packet);
        if (out)
            avio_closep(&out->pb);
        avformat_free_context(out);
        avformat_close_input(&in);
    };
    try {
        Check(avformat_find_stream_info(in, nullptr), "analysis");
        Check(avformat_alloc_output_context2(&out, nullptr, "mp4", output.c_str()), "muxer");
        // Streams are made in the input's order, so a packet's stream index fits both files.
        for (unsigned index = 0; index < in->nb_streams; ++index) {
            AVStream* stream = avformat_new_stream(out, nullptr);
            Check(avcodec_parameters_copy(stream->codecpar, in->streams[index]->codecpar), "parameters");
            // The tag belongs to the input's container; with 0 the muxer picks its own.
            stream->codecpar->codec_tag = 0;
            stream->time_base = in->streams[index]->time_base;
        }
        // Stream -1 means that the time is in microseconds. With key frames 0.24 s apart, a cut at
        // 0.3 s starts from the one at 0.24 s.
        Check(av_seek_frame(in, -1, static_cast<std::int64_t>(seconds * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD),
              "seek");
        Check(avio_open(&out->pb, output.c_str(), AVIO_FLAG_WRITE), "file");
        AVDictionary* options = nullptr;
        av_dict_set(&options, "movflags", "faststart", 0);
        const int written = avformat_write_header(out, &options);
        av_dict_free(&options);
        Check(written, "header");
        while (av_read_frame(in, packet) >= 0) {
            const AVRational base = in->streams[packet->stream_index]->time_base;
            // The cut in the stream's own ticks: at 1/12800, 0.3 s is 3840, so a packet at 0.24 s
            // (3072) moves to -768. Negative times are what the edit list hides.
            const std::int64_t shift =
                av_rescale_q(static_cast<std::int64_t>(seconds * AV_TIME_BASE), AV_TIME_BASE_Q, base);
            // A missing time is marked by the lowest 64-bit number, which must not be shifted as
            // if it were a time.
            if (packet->pts != AV_NOPTS_VALUE)
                packet->pts -= shift;
            if (packet->dts != AV_NOPTS_VALUE)
                packet->dts -= shift;
            av_packet_rescale_ts(packet, base, out->streams[packet->stream_index]->time_base);
            // The byte position was the input's and means nothing in the output.
            packet->pos = -1;
            Check(av_interleaved_write_frame(out, packet), "write");
        }
        Check(av_write_trailer(out), "trailer");
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
}

} // namespace

std::string TrimHead(const std::string& mp4, double seconds) {
    av_log_set_level(AV_LOG_ERROR);
    const TempFolder folder;
    Base::WriteFile(folder / "whole.mp4", mp4);
    CopyFrom(folder / "whole.mp4", folder / "trimmed.mp4", seconds);
    return Base::ReadFile(folder / "trimmed.mp4");
}

// Rounds down, so a quarter of 1001 bytes is 250. A fraction outside 0 to 1 gives an empty or a
// whole file.
std::string CutShort(const std::string& file, double fraction) {
    return file.substr(0, static_cast<std::size_t>(double(file.size()) * std::clamp(fraction, 0.0, 1.0)));
}

// The views point to string literals, so they stay valid. An unknown value gives "?", where
// RecipeOf throws.
std::string_view NameOf(VideoKind kind) {
    switch (kind) {
    case VideoKind::Mpeg4InMp4:
        return "Mpeg4InMp4";
    case VideoKind::H264InMp4:
        return "H264InMp4";
    case VideoKind::Vp8InWebM:
        return "Vp8InWebM";
    case VideoKind::Vp9InWebM:
        return "Vp9InWebM";
    case VideoKind::Mpeg2InTs:
        return "Mpeg2InTs";
    case VideoKind::H264Yuv444InMp4:
        return "H264Yuv444InMp4";
    case VideoKind::H264Bare:
        return "H264Bare";
    case VideoKind::H264InTs:
        return "H264InTs";
    case VideoKind::HevcBare:
        return "HevcBare";
    case VideoKind::HevcInMp4:
        return "HevcInMp4";
    case VideoKind::H264InFlv:
        return "H264InFlv";
    case VideoKind::Mpeg4InAvi:
        return "Mpeg4InAvi";
    }
    return "?";
}

} // namespace Testing
