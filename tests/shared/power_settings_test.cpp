// The displays' state a run asks for: the session's own where the system
// has it, the console's where registering the session's fails (before
// Windows 8).
#include "shared/power_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Register is a plain function without captures, so each case steers it through refusesSession and
// reads back what it noted in the other two.
bool refusesSession = false;
std::vector<GUID> asked;
HWND recipient = nullptr;

HPOWERNOTIFY WINAPI Register(HANDLE window, LPCGUID setting, DWORD flags)
{
    EXPECT_EQ(flags, DWORD(DEVICE_NOTIFY_WINDOW_HANDLE));
    recipient = static_cast<HWND>(window);
    // Noted before any refusal, so a refused request still counts: the second case expects both
    // settings, the session's first.
    asked.push_back(*setting);
    const bool session = std::memcmp(setting, &kSessionDisplayStatus, sizeof(GUID)) == 0;
    if (session && refusesSession) return nullptr;
    // The made-up handle tells which registration succeeded, 1 for the session's setting and 2 for
    // any other.
    return reinterpret_cast<HPOWERNOTIFY>(session ? 1 : 2);
}

bool Same(const GUID& a, const GUID& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(WatchDisplayState, TheSessionsDisplaysWhereTheSystemHasThemTheConsolesOtherwise)
{
    // An arbitrary value, not a real window; here it is only stored and compared.
    const HWND window = reinterpret_cast<HWND>(0x1234);
    const struct {
        const char* what;
        bool refusesSession;
        std::vector<GUID> asked;
        HPOWERNOTIFY notification;
    } cases[] = {
        {"a system that has them", false, {kSessionDisplayStatus}, reinterpret_cast<HPOWERNOTIFY>(1)},
        {"a system without them",
         true,
         {kSessionDisplayStatus, kConsoleDisplayState},
         reinterpret_cast<HPOWERNOTIFY>(2)},
    };
    for (const auto& c : cases) {
        refusesSession = c.refusesSession;
        asked.clear();
        recipient = nullptr;
        EXPECT_EQ(WatchDisplayState(window, Register), c.notification) << c.what;
        EXPECT_EQ(recipient, window) << c.what;
        // Stops the test on a mismatch, since the loop below indexes both lists by the length of
        // asked.
        ASSERT_EQ(asked.size(), c.asked.size()) << c.what;
        for (std::size_t i = 0; i < asked.size(); ++i) EXPECT_TRUE(Same(asked[i], c.asked[i])) << c.what;
    }
}

}  // namespace
