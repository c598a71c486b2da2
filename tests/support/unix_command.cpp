#include "tests/support/unix_command.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace {

// The X display the program runs on, as a part of a file name: each lane
// has a display and a Wine server of its own, and Windows process numbers
// repeat from one Wine server to the next.
std::string DisplayName()
{
    std::string name = "none";
    if (const char* display = std::getenv("DISPLAY")) name = display;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace

// Wine starts a Unix program but gives no handle to wait on: the command
// leaves its exit status in a file, which is waited for here.
bool RunUnixCommand(const std::string& command, DWORD milliseconds)
{
    static int runs = 0;
    const std::string marker = "/tmp/kestrune-command-" + DisplayName() + "-" +
                               std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs);
    std::string line = "/bin/sh -c \"" + command + "; echo $? > " + marker + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    if (info.hProcess) CloseHandle(info.hProcess);
    if (info.hThread) CloseHandle(info.hThread);
    const std::string windowsMarker = "Z:" + marker;
    for (DWORD waited = 0; waited < milliseconds; waited += 20) {
        std::ifstream status(windowsMarker);
        int code = -1;
        if (status >> code) {
            status.close();
            DeleteFileA(windowsMarker.c_str());
            return code == 0;
        }
        Sleep(20);
    }
    return false;
}

std::string UnixPath(const std::string& windowsPath)
{
    using UnixFileName = char*(CDECL*)(LPCWSTR);
    const auto toUnix = reinterpret_cast<UnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    char full[MAX_PATH];
    if (!toUnix || !GetFullPathNameA(windowsPath.c_str(), MAX_PATH, full, nullptr)) return "";
    wchar_t wide[MAX_PATH];
    if (!MultiByteToWideChar(CP_ACP, 0, full, -1, wide, MAX_PATH)) return "";
    char* unix = toUnix(wide);
    if (!unix) return "";
    std::string path = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return path;
}
