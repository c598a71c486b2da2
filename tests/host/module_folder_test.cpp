// The module folder beside the executable: the current directory of a run.
#include "host/module_folder.h"

#include "framework/application.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string CurrentDir()
{
    char dir[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, dir);
    return dir;
}

// A run makes the module's folder beside the executable the current
// directory, and stays where it is when there is no such folder.
TEST(ModuleFolder, BecomesTheCurrentDirectoryWhenItExists)
{
    TApplication app;
    std::string exe = app.ExeName();
    std::string folder = exe.substr(0, exe.rfind('\\') + 1) + "Orvanel";
    std::string before = CurrentDir();
    RemoveDirectoryA(folder.c_str());

    EnterModuleFolder();
    EXPECT_EQ(CurrentDir(), before);

    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    EnterModuleFolder();
    EXPECT_EQ(lstrcmpiA(CurrentDir().c_str(), folder.c_str()), 0) << CurrentDir();

    SetCurrentDirectoryA(before.c_str());
    RemoveDirectoryA(folder.c_str());
}

}  // namespace
