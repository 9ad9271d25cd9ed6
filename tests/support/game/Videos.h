#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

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
    H264InTs,
    /// A bare HEVC stream. The encoder's GOPs are open unless `openGop` is false.
    HevcBare,
    HevcInMp4,
    H264InFlv,
    Mpeg4InAvi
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
    /// Frames from one key frame to the next. Scene cuts add none, though every frame differs from the last.
    int gop = 6;
    /// The most B-frames in a row (MPEG-4, MPEG-2 and H.264); none for 0.
    int bFrames = 0;
    /// From frame `laterFrom` on (counted from 0), frames come `laterRate` a second, as a phone records when
    /// the light changes; 0 keeps `rate` throughout. Needs H.264 and a `laterRate` that is a multiple of
    /// `rate`.
    int laterFrom = 0;
    int laterRate = 0;
    /// From frame `gapFrom` on (counted from 0), every frame comes `gapFrames` frame times later, as in a
    /// recording that was paused; none for 0.
    int gapFrom = 0;
    int gapFrames = 0;
    /// MP4 only: the index after the samples, as a file written without faststart leaves it.
    bool indexAtEnd = false;
    /// MP4 only: fragments, each from a key frame, behind an empty index.
    bool fragmented = false;
    /// H.264 only: a constant rate in bits a second, filled up with padding, so that a small picture makes a
    /// file as large as a camera's; 0 keeps the usual constant quality.
    int bitRate = 0;
    /// H.264 and HEVC: GOPs whose leading B-frames refer to the GOP before, as some encoders make by
    /// default. Needs `bFrames`. HEVC fixtures are open unless this is false.
    bool openGop = false;
    /// Full-range samples (0 to 255), flagged as such in the stream, as phones record; H.264 and MPEG-4.
    bool fullRange = false;
    /// When set, each frame is these colours in vertical bands of equal width, left to right, in place of
    /// its FrameColour.
    std::vector<std::array<int, 3>> bands;
};

/// Red, green and blue from 0 to 255.
using Rgb = std::array<int, 3>;

/// The flat colour of a fixture's frame, counted from 0.
Rgb FrameColour(int index);

/// The colour's BT.601 Y, U and V, in the limited range (16 to 235) unless `fullRange`.
std::array<int, 3> Yuv601(Rgb colour, bool fullRange = false);

/// A real file, encoded with the library's own encoders, each frame flat in its FrameColour. MP4 files have
/// their index first unless `indexAtEnd` or `fragmented` is set.
std::string MakeVideo(const VideoSpec& spec);

/// An MP4 whose first `seconds` are cut away by an edit list, without decoding again, as a stream copy
/// from a later start makes it: the samples from the key frame before the cut stay in the file, and the
/// edit list hides those before the cut.
std::string TrimHead(const std::string& mp4, double seconds);

/// The first `fraction` of a file, as a download cut short leaves it.
std::string CutShort(const std::string& file, double fraction);

std::string_view NameOf(VideoKind kind);

} // namespace Testing
