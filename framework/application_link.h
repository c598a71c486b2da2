// The one way from forms and controls to the application that runs them.
// The application installs itself here while it lives (TApplication does in
// its constructor); the framework's controls ask only this interface, never
// the application object. With nothing installed, a top-level window has no
// owner, an Exception from an event handler goes to a bare error box, and
// closing a form hides it.
#pragma once

#include "framework/sysutils.h"

#include <windows.h>

class TForm;

class TApplicationLink {
public:
    // The owner of every top-level window the framework makes.
    virtual HWND OwnerWindow() const = 0;
    // Where an Exception that escaped an event handler goes.
    virtual void ReportException(const Exception& e) = 0;
    // A form is being closed. True when the application takes the close (its
    // main form: the message loop ends and the form stays as it is); false
    // when the form should hide itself.
    virtual bool FormClosing(TForm& form) = 0;
    // A form is being destroyed: the application forgets it.
    virtual void FormDestroying(TForm& form) = 0;

protected:
    TApplicationLink() = default;
    ~TApplicationLink() = default;
    TApplicationLink(const TApplicationLink&) = delete;
    TApplicationLink& operator=(const TApplicationLink&) = delete;
};

// The installed link, or null.
TApplicationLink* ApplicationLink();
// Installs link when none is installed; true when it was installed.
bool InstallApplicationLink(TApplicationLink* link);
// Uninstalls link when it is the installed one.
void UninstallApplicationLink(TApplicationLink* link);
