#pragma once

#include "engine/host/Application.h"

#include <memory>

namespace Engine {

class Window;

/// Runs the engine as a program: in a window, or headless, where nothing is drawn until a picture is asked
/// for. There is one at a time.
class Host {
public:
    /// Starts the application and opens the window. Throws when either fails.
    explicit Host(const Application::Options& options);
    /// Shuts the application down in good order.
    ~Host();

    /// Runs frames at the target rate, 60 unless set, until the limit or a quit, and answers the exit status.
    /// Closing the window, SIGTERM and SIGINT quit with 0; see StopSignal for a second signal and a stuck
    /// script.
    int Run(std::optional<int> frameLimit = {});

private:
    std::unique_ptr<Window> m_window;
};

} // namespace Engine
