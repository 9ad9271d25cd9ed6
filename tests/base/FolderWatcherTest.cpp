#include "base/io/FolderWatcher.h"
#include "base/Error.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace Base {
namespace {

/// What a watcher reports, by path below the watched folder. It can hold the watcher's thread inside the
/// next report, so that the kernel gathers the events that come meanwhile.
class Reports {
public:
    explicit Reports(std::filesystem::path root) : m_root(std::move(root)) {}

    FolderWatcher::Changed Receiver() {
        return [this](const std::filesystem::path& path) {
            std::unique_lock lock(m_mutex);
            ++m_counts[std::filesystem::relative(path, m_root).string()];
            m_released.wait(lock, [&] { return !m_holding; });
        };
    }

    void Hold() {
        const std::scoped_lock lock(m_mutex);
        m_holding = true;
    }

    void Release() {
        {
            const std::scoped_lock lock(m_mutex);
            m_holding = false;
        }
        m_released.notify_all();
    }

    long Count(const std::string& path) const {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_counts.find(path);
        return found == m_counts.end() ? 0 : found->second;
    }

    [[nodiscard]] bool WaitFor(const std::vector<std::string>& paths) const {
        return Testing::WaitUntil([&] {
            return std::ranges::all_of(paths, [&](const std::string& path) { return Count(path) > 0; });
        });
    }

private:
    std::filesystem::path m_root;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_holding = false;
    std::unordered_map<std::string, long> m_counts;
};

class FolderWatcherTest : public testing::Test {
protected:
    /// Before the watcher goes, so that a failed test does not leave its thread held.
    ~FolderWatcherTest() override { m_reports.Release(); }

    /// Holds the watcher's thread in the report of a file written for it.
    void HoldTheWatcher() {
        m_reports.Hold();
        std::ofstream(m_root / "hold") << "h";
        ASSERT_TRUE(m_reports.WaitFor({"hold"}));
    }

    static std::vector<std::string> Write(const std::filesystem::path& folder, std::string_view prefix,
                                          int count, const std::filesystem::path& root) {
        std::filesystem::create_directories(folder);
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index) {
            const std::filesystem::path file = folder / (std::string(prefix) + std::to_string(index));
            std::ofstream(file) << index;
            names.push_back(std::filesystem::relative(file, root).string());
        }
        return names;
    }

    Testing::LogCapture m_log;
    Testing::TempFolder m_root;
    Reports m_reports{m_root.Path()};
    FolderWatcher m_watcher{m_root.Path(), m_reports.Receiver()};
};

TEST_F(FolderWatcherTest, ReportsASaveOnceItIsWhole) {
    {
        std::ofstream file(m_root / "saved");
        file << "first half" << std::flush;
        file << "second half";
    }
    std::ofstream(m_root / "after") << "a";
    std::filesystem::rename(m_root / "after", m_root / "moved");
    // The watcher reads its events in order, so the saved file's have all been seen.
    ASSERT_TRUE(m_reports.WaitFor({"after", "moved"}));
    EXPECT_EQ(m_reports.Count("saved"), 1);
}

TEST_F(FolderWatcherTest, ReportsTheFilesOfANewOrMovedInFolderThatItsScanFinds) {
    // Written while the watcher is held: it then watches the new folders only once their files are there.
    HoldTheWatcher();
    std::vector<std::string> files = Write(m_root / "new" / "deeper", "early", 20, m_root.Path());
    const Testing::TempFolder outside;
    Write(outside / "brought" / "inner", "file", 3, outside.Path());
    std::filesystem::rename(outside / "brought", m_root / "brought");
    for (int index = 0; index < 3; ++index)
        files.push_back("brought/inner/file" + std::to_string(index));
    m_reports.Release();
    EXPECT_TRUE(m_reports.WaitFor(files));

    // What comes later in those folders is reported as it is written.
    std::ofstream(m_root / "brought" / "inner" / "late") << "l";
    EXPECT_TRUE(m_reports.WaitFor({"brought/inner/late"}));
}

