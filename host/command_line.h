// The command line, read once at the entry: the run mode that argument 1
// selects, and the preview window's handle text from argument 2.
#pragma once

#include <windows.h>

#include <string>

// The run mode argument 1 selects: it is lower-cased and searched for "/s",
// then "/p", then "/c"; a switch anywhere in it counts.
enum class RunMode { FullScreen, Preview, Settings, None };
RunMode RunModeOf(const std::string& argument);

struct CommandLine {
    RunMode mode = RunMode::None;
    // Argument 1 mentions "/p": the process takes the preview's own
    // single-instance mutex, whatever mode it runs in.
    bool preview = false;
    std::string previewWindowText;  // argument 2, read by a preview run
};

// From the arguments as the C runtime split them (argv[0], the program, is
// not read); missing arguments count as empty.
CommandLine ReadCommandLine(int argc, char** argv);

// The preview window's handle from its decimal text. A window handle has
// 32 significant bits, so any value from -2^31 to 2^32 - 1 is taken (a
// handle at or above 2^31 may be written either way); other text raises the
// conversion error.
HWND PreviewWindowOf(const std::string& text);
