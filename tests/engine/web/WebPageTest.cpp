/*
 * Runs a browser through WebPage against a local HTTP peer and checks the frames, events, title
 * and log lines that come back, and what is left once the page is closed. The fixture's Open
 * starts a page and asks it to load. From then on PumpUntil does the work: each turn pumps the
 * page, keeps the newest frame and tests a condition. Handlers are therefore added after Open and
 * before the first pump. The tests on closing look at the browser's process group in /proc
 * instead.
 */
#include "engine/web/WebPage.h"

#include "base/LogThreshold.h"
#include "support/HttpPeer.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/Wait.h"
#include "support/WebPages.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iostream>

namespace Engine {
namespace {

// The click points and pixel probes below, such as (390, 150), are positions within a page of this
// size.
constexpr int kWidth = 400;
constexpr int kHeight = 480;

struct Rgb {
    int r, g, b;
};

/// From the top left, as the page counts.
Rgb PixelAt(const BrowserFrame& frame, int x, int y) {
    // Rows are stored bottom up with four bytes a pixel, so y is turned over. In a frame of 400 by
    // 480 the page's (390, 150) lies in row 480 - 1 - 150 = 329, at byte (329 * 400 + 390) * 4 =
    // 527960.
    const std::size_t at = (static_cast<std::size_t>(frame.height - 1 - y) * frame.width + x) * 4;
    // A colour byte of 0x80 or more would turn negative if it were read as a signed char, and Near
    // would then compare wrong distances.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(frame.pixels[at + i]); };
    return {byte(0), byte(1), byte(2)};
}

bool Near(Rgb a, Rgb b) {
    // Every channel may differ by up to 23, so a wanted 0x20, which is 32, accepts 9 to 55.
    return std::abs(a.r - b.r) < 24 && std::abs(a.g - b.g) < 24 && std::abs(a.b - b.b) < 24;
}

/// The processes of the browser's group that have not ended.
std::vector<int> GroupMembers(int group) {
    std::vector<int> members;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Process directories in /proc are named by their number alone; names such as "self" or
        // "meminfo" are passed over.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The command name stands in parentheses and may itself hold spaces or a ')', so the last
        // one is sought. From "812 (a) b) S 800 790" the fields read are S, 800 and 790. A process
        // that ended after the listing gives an empty line and is skipped.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream rest(line.substr(close + 2));
        std::string state;
        int parent = 0, processGroup = 0;
        rest >> state >> parent >> processGroup;
        // A zombie keeps its entry until its parent collects it; counting it would keep a group
        // that has ended from looking empty.
        if (processGroup == group && state != "Z")
            members.push_back(std::stoi(name));
    }
    return members;
}

/// Named for the thread sanitizer's run, since the browser is read on a thread of its own.
class WebPageThreaded : public testing::Test {
protected:
    WebPageThreaded() {
        // With this variable set, debug lines are captured too, and the destructor prints the log
        // if the test failed.
        if (std::getenv("WEBVIEW_TRACE"))
            Base::Log::threshold = Base::LogLevel::Debug;
        m_peer.Always(Testing::HttpPeer::Header("Content-Type", "text/html"));
        m_peer.Serve("/notice.html", Testing::kButtonsPage);
    }

    std::unique_ptr<WebPage> Open(std::string path = "/notice.html") {
        WebPage::Options options;
        options.launch.folder = m_folder / "browser";
        options.width = kWidth;
        options.height = kHeight;
        // The hung page test depends on these two: a missing answer has to be noticed and the page
        // opened again within the 30 seconds that PumpUntil allows by default.
        options.timeoutSeconds = 2;
        options.heartbeatSeconds = 0.5;
        auto page = std::make_unique<WebPage>(std::move(options));
        page->Load(m_peer.Url(path));
        return page;
    }

