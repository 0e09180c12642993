/*
 * Runs a table of display variables through chooseDisplay and checks whether the program may
 * start, with which platforms, and with what message.
 */
#include "app/DisplayChoice.h"

#include <gtest/gtest.h>

TEST(DisplayChoice, PrefersX11AndLetsTheUserChoose) {
    // A null pointer is a variable that is not set. An empty platformList beside canStart leaves
    // the user's own platform standing, even with no display at all.
    const struct {
        const char* what;
        const char *userPlatform, *x11, *wayland;
        bool canStart;
        const char* platformList;
    } cases[] = {
        {"X11 alone", nullptr, ":0", nullptr, true, "xcb;wayland"},
        {"Wayland with XWayland", nullptr, ":0", "wayland-0", true, "xcb;wayland"},
        {"Wayland alone", nullptr, nullptr, "wayland-0", true, "wayland"},
        {"the user's own platform", "wayland", ":0", "wayland-0", true, ""},
        {"the user's own headless platform", "offscreen", nullptr, nullptr, true, ""},
        {"no display", nullptr, nullptr, nullptr, false, ""},
        {"empty variables are no display", "", "", "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const app::DisplayChoice choice = app::chooseDisplay(c.userPlatform, c.x11, c.wayland);
#ifdef _WIN32
        // Windows has one display system and always a desktop.
        EXPECT_TRUE(choice.canStart);
        EXPECT_EQ(choice.platformList, "");
        continue;
#endif
        EXPECT_EQ(choice.canStart, c.canStart);
        EXPECT_EQ(choice.platformList, c.platformList);
        // A message must be present exactly when the program cannot start; the line-break check
        // below passes on an empty one too.
        EXPECT_EQ(choice.message.empty(), c.canStart);
        EXPECT_EQ(choice.message.find('\n'), std::string::npos) << "one line";
    }
}
