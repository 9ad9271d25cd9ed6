/*
 * Decodes generated videos, from memory and from chunks fed on demand, and checks frame numbers,
 * pictures, counts and seek landings. A decoder is opened first and then asked for frames one by
 * one: 0 means a frame is ready, 4 the end, 10 that a chunk is missing, and -1 that there is
 * nothing to decode from. Frame numbers start at 1 and a seek lands on a key frame, so the
 * expected landings follow from the spacing of key frames. StreamedFile plays the part of the
 * download by supplying the chunk the decoder waits for. The final tests cover the memory reader
 * and the log switches.
 */
#include "base/text/Format.h"
#include "game/media/video/MemoryVideoReader.h"
#include "game/media/video/VireoLogConfig.h"
#include "game/media/video/VireoSoftwareDecoder.h"
#include "support/LogCapture.h"
#include "support/game/Videos.h"

#include <numeric>

extern "C" {
#include <libavformat/avformat.h>
}

using namespace Game;
using Testing::VideoKind;

namespace {

std::shared_ptr<const std::string> Bytes(std::string bytes) {
    return std::make_shared<const std::string>(std::move(bytes));
}

// Each kind is made once, on first request, and kept for the whole run. Map nodes do not move, so
// a returned reference stays valid when other kinds are added.
const std::string& Fixture(VideoKind kind) {
    static std::map<VideoKind, std::string> files;
    auto [at, isNew] = files.try_emplace(kind);
    if (isNew)
        at->second = Testing::MakeVideo({.kind = kind});
    return at->second;
}

// Chroma planes have half the width and height, so both coordinates are halved again: in a 160 by
// 96 frame, luma is read at column 80, row 48, and chroma at column 40, row 24. Rows are found by
// linesize because they may be padded.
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
        // The decoder numbers frames from 1, while the fixture's colours are numbered from 0.
        EXPECT_EQ(decoder.DecodedFrameIndex(), frames + 1);
        const auto expected = Testing::Yuv601(Testing::FrameColour(frames));
        const auto centre = CentreOf(*decoder.VideoFrame());
        for (int plane = 0; plane < 3; ++plane)
            EXPECT_NEAR(centre[plane], expected[plane], 4) << "frame " << frames << " plane " << plane;
    }
    EXPECT_EQ(frames, 12);
    // Asking again at the end repeats the 4; only stopping turns the answer into -1.
    EXPECT_EQ(decoder.DecodeNextFrame(), 4);
    EXPECT_EQ(firstFrames, 1);

    decoder.InternalStop();
    EXPECT_EQ(decoder.DecodeNextFrame(), -1);
}

// The names become part of the test names, so NameOf must give unique ones made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, SoftwareDecoder,
                         testing::Values(VideoKind::Mpeg4InMp4, VideoKind::H264InMp4, VideoKind::Vp8InWebM,
                                         VideoKind::Vp9InWebM, VideoKind::Mpeg2InTs, VideoKind::HevcInMp4,
                                         VideoKind::H264InFlv, VideoKind::Mpeg4InAvi),
                         [](const auto& info) { return std::string(Testing::NameOf(info.param)); });

TEST(SoftwareDecoderSeeking, LandsWhereTheDemuxerLandsAndNumbersFromThere) {
    VireoSoftwareDecoder decoder;
    ASSERT_EQ(decoder.Init(Bytes(Fixture(VideoKind::Mpeg4InMp4)), 8, false, true), 0);
    // The fixture has a key frame every six frames, and frames before the target are not skipped.
    ASSERT_EQ(decoder.DecodeNextFrame(), 0);
    // Key frames are 1 and 7, so an open at frame 8 starts at 7.
    EXPECT_EQ(decoder.DecodedFrameIndex(), 7);
    decoder.Seek(0);
    ASSERT_EQ(decoder.DecodeNextFrame(), 0);
    EXPECT_EQ(decoder.DecodedFrameIndex(), 1);
}

