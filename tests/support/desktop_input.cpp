#include "tests/support/desktop_input.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

void PressKey(WORD virtualKey)
{
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = virtualKey;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

void MoveMouseTo(int x, int y)
{
    // Absolute positions are given in 1/65536 of the screen.
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof(INPUT));
}

void ClickMouse()
{
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
}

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

// Wine starts a Unix program but gives no handle to wait on: the program
// leaves its exit status in a file, which is waited for here.
bool Xdotool(const std::string& arguments)
{
    static int runs = 0;
    const std::string marker = "/tmp/kestrune-xdotool-" + DisplayName() + "-" +
                               std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs);
    std::string command = "/bin/sh -c \"/usr/bin/xdotool " + arguments + "; echo $? > " + marker + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    if (info.hProcess) CloseHandle(info.hProcess);
    if (info.hThread) CloseHandle(info.hThread);
    const std::string windowsMarker = "Z:" + marker;
    for (int waited = 0; waited < 10000; waited += 20) {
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