    /// Pumps until the condition holds, keeping the last frame as a view would.
    template <class Condition>
    [[nodiscard]] bool PumpUntil(WebPage& page, Condition condition, double seconds = 30) {
        return Testing::WaitUntil(
            [&] {
                // Many turns bring no new frame. The last one stays in m_frame, so a condition can
                // look at the picture on any turn.
                if (std::optional<BrowserFrame> frame = page.Pump())
                    m_frame = std::move(*frame);
                return condition();
            },
            seconds);
    }

    bool Shows(Rgb colour, int x, int y) const {
        // The width is zero until the first frame arrives, and the test for it keeps PixelAt from
        // indexing an empty buffer.
        return m_frame.width && Near(PixelAt(m_frame, x, y), colour);
    }

    void Click(WebPage& page, float x, float y) {
        page.Mouse(WebPage::MouseAction::Moved, x, y);
        page.Mouse(WebPage::MouseAction::Pressed, x, y, WebPage::MouseButton::Left);
        page.Mouse(WebPage::MouseAction::Released, x, y, WebPage::MouseButton::Left);
    }

    ~WebPageThreaded() override {
        if (std::getenv("WEBVIEW_TRACE") && HasFailure())
            std::cout << m_log.Text();
    }

    // Members are destroyed in reverse order, so the log capture outlives the folder and the peer.
    // The page is a local of the test body and is gone before any of them.
    Testing::LogCapture m_log;
    Testing::TempFolder m_folder;
    Testing::HttpPeer m_peer;
    BrowserFrame m_frame;
};

TEST(BrowserArguments, KeepTheSandboxUnlessRunningAsRoot) {
    // Chromium refuses to run as root with its sandbox on, so the switch must appear once for root
    // and not at all for other users.
    for (const bool asRoot : {false, true}) {
        const std::vector<std::string> arguments = BrowserArguments("/data/web/1", asRoot);
        EXPECT_EQ(std::ranges::count(arguments, "--no-sandbox"), asRoot ? 1 : 0);
        EXPECT_EQ(std::ranges::count(arguments, "--remote-debugging-pipe"), 1);
        EXPECT_EQ(std::ranges::count(arguments, "--user-data-dir=/data/web/1/profile"), 1);
    }
}

TEST(WebAddresses, OpenOnlyWebAddresses) {
    for (std::string_view url : {"http://127.0.0.1:8000/a.html", "HTTPS://example.test/", "https://h"})
        EXPECT_TRUE(WebSurface::IsWebAddress(url)) << url;
    for (std::string_view url :
         {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,<p>a</p>", "about:blank",
          "chrome://crash", "ftp://host/a", "http://", "notice.html", ""})
        EXPECT_FALSE(WebSurface::IsWebAddress(url)) << url;
}

// A stand-in browser that writes these messages, each ended by a NUL, and quits; the page starts it twice and
// then gives up on it.
TEST_F(WebPageThreaded, MessagesOfAnUnexpectedShapeAreDroppedAndTheCallerGoesOn) {
    // The first reply names the page target "T", which leads to the attachment answered by the
    // second. Its empty result produces the log line about "sessionId" checked at the end.
    const std::string messages[] = {
        R"({"id": 1, "result": {"targetInfos": [{"type": "page", "targetId": "T"}]}})",
        // The attachment's reply lacks its session, and then comes a reply whose number is a text.
        R"({"id": 2, "result": {}})",
        R"({"id": "3", "result": {}})",
        R"({"method": "Page.frameNavigated", "params": 7})",
    };
    std::string stream;
    // The NUL is added as a char; as a string literal "\0" it would count as empty and add
    // nothing.
    for (const std::string& message : messages)
        stream += message + '\0';
    const auto said = m_folder.Write("messages", stream);
    // With --remote-debugging-pipe, descriptor 4 is the one on which the browser writes its
    // messages. The exec lets cat take the shell's place, so the process ends when the file is
    // written out.
    const auto browser = m_folder.Write("browser.sh", "#!/bin/sh\nexec cat '" + said.string() + "' >&4\n");
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);

