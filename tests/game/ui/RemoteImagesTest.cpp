/*
 * Tests the downloaders for pictures and texts against a loopback server whose request count shows
 * what came from the network and what from a copy. AsyncImageDownload looks in memory, then on
 * disk, then at the server, while WebRequestImage keeps files under names taken from the URL.
 * Answers arrive during later frames, so tests ask, step until the callback or sprite appears, and
 * then check. Result 1 means success, and the other codes tell the kinds of failure apart.
 */
#include "base/io/Files.h"
#include "base/text/Unicode.h"
#include "engine/canvas/images/Image.h"
#include "engine/graphics/resources/Texture2D.h"
#include "game/ui/remote/AsyncBufferDownload.h"
#include "game/ui/remote/AsyncImageDownload.h"
#include "game/ui/remote/WebRequestImage.h"
#include "support/HttpPeer.h"
#include "support/engine/CanvasTest.h"

#include <latch>

namespace Game {
namespace {

using testing::ElementsAre;

/// A loopback server with a picture of 3 by 2 at /pic/banner.jpg.
class RemoteImagesTest : public Testing::CanvasTest {
protected:
    // The bytes are PNG although the path ends in .jpg, so the format has to be recognised from
    // the content.
    RemoteImagesTest() { m_peer.Serve("/pic/banner.jpg", Engine::Image(3, 2, Color::White()).EncodePng()); }
    // The loader is shared by the whole process, so its owner is destroyed to keep one test's
    // sprites in memory from answering the next test's requests.
    ~RemoteImagesTest() override { DestroyImmediate(AsyncImageDownload::GetInstance()->Owner()); }

    Testing::HttpPeer m_peer;
};

/// Holds back the answers of a peer until it opens. Declared after the peer, it opens before the peer goes.
class Gate {
public:
    // A test that fails early returns without opening the gate, and the peer would then wait
    // forever.
    ~Gate() { Open(); }

    /// For HttpPeer::Next. It blocks the whole peer, which must serve nothing else meanwhile.
    Testing::HttpPeer::Twist Closed() {
        return [this](const Testing::HttpPeer::Request&, Testing::HttpPeer::Reply&) {
            // Set before the wait, so a test can see that the request has come in while its answer
            // is still held.
            m_arrived = true;
            m_open.wait();
        };
    }
    bool Arrived() const { return m_arrived; }
    void Open() {
        if (!m_open.try_wait())
            m_open.count_down();
    }

private:
    // Written on the peer's thread and read by the test, hence atomic.
    std::atomic<bool> m_arrived = false;
    // A latch cannot be closed again: after one Open, the waiting answer goes out and later ones
    // pass straight through.
    std::latch m_open{1};
};

TEST(LegacyStringHash, HashesUtf16UnitsInPairs) {
    EXPECT_EQ(LegacyStringHash("abc"), 1099313834);
    EXPECT_EQ(LegacyStringHash(""), 371857150) << "5381 + 5381 * 1566083941, wrapped";
    // The length of 5 puts the zero and "cd" into the string. Without it the constructor would
    // stop at the zero, and the test would compare "ab" with itself.
    EXPECT_EQ(LegacyStringHash(std::string("ab\0cd", 5)), LegacyStringHash("ab")) << "ends at a zero unit";
}

TEST_F(RemoteImagesTest, OneDownloadServesEveryCallerAndADiskCopyServesTheNextRun) {
    const std::string url = m_peer.Url("/pic/banner.jpg");
    std::vector<std::pair<std::string, Handle<Sprite>>> heard;
    const auto loader = AsyncImageDownload::GetInstance();
    // The second call comes before any frame has passed, so it must join the running download.
    // Callers are then answered in the order they asked.
    for (const char* name : {"first", "second"}) {
        loader->GetImageAsync(url, [&heard, name](int result, Handle<Sprite> sprite) {
            EXPECT_EQ(result, 1);
            heard.emplace_back(name, sprite);
        });
    }
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[0].first, "first");
    EXPECT_TRUE(heard[0].second && heard[0].second == heard[1].second);
    EXPECT_EQ(m_peer.Requests().size(), 1u);
    EXPECT_EQ(heard[0].second->GetRect().Size(), Vector2(3, 2));

    // There is no step between the call and the check, so a callback that came a frame later would
    // fail here.
    bool atOnce = false;
    loader->GetImageAsync(url, [&](int, Handle<Sprite> sprite) { atOnce = sprite == heard[0].second; });
    EXPECT_TRUE(atOnce) << "from memory, before the call returns";

    // The disk copy is named after the hash of the URL and ends in .png, whatever extension the
    // URL has.
    const std::filesystem::path file =
        AsyncImageDownload::CacheFolder() / (std::to_string(AsyncImageDownload::GetCodeByUrl(url)) + ".png");
    EXPECT_EQ(Engine::Image::Decode(ReadFile(file)).Width(), 3);
    EXPECT_EQ(loader->GetCacheCount(), 1);

