/*
 * Measures a WebPage in three ways, on pages that an HttpPeer serves: the time to its first frame
 * against a browser driven directly over its pipe, the main thread's processor time for a moving
 * page against decoding the same frames by hand, and the frames that a still page sends. main runs
 * them one after another, each browser with its own subfolder. The last two share one Shown, which
 * uploads and draws the pixels. A page hands over frames only through Pump, so the loops here
 * alternate between pumping and sleeping.
 */
#include "base/text/Json.h"
#include "engine/assets/Asset.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/host/Screen.h"
#include "engine/web/WebPage.h"
#include "support/HttpPeer.h"
#include "support/Paths.h"
#include "support/Report.h"
#include "support/TempFolder.h"

#include <condition_variable>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace Engine;

namespace {

// The texture, the re-encoded JPEGs and the literal 800 and 600 in BareFirstFrame's metrics
// command have to agree with this size.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kFrames = 60;

constexpr const char* kStillPage =
    R"(<!DOCTYPE html><body style="background: #204080; color: #fff; font: 40px sans-serif">
<p>Gone fishing</p>)";

// Something moves every frame, so the browser sends frames as fast as they are answered.
constexpr const char* kMovingPage = R"(<!DOCTYPE html><style>
body { margin: 0; background: #204080; font: 40px sans-serif; color: #fff }
div { position: absolute; top: 200px; width: 200px; height: 200px; background: #e0c000;
      animation: swim 1s linear infinite alternate }
@keyframes swim { from { left: 0 } to { left: 600px } }
</style><p>Gone fishing</p><div></div>)";

void Idle() {
    // Sleeping leaves the core to the browser between polls, and adds next to nothing to
    // ThreadSeconds, which counts processor time.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

/// The browser by itself: started over the pipe and told only what it needs for the first frame of the page,
/// which is neither decoded nor answered.
double BareFirstFrame(const std::filesystem::path& folder, const std::string& url) {
    // These are declared before the browser and so destroyed after it, because its listener holds
    // references to them.
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Base::Value> messages;
    // The clock starts before the browser does, so launching counts here just as it does in
    // FirstFrame.
    const double start = Base::SteadySeconds();
    BrowserProcess browser({.folder = folder});
    // Every message is kept, so a reply that arrives before anyone waits for it is still found.
    browser.Listen({[&](std::string text) {
                        std::lock_guard lock(mutex);
                        messages.push_back(Base::ParseJson(text));
                        arrived.notify_all();
                    },
                    [] {}});
    // Scans the whole list again after each wake, so a wake without a matching message costs only
    // another scan. The lock is held from the scan until the wait releases it, so no message can
    // slip in unseen between them. The match is returned as a copy, since a later push_back may
    // move the list's elements.
    const auto await = [&](auto found) {
        std::unique_lock lock(mutex);
        for (;;) {
            for (const Base::Value& message : messages)
                if (found(message))
                    return message;
            arrived.wait(lock);
        }
    };
    // Events carry no id. They read as -1, which none of the ids 1 to 5 used here can match.
    const auto reply = [&](int id) {
        return await([&](const Base::Value& m) { return m.MemberOr("id", -1).AsInt() == id; });
    };
    browser.Send(R"({"id":1,"method":"Target.getTargets","params":{}})");
    std::string target;
    const Base::Value targets = reply(1);
    // Only a target of type "page" will do for attaching; if there are several, the last one
    // listed is used.
    for (const Base::Value& info : targets.Member("result").Member("targetInfos").AsList())
        if (info.Member("type").ToString() == "page")
            target = info.Member("targetId").AsString();
    // With "flatten", the session's commands travel over this same connection and are told apart
    // by their sessionId member, which `command` appends.
    browser.Send(R"({"id":2,"method":"Target.attachToTarget","params":{"flatten":true,"targetId":")" +
                 target + "\"}}");
    const std::string session = reply(2).Member("result").Member("sessionId").AsString();
    // The pieces are joined without escaping, so params must already be valid JSON.
    const auto command = [&](int id, const std::string& method, const std::string& params) {
        browser.Send("{\"id\":" + std::to_string(id) + ",\"method\":\"" + method + "\",\"params\":" + params +
                     ",\"sessionId\":\"" + session + "\"}");
    };
    command(3, "Emulation.setDeviceMetricsOverride",
            R"({"width":800,"height":600,"deviceScaleFactor":1,"mobile":false})");
    // Nobody waits for the replies to commands 3 to 5; they are sent in this order, so the size
    // and the screencast are requested before the navigation. The quality is the one that
    // DecodingByHand encodes with.
    command(4, "Page.startScreencast", R"({"format":"jpeg","quality":90})");
    command(5, "Page.navigate", "{\"url\":\"" + url + "\"}");
    await([](const Base::Value& m) { return m.MemberOr("method", "").ToString() == "Page.screencastFrame"; });
    return Base::SteadySeconds() - start;
}

WebPage::Options PageOptions(const std::filesystem::path& folder) {
    WebPage::Options options;
    options.launch.folder = folder;
    options.width = kWidth;
    options.height = kHeight;
    return options;
}

double FirstFrame(const std::filesystem::path& folder, const std::string& url) {
    return Bench::SecondsOnce([&] {
        WebPage page(PageOptions(folder));
        page.Load(url);
        // Pump gives an empty optional until there is a frame, and the first one ends the
        // measurement.
        while (!page.Pump())
            Idle();
    });
}