    // The clock stands still, so no limit that the page measures by it can run out, and the end of
    // the browser has to be noticed in another way.
    WebPage page(
        {.launch = {.binary = browser, .folder = m_folder / "profile"}, .clock = [] { return 0.0; }});
    page.Load("https://example.test/");
    EXPECT_TRUE(PumpUntil(page, [&] { return !page.IsAlive(); }));
    EXPECT_TRUE(m_log.Contains("the member \"sessionId\" is missing"));
}

TEST_F(WebPageThreaded, ShowsThePageItLoads) {
    auto page = Open();
    std::vector<std::string> events;
    page->PageStarted += [&](const std::string& url) { events.push_back("started " + url); };
    page->PageFinished += [&](int status, const std::string& url) {
        events.push_back("finished " + std::to_string(status) + " " + url);
    };
    // The text is white on the blue; somewhere in its line some pixels must be white. The browser may send a
    // frame of the background alone before the text is laid out.
    const auto whiteInTextLine = [&] {
        // White here means at least 232 in every channel, counted over the 50 top rows. A frame of
        // the bare blue background counts 0.
        int white = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < kWidth; ++x)
                white += Near(PixelAt(m_frame, x, y), {255, 255, 255});
        return white;
    };
    // Shows comes first, because it is false without a frame and so keeps whiteInTextLine from
    // reading pixels that are not there.
    ASSERT_TRUE(PumpUntil(*page, [&] {
        return Shows({0x20, 0x40, 0x80}, 390, 150) && whiteInTextLine() > 300;
    }));
    EXPECT_EQ(m_frame.width, kWidth);
    EXPECT_EQ(m_frame.height, kHeight);
    // The picture can be complete before the finishing event arrives, so the events get a wait of
    // their own.
    ASSERT_TRUE(PumpUntil(*page, [&] { return events.size() >= 2; }));
    EXPECT_EQ(events[0], "started " + m_peer.Url("/notice.html"));
    EXPECT_EQ(events[1], "finished 200 " + m_peer.Url("/notice.html"));
    EXPECT_EQ(page->Title(), "Notice");
    EXPECT_THROW(page->Load("file:///etc/passwd"), Base::ArgumentError);
}

TEST_F(WebPageThreaded, TellsTheStatusOfAPageThatIsMissingAndTheErrorOfOneThatCannotLoad) {
    auto page = Open("/missing.html");
    // Zero stands for no answer yet. A 404 reports through PageFinished like any other status,
    // while the refused connection below comes through LoadError.
    int status = 0;
    page->PageFinished += [&](int finished, const std::string&) { status = finished; };
    ASSERT_TRUE(PumpUntil(*page, [&] { return status != 0; }));
    EXPECT_EQ(status, 404);

    std::string error;
    // Read when the error comes: the browser may go on to show a page of its own about it, which loads anew.
    bool loadingAtTheError = true;
    page->LoadError += [&](int, const std::string& message) {
        error = message;
        loadingAtTheError = page->IsLoading();
    };
    page->Load(Testing::HttpPeer::DeadUrl("/a.html"));
    ASSERT_TRUE(PumpUntil(*page, [&] { return !error.empty(); }));
    EXPECT_EQ(error, "net::ERR_CONNECTION_REFUSED");
    EXPECT_FALSE(loadingAtTheError);
}

TEST_F(WebPageThreaded, AClickRunsThePagesScript) {
    auto page = Open();
    // A frame may arrive before loading ends, so the click waits for both the blue background and
    // the end of loading.
    ASSERT_TRUE(PumpUntil(*page, [&] { return Shows({0x20, 0x40, 0x80}, 390, 150) && !page->IsLoading(); }));
    Click(*page, 150, 175);
    ASSERT_TRUE(PumpUntil(*page, [&] { return page->Title() == "clicked"; }));
    // The new title and the red background reach the test separately, so each is waited for.
    EXPECT_TRUE(PumpUntil(*page, [&] { return Shows({0xc0, 0x20, 0x20}, 390, 150); }));
}

