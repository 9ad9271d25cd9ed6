/*
 * Keeps one page open in the browser and opens it anew when it crashes, hangs or loses its
 * process. Each step starts from the reply to the one before: StartBrowser finds a page, Attach
 * gets its session, SetUpPage prepares it, and Navigate loads the address. Pump drives all of
 * this, since replies, events and time-outs arrive through it. m_generation rises with every
 * start, attachment and recovery, and reply handlers compare it with the number they were sent
 * under, so that an answer about a lost page cannot alter the present one. m_url outlives the
 * page, which lets a new one load it again.
 */
#include "engine/web/WebPage.h"

#include "base/Log.h"
#include "base/http/Url.h"
#include "base/text/Strings.h"
#include "engine/graphics/resources/Image.h"

namespace Engine {
namespace {

/// The page's window.close() calls this instead, since a page may not close a window that it did not open.
constexpr const char* kCloseBinding = "tidewakeCloseView";
/// Hears the page's title as it changes, which the browser's own target events report late or not at all.
constexpr const char* kTitleBinding = "tidewakeViewTitle";

// Runs in each new document ahead of the page's own scripts. The title is told only when it
// differs from the last one; last starts as null, so even an empty title is told once.
constexpr const char* kPageScript = R"script(
window.close = function () { tidewakeCloseView(''); };
(function () {
    const tell = tidewakeViewTitle;
    let last = null;
    const look = function () {
        if (document.title !== last) {
            last = document.title;
            tell(last);
        }
    };
    new MutationObserver(look).observe(document, {subtree: true, childList: true, characterData: true});
    document.addEventListener('DOMContentLoaded', look);
})();
)script";
constexpr double kRestartSpacing = 10;

Base::Value Record(Base::Value::Record members) {
    return Base::Value(std::move(members));
}

std::string_view ButtonName(WebPage::MouseButton button) {
    switch (button) {
    case WebPage::MouseButton::Left:
        return "left";
    case WebPage::MouseButton::Middle:
        return "middle";
    case WebPage::MouseButton::Right:
        return "right";
    case WebPage::MouseButton::None:
        break;
    }
    return "none";
}

// One row for PressKey. The name serves as both key and code of the event, virtualKey is the
// Windows key code, and text is empty unless the key enters a character.
struct KeyName {
    Key key;
    const char* name;
    int virtualKey;
    const char* text;
};

constexpr KeyName kKeys[] = {
    {Key::Backspace, "Backspace", 8, ""},
    {Key::Tab, "Tab", 9, ""},
    {Key::Return, "Enter", 13, "\r"},
    {Key::Escape, "Escape", 27, ""},
    {Key::Delete, "Delete", 46, ""},
    {Key::Left, "ArrowLeft", 37, ""},
    {Key::Up, "ArrowUp", 38, ""},
    {Key::Right, "ArrowRight", 39, ""},
    {Key::Down, "ArrowDown", 40, ""},
    {Key::Home, "Home", 36, ""},
    {Key::End, "End", 35, ""},
};

} // namespace

WebPage::WebPage(Options options) : m_options(std::move(options)) {
    CheckPictureSize(m_options.width, m_options.height);
    m_width = m_options.width;
    m_height = m_options.height;
    StartBrowser();
}

WebPage::~WebPage() {
    // The browser must be gone before its folder is removed. reset empties m_devTools before
    // destroying the object, so callbacks failed on the way find it null, and CallPage and Recover
    // return at once.
    m_devTools.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_options.launch.folder, ignored);
}

void WebPage::StartBrowser() {
    m_devTools = std::make_unique<DevTools>(m_options.launch, m_options.clock, m_options.timeoutSeconds);
    m_session.clear();
    const int generation = ++m_generation;
    m_devTools->Call("Target.getTargets", {}, {}, [this, generation](const DevTools::Reply& reply) {
        if (generation != m_generation || !reply.error.empty())
            return;
        for (const Base::Value& info : reply.result.Member("targetInfos").AsList())
            if (info.Member("type").ToString() == "page")
                return Attach(info.Member("targetId").AsString());
        Recover("the browser has no page");
    });
}

void WebPage::Attach(const std::string& target) {
    const int generation = ++m_generation;
    m_target = target;
    // With flatten, the page's messages travel on the same connection marked with a sessionId,
    // which DevTools uses to find listeners.
    m_devTools->Call("Target.attachToTarget", Record({{"targetId", target}, {"flatten", true}}), {},
                     [this, generation](const DevTools::Reply& reply) {
                         if (generation != m_generation)
                             return;
                         if (!reply.error.empty())
                             return Recover("the page could not be reached: " + reply.error);
                         m_session = reply.result.Member("sessionId").AsString();
                         // The main frame has the target's id.
                         m_mainFrame = m_target;
                         m_recovering = false;
                         ListenToPage();
                         SetUpPage();
                     });
}

