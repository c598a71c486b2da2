// Starting kestrune.scr from a test and watching what it shows.
#pragma once

#include "tests/support/screen_pixels.h"

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

class SaverProcess {
public:
    explicit SaverProcess(const std::string& arguments);  // starts the built kestrune.scr
    // Starts the given program (a copy of kestrune.scr; its path in UTF-8)
    // with NAME=VALUE entries added to this process's environment.
    SaverProcess(const std::string& program, const std::string& arguments,
                 const std::vector<std::string>& environment);
    ~SaverProcess();  // ends it if it still runs
    // Ends it as the Screen Saver page ends a preview (TerminateProcess),
    // without waiting for it to be gone.
    void EndFromOutside();
    SaverProcess(const SaverProcess&) = delete;
    SaverProcess& operator=(const SaverProcess&) = delete;

    DWORD Id() const { return info_.dwProcessId; }
    // The exit code once the process has ended within the time, -1 if it
    // still runs. Handles this thread's messages while waiting.
    long WaitForExit(DWORD milliseconds);
    // Whether any visible top-level window of the process was seen while
    // waiting in WaitForExit.
    bool ShowedWindow() const { return showedWindow_; }

private:
    void Start(const std::string& program, const std::string& arguments,
               const std::vector<std::string>& environment);

    PROCESS_INFORMATION info_{};
    bool showedWindow_ = false;
};

// A window standing in for the preview box of the display settings: the
// window a /p run draws into.
class PreviewWindow {
public:
    PreviewWindow();  // shown at (40, 40), 152 x 112, white
    ~PreviewWindow() { Destroy(); }
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;
    HWND Handle() const { return window_; }
    std::string Argument() const;  // the handle as /p's decimal text
    void Destroy();

private:
    HWND window_ = nullptr;
};

// A folder of the test's own holding a copy of a saver program (kestrune.scr
// or one built from its entry) with its module folder beside it: logo.dat,
// and an Orvanel.dat with the given bytes, or none, as the product ships.
// Removed with the object, once what the test put into it has gone.
class SaverCopy {
public:
    explicit SaverCopy(const std::string& program);
    SaverCopy(const std::string& program, const std::string& dataFile);
    ~SaverCopy();
    SaverCopy(const SaverCopy&) = delete;
    SaverCopy& operator=(const SaverCopy&) = delete;
    std::string Folder() const { return folder_; }
    std::string Program() const { return folder_ + "\\kestrune.scr"; }

private:
    std::string folder_;
};

// Handles this thread's pending messages, then sleeps the given time.
void PumpFor(DWORD milliseconds);

// Seconds on the steady clock since `start`.
double SecondsSince(std::chrono::steady_clock::time_point start);

// Visible top-level windows of a process.
std::vector<HWND> VisibleWindows(DWORD process);

// The first visible top-level window of the process with this class name,
// waiting up to the given time; null when none came.
HWND WaitForWindow(DWORD process, const char* className, DWORD milliseconds);

std::string WindowText(HWND window);

// The process's form once it is visible, borderless and covers the screen;
// null when it did not come within the time.
HWND WaitForFullScreenForm(DWORD process, DWORD milliseconds);

// Waits until the window's caption begins with `prefix`.
bool WaitForCaptionStart(HWND window, const std::string& prefix, DWORD milliseconds);

// A child window (at any depth) whose text is `text`; null when none.
HWND FindChildByText(HWND parent, const std::string& text);

struct MessageBoxContent {
    std::string caption, text;
    RECT bounds{};  // on the screen
};
// What a message box says.
MessageBoxContent ReadMessageBox(HWND box);
// Waits for a message box of the process, reads it and presses OK.
bool ReadAndConfirmMessageBox(DWORD process, DWORD milliseconds, MessageBoxContent& content);

// The pixels of a 24-bit .bmp file, as ReadPixels gives them.
std::vector<DWORD> LoadBmpPixels(const char* path, int& width, int& height);
// Writes pixels (0x00RRGGBB, rows top first) as a 24-bit .bmp file, named
// in the evidence of the run (evidence.h).
void SaveBmp(const char* path, const std::vector<DWORD>& pixels, int width, int height);