    // A new loader, as in the next run, reads the file.
    DestroyImmediate(loader->Owner());
    Handle<Sprite> again;
    AsyncImageDownload::GetInstance()->GetImageAsync(url,
                                                     [&](int, Handle<Sprite> sprite) { again = sprite; });
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(again); }));
    // Still one request, so the new loader took the picture from disk.
    EXPECT_EQ(m_peer.Requests().size(), 1u);

    AsyncImageDownload::GetInstance()->ClearCache();
    EXPECT_EQ(AsyncImageDownload::GetInstance()->GetCacheCount(), 0);
    // ClearCache removes the files but not the sprites in memory, so the same sprite is still
    // found.
    EXPECT_EQ(AsyncImageDownload::GetInstance()->GetImageFromCache(url), again);
}

TEST_F(RemoteImagesTest, FailuresReachTheCallersAndLeaveNothing) {
    m_peer.Serve("/notes.txt", "not a picture");
    // A few kilobytes of file, but one row and one column beyond what a downloaded picture may have.
    m_peer.Serve("/huge.png", Engine::Image(4097, 4096).EncodePng());
    // Code 3 is for a path the server does not have, 4 for an answer that is no acceptable
    // picture, and 2 for an address where nobody answers. The sprite is empty in each case.
    const struct {
        std::string url;
        int result;
    } cases[] = {{m_peer.Url("/missing.png"), 3},
                 {m_peer.Url("/notes.txt"), 4},
                 {m_peer.Url("/huge.png"), 4},
                 {Testing::HttpPeer::DeadUrl("/a.png"), 2}};
    for (const auto& row : cases) {
        std::optional<std::pair<int, bool>> heard;
        AsyncImageDownload::GetInstance()->GetImageAsync(row.url, [&](int result, Handle<Sprite> sprite) {
            heard = {result, static_cast<bool>(sprite)};
        });
        ASSERT_TRUE(StepUntil([&] { return heard.has_value(); })) << row.url;
        EXPECT_EQ(heard->first, row.result) << row.url;
        EXPECT_FALSE(heard->second) << row.url;
    }
    // Counts files on disk: a body that was received but refused must not be stored, or the next
    // run would read it.
    EXPECT_EQ(AsyncImageDownload::GetInstance()->GetCacheCount(), 0);
    // 4097 * 4096 is 16781312, just 4096 pixels above the limit of 4096 * 4096 = 16777216.
    EXPECT_TRUE(m_log.Contains("a picture of 4097 by 4096 pixels is more than the 16777216 pixels allowed"));
}

TEST_F(RemoteImagesTest, ADamagedCacheFileIsFetchedAgainAndReplaced) {
    const std::string url = m_peer.Url("/pic/banner.jpg");
    const std::filesystem::path file =
        AsyncImageDownload::CacheFolder() / (std::to_string(AsyncImageDownload::GetCodeByUrl(url)) + ".png");
    // One file is empty. The other is cut after 40 bytes, and since a PNG's signature and header
    // chunk take 8 + 25 = 33, its size can still be read but its picture data is missing.
    for (const std::string& damaged :
         {std::string(), Engine::Image(3, 2, Color::White()).EncodePng().substr(0, 40)}) {
        // A new loader, as in the next run, with nothing in memory.
        DestroyImmediate(AsyncImageDownload::GetInstance()->Owner());
        // Written after the old loader is gone and before the next GetInstance, so the new loader
        // meets the damaged file first. In the second round this also overwrites the good copy
        // fetched in the first.
        Base::WriteFile(file, damaged);
        std::optional<std::pair<int, bool>> heard;
        AsyncImageDownload::GetInstance()->GetImageAsync(url, [&](int result, Handle<Sprite> sprite) {
            heard = {result, static_cast<bool>(sprite)};
        });
        ASSERT_TRUE(StepUntil([&] { return heard.has_value(); })) << damaged.size();
        EXPECT_EQ(*heard, std::pair(1, true)) << damaged.size();
        EXPECT_EQ(Engine::Image::Decode(ReadFile(file)).Width(), 3) << damaged.size();
    }
    // One request for each damaged file, so neither was accepted nor fetched twice.
    EXPECT_EQ(m_peer.Requests().size(), 2u);
}

