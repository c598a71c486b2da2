// The entry: one process of each kind at a time, through the named mutex
// that the system-call table creates, and a command line without a switch
// that ends the run at once.
#include "host/entry.h"

#include "framework/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> claimed;
bool claimSucceeds = true;

bool RecordClaim(const char* name)
{
    claimed.push_back(name);
    return claimSucceeds;
}

// Runs the entry with `arguments` after the program's name as its command
// line.
void RunWith(std::vector<const char*> arguments, const SystemCalls& system)
{
    arguments.insert(arguments.begin(), "kestrune.scr");
    arguments.push_back(nullptr);
    const int argc = __argc;
    char** const argv = __argv;
    __argc = int(arguments.size()) - 1;
    __argv = const_cast<char**>(arguments.data());
    RunKestrune(system);
    __argc = argc;
    __argv = argv;
}

TEST(Entry, ASecondProcessOfAKindEndsBeforeAnythingElse)
{
    struct Case {
        std::vector<const char*> arguments;
        const char* mutex;
    } cases[] = {
        {{"/s"}, "KESTRUNE_OTHER_MUTEX"},
        {{"/c"}, "KESTRUNE_OTHER_MUTEX"},
        {{"/p", "123"}, "KESTRUNE_PREVIEW_MUTEX"},
        {{"/c/p"}, "KESTRUNE_PREVIEW_MUTEX"},
    };
    SystemCalls system = RealSystemCalls();
    system.claimMutex = RecordClaim;
    claimSucceeds = false;
    for (const Case& c : cases) {
        claimed.clear();
        RunWith(c.arguments, system);  // a run would not return here
        EXPECT_EQ(claimed, std::vector<std::string>{c.mutex}) << c.arguments[0];
        EXPECT_EQ(Application, nullptr) << c.arguments[0];
    }
}

TEST(Entry, NoSwitchEndsTheRunAtOnce)
{
    SystemCalls system = RealSystemCalls();
    system.claimMutex = RecordClaim;
    claimSucceeds = true;
    claimed.clear();
    RunWith({}, system);
    EXPECT_EQ(claimed, std::vector<std::string>{"KESTRUNE_OTHER_MUTEX"});
    EXPECT_EQ(Application, nullptr);  // made and gone again inside the entry
}

}  // namespace