// The count of a stream without a container is an estimate, just ahead of the frames decoded, until the end.
TEST(SoftwareDecoderSeeking, ByFrameGoesByTheFrameRateWhileTheFrameCountIsUnknown) {
    VireoSoftwareDecoder decoder;
    ASSERT_EQ(
        decoder.Init(Bytes(Testing::MakeVideo({.kind = VideoKind::H264Bare, .frames = 24})), 1, true, true),
        0);
    EXPECT_TRUE(decoder.IsFrameCountEstimated());
    // Nothing in the stream tells its length, so the count stays one ahead of the first frame
    // until decoding reaches the end.
    EXPECT_EQ(decoder.FrameCount(), 2);
    EXPECT_GT(decoder.FrameInterval(), 0);
    // With key frames at 1, 7, 13 and 19, frame 15 is reached from 13.
    decoder.SeekToFrame(15);
    ASSERT_EQ(decoder.DecodeNextFrame(), 0);
    EXPECT_EQ(decoder.DecodedFrameIndex(), 13);
    // Draining the stream is what settles the count; the checks below depend on it.
    while (decoder.DecodeNextFrame() == 0) {
    }
    EXPECT_EQ(decoder.DecodedFrameIndex(), 24);
    EXPECT_FALSE(decoder.IsFrameCountEstimated());
    EXPECT_EQ(decoder.FrameCount(), 24);
    // Durations are in microseconds: 24 frames of 40 ms make 960000.
    EXPECT_EQ(decoder.Duration(), 24 * 40000);
    decoder.SeekToFrame(1);
    ASSERT_EQ(decoder.DecodeNextFrame(), 0);
    EXPECT_EQ(decoder.DecodedFrameIndex(), 1);
}

// An open GOP's key frame follows, in the file, the pictures that lead it on screen.
TEST(SoftwareDecoderSeeking, ByCountLandsOnTheKeyFrameOnScreenWhateverTheGop) {
    for (const auto& [kind, open] :
         {std::pair{VideoKind::H264Bare, true}, std::pair{VideoKind::HevcBare, true},
          std::pair{VideoKind::H264Bare, false}}) {
        SCOPED_TRACE(Format("{0}, {1}", Testing::NameOf(kind), open ? "open" : "closed"));
        VireoSoftwareDecoder decoder;
        ASSERT_EQ(decoder.Init(Bytes(Testing::MakeVideo(
                                   {.kind = kind, .frames = 100, .gop = 25, .bFrames = 4, .openGop = open})),
                               1, false, true),
                  0);
        // Key frames are 1, 26, 51 and 76. The same decoder takes all three seeks, each after it
        // has run to the end, so they go back as well as forward.
        for (const auto& [frame, landing] : {std::pair{80, 76}, std::pair{30, 26}, std::pair{100, 76}}) {
            decoder.SeekToFrame(frame);
            std::vector<std::int64_t> frames;
            while (decoder.DecodeNextFrame() == 0)
                frames.push_back(decoder.DecodedFrameIndex());
            // From the landing to frame 100 inclusive: 25 numbers for a landing on 76. Comparing
            // the whole list also catches a leading picture of an open GOP that slips out ahead of
            // its key frame.
            std::vector<std::int64_t> expected(101 - landing);
            std::iota(expected.begin(), expected.end(), landing);
            EXPECT_EQ(frames, expected) << "frame " << frame;
            EXPECT_EQ(decoder.FrameCount(), 100);
            EXPECT_EQ(decoder.Duration(), 4'000'000);
        }
    }
}

// A WebM keeps the length of its sound track, which may run longer, as the container's.
TEST(SoftwareDecoderSeeking, ByFrameInAWebMLandsOnTheKeyFrameAtOrBeforeTheFrame) {
    const auto file = Bytes(Testing::MakeVideo(
        {.kind = VideoKind::Vp9InWebM, .frames = 240, .rate = 30, .audioSeconds = 10, .gop = 30}));
    for (const auto& [frame, landing] : {std::pair{200, 181}, std::pair{211, 211}, std::pair{30, 1}}) {
        VireoSoftwareDecoder decoder;
        ASSERT_EQ(decoder.Init(file, 1, false, true), 0);
        // The video lasts 8 s and the sound 10 s. Taking the container's length would give 300
        // frames.
        EXPECT_EQ(decoder.FrameCount(), 240);
        // Key frames are 30 apart, so 200 falls back to 181, 211 is one itself, and 30 still
        // belongs to the first group.
        decoder.SeekToFrame(frame);
        ASSERT_EQ(decoder.DecodeNextFrame(), 0);
        EXPECT_EQ(decoder.DecodedFrameIndex(), landing) << "frame " << frame;
    }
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
    // This refusal is a positive 1, unlike the negative errors above, so a caller has to compare
    // with 0 and not just look for a negative answer.
    EXPECT_EQ(wideChroma.Init(Bytes(Testing::MakeVideo({.kind = VideoKind::H264Yuv444InMp4})), 1, true, true),
              1);
    EXPECT_EQ(wideChroma.DecodeNextFrame(), -1);
}