/// What a drawn texture costs to bring up to date, shown on a small screen so that reading it back is cheap.
struct Shown {
    Shown() {
        const auto canvas = SceneObject::Create("Canvas")->AddComponent<UI::Canvas>();
        const auto object = SceneObject::Create("Page", canvas->GetTransform());
        image = object->AddComponent<UI::RawImage>();
        texture = Asset::Create<Texture2D>(kWidth, kHeight);
        image->texture = texture;
    }

    // Takes the pixels by value so that callers can move theirs in. The engine frame draws the new
    // texture and the capture reads the screen back, so a caller's timing spans all three steps
    // and not just the upload.
    void Draw(std::string pixels) {
        texture->LoadRawData(std::move(pixels));
        Frame::Run(0);
        Graphics::CaptureScreen();
    }

    Handle<UI::RawImage> image;
    Handle<Texture2D> texture;
};

/// The main thread's seconds for each frame of a moving page, pumped, uploaded and drawn. Keeps the frames.
double ShowingAMovingPage(WebPage& page, Shown& shown, std::vector<std::string>& kept) {
    double busy = 0;
    // `kept` must come in empty: it counts the frames, while the mean divides by kFrames. With 10
    // already in it, 50 frames would be timed but divided by 60.
    while (kept.size() < kFrames) {
        const double before = Bench::ThreadSeconds();
        std::optional<BrowserFrame> frame = page.Pump();
        if (frame) {
            // The copy for the baseline is the benchmark's own work, and is left out.
            const double pumped = Bench::ThreadSeconds();
            std::string pixels = frame->pixels;
            const double copied = Bench::ThreadSeconds();
            shown.Draw(std::move(frame->pixels));
            // If the pump ends at 2 ms, the copy at 3 ms and the drawing at 7 ms, this adds 2 + 4
            // = 6 ms.
            busy += (pumped - before) + (Bench::ThreadSeconds() - copied);
            kept.push_back(std::move(pixels));
        } else {
            // Pumps that find nothing are charged too, since a program that shows a page pays for
            // them as well.
            busy += Bench::ThreadSeconds() - before;
            Idle();
        }
    }
    return busy / kFrames;
}

/// The same frames, as JPEG files of the browser's quality, decoded and uploaded by hand on the main thread.
double DecodingByHand(Shown& shown, const std::vector<std::string>& frames) {
    std::vector<std::string> files;
    for (const std::string& pixels : frames)
        files.push_back(Image(kWidth, kHeight, pixels).EncodeJpeg(90));
    // The encoding above stays outside the clock; only decoding, uploading and drawing are timed.
    const double before = Bench::ThreadSeconds();
    for (const std::string& file : files)
        shown.Draw(Image::Decode(file).Bytes());
    return (Bench::ThreadSeconds() - before) / static_cast<double>(files.size());
}

/// Frames that come while a loaded page stands still, over as many engine frames.
int FramesOfAStillPage(WebPage& page, Shown& shown, int engineFrames) {
    int frames = 0;
    for (int i = 0; i < engineFrames; ++i) {
        if (std::optional<BrowserFrame> frame = page.Pump()) {
            shown.Draw(std::move(frame->pixels));
            ++frames;
        }
        Frame::Run(0);
        // About sixty turns a second, so 30 engine frames last roughly half a second and 100 about
        // 1.6 seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return frames;
}

} // namespace

int main() {
    const Testing::TempFolder data, browsers;
    Application::Start({Testing::SourcePath("sample/package"), data.Path()});
    Screen::SetResolution(64, 48, false);
    Testing::HttpPeer peer;
    peer.Always(Testing::HttpPeer::Header("Content-Type", "text/html"));
    peer.Serve("/still.html", kStillPage);
    peer.Serve("/moving.html", kMovingPage);

    const double bare = BareFirstFrame(browsers / "bare", peer.Url("/still.html"));
    Bench::AtMost(3, "The first frame of a page, against the browser alone",
                  FirstFrame(browsers / "page", peer.Url("/still.html")), bare);

    Shown shown;
    {
        // The block ends this page before the still one is started, so the two never run side by
        // side.
        WebPage page(PageOptions(browsers / "moving"));
        page.Load(peer.Url("/moving.html"));
        std::vector<std::string> frames;
        // This has to come first, as it fills the list that DecodingByHand works from.
        const double showing = ShowingAMovingPage(page, shown, frames);
        Bench::AtMost(1.5, "Showing a moving page, against decoding and uploading its frames by hand",
                      showing, DecodingByHand(shown, frames));
    }
    {
        WebPage page(PageOptions(browsers / "still"));
        page.Load(peer.Url("/still.html"));
        // Until it has loaded and its frames have stopped: the page's news comes only as it is pumped.
        const double deadline = Base::SteadySeconds() + 60;
        // The pumping call stands on the left so that it runs on every turn. With IsLoading first,
        // the || would skip it while the page loads, and the page would never be pumped.
        while (FramesOfAStillPage(page, shown, 30) > 0 || page.IsLoading()) {
            if (Base::SteadySeconds() > deadline)
                throw std::runtime_error("the still page did not settle within a minute");
        }
        // With a limit of 0, a single frame marks the row as missed.
        Bench::Limit(0, "Frames of a still page in 100 engine frames", FramesOfAStillPage(page, shown, 100),
                     "frames");
    }
    Application::Shutdown();
}
