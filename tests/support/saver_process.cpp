/*
 * Starts the saver as a child process, finds and reads its windows by polling, and supplies what a
 * run needs: a preview window, a private copy of the program, and .bmp files to compare or keep.
 * The waiting functions handle this thread's messages between looks, so the test's own windows
 * keep answering while the saver runs. A failed start leaves the process information zeroed, which
 * the other members take as "no process". A SaverCopy must outlive the SaverProcess started from
 * it, since a running program's file cannot be deleted.
 */
#include "tests/support/saver_process.h"

#include "framework/wide_text.h"
#include "tests/support/evidence.h"
#include "tests/support/waits.h"

#include <chrono>
#include <cstdio>
#include <fstream>

SaverProcess::SaverProcess(const std::string& arguments)
{
    Start(KESTRUNE_SCR, arguments, {});
}

SaverProcess::SaverProcess(const std::string& program, const std::string& arguments,
                           const std::vector<std::string>& environment)
{
    Start(program, arguments, environment);
}

void SaverProcess::Start(const std::string& program, const std::string& arguments,
                         const std::vector<std::string>& environment)
{
    // The program's path is UTF-8: a folder may have any name.
    std::wstring command = WideText("\"" + program + "\"");
    // The program is quoted because CreateProcessW gets no separate application name and takes it
    // from the first token, which may hold spaces.
    if (!arguments.empty()) command += WideText(" " + arguments);
    // CreateProcessW may write into its command line, so it gets a writable, zero-terminated copy.
    std::vector<wchar_t> line(command.begin(), command.end());
    line.push_back(L'\0');

    // An environment block: ours, then the additions (NAME=VALUE\0 each,
    // an empty entry at the end).
    std::vector<char> block;
    // With no additions the block stays empty and a null is passed, so the child inherits this
    // environment as it is.
    if (!environment.empty()) {
        char* own = GetEnvironmentStringsA();
        for (const char* entry = own; *entry; entry += lstrlenA(entry) + 1)
            block.insert(block.end(), entry, entry + lstrlenA(entry) + 1);
        FreeEnvironmentStringsA(own);
        // The extra byte is the terminating zero that c_str() guarantees; it separates the
        // entries.
        for (const std::string& entry : environment)
            block.insert(block.end(), entry.c_str(), entry.c_str() + entry.size() + 1);
        block.push_back('\0');
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // No creation flag marks the environment as Unicode, so the block must be made of char
    // although the command line is wide.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0,
                        block.empty() ? nullptr : block.data(), nullptr, &startup, &info_))
        info_ = PROCESS_INFORMATION{};
}

SaverProcess::~SaverProcess()
{
    if (!info_.hProcess) return;
    // A wait of 0 only asks whether the process has ended. TerminateProcess returns before the
    // process is gone, hence the second wait, after which its files can be removed.
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(info_.hProcess, 1);
        WaitForSingleObject(info_.hProcess, kProcessEndsWithin);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

// The handles stay open, so WaitForExit can still be called afterwards.
void SaverProcess::EndFromOutside()
{
    if (info_.hProcess) TerminateProcess(info_.hProcess, 1);
}

// Returns -2 when the process never started. Windows are looked for once per turn, at least every
// 20 ms or so, and a window that comes and goes between two looks is not noticed.
long SaverProcess::WaitForExit(DWORD milliseconds)
{
    if (!info_.hProcess) return -2;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (!VisibleWindows(info_.dwProcessId).empty()) showedWindow_ = true;
        // Wakes for the process's end, for a message to this thread, or after 20 ms. Only the
        // first ends the loop; the other two lead to PumpFor(0), one pass without sleeping.
        DWORD wait = MsgWaitForMultipleObjects(1, &info_.hProcess, FALSE, 20, QS_ALLINPUT);
        if (wait == WAIT_OBJECT_0) break;
        PumpFor(0);
        if (std::chrono::steady_clock::now() > end) return -1;
    }
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return long(code);
}

PreviewWindow::PreviewWindow()
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "KestrunePreviewBox";
    RegisterClassA(&wc);
    window_ = CreateWindowExA(0, "KestrunePreviewBox", "Preview", WS_POPUP | WS_VISIBLE, 40, 40, 152, 112,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    PumpFor(kOwnWindowSettles);
}

std::string PreviewWindow::Argument() const
{
    return std::to_string(reinterpret_cast<INT_PTR>(window_));
}

// Clearing the handle lets a test destroy the window in the middle of a run and the destructor
// call this again without effect.
void PreviewWindow::Destroy()
{
    if (window_) DestroyWindow(window_);
    window_ = nullptr;
}

SaverCopy::SaverCopy(const std::string& program)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    static int copies = 0;
    // The process id and the counter keep copies apart, within a test and between tests running at
    // once: process 1234 makes kestrune-e2e-1234-1, then kestrune-e2e-1234-2.
    folder_ = std::string(temp) + "kestrune-e2e-" + std::to_string(GetCurrentProcessId()) + "-" +
              std::to_string(++copies);
    CreateDirectoryA(folder_.c_str(), nullptr);
    CreateDirectoryA((folder_ + "\\Orvanel").c_str(), nullptr);
    CopyFileA(program.c_str(), Program().c_str(), FALSE);
    CopyFileA(KESTRUNE_LOGO_DAT, (folder_ + "\\Orvanel\\logo.dat").c_str(), FALSE);
}

SaverCopy::SaverCopy(const std::string& program, const std::string& dataFile) : SaverCopy(program)
{
    // Delegation has already made the folders. Binary mode keeps line-end bytes in the data as
    // given.
    std::ofstream((folder_ + "\\Orvanel\\Orvanel.dat").c_str(), std::ios::binary) << dataFile;
}