TEST(SoftwareDecoderOpening, KeepsTheBytesItReadsInPlace) {
    auto bytes = Bytes(Fixture(VideoKind::Mpeg4InMp4));
    VireoSoftwareDecoder decoder;
    ASSERT_EQ(decoder.Init(bytes, 1, true, true), 0);
    // The test gives up its share of the bytes here, so the decoder must hold one of its own for
    // as long as it reads.
    bytes.reset();
    // With true as its third argument, Init has already taken the first frame. The loop therefore
    // sees only 11 of the 12.
    int frames = 1;
    while (decoder.DecodeNextFrame() == 0)
        ++frames;
    EXPECT_EQ(frames, 12);
}

TEST(SoftwareDecoderCounting, CountsTheVideosFramesAndEndsWhereTheFileDoes) {
    // A row with 0 frames stands for a file cut short, whose exact count is not laid down.
    struct Row {
        VideoKind kind;
        double audioSeconds;
        double kept;
        int frames;
    };
    // 120 frames last 4.8 s at 25 a second. Six seconds of sound would make 150 frames if the
    // container's length were used, and three seconds would make 75.
    for (const Row row : {Row{VideoKind::H264InTs, 4.8, 1, 120}, Row{VideoKind::H264InTs, 6, 1, 120},
                          Row{VideoKind::Vp9InWebM, 6, 1, 120}, Row{VideoKind::H264InMp4, 3, 1, 120},
                          Row{VideoKind::H264InMp4, 6, 0.5, 0}, Row{VideoKind::H264InTs, 6, 0.5, 0},
                          Row{VideoKind::Vp9InWebM, 6, 0.5, 0}}) {
        SCOPED_TRACE(Format("{0} with {1} s of sound, {2} kept", Testing::NameOf(row.kind), row.audioSeconds,
                            row.kept));
        const std::string file = Testing::CutShort(
            Testing::MakeVideo({.kind = row.kind, .frames = 120, .audioSeconds = row.audioSeconds}),
            row.kept);
        VireoSoftwareDecoder decoder;
        ASSERT_EQ(decoder.Init(Bytes(file), 1, false, true), 0);
        if (row.frames > 0) {
            EXPECT_EQ(decoder.FrameCount(), row.frames);
        }
        std::int64_t last = 0;
        int result;
        while ((result = decoder.DecodeNextFrame()) == 0) {
            // Numbers must rise by one without a hole, in the cut files too.
            EXPECT_EQ(decoder.DecodedFrameIndex(), last + 1);
            last = decoder.DecodedFrameIndex();
        }
        EXPECT_EQ(result, 4);
        EXPECT_EQ(last, row.frames > 0 ? row.frames : last);
        // For a cut file the line above compares the value with itself, so this is the bound that
        // counts: half the file must still yield more than 40 frames.
        EXPECT_GT(last, 40);
    }
}

TEST(SoftwareDecoderSeeking, LandsOnTheKeyFrameAtOrBeforeTheTargetWithoutAnIndex) {
    // Key frames are every sixth: 1, 7, ... 115.
    const auto file =
        Bytes(Testing::MakeVideo({.kind = VideoKind::H264InTs, .frames = 120, .audioSeconds = 4.8}));
    // A frame of 0 means that the row seeks by time instead.
    struct Row {
        double ms;
        std::int64_t frame;
        std::int64_t landing;
    };
    // At 40 ms a frame, 1000 ms is the start of frame 26, whose key frame is 25; 3900 ms falls in
    // frame 98, which gives 97; 4700 ms falls in frame 118, which gives 115.
    for (const Row row :
         {Row{1000, 0, 25}, Row{3900, 0, 97}, Row{4700, 0, 115}, Row{0, 118, 115}, Row{0, 2, 1}}) {
        VireoSoftwareDecoder decoder;
        ASSERT_EQ(decoder.Init(file, 1, false, true), 0);
        if (row.frame > 0)
            decoder.SeekToFrame(row.frame);
        else
            decoder.Seek(row.ms);
        ASSERT_EQ(decoder.DecodeNextFrame(), 0) << row.ms << " " << row.frame;
        EXPECT_EQ(decoder.DecodedFrameIndex(), row.landing) << row.ms << " " << row.frame;
    }
}

