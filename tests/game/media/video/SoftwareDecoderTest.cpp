#include "game/media/video/MemoryVideoReader.h"
#include "game/media/video/VireoLogConfig.h"
#include "game/media/video/VireoSoftwareDecoder.h"
#include "support/LogCapture.h"
#include "support/game/Videos.h"

extern "C" {
#include <libavformat/avformat.h>
}

using namespace Game;
using Testing::VideoKind;

namespace {

std::shared_ptr<const std::string> Bytes(std::string bytes) {
    return std::make_shared<const std::string>(std::move(bytes));
}

const std::string& Fixture(VideoKind kind) {
    static std::map<VideoKind, std::string> files;
    auto [at, isNew] = files.try_emplace(kind);
    if (isNew)
        at->second = Testing::MakeVideo({.kind = kind});
    return at->second;
}

std::array<int, 3> CentreOf(const AVFrame& frame) {
    const int x = frame.width / 2, y = frame.height / 2;
    return {frame.data[0][y * frame.linesize[0] + x], frame.data[1][y / 2 * frame.linesize[1] + x / 2],
            frame.data[2][y / 2 * frame.linesize[2] + x / 2]};
}

class SoftwareDecoder : public testing::TestWithParam<VideoKind> {};

TEST_P(SoftwareDecoder, DecodesEveryFrameInItsColourAndInOrder) {
    VireoSoftwareDecoder decoder;
    int firstFrames = 0;
    decoder.AddFirstFrameDecoded([&] { ++firstFrames; });
    ASSERT_EQ(decoder.Init(Bytes(Fixture(GetParam())), 1, false, true), 0);
    EXPECT_EQ(decoder.FrameCount(), 12);
    EXPECT_DOUBLE_EQ(decoder.FrameInterval(), 1.0 / 25);

    int frames = 0;
    for (int result; (result = decoder.DecodeNextFrame()) == 0; ++frames) {
        EXPECT_EQ(decoder.DecodedFrameIndex(), frames + 1);
        const auto expected = Testing::Yuv601(Testing::FrameColour(frames));
        const auto centre = CentreOf(*decoder.VideoFrame());
        for (int plane = 0; plane < 3; ++plane)
            EXPECT_NEAR(centre[plane], expected[plane], 4) << "frame " << frames << " plane " << plane;
    }
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(decoder.DecodeNextFrame(), 4);
    EXPECT_EQ(firstFrames, 1);

    decoder.InternalStop();
    EXPECT_EQ(decoder.DecodeNextFrame(), -1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoftwareDecoder,
                         testing::Values(VideoKind::Mpeg4InMp4, VideoKind::H264InMp4, VideoKind::Vp8InWebM,
                                         VideoKind::Vp9InWebM, VideoKind::Mpeg2InTs),
                         [](const auto& info) { return std::string(Testing::NameOf(info.param)); });

TEST(SoftwareDecoderSeeking, LandsWhereTheDemuxerLandsAndNumbersFromThere) {
    VireoSoftwareDecoder decoder;
    ASSERT_EQ(decoder.Init(Bytes(Fixture(VideoKind::Mpeg4InMp4)), 8, false, true), 0);
    // The fixture has a key frame every six frames, and frames before the target are not skipped.
    ASSERT_EQ(decoder.DecodeNextFrame(), 0);
    EXPECT_EQ(decoder.DecodedFrameIndex(), 7);
    decoder.Seek(0);
    ASSERT_EQ(decoder.DecodeNextFrame(), 0);
    EXPECT_EQ(decoder.DecodedFrameIndex(), 1);
}

TEST(SoftwareDecoderSeeking, ByFrameIsIgnoredWhileTheFrameCountIsUnknown) {
    VireoSoftwareDecoder decoder;
    ASSERT_EQ(decoder.Init(Bytes(Testing::MakeVideo({.kind = VideoKind::H264Bare})), 1, true, true), 0);
    EXPECT_EQ(decoder.FrameCount(), 0);
    EXPECT_GT(decoder.FrameInterval(), 0);
    decoder.SeekToFrame(5);
    ASSERT_EQ(decoder.DecodeNextFrame(), 0);
    EXPECT_EQ(decoder.DecodedFrameIndex(), 2);
}

TEST(SoftwareDecoderOpening, AnswersAnErrorForWhatItCannotPlay) {
    VireoSoftwareDecoder garbage;
    EXPECT_LT(garbage.Init(Bytes(std::string(5000, '\x5a')), 1, true, true), 0);
    EXPECT_EQ(garbage.DecodeNextFrame(), -1);

    // A playlist would open further addresses, and an image is no video container.
    VireoSoftwareDecoder playlist;
    EXPECT_LT(playlist.Init(Bytes("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://127.0.0.1:1/a.ts\n"),
                            1, true, true),
              0);

    VireoSoftwareDecoder wideChroma;
    EXPECT_EQ(wideChroma.Init(Bytes(Testing::MakeVideo({.kind = VideoKind::H264Yuv444InMp4})), 1, true, true),
              1);
    EXPECT_EQ(wideChroma.DecodeNextFrame(), -1);
}

TEST(SoftwareDecoderOpening, KeepsTheBytesItReadsInPlace) {
    auto bytes = Bytes(Fixture(VideoKind::Mpeg4InMp4));
    VireoSoftwareDecoder decoder;
    ASSERT_EQ(decoder.Init(bytes, 1, true, true), 0);
    bytes.reset();
    int frames = 1;
    while (decoder.DecodeNextFrame() == 0)
        ++frames;
    EXPECT_EQ(frames, 12);
}

TEST(MemoryVideoReaderTest, SeeksWithinTheFileAndToItsEnd) {
    MemoryVideoReader reader(Bytes("0123456789"));
    struct Row {
        std::int64_t offset;
        int whence;
        std::int64_t answer;
    };
    for (const Row row : {Row{4, SEEK_SET, 4}, Row{2, SEEK_CUR, 6}, Row{0, SEEK_END, 10},
                          Row{-11, SEEK_END, -1}, Row{11, SEEK_SET, -1}, Row{0, AVSEEK_SIZE, -1},
                          Row{std::numeric_limits<std::int64_t>::max(), SEEK_END, -1}}) {
        const std::int64_t answer = reader.Seek(row.offset, row.whence);
        EXPECT_EQ(answer < 0 ? -1 : answer, row.answer) << row.offset << " " << row.whence;
    }
    std::uint8_t buffer[4];
    EXPECT_EQ(reader.Read(buffer, 4), AVERROR_EOF);
    reader.Seek(8, SEEK_SET);
    EXPECT_EQ(reader.Read(buffer, 4), 2);
}

TEST(VideoLog, OpensModulesBySwitch) {
    const Testing::LogCapture log;
    VireoLogConfig::DisableAll();
    VireoLogConfig::SetEnableVideoDecoderLog(true);
    VireoLogConfig::Log("StreamDownload", "one");
    VireoLogConfig::Log("SoftwareDecoder", "two");
    VireoLogConfig::Log("streamdownload", "three");
    VireoLogConfig::EnableAll();
    VireoLogConfig::SetEnableAllLog(false);
    EXPECT_TRUE(VireoLogConfig::EnableVideoDecoderLog());
    VireoLogConfig::SetEnableAllLog(true);
    VireoLogConfig::LogWarning("streamdownload", "four");
    VireoLogConfig::DisableAll();
    EXPECT_THAT(log.Lines(), testing::ElementsAre("[VireoStreamDownload] one", "[Vireostreamdownload] four"));
}

} // namespace
