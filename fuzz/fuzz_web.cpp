// What the web view's browser sends over its pipe: NUL-separated protocol messages, the replies to the page's
// commands (numbered from 1 in the order in which it sends them), its events and its screencast frames. A
// stand-in browser writes the input, a message for each command, and ends; the page reads it all and starts
// the browser again, as it does after an early end. Nothing that the browser says may throw out of Pump.
#include "FuzzEngine.h"
#include "base/io/Files.h"
#include "engine/web/WebPage.h"

#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace Engine;

std::filesystem::path Messages() {
    return Fuzzing::DataFolder() / "messages";
}

std::filesystem::path Browser() {
    return Fuzzing::DataFolder() / "browser";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartEngine();
    // Each message waits for a command, or for a moment if none comes, so that replies mostly follow the
    // commands that they answer, as a browser's do.
    Base::WriteFile(Browser(), "#!/bin/bash\n"
                               "exec 5<'" +
                                   Messages().string() +
                                   "'\n"
                                   "while IFS= read -r -d '' message <&5 || [[ -n $message ]]; do\n"
                                   "    IFS= read -r -d '' -t 0.001 command <&3\n"
                                   "    printf '%s\\0' \"$message\" >&4\n"
                                   "done\n");
    chmod(Browser().c_str(), 0700);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Base::WriteFile(Messages(), Fuzzing::Text(data, size));
    WebPage page({.launch = {.binary = Browser(), .folder = Fuzzing::DataFolder() / "profile"},
                  .width = 64,
                  .height = 48,
                  // Still, so that the page's commands, and their numbers, depend on the input alone.
                  .clock = [] { return 0.0; }});
    page.Load("https://example.invalid/");
    // The stand-in ends once it has said everything, and the page then starts another, which goes with the
    // page. The bound only keeps a fault from hanging the fuzzer.
    const int first = page.BrowserId();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (page.IsAlive() && page.BrowserId() == first && std::chrono::steady_clock::now() < deadline) {
        page.Pump();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    page.Pump();
    return 0;
}