void WebPage::ListenToPage() {
    DevTools& devTools = *m_devTools;
    devTools.Listen("Page.frameNavigated", m_session,
                    [this](const Base::Value& params) { OnMainFrameNavigated(params.Member("frame")); });
    devTools.Listen("Network.responseReceived", m_session, [this](const Base::Value& params) {
        // Only the main document's status counts; documents of embedded frames carry another
        // frameId.
        if (params.MemberOr("type", "").ToString() == "Document" &&
            params.MemberOr("frameId", "").ToString() == m_mainFrame)
            m_status = params.Member("response").Member("status").AsInt();
    });
    devTools.Listen("Page.loadEventFired", m_session, [this](const Base::Value&) {
        m_loading = false;
        PageFinished(m_status, m_url);
    });
    devTools.Listen("Runtime.bindingCalled", m_session, [this](const Base::Value& params) {
        const std::string name = params.MemberOr("name", "").ToString();
        if (name == kTitleBinding)
            m_title = params.MemberOr("payload", "").ToString();
        else if (name == kCloseBinding)
            CloseRequested();
    });
    // Recover forgets this session's listeners, this one included, while it runs; DevTools calls a
    // copy, so that is allowed.
    devTools.Listen("Inspector.targetCrashed", m_session, [this](const Base::Value&) {
        ContentProcessTerminated();
        Recover("its renderer crashed");
    });
}

void WebPage::SetUpPage() {
    // A new target takes some commands before it has a renderer and others after, so the page is loaded only
    // once all have been answered; otherwise its first document may miss the script and the events.
    const std::pair<const char*, Base::Value> steps[] = {
        {"Page.enable", {}},
        {"Network.enable", {}},
        {"Runtime.enable", {}},
        {"Runtime.addBinding", Record({{"name", kCloseBinding}})},
        {"Runtime.addBinding", Record({{"name", kTitleBinding}})},
        {"Page.addScriptToEvaluateOnNewDocument", Record({{"source", kPageScript}})},
        {"Emulation.setDeviceMetricsOverride",
         Record({{"width", m_width}, {"height", m_height}, {"deviceScaleFactor", 1}, {"mobile", false}})},
        {"Page.startScreencast", Record({{"format", "jpeg"}, {"quality", 90}})},
    };
    // Counts the eight replies down, refusals included. The last one loads the address that Load
    // has left in m_url; if there is none yet, Load navigates itself later.
    m_setUpLeft = static_cast<int>(std::size(steps));
    const int generation = m_generation;
    for (const auto& [method, params] : steps)
        CallPage(method, params, [this, generation](const DevTools::Reply&) {
            if (generation == m_generation && --m_setUpLeft == 0 && !m_url.empty())
                Navigate();
        });
}

void WebPage::Load(std::string url) {
    if (!IsWebAddress(url))
        throw Base::ArgumentError("the web view opens only http and https addresses, not " +
                                  std::string(Base::UrlWithoutQuery(url)));
    // Kept even when the page is not ready; of several addresses given before that, the last is
    // loaded.
    m_url = std::move(url);
    m_loading = true;
    if (!m_session.empty() && m_setUpLeft == 0)
        Navigate();
}

void WebPage::Navigate() {
    m_loading = true;
    m_status = 0;
    const int generation = m_generation;
    CallPage("Page.navigate", Record({{"url", m_url}}), [this, generation](const DevTools::Reply& reply) {
        if (generation != m_generation || !reply.error.empty())
            return;
        // The browser answers Page.navigate without a protocol error even if the load failed, and
        // puts the reason in errorText.
        const std::string failure = reply.result.MemberOr("errorText", "").ToString();
        if (!failure.empty()) {
            m_loading = false;
            LoadError(-1, failure);
        }
    });
}

void WebPage::OnMainFrameNavigated(const Base::Value& frame) {
    if (frame.Find("parentId"))
        return;
    const std::string url = frame.Member("url").ToString();
    // The blank page that the browser starts with is not reported while nothing has been loaded.
    if (url == "about:blank" && m_url.empty())
        return;
    // Follows links and redirects too, so a page opened anew returns to where this one was.
    m_url = url;
    m_loading = true;
    PageStarted(m_url);
}

