/*
 * Turns the program's arguments into a run mode, a preview flag and the text of a window handle,
 * which is converted to a handle separately.
 */
#include "host/command_line.h"

#include "framework/sysutils.h"

#include <cstdint>

RunMode RunModeOf(const std::string& argument)
{
    const std::string mode = LowerCase(argument);
    // The order decides when several switches occur: "/p/s" runs full screen, though
    // ReadCommandLine still sets preview for it.
    if (mode.find("/s") != std::string::npos) return RunMode::FullScreen;
    if (mode.find("/p") != std::string::npos) return RunMode::Preview;
    if (mode.find("/c") != std::string::npos) return RunMode::Settings;
    return RunMode::None;
}

CommandLine ReadCommandLine(int argc, char** argv)
{
    auto argument = [&](int i) { return i < argc && argv && argv[i] ? std::string(argv[i]) : std::string(); };
    CommandLine line;
    const std::string first = argument(1);
    line.mode = RunModeOf(first);
    line.preview = LowerCase(first).find("/p") != std::string::npos;
    line.previewWindowText = argument(2);
    return line;
}

HWND PreviewWindowOf(const std::string& text)
{
    // "4294967295" and "-1" give the same handle, since both have the same low 32 bits.
    const long long value = StrToIntInRange(text, INT32_MIN, UINT32_MAX);
    // The low 32 bits, sign-extended as the system widens a handle.
    return reinterpret_cast<HWND>(INT_PTR(std::int32_t(std::uint32_t(value))));
}
