/*
 * Starts the sample game as a process with automation on and lets a Python driver operate it
 * through two ports read from the client's log. The driver leaves two pictures in the game's data
 * folder, which are then compared at one pixel.
 */
#include "base/io/Files.h"
#include "engine/graphics/resources/Image.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/engine/RenderTest.h"
#include "support/game/SampleGame.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr double kPatience = 300;
constexpr char kListening[] = "Tcp server started and listening at ";

TEST(AutomationOfTheSample, ReadsAndOperatesTheHudAndPicturesIt) {
    // The player waits, and leaves the game to the driver.
    SampleGame game("while true do coroutine.wait(1) end");
    // Port 0 lets the system choose free ports, so both have to be read from the log.
    const auto client = game.Start({"--automation", "0"});
    const std::string requestPort = client->WaitForLine(kListening, kPatience);
    // The push port's line comes after the request port's.
    std::string pushPort;
    ASSERT_TRUE(WaitUntil([&] {
        const std::string output = client->Output();
        const std::size_t second = output.find(kListening, output.find(kListening) + 1);
        if (second == std::string::npos)
            return false;
        // std::size counts the terminating zero, hence the minus one.
        pushPort = output.substr(second + std::size(kListening) - 1);
        pushPort = pushPort.substr(0, pushPort.find('\n'));
        return true;
    }));

    Process driver({Python(), SourcePath("tests/apps/tidewake/automation_driver.py"), "--ports", requestPort,
                    pushPort, game.Data(), "sample"});
    ASSERT_EQ(driver.Wait(kPatience), 0) << driver.Output() << client->Output();

    std::istringstream shot(driver.WaitForLine("SHOT "));
    int x = 0, y = 0;
    shot >> x >> y;
    const Image part = Image::Decode(ReadFile(game.Data() / "shot.jpg"));
    EXPECT_EQ(part.Width(), 16);
    EXPECT_EQ(part.Height(), 8);
    const Image screen = Image::Decode(ReadFile(game.Data() / "reference.png"));
    // The driver printed where the middle of the 16 by 8 part lies in the reference. JPEG is
    // lossy, so a small difference is allowed.
    EXPECT_THAT(part.At(8, 4), IsColor(screen.At(x, y), 8 / 255.0f));
    client->Signal();
    EXPECT_EQ(client->Wait(), 0);
}

} // namespace
} // namespace Testing