void WebPage::Resize(int width, int height) {
    CheckPictureSize(width, height);
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    // Without a session only the size is kept, and SetUpPage sends it later.
    if (!m_session.empty())
        CallPage("Emulation.setDeviceMetricsOverride",
                 Record({{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", false}}));
}

void WebPage::Place(Rect screenPixels, bool) {
    // Rounds and limits a side: 0.4 gives 1, 799.6 gives 800 and 20000 gives 16384. The position
    // is not used.
    const auto side = [](float pixels) {
        return static_cast<int>(std::clamp(std::round(pixels), 1.0f, 16384.0f));
    };
    Resize(side(screenPixels.width), side(screenPixels.height));
}

void WebPage::Mouse(MouseAction action, float x, float y, MouseButton button, int clickCount) {
    // Indexed by the action's value, so the order must match the enum's.
    static constexpr const char* kTypes[] = {"mouseMoved", "mousePressed", "mouseReleased"};
    Base::Value::Record event{
        {"type", kTypes[static_cast<int>(action)]}, {"x", x}, {"y", y}, {"button", ButtonName(button)}};
    if (action != MouseAction::Moved)
        event.emplace_back("clickCount", clickCount);
    // The buttons member is the mask of buttons held down, in which the left one is 1.
    if (action == MouseAction::Pressed && button == MouseButton::Left)
        event.emplace_back("buttons", 1);
    CallPage("Input.dispatchMouseEvent", Record(std::move(event)));
}

void WebPage::Wheel(float x, float y, float deltaX, float deltaY) {
    CallPage("Input.dispatchMouseEvent",
             Record({{"type", "mouseWheel"}, {"x", x}, {"y", y}, {"deltaX", deltaX}, {"deltaY", deltaY}}));
}

// A key that is missing from kKeys sends nothing; a known one sends a press and a release
// together.
void WebPage::PressKey(Key key) {
    for (const KeyName& known : kKeys) {
        if (known.key != key)
            continue;
        for (const char* type : {"keyDown", "keyUp"}) {
            Base::Value::Record event{{"type", type},
                                      {"key", known.name},
                                      {"code", known.name},
                                      {"windowsVirtualKeyCode", known.virtualKey}};
            // Only the press carries text: Return sends a carriage return with keyDown and nothing
            // with keyUp, Tab sends none at all.
            if (*known.text && std::string_view(type) == "keyDown")
                event.emplace_back("text", known.text);
            CallPage("Input.dispatchKeyEvent", Record(std::move(event)));
        }
        return;
    }
}

void WebPage::TypeText(std::string_view text) {
    if (!text.empty())
        CallPage("Input.insertText", Record({{"text", text}}));
}

void WebPage::CallPage(std::string_view method, Base::Value params, DevTools::OnReply onReply) {
    // Both are tested, since the session id can outlast m_devTools. A command dropped here gets no
    // reply, so onReply is not called.
    if (m_session.empty() || !m_devTools)
        return;
    const int generation = m_generation;
    m_devTools->Call(method, std::move(params), m_session,
                     [this, generation, onReply = std::move(onReply)](const DevTools::Reply& reply) {
                         // Recover raises m_generation before onReply runs, so that callback can
                         // tell that its page is gone.
                         if (generation == m_generation && reply.error == DevTools::kTimedOut)
                             Recover("it did not answer in time");
                         if (onReply)
                             onReply(reply);
                     });
}

void WebPage::Recover(std::string_view why) {
    // Several commands may time out in one Pump; only the first opens a new page.
    if (m_recovering || !m_devTools)
        return;
    m_recovering = true;
    Base::Log::Warning(std::string("The web view opens its page anew, since ") + std::string(why));
    const std::string old = m_target;
    const std::string session = m_session;
    const int generation = ++m_generation;
    m_devTools->Forget(session);
    m_session.clear();
    m_devTools->Call("Target.createTarget", Record({{"url", "about:blank"}}), {},
                     [this, old, generation](const DevTools::Reply& reply) {
                         if (generation != m_generation)
                             return;
                         if (!reply.error.empty()) {
                             m_recovering = false;
                             return;
                         }
                         // The old page is closed only once the new one exists, so the browser is
                         // not left without a page.
                         if (!old.empty())
                             m_devTools->Call("Target.closeTarget", Record({{"targetId", old}}));
                         Attach(reply.result.Member("targetId").AsString());
                     });
}

std::optional<BrowserFrame> WebPage::Pump() {
    if (!m_devTools)
        return std::nullopt;
    m_devTools->Pump();
    if (m_devTools->HasEnded()) {
        RestartAfterEnd();
        return std::nullopt;
    }
    Beat();
    if (m_session.empty())
        return std::nullopt;
    return m_devTools->TakeFrame(m_session);
}

void WebPage::Beat() {
    const double now = m_options.clock();
    if (now < m_nextBeat || m_session.empty())
        return;
    m_nextBeat = now + m_options.heartbeatSeconds;
    // A trivial expression that still needs the page to answer. If the page hangs, the call times
    // out and CallPage starts Recover. With a heartbeat of 2, a beat at 100 sets the next to 102.
    CallPage("Runtime.evaluate", Record({{"expression", "0"}}));
}

void WebPage::RestartAfterEnd() {
    // Read before the reset, since m_devTools owns the process that knows its log.
    const std::string words = m_devTools->LastWords();
    const double now = m_options.clock();
    m_devTools.reset();
    ContentProcessTerminated();
    // With a restart at 100, an end at 106 gives up and leaves m_devTools null, while an end at
    // 115 starts again and becomes the new mark.
    if (now - m_lastRestart < kRestartSpacing) {
        Base::Log::Error("The web view's browser has ended again, and is given up" +
                         (words.empty() ? std::string() : ":\n" + words));
        return;
    }
    Base::Log::Warning("The web view's browser has ended, and starts again" +
                       (words.empty() ? std::string() : ":\n" + words));
    m_lastRestart = now;
    // A recovery cut off by the browser's end would have left this set, and Recover would then
    // return without doing anything.
    m_recovering = false;
    try {
        // If this throws, m_devTools stays null, and Pump returns nothing from then on.
        StartBrowser();
    } catch (const Base::Error& error) {
        Base::Log::Error(std::string("The web view's browser cannot start again: ") + error.what());
    }
}

} // namespace Engine
