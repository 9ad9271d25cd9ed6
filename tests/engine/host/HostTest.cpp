/*
 * Runs the host against a window without a display, feeds it SDL events and checks what reaches
 * the screen, the input and the behaviours. Events only enter SDL's queue when sent, so a test has
 * to run the host before it looks at their effect. The last test covers the exit status and needs
 * no window fixture.
 */
#include "engine/host/Host.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "support/engine/RenderTest.h"

#include <GLES3/gl3.h>
#include <SDL.h>

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

struct Witness final : Behaviour {
    void OnApplicationFocus(bool focused) override { heard->push_back(focused ? "focus" : "no focus"); }
    void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard->push_back("quit"); }

    // Borrowed from the test and set right after the component is added. The list has to live
    // until the host is gone.
    std::vector<std::string>* heard;
};

/// A real window, on SDL's driver that needs no display.
class WindowedHost : public testing::Test {
protected:
    // The order matters: SDL reads the driver's name when its video starts, and the host opens its
    // window at the resolution set before. The single frame lets the host settle before a test
    // sends events.
    WindowedHost() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Screen::SetResolution(60, 100, false);
        m_host.emplace(Application::Options{m_folder.Path(), m_folder.Path(), false});
        m_host->Run(1);
    }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }
    // Width and height matter for a resize and stay 0 for the other kinds.
    static void Send(SDL_WindowEventID kind, int width = 0, int height = 0) {
        Send({.window = {.type = SDL_WINDOWEVENT,
                         .event = static_cast<Uint8>(kind),
                         .data1 = width,
                         .data2 = height}});
    }

    TempFolder m_folder;
    // Declared after the folder and therefore destroyed first, while the folder that it was given
    // still exists.
    std::optional<Host> m_host;
};

TEST_F(WindowedHost, ShowsThePictureAndFollowsTheScreensSizeBothWays) {
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->backgroundColor = kBlue;
    // The camera fills the lower half of the window. OpenGL reads rows from the bottom up, so y =
    // 10 is blue and y = 90 is outside the camera's part.
    camera->rect = {0, 0, 1, 0.5f};
    m_host->Run(1);
    std::string bytes(60 * 100 * 4, 0);
    // Framebuffer 0 is the window itself, so this reads what is shown and not an off-screen
    // target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 60, 100, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    EXPECT_THAT(Image(60, 100, bytes).At(30, 10), IsColor(kBlue));
    EXPECT_THAT(Image(60, 100, bytes).At(30, 90), IsColor(kBlack));

    Screen::SetResolution(80, 50, false);
    m_host->Run(1);
    int width = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, nullptr);
    EXPECT_EQ(width, 80);

    // The other direction: the window reports a new size, and the screen must take it over.
    Send(SDL_WINDOWEVENT_RESIZED, 40, 30);
    m_host->Run(1);
    EXPECT_EQ(Screen::Width(), 40);
}

TEST_F(WindowedHost, PassesInputOnFromTheBottomLeft) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 19}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = INT64_MAX, .x = 0.5f, .y = 0.75f}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LEFT}}});
    m_host->Run(1);

    ASSERT_EQ(Input::Touches().size(), 2u);
    // SDL counts y from the top, the engine from the bottom, and a click means the middle of its
    // pixel: 100 - 19 - 0.5 = 80.5.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10.5f, 80.5f));
    // Finger positions are fractions of the window: 0.5 * 60 = 30 and (1 - 0.75) * 100 = 25. SDL's
    // 64-bit finger number is replaced by a small one.
    EXPECT_EQ(Input::Touches()[1].position, Vector2(30, 25));
    EXPECT_EQ(Input::Touches()[1].fingerId, 0);
    EXPECT_TRUE(Input::IsHeld(Key::Left));

    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    m_host->Run(1);
    // No key-up event was sent, so losing the focus must release the key by itself.
    EXPECT_FALSE(Input::IsHeld(Key::Left));
}

TEST_F(WindowedHost, ReportsFocusPauseAndQuit) {
    std::vector<std::string> heard;
    SceneObject::Create("Witness")->AddComponent<Witness>()->heard = &heard;
    // All events, the quit included, are queued before the host runs. Run without a frame count
    // then works through them and returns 0 at the quit.
    for (auto kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                      SDL_WINDOWEVENT_FOCUS_GAINED})
        Send(kind);
    Send({.type = SDL_QUIT});

    EXPECT_EQ(m_host->Run(), 0);
    // Destroying the host before the check makes sure that everything it reports while closing is
    // in the list.
    m_host.reset();
    EXPECT_THAT(heard, ElementsAre("no focus", "pause", "resume", "focus", "quit"));
}

// An exit status keeps its low byte alone, so that a status of 256 would report success.
TEST(Host, EndsOnlyWithAStatusThatTheProgramCanGive) {
    const TempFolder folder;
    Host host({folder.Path(), folder.Path(), true});
    for (const int status : {256, -1, INT32_MAX})
        EXPECT_THROW(Application::Quit(status), ArgumentError) << status;
    // A refused status must leave no request to quit behind. After that 255, the highest status
    // allowed, comes back from Run.
    EXPECT_FALSE(Application::QuitStatus());
    Application::Quit(255);
    EXPECT_EQ(host.Run(), 255);
}

} // namespace