TEST_F(FolderWatcherTest, SaysSoWhenItMissedEventsAndReportsEveryFile) {
    long most = 0;
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> most;
    ASSERT_GT(most, 0) << "the kernel's limit of queued events cannot be read";
    HoldTheWatcher();
    // Each new file of a watched folder makes two events, which overflow the kernel's queue while the watcher
    // is held.
    const std::vector<std::string> files =
        Write(m_root.Path(), "f", static_cast<int>(most / 2 + 100), m_root.Path());
    m_reports.Release();
    EXPECT_TRUE(m_reports.WaitFor(files));
    EXPECT_TRUE(m_log.Contains("missed"));
}

/// Runs the check in a child process with a user namespace of its own, in which a user may hold that many
/// watches, so that the machine's own limit and watches are untouched. What the check found wrong, empty if
/// nothing; nothing at all where such namespaces are refused.
std::optional<std::string> WithWatchesLimitedTo(int watches, const std::function<std::string()>& check) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        const auto write = [&](const std::filesystem::path& file, const std::string& text) {
            return static_cast<bool>(std::ofstream(file) << text << std::flush);
        };
        const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
        std::string outcome = "\x01";
        if (unshare(CLONE_NEWUSER) == 0 && write("/proc/self/setgroups", "deny") &&
            write("/proc/self/uid_map", "0 " + uid + " 1") &&
            write("/proc/self/gid_map", "0 " + gid + " 1") &&
            write("/proc/sys/user/max_inotify_watches", std::to_string(watches)))
            outcome = check();
        [[maybe_unused]] const auto written = ::write(pipe[1], outcome.data(), outcome.size());
        _exit(0);
    }
    close(pipe[1]);
    std::string outcome;
    char buffer[4096];
    for (ssize_t count; (count = read(pipe[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            outcome.append(buffer, count);
        else if (errno != EINTR)
            break;
    }
    close(pipe[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return "the child process failed";
    if (outcome == "\x01")
        return std::nullopt;
    return outcome;
}

TEST(FolderWatcher, WhenTheSystemsWatchesRunOutSaysSoOnceAndGoesOnWatching) {
    const Testing::TempFolder root;
    for (const char* folder : {"a", "b", "c", "d"})
        for (const char* inner : {"", "/x", "/y"})
            std::filesystem::create_directories(root / (std::string(folder) + inner));
    // The root and two folders below it can be watched, and ten cannot.
    const auto failed = WithWatchesLimitedTo(3, [&]() -> std::string {
        const Testing::LogCapture log;
        Reports reports(root.Path());
        const FolderWatcher watcher(root.Path(), reports.Receiver());
        std::filesystem::create_directory(root / "later");
        std::ofstream(root / "saved") << "s";
        if (!reports.WaitFor({"saved"}))
            return "a save in the root was not reported";
        const std::vector<std::string> warnings = log.Lines(Base::LogLevel::Warning);
        if (warnings.size() != 1 || warnings[0].find(root.Path().string() + "/") == std::string::npos ||
            warnings[0].find("/proc/sys/fs/inotify/max_user_watches") == std::string::npos)
            return "the warnings were not one that names a folder and the limit:\n" + log.Text();
        return watcher.IsWatching() ? "" : "the watcher stopped";
    });
    if (!failed)
        GTEST_SKIP() << "this system refuses user namespaces";
    EXPECT_EQ(*failed, "");

    const auto rootRefused = WithWatchesLimitedTo(0, [&]() -> std::string {
        try {
            const FolderWatcher watcher(root.Path(), [](const std::filesystem::path&) {});
            return "the root was watched";
        } catch (const IoError& error) {
            return std::string_view(error.what()).find("max_user_watches") != std::string_view::npos
                       ? ""
                       : error.what();
        }
    });
    EXPECT_EQ(rootRefused.value_or(""), "");
}

} // namespace
} // namespace Base
