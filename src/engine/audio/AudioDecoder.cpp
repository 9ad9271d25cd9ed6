/*
 * Decodes a sound file held in memory to 16-bit stereo with the FFmpeg libraries. Run opens the
 * input, feeds the packets of the best audio stream to Decode, and AppendFrame converts each
 * resulting frame and adds it to the samples. ReadSome supplies the bytes, and Check turns the
 * library's negative codes into a FormatError. A Decoder serves for one run, since that uses up
 * its input and moves the samples out.
 */
#include "engine/audio/AudioDecoder.h"

#include "base/ScopeExit.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace Engine {
namespace {

// 134,217,728 values of two bytes are 256 MiB, or about 23 minutes at 48000 pairs a second. The
// size is compared after each frame, which stops a small file from unpacking without bound.
constexpr std::size_t kMostValues = 128 << 20;
constexpr int kReadSize = 4096;

// Results of 0 and above are passed through, because some calls return a useful number, such as
// the index of a stream.
int Check(int result) {
    if (result >= 0)
        return result;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    throw FormatError(av_make_error_string(reason, sizeof reason, result));
}

// Hands out the file piece by piece: with a size of 4096, 10000 bytes go as 4096, 4096 and 1808.
// After that the end must be reported by its own code, as the library does not accept 0 for it.
int ReadSome(void* opaque, std::uint8_t* buffer, int size) {
    auto& rest = *static_cast<std::string_view*>(opaque);
    const std::size_t count = rest.copy(reinterpret_cast<char*>(buffer), size);
    rest.remove_prefix(count);
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

class Decoder {
public:
    explicit Decoder(std::string_view file) : m_rest(file) {}
    // A copy would free the same library objects twice, and its input would still read through the
    // first decoder's m_rest.
    Decoder(const Decoder&) = delete;

    ~Decoder() {
        swr_free(&m_converter);
        av_frame_free(&m_frame);
        av_frame_free(&m_converted);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_codec);
        avformat_close_input(&m_format);
        // The library may have replaced the buffer it was given, so the current one is freed.
        // Closing the format leaves an input supplied by the caller alone, and these two lines
        // release it.
        av_freep(&m_input->buffer);
        avio_context_free(&m_input);
    }

    StereoSamples Run() {
        const int stream = Open();
        while (av_read_frame(m_format, m_packet) >= 0) {
            // Packets of other streams have to be released too, so this comes before the test.
            const ScopeExit release([this] { av_packet_unref(m_packet); });
            if (m_packet->stream_index == stream)
                Decode(m_packet);
        }
        // A null packet tells the codec that the input has ended, which brings out the frames it
        // still holds back.
        Decode(nullptr);
        if (m_samples.values.empty())
            throw FormatError("it holds no sound");
        return std::move(m_samples);
    }

private:
    int Open() {
        m_format = avformat_alloc_context();
        m_format->pb = m_input;
        // Some of the library's other formats are playlists, which would open further files or addresses.
        m_format->format_whitelist = av_strdup("wav,ogg,mp3,flac");
        // On failure this call frees the context and clears m_format, so the destructor finds
        // nothing left to close.
        Check(avformat_open_input(&m_format, "", nullptr, nullptr));
        Check(avformat_find_stream_info(m_format, nullptr));
        const AVCodec* codec = nullptr;
        const int stream = Check(av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0));
        m_codec = avcodec_alloc_context3(codec);
        Check(avcodec_parameters_to_context(m_codec, m_format->streams[stream]->codecpar));
        Check(avcodec_open2(m_codec, codec, nullptr));
        return stream;
    }

    // One packet may give no frame or several. Taking frames until the codec asks for more input
    // (EAGAIN) or has ended also ensures that it can accept the next packet.
    void Decode(const AVPacket* packet) {
        Check(avcodec_send_packet(m_codec, packet));
        for (int result; (result = avcodec_receive_frame(m_codec, m_frame)) != AVERROR(EAGAIN) &&
                         result != AVERROR_EOF;) {
            Check(result);
            AppendFrame();
        }
    }

    // A mono sound is doubled here, because the converter would make it 3 dB quieter.
    void AppendFrame() {
        const int channels = std::min(m_frame->ch_layout.nb_channels, 2);
        // The converter needs a definite layout, so a bare channel count is given the usual one
        // for that number.
        if (m_frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&m_frame->ch_layout, m_frame->ch_layout.nb_channels);
        // Emptied each time, so that the converter allocates room to suit the new frame instead of
        // filling the last one's buffers.
        av_frame_unref(m_converted);
        av_channel_layout_default(&m_converted->ch_layout, channels);
        m_converted->format = AV_SAMPLE_FMT_S16;
        // Equal rates on both sides mean that nothing is resampled. The converter takes its
        // settings from the first frame, and a later one with another rate or layout makes the
        // conversion fail.
        m_converted->sample_rate = m_samples.rate = m_frame->sample_rate;
        Check(swr_convert_frame(m_converter, m_converted, m_frame));

        const auto* values = reinterpret_cast<const std::int16_t*>(m_converted->data[0]);
        for (int i = 0; i < m_converted->nb_samples; ++i) {
            // For i = 3 a stereo frame gives values 6 and 7, while a mono one gives value 3 twice.
            m_samples.values.push_back(values[i * channels]);
            m_samples.values.push_back(values[(i + 1) * channels - 1]);
        }
        if (m_samples.values.size() > kMostValues)
            throw FormatError("the sound is too long");
    }

    // What ReadSome has yet to deliver. m_input holds this member's address.
    std::string_view m_rest;
    AVIOContext* m_input = avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kReadSize)), kReadSize, 0,
                                              &m_rest, ReadSome, nullptr, nullptr);
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVPacket* m_packet = av_packet_alloc();
    AVFrame* m_frame = av_frame_alloc();
    AVFrame* m_converted = av_frame_alloc();
    SwrContext* m_converter = swr_alloc();
    StereoSamples m_samples;
};

} // namespace

StereoSamples DecodeAudio(std::string_view file) {
    // Failures are reported through the exception, with the file's name.
    av_log_set_level(AV_LOG_QUIET);
    return Decoder(file).Run();
}

} // namespace Engine
