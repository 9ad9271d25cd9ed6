#pragma once

#include "support/game/BindingTest.h"

namespace Testing {

/// The bindings and the sample's settings. The SDK is not started yet.
class PlatformTest : public BindingTest {
protected:
    PlatformTest();

    /// Runs frames until the Lua expression holds.
    [[nodiscard]] bool RunUntil(const std::string& condition);

    /// Runs frames until that many of the platform's game events have come, and takes all that have. Each is
    /// its name and its values, with "|" between them.
    std::vector<std::string> TakeEvents(std::size_t count = 0);

    /// The objects that wait for a result.
    static std::size_t CountHelpers();

    /// Fails the test if the log holds any of the texts.
    void ExpectNotLogged(std::initializer_list<std::string_view> secrets) const;

private:
    std::vector<std::string> m_events;
};

} // namespace Testing
