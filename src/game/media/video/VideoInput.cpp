/*
 * Connects a VideoReader to the container library through an I/O context whose callbacks forward
 * to the reader. The context lives as long as the input, while the format opened on it can be
 * closed and opened again, with Rewind in between to start from the first byte.
 */
#include "game/media/video/VideoInput.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace Game {
namespace {

int ReadPacket(void* opaque, std::uint8_t* buffer, int size) {
    return static_cast<VideoReader*>(opaque)->Read(buffer, size);
}

std::int64_t SeekTo(void* opaque, std::int64_t offset, int whence) {
    return static_cast<VideoReader*>(opaque)->Seek(offset, whence);
}

int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

} // namespace

const char* const VideoInput::kContainers = "mov,mp4,matroska,webm,mpegts,avi,flv,ivf,h264,hevc,m4v";

VideoInput::VideoInput(VideoReader& reader, int bufferSize) {
    // Failures are answered as codes and logged through the video log's switches.
    av_log_set_level(AV_LOG_QUIET);
    auto* buffer = static_cast<unsigned char*>(av_malloc(bufferSize));
    if (buffer)
        m_io = avio_alloc_context(buffer, bufferSize, 0, &reader, ReadPacket, nullptr, SeekTo);
    // No context took the buffer over, so it is freed here.
    if (!m_io)
        av_free(buffer);
}

VideoInput::~VideoInput() {
    // The format goes first because it reads through the I/O context. The buffer is freed through
    // the context, since the library may have replaced the one allocated at the start.
    avformat_close_input(&m_format);
    if (m_io)
        av_freep(&m_io->buffer);
    avio_context_free(&m_io);
}

int VideoInput::Open() {
    if (!m_io || m_format)
        return AVERROR(ENOMEM);
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return AVERROR(ENOMEM);
    format->pb = m_io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // A copy, because the format context frees this string itself.
    format->format_whitelist = av_strdup(kContainers);
    format->io_open = RefuseNestedOpen;
    // On failure the library frees the context, so only a successful open is stored.
    const int result = avformat_open_input(&format, nullptr, nullptr, nullptr);
    if (result >= 0)
        m_format = format;
    return result;
}

void VideoInput::ClearEndOfFile() {
    if (m_io) {
        m_io->eof_reached = 0;
        m_io->error = 0;
    }
}

void VideoInput::Rewind() {
    ClearEndOfFile();
    if (m_io)
        avio_seek(m_io, 0, SEEK_SET);
}

void VideoInput::Close() {
    avformat_close_input(&m_format);
}

void VideoInput::ReadInOrder() {
    if (m_io)
        m_io->seekable = 0;
}

} // namespace Game
