#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Testing {

enum class VideoKind {
    Mpeg4InMp4,
    H264InMp4,
    Vp8InWebM,
    Vp9InWebM,
    Mpeg2InTs,
    H264Yuv444InMp4,
    /// A bare H.264 stream, without a container to give its length.
    H264Bare,
    H264InTs
};

struct VideoSpec {
    VideoKind kind = VideoKind::Mpeg4InMp4;
    int width = 64;
    int height = 48;
    int frames = 12;
    int rate = 25;
    /// Paints the top quarter of every frame white, to tell up from down.
    bool whiteTop = false;
    /// Lays a moving pattern over the colour, so that decoding costs about what a camera's picture does.
    bool detailed = false;
    /// A sound track of this many seconds beside the picture (AAC, Vorbis in WebM); none for 0.
    double audioSeconds = 0;
};

/// Red, green and blue from 0 to 255.
using Rgb = std::array<int, 3>;

/// The flat colour of a fixture's frame, counted from 0.
Rgb FrameColour(int index);

/// The colour's limited-range BT.601 Y, U and V.
std::array<int, 3> Yuv601(Rgb colour);

/// A real file, encoded with the library's own encoders, each frame flat in its FrameColour. MP4 files have
/// their index first.
std::string MakeVideo(const VideoSpec& spec);

/// The first `fraction` of a file, as a download cut short leaves it.
std::string CutShort(const std::string& file, double fraction);

std::string_view NameOf(VideoKind kind);

} // namespace Testing