TEST_F(RemoteImagesTest, AnImageShowsItsPictureAndKeepsItUnderTheFilesName) {
    const auto image = Add<UI::Image>({0, 0, 10, 10});
    const auto loader = image->Owner().AddComponent<WebRequestImage>();
    loader->DownLoadSprite(m_peer.Url("/pic/banner.jpg"));
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(image->GetSprite()); }));
    // The image started at 10 by 10 and takes on the size of the picture.
    EXPECT_EQ(image->GetRectTransform().GetRect().Size(), Vector2(3, 2));
    EXPECT_TRUE(std::filesystem::is_regular_file(WebRequestImage::Folder() / "banner.jpg"));

    // Emptied so that the next check can only see a newly set sprite.
    image->SetSprite({});
    loader->DownLoadSprite(m_peer.Url("/pic/banner.jpg"));
    EXPECT_TRUE(image->GetSprite()) << "from the copy, at once";
    EXPECT_EQ(m_peer.Requests().size(), 1u);

    // An error page is neither shown nor kept.
    m_peer.Next("/pic/gone.png", {Testing::HttpPeer::Status(404, "<html>gone</html>")});
    image->SetSprite({});
    loader->DownLoadSprite(m_peer.Url("/pic/gone.png"));
    // Nothing signals a refused picture, so the test gives it a fixed number of frames in which to
    // appear wrongly.
    Step(20);
    EXPECT_FALSE(image->GetSprite());
    EXPECT_FALSE(std::filesystem::exists(WebRequestImage::Folder() / "gone.png"));

    // A name ends before its second dot: b.c.png becomes b.c, while banner.jpg above keeps its
    // extension. A last part of ".." must yield no name, as it would lead out of the folder.
    for (const auto& [url, name] :
         {std::pair("http://h/a/b.c.png", "b.c"), {"http://h/a/plain", "plain"}, {"http://h/a/..", ""}}) {
        const auto file = WebRequestImage::FileFor(url);
        EXPECT_EQ(file ? file->filename().string() : "", name) << url;
    }
}

TEST_F(RemoteImagesTest, AnImageShowsTheLastPictureAskedForHoweverLongAnEarlierOneTakes) {
    // The server has no copy.png, so a 4 by 4 picture can come only from this file. The two later
    // pictures thus cover a download and a local copy overtaking the slow one.
    Base::WriteFile(WebRequestImage::Folder() / "copy.png", Engine::Image(4, 4, Color::White()).EncodePng());
    const struct {
        std::string url;
        Vector2 size;
    } laterPictures[] = {{m_peer.Url("/pic/banner.jpg"), {3, 2}}, {m_peer.Url("/pic/copy.png"), {4, 4}}};
    for (const auto& later : laterPictures) {
        // The witness of the first round leaves this file behind. With it in place, the second
        // round would never reach the peer, and the gate would wait in vain.
        std::filesystem::remove(WebRequestImage::Folder() / "slow.png");
        // A peer of its own, because the closed gate blocks all its answers and m_peer must still
        // deliver banner.jpg.
        Testing::HttpPeer slowPeer;
        slowPeer.Serve("/pic/slow.png", Engine::Image(5, 5, Color::White()).EncodePng());
        Gate gate;
        slowPeer.Next("/pic/slow.png", {gate.Closed()});

        const auto image = Add<UI::Image>({0, 0, 10, 10});
        const auto loader = image->Owner().AddComponent<WebRequestImage>();
        loader->DownLoadSprite(slowPeer.Url("/pic/slow.png"));
        // Makes sure the slow request is under way before the later one starts.
        ASSERT_TRUE(StepUntil([&] { return gate.Arrived(); }));
        loader->DownLoadSprite(later.url);
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(image->GetSprite()); })) << later.url;
        gate.Open();

        // Another image that asks for the slow picture now gets it no sooner than the first would have.
        const auto witness = Add<UI::Image>({0, 0, 10, 10});
        witness->Owner().AddComponent<WebRequestImage>()->DownLoadSprite(slowPeer.Url("/pic/slow.png"));
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(witness->GetSprite()); }));
        Step(5);
        // The three pictures differ in size, so 5 by 5 here would mean that the late answer had
        // replaced the newer picture.
        EXPECT_EQ(image->GetSprite()->GetRect().Size(), later.size) << later.url;
    }
}

TEST_F(RemoteImagesTest, ATextComesToItsCallback) {
    m_peer.Serve("/notice.txt", "Calm seas today");
    const auto loader = SceneObject::Create("Notices")->AddComponent<AsyncBufferDownload>();
    std::vector<std::pair<int, std::string>> heard;
    for (const char* path : {"/notice.txt", "/absent.txt"})
        loader->DownLoadBuffer(m_peer.Url(path),
                               [&](int result, std::string text) { heard.emplace_back(result, text); });
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
    // The two answers may arrive in either order. Sorting by result puts the success, 1, before
    // the failure, 3, which comes with an empty text.
    std::ranges::sort(heard);
    EXPECT_THAT(heard, ElementsAre(std::pair(1, "Calm seas today"), std::pair(3, "")));
}

} // namespace
} // namespace Game