// The demuxer's search lands on the first key frame after where it went, past the last one for a target past
// the end and after the gap for a target in a gap of the timestamps; from there a step back may land far
// before the key frame at or before the target.
TEST(SoftwareDecoderSeeking, LandsOnTheLastKeyFrameAtOrBeforeATargetPastTheEndOrInAGap) {
    // Key frames 1, 26, ... 126; paused, 1, 26, then 151, 176, ... 226, the frames 51 to 150 left out.
    const auto plain = Bytes(Testing::MakeVideo({.kind = VideoKind::H264InTs, .frames = 150, .gop = 25}));
    const auto paused = Bytes(Testing::MakeVideo(
        {.kind = VideoKind::H264InTs, .frames = 150, .gop = 25, .gapFrom = 50, .gapFrames = 100}));
    struct Row {
        std::shared_ptr<const std::string> file;
        std::int64_t frame;
        std::int64_t landing;
    };
    // Numbers follow the timestamps, so the paused file has no frames 51 to 150, and targets 60
    // and 100 fall back across the gap to 26. Frame 125 is the last before key frame 126 and so
    // belongs to 101.
    for (const Row& row : {Row{plain, 500, 126}, Row{plain, 300, 126}, Row{plain, 160, 126},
                           Row{plain, 140, 126}, Row{plain, 125, 101}, Row{paused, 60, 26},
                           Row{paused, 100, 26}, Row{paused, 160, 151}, Row{paused, 400, 226}}) {
        SCOPED_TRACE(Format("{0}, frame {1}", row.file == plain ? "plain" : "paused", row.frame));
        VireoSoftwareDecoder decoder;
        ASSERT_EQ(decoder.Init(row.file, 1, false, true), 0);
        decoder.SeekToFrame(row.frame);
        ASSERT_EQ(decoder.DecodeNextFrame(), 0);
        EXPECT_EQ(decoder.DecodedFrameIndex(), row.landing);
    }
}

/// A file streamed in chunks that arrive only when the decoder waits for them.
class StreamedFile {
public:
    // The order matters: the size is announced first, then the opening chunks are given, and only
    // then is the decoder prepared, since it reads those chunks to open. A constructor cannot use
    // ASSERT, so failures here do not stop the test.
    StreamedFile(std::string file, int chunkSize, int firstChunks)
        : m_file(std::move(file)), m_chunk(chunkSize) {
        EXPECT_EQ(decoder.InitStreaming(std::ssize(m_file), chunkSize), 1);
        for (int chunk = 0; chunk < firstChunks; ++chunk)
            Give(chunk);
        EXPECT_EQ(decoder.PrepareStreaming(1, false, true), 0);
    }

    // The last chunk may be short and a chunk past the end is ignored. With 10000 bytes in chunks
    // of 4096, chunk 2 starts at 8192 and carries 1808 bytes, while chunk 3 would start at 12288
    // and gives nothing.
    void Give(int chunk) {
        const std::size_t from = std::size_t(chunk) * m_chunk;
        if (from < m_file.size())
            decoder.WriteStreamChunk(chunk, m_file.data() + from,
                                     static_cast<int>(std::min<std::size_t>(m_chunk, m_file.size() - from)));
    }

    /// The next answer other than 10, giving the chunk waited for at each 10.
    int Next() {
        // The bound turns a decoder that never gets past a gap into a failed check instead of an
        // endless loop.
        for (int stall = 0; stall < 10000; ++stall) {
            const int result = decoder.DecodeNextFrame();
            if (result != 10)
                return result;
            ++stalls;
            // The waiting position is a byte offset, and dividing it gives the chunk that holds
            // it: 9000 / 4096 is chunk 2.
            Give(static_cast<int>(decoder.GetStreamWaitingPosition() / m_chunk));
        }
        return 10;
    }

