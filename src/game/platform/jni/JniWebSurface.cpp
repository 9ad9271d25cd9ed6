#include "game/platform/jni/JniWebSurface.h"

#include "base/Log.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "engine/host/Screen.h"
#include "game/platform/jni/JavaScope.h"

#include <cmath>
#include <utility>

namespace Game {

JniWebSurface::JniWebSurface(JavaObject activity) : m_activity(std::move(activity)) {}

JniWebSurface::~JniWebSurface() {
    if (!m_opened)
        return;
    try {
        JavaScope(m_activity.Vm()).Call<void>(m_activity.Get(), "CloseWebView", "()V");
    } catch (const JavaError& error) {
        Log::Exception(error);
    }
}

void JniWebSurface::Load(std::string url) {
    if (!IsWebAddress(url))
        throw ArgumentError("the web view opens only http and https addresses");
    m_url = std::move(url);
    m_loading = true;
    const JavaScope java(m_activity.Vm());
    java.Call<void>(m_activity.Get(), "OpenWebView", "(Ljava/lang/String;)V", java.NewString(m_url));
    m_opened = true;
    // Where it stood before it had a view.
    if (const auto placed = std::exchange(m_placed, std::nullopt))
        Place(placed->first, placed->second);
}

void JniWebSurface::Place(Engine::Rect screenPixels, bool shown) {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    m_width = std::max(whole(screenPixels.width), 1);
    m_height = std::max(whole(screenPixels.height), 1);
    if (m_placed && m_placed->first == screenPixels && m_placed->second == shown)
        return;
    m_placed = std::pair{screenPixels, shown};
    if (!m_opened)
        return;
    const int top = Engine::Screen::Height() - whole(screenPixels.y + screenPixels.height);
    JavaScope(m_activity.Vm())
        .Call<void>(m_activity.Get(), "PlaceWebView", "(IIIIZ)V", whole(screenPixels.x), top, m_width,
                    m_height, static_cast<jboolean>(shown));
}

std::optional<Engine::BrowserFrame> JniWebSurface::Pump() {
    if (!m_opened)
        return std::nullopt;
    const JavaScope java(m_activity.Vm());
    const std::string events =
        java.Text(java.Call<jobject>(m_activity.Get(), "TakeWebViewEvents", "()Ljava/lang/String;"));
    for (const std::string& event : SplitLines(events))
        if (!event.empty())
            Hear(event);
    return std::nullopt;
}

void JniWebSurface::Hear(const std::string& event) {
    const std::vector<std::string> parts = Split(event, '\t');
    const std::string& name = parts.front();
    const auto part = [&](std::size_t index) { return index < parts.size() ? parts[index] : std::string(); };
    if (name == "started") {
        m_url = part(1);
        m_loading = true;
        PageStarted(m_url);
    } else if (name == "finished") {
        m_loading = false;
        PageFinished(TryParse<int>(part(1)).value_or(0), part(2));
    } else if (name == "title") {
        m_title = part(1);
    } else if (name == "error") {
        m_loading = false;
        LoadError(TryParse<int>(part(1)).value_or(-1), part(2));
    } else if (name == "close") {
        CloseRequested();
    } else if (name == "crashed") {
        ContentProcessTerminated();
    } else {
        Log::Warning("The phone's web view told of something unknown: " + name);
    }
}

} // namespace Game