SaverCopy::~SaverCopy()
{
    // RemoveDirectoryA takes only empty folders, so the files go first, then the inner folder,
    // then the outer. Deleting an Orvanel.dat that was not made just fails.
    for (const char* file : {"\\Orvanel\\Orvanel.dat", "\\Orvanel\\logo.dat", "\\kestrune.scr"})
        DeleteFileA((folder_ + file).c_str());
    RemoveDirectoryA((folder_ + "\\Orvanel").c_str());
    RemoveDirectoryA(folder_.c_str());
}

void PumpFor(DWORD milliseconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The body runs at least once, so 0 handles what is pending and returns. Longer times go on
    // handling messages about every 10 ms until the end.
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (milliseconds) Sleep(10);
    } while (std::chrono::steady_clock::now() < end);
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<HWND> VisibleWindows(DWORD process)
{
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } search{process, {}};
    // A lambda without captures can serve as the callback, so the search travels through the
    // LPARAM. Returning TRUE keeps the enumeration going past a match.
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->process && IsWindowVisible(window)) s->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForWindow(DWORD process, const char* className, DWORD milliseconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // Looks before checking the time, so a wait of 0 still makes one search.
    do {
        for (HWND window : VisibleWindows(process)) {
            char name[64] = {};
            GetClassNameA(window, name, sizeof name);
            // The comparison ignores case, as window class names do.
            if (lstrcmpiA(name, className) == 0) return window;
        }
        PumpFor(20);
    } while (std::chrono::steady_clock::now() < end);
    return nullptr;
}

std::string WindowText(HWND window)
{
    // Text beyond 511 characters is cut off.
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

HWND WaitForFullScreenForm(DWORD process, DWORD milliseconds)
{
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        for (HWND window : VisibleWindows(process)) {
            const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
            RECT bounds;
            GetWindowRect(window, &bounds);
            // The bounds must equal the primary screen's exactly; a window reaching past it does
            // not count.
            if (!(style & (WS_CAPTION | WS_THICKFRAME)) && EqualRect(&bounds, &screen)) return window;
        }
        PumpFor(20);
    } while (std::chrono::steady_clock::now() < end);
    return nullptr;
}

bool WaitForCaptionStart(HWND window, const std::string& prefix, DWORD milliseconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        // A caption shorter than the prefix does not match; an empty prefix matches at once.
        if (WindowText(window).compare(0, prefix.size(), prefix) == 0) return true;
        // The loop also ends early, with false, once the window has been destroyed.
        PumpFor(20);
    } while (std::chrono::steady_clock::now() < end && IsWindow(window));
    return false;
}

HWND FindChildByText(HWND parent, const std::string& text)
{
    struct Search {
        const std::string* text;
        HWND found;
    } search{&text, nullptr};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            // The whole text must match, case included; FALSE then stops the enumeration at the
            // first such child.
            if (WindowText(child) == *s->text) {
                s->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

MessageBoxContent ReadMessageBox(HWND box)
{
    MessageBoxContent content;
    content.caption = WindowText(box);
    GetWindowRect(box, &content.bounds);
    EnumChildWindows(
        box,
        [](HWND child, LPARAM data) -> BOOL {
            char name[16] = {};
            GetClassNameA(child, name, sizeof name);
            std::string text = WindowText(child);
            // Statics without text, such as one holding only an icon, are passed over. If several
            // have text, the last one enumerated is kept.
            if (lstrcmpiA(name, "Static") == 0 && !text.empty()) *reinterpret_cast<std::string*>(data) = text;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&content.text));
    return content;
}

bool ReadAndConfirmMessageBox(DWORD process, DWORD milliseconds, MessageBoxContent& content)
{
    HWND box = WaitForWindow(process, "#32770", milliseconds);
    if (!box) return false;
    content = ReadMessageBox(box);
    // The box is read first because OK closes it. Posting does not wait for the other process, so
    // the box may still be up when this returns. When no box came, `content` is left as it was.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return true;
}

std::vector<DWORD> LoadBmpPixels(const char* path, int& width, int& height)
{
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    // On failure the result is empty and width and height keep their old values.
    if (!bitmap) return {};
    BITMAP header{};
    GetObjectA(bitmap, sizeof header, &header);
    width = header.bmWidth;
    height = header.bmHeight;
    BITMAPINFO info = TopDown32(width, height);
    std::vector<DWORD> pixels(size_t(width) * size_t(height));
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(bitmap);
    // The fourth byte of a 32-bit pixel carries no colour; clearing it lets pixels be compared as
    // 0x00RRGGBB.
    for (DWORD& p : pixels) p &= 0xFFFFFF;
    return pixels;
}

void SaveBmp(const char* path, const std::vector<DWORD>& pixels, int width, int height)
{
    // Rows of a .bmp are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, so (15 + 3) & ~3
    // gives 16.
    int stride = (width * 3 + 3) & ~3;
    std::vector<unsigned char> data(size_t(stride) * size_t(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            DWORD p = pixels[size_t(y) * size_t(width) + size_t(x)];
            // A positive biHeight means the bottom row is stored first, so of 3 rows, y = 0 goes
            // to row 2. Each pixel is written blue, green, red.
            unsigned char* out = &data[size_t(height - 1 - y) * size_t(stride) + size_t(x) * 3];
            out[0] = BYTE(p);
            out[1] = BYTE(p >> 8);
            out[2] = BYTE(p >> 16);
        }
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = DWORD(file.bfOffBits + data.size());
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    // `pixels` must hold at least width * height values. If the file cannot be opened, nothing is
    // written or listed in the evidence.
    if (FILE* f = std::fopen(path, "wb")) {
        std::fwrite(&file, sizeof file, 1, f);
        std::fwrite(&info, sizeof info, 1, f);
        std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
        ListInEvidence(path);
    }
}