    /// The frames decoded until the end of the file, which must come.
    std::vector<std::int64_t> PlayToTheEnd() {
        std::vector<std::int64_t> frames;
        int result;
        // If the end never comes, the cap stops the loop with a result of 0, and the check for 4
        // below fails.
        while ((result = Next()) == 0 && frames.size() < 1000) {
            frames.push_back(decoder.DecodedFrameIndex());
            // The count may equal the number of the current frame but not fall below it, even
            // while it is an estimate.
            EXPECT_GT(decoder.FrameCount(), frames.back() - 1) << "the count never ends the play early";
        }
        EXPECT_EQ(result, 4);
        return frames;
    }

    VireoSoftwareDecoder decoder;
    int stalls = 0;

private:
    const std::string m_file;
    const int m_chunk;
};

std::vector<std::int64_t> OneTo(std::int64_t last) {
    std::vector<std::int64_t> frames(last);
    std::iota(frames.begin(), frames.end(), 1);
    return frames;
}

// Key frames a second apart, as cameras and servers make them: the demuxer's own search from the start of a
// transport stream lands on the second.
TEST(SoftwareDecoderSeeking, LandsOnTheFirstKeyFrameForATargetBeforeTheSecond) {
    const std::string file = Testing::MakeVideo(
        {.kind = VideoKind::H264InTs, .frames = 250, .audioSeconds = 10, .gop = 25, .bFrames = 2});
    struct Row {
        double ms;
        std::int64_t frame;
        std::int64_t landing;
    };
    for (const bool streamed : {false, true}) {
        // Key frames are 1, 26, 51 and so on. 3300 ms falls in frame 83 and lands on 76, and 7000
        // ms is exactly the start of key frame 176. Frames 25 and 26 lie on either side of the
        // second key frame.
        for (const Row row : {Row{500, 0, 1}, Row{0, 0, 1}, Row{0, 25, 1}, Row{0, 1, 1}, Row{3300, 0, 76},
                              Row{7000, 0, 176}, Row{0, 26, 26}}) {
            SCOPED_TRACE(
                Format("{0}, {1} ms, frame {2}", streamed ? "streamed" : "from memory", row.ms, row.frame));
            StreamedFile streamedFile(file, 4096, 2);
            VireoSoftwareDecoder memory;
            ASSERT_EQ(memory.Init(Bytes(file), 1, false, true), 0);
            // Only one of the two decoders is used per pass. The streamed one has to be advanced
            // through Next, which supplies its chunks, while seeks and frame numbers go through
            // this reference for both.
            VireoSoftwareDecoder& decoder = streamed ? streamedFile.decoder : memory;
            // To the end first, as a loop does, so that the seek goes back.
            for (int frame = 0; frame < 250; ++frame)
                ASSERT_EQ(streamed ? streamedFile.Next() : decoder.DecodeNextFrame(), 0);
            ASSERT_EQ(streamed ? streamedFile.Next() : decoder.DecodeNextFrame(), 4);
            if (row.frame > 0)
                decoder.SeekToFrame(row.frame);
            else
                decoder.Seek(row.ms);
            ASSERT_EQ(streamed ? streamedFile.Next() : decoder.DecodeNextFrame(), 0);
            EXPECT_EQ(decoder.DecodedFrameIndex(), row.landing);
        }
    }
}

TEST(SoftwareDecoderStreaming, GoesOnAfterEachGapFromTheFrameAfterTheLastOne) {
    for (const VideoKind kind : {VideoKind::H264InMp4, VideoKind::H264InTs, VideoKind::Vp9InWebM}) {
        SCOPED_TRACE(Testing::NameOf(kind));
        StreamedFile streamed(Testing::MakeVideo({.kind = kind, .frames = 60, .audioSeconds = 3}), 1024, 4);
        EXPECT_EQ(streamed.PlayToTheEnd(), OneTo(60));
        // Shows that the play really ran into gaps; without them the equal lists would prove
        // nothing about resuming.
        EXPECT_GT(streamed.stalls, 10);
        streamed.decoder.SeekToFrame(1);
        EXPECT_EQ(streamed.PlayToTheEnd(), OneTo(60)) << "and from the start again";
    }
}

