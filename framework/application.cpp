// TApplication: the message loop with its idle event, the hidden window that
// owns every form, the error box, and the executable's path.
#include "framework/application.h"

#include "framework/control.h"
#include "framework/error_box.h"
#include "framework/system_error.h"
#include "framework/wide_text.h"
#include "framework/window_class.h"

#include <vector>

TApplication* Application = nullptr;

namespace {
const char kApplicationClass[] = "KestruneApplication";
}

TApplication::TApplication() : TComponent(nullptr)
{
    RegisterWindowClass(kApplicationClass, DefWindowProcA, 0, nullptr);
    // Never shown: forms owned by a hidden window have no taskbar button.
    handle_ = CreateWindowExA(0, kApplicationClass, "", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!handle_) throw SystemError("CreateWindowEx failed for the application window", GetLastError());
    if (!Application) Application = this;
    InstallApplicationLink(this);
}

TApplication::~TApplication()
{
    DestroyComponents();  // the forms, while the application is still whole
    mainForm_ = nullptr;
    DiscardQuit();
    DestroyWindow(handle_);
    UninstallApplicationLink(this);
    if (Application == this) Application = nullptr;
}

// Closing the main form ends the loop and leaves the form as it is; any
// other form hides.
bool TApplication::FormClosing(TForm& form)
{
    if (&form != mainForm_) return false;
    Terminate();
    return true;
}

void TApplication::FormDestroying(TForm& form)
{
    if (mainForm_ == &form) mainForm_ = nullptr;
}

void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
    SetWindowTextA(handle_, title_.c_str());
}

void TApplication::Run()
{
    if (mainForm_ && !terminated_) mainForm_->Show();
    while (!terminated_) {
        if (!HandleOneMessage()) Idle();
    }
    DiscardQuit();
}

// Terminate ends the loop at once; the quit message it posted must not end
// a later loop on this thread.
void TApplication::DiscardQuit()
{
    MSG msg;
    if (quitPosted_) PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    quitPosted_ = false;
}

void TApplication::Idle()
{
    bool done = true;
    if (OnIdle) {
        TIdleEvent handler = OnIdle;  // it may clear OnIdle while it runs
        try {
            handler(this, done);
        } catch (const std::exception& e) {
            HandleException(ExceptionFrom(e));
        }
    }
    if (done && !terminated_) WaitMessage();
}

bool TApplication::HandleOneMessage()
{
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        terminated_ = true;
        quitPosted_ = false;
        return true;
    }
    // Dialog keys (Tab, Enter, Esc, arrows) work on a form's controls while
    // one of them has the focus; with the form itself focused, every key
    // goes to the form's own handler.
    HWND focus = GetFocus();
    HWND root = focus ? GetAncestor(focus, GA_ROOT) : nullptr;
    if (root && focus != root) {
        if (auto* form = dynamic_cast<TForm*>(TWinControl::FromHandle(root))) {
            if (form->DialogKey(msg) || IsDialogMessageA(root, &msg)) return true;
        }
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    return true;
}

void TApplication::ProcessMessages()
{
    while (!terminated_ && HandleOneMessage()) {}
}

void TApplication::Terminate()
{
    if (terminated_) return;
    terminated_ = true;
    quitPosted_ = true;
    PostQuitMessage(0);
}

// The forms go out of sight as when their owner is minimized; the
// application window itself is never shown.
void TApplication::Minimize()
{
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM owner) -> BOOL {
            if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(owner) && IsWindowVisible(window))
                ShowWindow(window, SW_HIDE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(handle_));
}

void TApplication::ShowException(const Exception& e)
{
    HWND owner = mainForm_ && mainForm_->Handle() && IsWindowVisible(mainForm_->Handle())
                     ? mainForm_->Handle()
                     : nullptr;
    ShowErrorBox(owner, ErrorBoxText(e), title_, errorBoxesLast_);
}

void TApplication::HandleException(const Exception& e)
{
    if (OnException)
        OnException(this, e);
    else
        ShowException(e);
}

std::string TApplication::ExeName() const
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) return "";
        if (length < path.size()) return Utf8Text(std::wstring(path.data(), length));
        path.resize(path.size() * 2);
    }
}
