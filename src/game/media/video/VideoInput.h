#pragma once

#include "game/media/video/VideoReader.h"

extern "C" {
struct AVFormatContext;
struct AVIOContext;
}

namespace Game {

/// A video container opened through a reader. Only video containers are allowed, and a container that asks
/// to open further files or addresses is refused them. One thread at a time.
///
///     MemoryVideoReader reader(bytes);
///     VideoInput input(reader, 4096);
///     if (input.Open() >= 0) ... input.Format() ...
class VideoInput {
public:
    /// The reader must outlive the input.
    VideoInput(VideoReader& reader, int bufferSize);
    VideoInput(const VideoInput&) = delete;
    VideoInput& operator=(const VideoInput&) = delete;
    ~VideoInput();

    /// 0, or the library's error code; AVERROR(ENOMEM) when the input could not be made. The format is
    /// null after a failure.
    int Open();

    /// Null until opened.
    AVFormatContext* Format() const { return m_format; }
    AVIOContext* Io() const { return m_io; }
    /// After a gap in streamed data, so that reading may go on.
    void ClearEndOfFile();
    /// Back to the reader's first byte, so that an open that failed may be tried again.
    void Rewind();
    /// Closes the container, so that it may be opened again.
    void Close();
    /// The container reads its parts in the order of the file, each as it comes to it, rather than look
    /// ahead through the whole file for them first; seeks back still seek.
    void ReadInOrder();

    /// The demuxers that may open a file, as the library names them.
    static const char* const kContainers;

private:
    AVIOContext* m_io = nullptr;
    AVFormatContext* m_format = nullptr;
};

} // namespace Game