/// The visible samples of the frame's three planes, one after the other.
std::string PictureOf(const AVFrame& frame) {
    std::string samples;
    for (int plane = 0; plane < 3; ++plane) {
        const int width = plane == 0 ? frame.width : (frame.width + 1) / 2;
        const int rows = plane == 0 ? frame.height : (frame.height + 1) / 2;
        for (int row = 0; row < rows; ++row)
            samples.append(reinterpret_cast<const char*>(frame.data[plane] + row * frame.linesize[plane]),
                           width);
    }
    return samples;
}

// The open's analysis reads on past the chunks held, and what it read there was cut short at the gap; the
// rest arrives before the first decode, as the download that runs ahead brings it. Each picture and its
// number are those decoded from memory.
TEST(SoftwareDecoderStreaming, DecodesAfterAnOpenThatReadIntoAGapWhatItDecodesFromMemory) {
    for (const auto& [kind, chunk] :
         {std::pair{VideoKind::H264Bare, 4096}, std::pair{VideoKind::HevcBare, 4096},
          std::pair{VideoKind::H264InFlv, 16384}}) {
        SCOPED_TRACE(Testing::NameOf(kind));
        const std::string file = Testing::MakeVideo(
            {.kind = kind, .width = 160, .height = 96, .frames = 100, .detailed = true, .gop = 25});
        ASSERT_GT(std::ssize(file), 4 * chunk) << "more than the analysis reads";
        VireoSoftwareDecoder memory;
        ASSERT_EQ(memory.Init(Bytes(file), 1, false, true), 0);
        // The decode from memory is the reference for both the numbers and the samples.
        std::vector<std::pair<std::int64_t, std::string>> expected;
        while (memory.DecodeNextFrame() == 0)
            expected.emplace_back(memory.DecodedFrameIndex(), PictureOf(*memory.VideoFrame()));
        ASSERT_EQ(expected.size(), 100u);

        StreamedFile streamed(file, chunk, 2);
        // Just two chunks were given, so waiting at this offset shows that the open did run into
        // the missing part. Without that the test would not reach the case it is about.
        ASSERT_EQ(streamed.decoder.GetStreamWaitingPosition(), 2 * chunk) << "the open read up to the gap";
        for (int next = 2; next * chunk < std::ssize(file); ++next)
            streamed.Give(next);
        std::vector<std::pair<std::int64_t, std::string>> decoded;
        int result;
        while ((result = streamed.Next()) == 0 && decoded.size() < 200)
            decoded.emplace_back(streamed.decoder.DecodedFrameIndex(),
                                 PictureOf(*streamed.decoder.VideoFrame()));
        EXPECT_EQ(result, 4);
        ASSERT_EQ(decoded.size(), expected.size());
        for (std::size_t index = 0; index < decoded.size(); ++index) {
            EXPECT_EQ(decoded[index].first, expected[index].first);
            // A comparison inside EXPECT_TRUE reports only the picture's number; EXPECT_EQ would
            // print both strings, 23040 samples each at 160 by 96.
            EXPECT_TRUE(decoded[index].second == expected[index].second) << "picture " << index + 1;
        }
    }
}

TEST(SoftwareDecoderStreaming, LoopsBackToChunksThatWereDroppedFromMemory) {
    const std::string file = Testing::MakeVideo(
        {.kind = VideoKind::H264InMp4, .width = 320, .height = 180, .frames = 120, .detailed = true});
    StreamedFile streamed(file, 65536, 2);
    streamed.decoder.SetStreamMemoryLimit(1);
    // A smaller file would fit in memory whole, and nothing would be dropped.
    ASSERT_GT(std::ssize(file), 34 * 65536) << "more than the 32 chunks kept";
    // Next supplies just the chunk being waited for, so the second round succeeds only if the
    // decoder notices that early chunks are gone and waits for them again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(streamed.PlayToTheEnd(), OneTo(120)) << "round " << round;
        streamed.decoder.SeekToFrame(1);
    }
}

