#include "game/core/log/CLogger.h"

#include "base/ScopeExit.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace testing;

class CLoggerTest : public Test {
protected:
    CLoggerTest() {
        std::filesystem::current_path(folder.Path());
        CLogger::ForgetChoice();
    }
    ~CLoggerTest() override {
        std::filesystem::current_path(m_directory);
        CLogger::ForgetChoice();
    }

    const std::filesystem::path m_directory = std::filesystem::current_path();
    Testing::TempFolder folder;
    Testing::LogCapture log;
};

TEST_F(CLoggerTest, WritesEachLevelAtItsSeverity) {
    CLogger::Log(12);
    CLogger::LogFormat(e_LogLevel::Warning, nullptr, "{0} left", {2});
    CLogger::LogError("lost");
    CLogger::Log(e_LogLevel::Exception, nullptr, Value::Boxed(Error("snapped")));
    CLogger::Log(e_LogLevel::Exception, nullptr, "no exception");
    CLogger::Log(e_LogLevel{7}, nullptr, "no level");
    CLogger::LogFormat(e_LogLevel::Exception, nullptr, "{", {});
    EXPECT_THROW(CLogger::LogFormat(e_LogLevel::Normal, nullptr, "{", {}), FormatError);

    EXPECT_THAT(log.Lines(), ElementsAre("12", "2 left", "lost", "snapped"));
    EXPECT_THAT(log.Lines(LogLevel::Warning), SizeIs(3));
    EXPECT_THAT(log.Errors(), SizeIs(2));
}

TEST_F(CLoggerTest, AssertionsReportAndNeverThrow) {
    CLogger::Assert(true, "{");
    CLogger::Assert(false, "depth {0}", Value::List{4});
    CLogger::Assert(false, "depth {0}");
    CLogger::Assert(false, "depth {1}", Value::List{4});
    CLogger::Assert(false);
    EXPECT_THAT(log.Errors(),
                ElementsAre("Assert failed! depth 4", "Assert failed! depth {0}", "Assert failed!",
                            StartsWith("Assert failed!  no assert detail, stacktrace is :\n")));
}

TEST_F(CLoggerTest, TakesTheClassNamedInTheFileDespiteALineBreak) {
    folder.Write(CLogger::DI_FILE, "Framework.Log.EmptyLogger\r\n");
    CLogger::LogError("lost");
    CLogger::Assert(false);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(CLoggerTest, ReportsAnUnknownClassOnceAndUsesTheDefault) {
    folder.Write(CLogger::DI_FILE, "Nobody");
    const Delegate<void(LogLevel, std::string_view)> answer = [](LogLevel level, std::string_view) {
        if (level == LogLevel::Error)
            CLogger::Log("heard");
    };
    Log::Listeners() += answer;
    const ScopeExit removed([&] { Log::Listeners() -= answer; });
    CLogger::Log("one");
    CLogger::Log("two");
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("\"Nobody\""), "heard", "one", "two"));
}

} // namespace
} // namespace Game
