// The graphics driver's folder in the DLL search path: the folder of the
// file that a device context's adapter names, where that name is a full
// path, once for each folder, through the system-call table; and a driver
// that finds the DLL beside it once its folder is added.
#include "glview/driver_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// A table whose adapters name the files of `drivers`, one for each device
// context, and that records the folders added to the DLL search path.
struct DriverTable {
    SystemCalls calls = RealSystemCalls();
    std::map<HDC, std::wstring> drivers;
    std::vector<std::wstring> added;

    DriverTable()
    {
        calls.openGlDriverFile = [this](HDC dc) { return drivers[dc]; };
        calls.addDllDirectory = [this](PCWSTR folder) {
            added.push_back(folder);
            return reinterpret_cast<DLL_DIRECTORY_COOKIE>(added.size());
        };
    }
};

HDC DeviceContext(int number)
{
    return reinterpret_cast<HDC>(INT_PTR(0x1000 + number));
}

// Each case names a folder no other test of this process adds: the search
// path, and what was added to it, are the process's own.
TEST(DriverFolder, OnlyTheFolderOfAFullPathIsAdded)
{
    const struct Case {
        const wchar_t* driver;
        const wchar_t* folder;  // null: nothing is added
    } cases[] = {
        // Where Windows 10 and 11 keep a vendor's driver.
        {L"C:\\Windows\\System32\\DriverStore\\FileRepository\\nv_dispi.inf_amd64_1\\nvoglv64.dll",
         L"C:\\Windows\\System32\\DriverStore\\FileRepository\\nv_dispi.inf_amd64_1"},
        {L"d:\\drivers\\gl\\ig9icd64.dll", L"d:\\drivers\\gl"},
        {L"E:/Drivers/amd/atig6pxx.dll", L"E:/Drivers/amd"},
        // A drive's root keeps its separator: "F:" alone is F's current folder.
        {L"F:\\atioglxx.dll", L"F:\\"},
        {L"\\\\server\\share\\drivers\\gl.dll", L"\\\\server\\share\\drivers"},
        {L"\\\\server\\share2\\gl.dll", L"\\\\server\\share2"},
        // No name: a query that failed, or a system without the calls.
        {L"", nullptr},
        // A bare name, which Windows finds in System32 (older drivers).
        {L"nvoglv64.dll", nullptr},
        {L"ig4icd64", nullptr},
        // Relative to the current folder, or to the current drive.
        {L"drivers\\gl.dll", nullptr},
        {L".\\gl.dll", nullptr},
        {L"\\drivers\\gl.dll", nullptr},
        {L"G:gl.dll", nullptr},
        {L"G:drivers\\gl.dll", nullptr},
        {L"1:\\gl.dll", nullptr},
        // No file, or a share without its server or its name.
        {L"H:\\drivers\\", nullptr},
        {L"\\\\server\\gl.dll", nullptr},
        {L"\\\\\\share\\gl.dll", nullptr},
        {L"\\\\server\\\\gl.dll", nullptr},
        {L"\\\\", nullptr},
    };
    for (const Case& c : cases) {
        DriverTable table;
        table.drivers[DeviceContext(1)] = c.driver;
        AddDriverFolder(DeviceContext(1), table.calls);
        const std::vector<std::wstring> expected =
            c.folder ? std::vector<std::wstring>{c.folder} : std::vector<std::wstring>{};
        EXPECT_EQ(table.added, expected) << std::string(c.driver, c.driver + wcslen(c.driver));
    }
}

// Two adapters of one driver share its folder; a second view on one
// adapter finds its folder added already.
TEST(DriverFolder, EachFolderIsAddedOnce)
{
    DriverTable table;
    const std::wstring folder = L"C:\\Windows\\System32\\DriverStore\\FileRepository\\once.inf_amd64_1";
    const std::wstring other = L"C:\\Windows\\System32\\DriverStore\\FileRepository\\once.inf_amd64_2";
    table.drivers[DeviceContext(1)] = folder + L"\\gl64.dll";
    table.drivers[DeviceContext(2)] = folder + L"\\gl64.dll";
    table.drivers[DeviceContext(3)] = other + L"\\gl64.dll";
    table.drivers[DeviceContext(4)] = L"gl64.dll";
    for (int dc : {1, 2, 1, 4, 3, 2, 3}) AddDriverFolder(DeviceContext(dc), table.calls);
    EXPECT_EQ(table.added, (std::vector<std::wstring>{folder, other}));
}

// With the process's DLL search as its entry sets it, a driver loaded by
// its full path finds the helper DLL beside it once its folder is added; in
// System32 alone the helper is a module not found (error 126), and the
// driver with it.
TEST(DriverFolder, TheDriverFindsTheDllBesideItOnceItsFolderIsAdded)
{
    ASSERT_TRUE(SetDefaultDllDirectories(kDllSearchFolders));
    std::string path = STAND_IN_DRIVER;
    std::replace(path.begin(), path.end(), '/', '\\');
    const std::wstring driver(path.begin(), path.end());
    EXPECT_EQ(LoadLibraryW(driver.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));

    SystemCalls system = RealSystemCalls();
    system.openGlDriverFile = [&driver](HDC) { return driver; };
    AddDriverFolder(nullptr, system);
    const HMODULE loaded = LoadLibraryW(driver.c_str());
    ASSERT_NE(loaded, nullptr) << "error " << GetLastError();
    using AnswerFn = int (*)();
    const auto answer =
        reinterpret_cast<AnswerFn>(reinterpret_cast<void (*)()>(GetProcAddress(loaded, "DriverAnswer")));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    FreeLibrary(loaded);
}

}  // namespace