TEST(SoftwareDecoderStreaming, EstimatesTheCountOfATransportStreamAndSettlesItAtTheEnd) {
    StreamedFile streamed(
        Testing::MakeVideo(
            {.kind = VideoKind::H264InTs, .frames = 300, .rate = 30, .detailed = true, .audioSeconds = 10}),
        4096, 2);
    // Read before any frame is decoded, while only two chunks are present. The estimate may be off
    // by up to a factor of two from the true 300.
    const std::int64_t first = streamed.decoder.FrameCount();
    EXPECT_GT(first, 150);
    EXPECT_LT(first, 600);
    EXPECT_EQ(streamed.PlayToTheEnd(), OneTo(300));
    EXPECT_EQ(streamed.decoder.FrameCount(), 300);
    EXPECT_EQ(streamed.decoder.Duration(), 10000000);
}

TEST(SoftwareDecoderStreaming, TakesTheIndexAsExactOnlyWhereItReachesTheTarget) {
    const std::string file =
        Testing::MakeVideo({.kind = VideoKind::Vp9InWebM, .frames = 120, .detailed = true});
    StreamedFile streamed(file, 1024, 4);
    for (int frame = 0; frame < 60; ++frame)
        ASSERT_EQ(streamed.Next(), 0);
    // 60 frames cover 2.4 s, so 500 ms lies within what has been read, while 4500 ms and frame 115
    // (4560 ms) lie well beyond it. There the answer must be -1 and not a guess.
    EXPECT_GE(streamed.decoder.EstimateByteOffsetForTime(500), 0);
    EXPECT_EQ(streamed.decoder.EstimateByteOffsetForTime(4500), -1);
    EXPECT_EQ(streamed.decoder.EstimateByteOffsetForFrame(115), -1);
}

TEST(MemoryVideoReaderTest, SeeksWithinTheFileAndToItsEnd) {
    MemoryVideoReader reader(Bytes("0123456789"));
    struct Row {
        std::int64_t offset;
        int whence;
        std::int64_t answer;
    };
    // The rows share one reader, so their order matters: the second moves on from 4 to 6. The last
    // would overflow if the offset were simply added to the size.
    for (const Row row : {Row{4, SEEK_SET, 4}, Row{2, SEEK_CUR, 6}, Row{0, SEEK_END, 10},
                          Row{-11, SEEK_END, -1}, Row{11, SEEK_SET, -1}, Row{0, AVSEEK_SIZE, -1},
                          Row{std::numeric_limits<std::int64_t>::max(), SEEK_END, -1}}) {
        // Any negative answer counts as a refusal; its exact value is not checked.
        const std::int64_t answer = reader.Seek(row.offset, row.whence);
        EXPECT_EQ(answer < 0 ? -1 : answer, row.answer) << row.offset << " " << row.whence;
    }
    std::uint8_t buffer[4];
    // The refused seeks left the position at 10, where the third row put it, so there is nothing
    // to read.
    EXPECT_EQ(reader.Read(buffer, 4), AVERROR_EOF);
    reader.Seek(8, SEEK_SET);
    // Two bytes remain after offset 8, so a request for four is answered with a short read.
    EXPECT_EQ(reader.Read(buffer, 4), 2);
}

TEST(VideoLog, OpensModulesBySwitch) {
    const Testing::LogCapture log;
    // The switches are shared by the whole program, so the test starts from a known state and
    // turns them off again when done.
    VireoLogConfig::DisableAll();
    VireoLogConfig::SetEnableVideoDecoderLog(true);
    VireoLogConfig::Log("StreamDownload", "one");
    VireoLogConfig::Log("SoftwareDecoder", "two");
    // Module names are matched by case: this spelling is held back here although the capitalised
    // one got through.
    VireoLogConfig::Log("streamdownload", "three");
    VireoLogConfig::EnableAll();
    VireoLogConfig::SetEnableAllLog(false);
    // The overall switch leaves the single ones as they were, so turning it back on is enough for
    // the last message to appear.
    EXPECT_TRUE(VireoLogConfig::EnableVideoDecoderLog());
    VireoLogConfig::SetEnableAllLog(true);
    VireoLogConfig::LogWarning("streamdownload", "four");
    VireoLogConfig::DisableAll();
    EXPECT_THAT(log.Lines(), testing::ElementsAre("[VireoStreamDownload] one", "[Vireostreamdownload] four"));
}

} // namespace
