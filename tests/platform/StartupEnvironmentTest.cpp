#include "startup/StartupEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// GTK's accessibility bridge and Qt's question to the desktop portal stay out, unless the user
// chose otherwise.
TEST(StartupEnvironment, KeepsOutWhatTheProgramDoesNotUseUnlessTheUserSaidOtherwise)
{
    for (const char *name : {"NO_AT_BRIDGE", "QT_NO_XDG_DESKTOP_PORTAL"}) {
        const char *before = std::getenv(name);
        const std::optional<std::string> saved
            = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
        const struct
        {
            const char *userValue; // nullptr: not set
            const char *expected;
        } cases[] = {{nullptr, "1"}, {"0", "0"}, {"", ""}};
        for (const auto &c : cases) {
            if (c.userValue != nullptr)
                setenv(name, c.userValue, 1);
            else
                unsetenv(name);
            SetStartupEnvironment();
            const char *value = std::getenv(name);
            ASSERT_NE(value, nullptr) << name;
            EXPECT_STREQ(value, c.expected)
                << name << " " << (c.userValue ? c.userValue : "not set");
        }
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }
}

} // namespace
