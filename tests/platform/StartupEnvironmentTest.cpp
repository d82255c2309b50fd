#include "StartupEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// GTK's accessibility bridge stays out, unless the user chose otherwise.
TEST(StartupEnvironment, KeepsGtksAccessibilityBridgeOutUnlessTheUserSaidOtherwise)
{
    const char *before = std::getenv("NO_AT_BRIDGE");
    const std::optional<std::string> saved
        = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
    const struct
    {
        const char *userValue; // nullptr: not set
        const char *expected;
    } cases[] = {{nullptr, "1"}, {"0", "0"}, {"", ""}};
    for (const auto &c : cases) {
        if (c.userValue != nullptr)
            setenv("NO_AT_BRIDGE", c.userValue, 1);
        else
            unsetenv("NO_AT_BRIDGE");
        SetStartupEnvironment();
        const char *value = std::getenv("NO_AT_BRIDGE");
        ASSERT_NE(value, nullptr);
        EXPECT_STREQ(value, c.expected) << (c.userValue ? c.userValue : "not set");
    }
    if (saved)
        setenv("NO_AT_BRIDGE", saved->c_str(), 1);
    else
        unsetenv("NO_AT_BRIDGE");
}

} // namespace
