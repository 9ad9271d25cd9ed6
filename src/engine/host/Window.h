#pragma once

#include "engine/host/MotionSensors.h"
#include "engine/math/Rect.h"

#include "engine/scene/Handle.h"
#include <optional>

struct SDL_Window;
struct SDL_WindowEvent;

namespace Engine {

class RenderTexture;

/// The host's resizable window and its graphics context. While it exists it takes its turns in every frame:
/// it reports input, focus, pause (when minimised) and quit, follows Screen, and shows the picture.
class Window {
public:
    /// Throws StateError with the reason.
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Comes before a frame, whose input it gathers.
    void PollEvents();
    void Draw();
    void Present();

private:
    struct Mode {
        int width = 0;
        int height = 0;
        bool fullScreen = false;

        bool operator==(const Mode&) const = default;
    };

    static Mode ScreenMode();
    /// Where the picture goes in a window of this size, keeping its shape.
    static Rect PictureArea(int width, int height);

    [[noreturn]] void Fail(std::string reason);
    void Close();
    void FollowSettings();
    void OnWindowEvent(const SDL_WindowEvent& event);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    /// What Screen said when the window last agreed with it.
    Mode m_mode;
    bool m_minimised = false;
    /// Drawn, and not yet shown.
    Handle<RenderTexture> m_picture;
    std::optional<MotionSensors> m_sensors;
};

} // namespace Engine
