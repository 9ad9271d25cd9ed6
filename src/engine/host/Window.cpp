/*
 * Opens one SDL window with an OpenGL ES context and gives it a part in the frame loop. PollEvents
 * first brings the window into line with Screen and Input, then hands SDL's events to Application,
 * the sensors or Inject. Two frame hooks reach the open window through `current`: Draw renders and
 * keeps the picture in m_picture, and Present takes it out, scales it into the window and swaps.
 * m_mode holds the size and full-screen state last agreed with Screen, so that a change on either
 * side can be told from an echo.
 */
#include "engine/host/Window.h"

#include "base/io/QuietStandardError.h"
#include "base/text/Format.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/device/Device.h"
#include "engine/graphics/device/GpuTarget.h"
#include "engine/graphics/pipeline/RenderPipeline.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/host/Screen.h"
#include "engine/host/WindowInput.h"
#include "engine/input/Inject.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace Engine {
namespace {

// Set as the last step of the constructor and cleared as the first of the destructor, so the hooks
// never reach a window that is half built or half closed.
Window* current = nullptr;

template <void (Window::*turn)()>
void IfOpen() {
    if (current)
        (current->*turn)();
}

const FrameHook drawHook(FrameStage::Render, IfOpen<&Window::Draw>);
const FrameHook presentHook(FrameStage::Present, IfOpen<&Window::Present>);

// Has to run before SDL_Init, which is when SDL would install its signal handlers.
void SetHints() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The engine makes touches of the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool StartVideo() {
    const QuietStandardError quiet;
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

/// Left to itself, SDL takes this driver when there is no display, and the game would run unseen.
bool FellBackToNoDisplay() {
    // SDL has no current driver, and so no name to compare, until StartVideo has succeeded. A
    // driver named in the environment is a choice and is accepted, even this one.
    return !SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

/// A portrait window of the usual size is too tall for many laptops.
void FitScreenToDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return;
    // With 800 usable rows the limit is 720, and a screen of 1080 x 1920 becomes 405 x 720. The
    // width is multiplied before it is divided, since these are whole numbers.
    const int height = usable.h * 9 / 10;
    if (height > 0 && height < Screen::Height())
        Screen::SetResolution(std::max(Screen::Width() * height / Screen::Height(), 1), height, false);
}

} // namespace

Window::Window() {
    SetHints();
    if (!StartVideo())
        Fail(SDL_GetError());
    if (FellBackToNoDisplay())
        Fail("there is no display");

    // Comes before m_mode is read, so that the window is created at the fitted size.
    FitScreenToDisplay();
    m_mode = {Screen::Width(), Screen::Height()};
    // SDL chooses the window's pixel format from these attributes, so they are set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    m_window = SDL_CreateWindow("Tidewake", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_mode.width,
                                m_mode.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    // The newest version of 3 that the device has; every device of ours has 3.0.
    for (int minor = Device::NewestWantedMinorVersion(); m_window && !m_context && minor >= 0; --minor) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
        m_context = SDL_GL_CreateContext(m_window);
    }
    // Also reached when the window itself failed, as the loop above is then skipped.
    if (!m_context)
        Fail(SDL_GetError());

    SDL_GL_SetSwapInterval(1);
    m_sensors.emplace();
    Device::SetWindowed(true);
    current = this;
}

Window::~Window() {
    current = nullptr;
    Device::SetWindowed(false);
    Close();
}

void Window::PollEvents() {
    FollowSettings();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        int width = 0, height = 0;
        // Read again for every event, because one resize can be followed by input in the same
        // queue. These are window units, in which SDL gives the mouse's position.
        SDL_GetWindowSize(m_window, &width, &height);
        if (event.type == SDL_QUIT)
            Application::Quit(0);
        else if (event.type == SDL_APP_LOWMEMORY)
            Application::NotifyLowMemory();
        else if (event.type == SDL_WINDOWEVENT)
            OnWindowEvent(event.window);
        else if (!m_sensors->Inject(event))
            InjectWindowInput(event, Vector2(width, height), PictureArea(width, height));
    }
}

void Window::Draw() {
    // m_picture stays empty, so Present neither draws nor swaps.
    if (m_minimised)
        return;
    RenderPipeline::RenderFrame();
    m_picture = Graphics::ScreenTarget();
}

void Window::Present() {
    // Taken out of the member, so that a picture is shown once and is not held until the next
    // Draw.
    const Handle<RenderTexture> picture = std::exchange(m_picture, nullptr);
    if (!picture)
        return;
    int width = 0, height = 0;
    // Pixels, which can outnumber the window units of PollEvents on a dense display.
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    GpuTarget::Of(*picture).Present(PictureArea(width, height));
    SDL_GL_SwapWindow(m_window);
}

Window::Mode Window::ScreenMode() {
    return {Screen::Width(), Screen::Height(), Screen::IsFullScreen()};
}

// The reason is a copy, because Close shuts SDL down and SDL owns the text that SDL_GetError
// returns. A constructor that throws gets no destructor call, so the cleaning up happens here.
void Window::Fail(std::string reason) {
    Close();
    throw StateError(Format("cannot open a window: {0} (--headless needs none)", reason));
}

// Runs in the reverse order of opening: the context needs its window, and all of them need SDL.
void Window::Close() {
    m_sensors.reset();
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_Quit();
}

void Window::FollowSettings() {
    if (m_mode != ScreenMode()) {
        m_mode = ScreenMode();
        SDL_SetWindowFullscreen(m_window, m_mode.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!m_mode.fullScreen)
            SDL_SetWindowSize(m_window, m_mode.width, m_mode.height);
    }
    Screen::SleepTimeout() == Screen::kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (Input::IsTextEntryWanted() != (SDL_IsTextInputActive() == SDL_TRUE))
        Input::IsTextEntryWanted() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_RESIZED:
        // On the full screen, the picture keeps the size that was asked for and is scaled.
        if (!m_mode.fullScreen) {
            Screen::SetResolution(Math::Clamp(event.data1, 1, Image::kMaxSide),
                                  Math::Clamp(event.data2, 1, Image::kMaxSide), false);
            // Without this, FollowSettings would take the player's resize for a request by the
            // program and set the size again.
            m_mode = ScreenMode();
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::SetFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Inject::ReleaseAll();
        Application::SetFocused(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        m_minimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
        Application::SetPaused(m_minimised);
        break;
    }
}

// The smaller ratio wins and the rest is split evenly. A screen of 1080 x 1920 in a window of 1000
// x 960 gets scale 0.5, so it covers 540 x 960 and starts at x 230.
Rect Window::PictureArea(int width, int height) {
    const float scale =
        std::min(static_cast<float>(width) / Screen::Width(), static_cast<float>(height) / Screen::Height());
    const Vector2 size = Vector2(Screen::Width(), Screen::Height()) * scale;
    return {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
}

} // namespace Engine