TEST_F(WebPageThreaded, ThePagesCloseActionAsksToClose) {
    auto page = Open();
    int asked = 0;
    page->CloseRequested += [&] { ++asked; };
    ASSERT_TRUE(PumpUntil(*page, [&] { return Shows({0x20, 0x40, 0x80}, 390, 150) && !page->IsLoading(); }));
    Click(*page, 150, 245);
    EXPECT_TRUE(PumpUntil(*page, [&] { return asked == 1; }));
}

TEST_F(WebPageThreaded, AHungPageOpensAgainInANewTarget) {
    auto page = Open();
    int started = 0;
    page->PageStarted += [&](const std::string&) { ++started; };
    ASSERT_TRUE(PumpUntil(*page, [&] { return started == 1 && !page->IsLoading(); }));
    Click(*page, 150, 290);
    // The test does not call Load again: the second start comes from the page opening itself anew.
    ASSERT_TRUE(PumpUntil(*page, [&] { return started == 2 && !page->IsLoading(); }));
    EXPECT_TRUE(m_log.Contains("did not answer in time"));
    // The new target answers.
    Click(*page, 150, 175);
    EXPECT_TRUE(PumpUntil(*page, [&] { return page->Title() == "clicked"; }));
}

TEST_F(WebPageThreaded, ACrashedRendererOpensThePageAgain) {
    auto page = Open();
    int started = 0, crashed = 0;
    page->PageStarted += [&](const std::string&) { ++started; };
    page->ContentProcessTerminated += [&] { ++crashed; };
    ASSERT_TRUE(PumpUntil(*page, [&] { return started == 1 && !page->IsLoading(); }));
    for (const int member : GroupMembers(page->BrowserId())) {
        std::ifstream command("/proc/" + std::to_string(member) + "/cmdline");
        // The arguments in cmdline are separated by NULs, so the whole file is read into a string
        // and searched, which does not stop at them.
        std::string text((std::istreambuf_iterator<char>(command)), {});
        if (text.find("--type=renderer") != std::string::npos)
            kill(member, SIGKILL);
    }
    ASSERT_TRUE(PumpUntil(*page, [&] { return started == 2 && !page->IsLoading(); }));
    EXPECT_EQ(crashed, 1);
    Click(*page, 150, 175);
    EXPECT_TRUE(PumpUntil(*page, [&] { return page->Title() == "clicked"; }));
}

TEST_F(WebPageThreaded, ClosingEndsEveryProcessOfTheBrowserAndRemovesItsFolder) {
    auto page = Open();
    ASSERT_TRUE(PumpUntil(*page, [&] { return m_frame.width != 0; }));
    const int group = page->BrowserId();
    // More than one member proves that GroupMembers finds the group at all; otherwise the check
    // for an empty group below could pass without meaning anything.
    ASSERT_GT(GroupMembers(group).size(), 1u);
    const double start = Base::SteadySeconds();
    page.reset();
    // Closing and the end of the processes share one second: if the reset takes 0.4 seconds, 0.6
    // are left for the wait.
    EXPECT_TRUE(
        Testing::WaitUntil([&] { return GroupMembers(group).empty(); }, 1 - (Base::SteadySeconds() - start)));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "browser"));
}

TEST_F(WebPageThreaded, TheBrowserEndsWithTheProgramThatStartedItWhetherItQuitsOrIsKilled) {
    for (const char* way : {"quit", "stay"}) {
        Testing::Process program(
            {Testing::BuildPath("tests/browser_child").string(), (m_folder / way).string(), way});
        // The line is awaited before any signal, so the browser is known to have started when its
        // program is killed.
        const int group = std::stoi(program.WaitForLine("browser id "));
        // SIGKILL leaves the program no chance to run destructors, so the browser must end without
        // its help.
        if (std::string_view(way) == "stay")
            program.Signal(SIGKILL);
        program.Wait();
        EXPECT_TRUE(Testing::WaitUntil([&] { return GroupMembers(group).empty(); }, 1)) << way;
    }
}

} // namespace
} // namespace Engine
