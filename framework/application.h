// TApplication: the process's message loop, its idle event, its window
// (which owns every form and is never shown), its error box and the
// executable's path. Windows only; one instance, `Application`. It makes
// no forms (each run makes and owns its own) and does not read the command
// line (the entry does).
#pragma once

#include "framework/application_link.h"
#include "framework/component.h"
#include "framework/form.h"
#include "framework/sysutils.h"

#include <windows.h>

#include <functional>
#include <string>

using TIdleEvent = std::function<void(TObject* sender, bool& done)>;
using TExceptionEvent = std::function<void(TObject* sender, const Exception& e)>;

// The application is the framework's TApplicationLink: its window owns the
// top-level windows, it takes the exceptions from event handlers, and a
// closing main form ends its loop.
class TApplication : public TComponent, private TApplicationLink {
public:
    // Becomes `Application` and the installed link while it lives, unless
    // another application is.
    TApplication();
    ~TApplication() override;

    // The application window's text and the caption of the error box.
    void SetTitle(const std::string& title);

    TForm* MainForm() const { return mainForm_; }
    // A form its maker owns as the main form: closing it ends the loop.
    void SetMainForm(TForm* form) { mainForm_ = form; }

    // Runs the loop until Terminate: one pending message per turn; with the
    // queue empty it calls OnIdle (done starts true) and waits for a message
    // only when the handler left done true.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();  // handles every pending message, then returns
    void Minimize();

    // The standard error box: the message under the title (and the system's
    // reason on a line below, when the Exception has one), an error icon, OK
    // (error_box.h). It waits for OK, or ends by itself once it has been up
    // as long as CloseErrorBoxesAfter says.
    void ShowException(const Exception& e);
    // From now on every error box ends by itself `milliseconds` after it
    // came up, unless OK ended it before; 0, as at first: it waits for OK.
    void CloseErrorBoxesAfter(DWORD milliseconds) { errorBoxesLast_ = milliseconds; }
    // Where an Exception that escaped an event or idle handler goes: to
    // OnException when it is set, otherwise to ShowException.
    void HandleException(const Exception& e);

    std::string ExeName() const;  // the executable's full path, in UTF-8

    TIdleEvent OnIdle;
    TExceptionEvent OnException;

private:
    // TApplicationLink
    HWND OwnerWindow() const override { return handle_; }
    void ReportException(const Exception& e) override { HandleException(e); }
    bool FormClosing(TForm& form) override;
    void FormDestroying(TForm& form) override;

    bool HandleOneMessage();  // false when the queue was empty
    void Idle();
    void DiscardQuit();
    std::string title_;
    HWND handle_ = nullptr;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool quitPosted_ = false;
    DWORD errorBoxesLast_ = 0;
};

extern TApplication* Application;
