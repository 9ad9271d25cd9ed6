#include "support/Paths.h"
#include "support/Process.h"

using namespace Testing;

namespace {

/// Runs the driver of tests/apps/tidewake/automation_driver.py with the named checks against a scene with a
/// camera and an object whose name is beyond ASCII.
Outcome Drive(std::vector<std::string> checks) {
    static const TempFolder folder;
    folder.Write("package/Scenes/Entry.plinth", R"({"objects": [{"name": "Camera", "components": [
        {"type": "Camera"}]}, {"name": "标签😀"}]})");
    std::vector<std::string> command{Python(), SourcePath("tests/apps/tidewake/automation_driver.py"),
                                     BuildPath("bin/tidewake"), folder / "package", folder / "data"};
    command.insert(command.end(), checks.begin(), checks.end());
    return RunProgram(command);
}

TEST(Automation, AnswersFramedRequestsInOrderWithTheirIds) {
    const Outcome outcome = Drive({"requests", "bad_frames"});
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST(Automation, WritesOnlyAsciiAndPushesTheLogToTheLatestClient) {
    const Outcome outcome = Drive({"ascii", "pushes"});
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

} // namespace
