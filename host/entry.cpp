#include "host/entry.h"

#include "framework/application.h"
#include "framework/sysutils.h"
#include "host/command_line.h"
#include "host/kestrunef.h"

TForm1* Form1 = nullptr;

void RunKestrune(const SystemCalls& system, const std::function<void()>& formMade)
{
    const CommandLine commandLine = ReadCommandLine(__argc, __argv);
    // Neither released nor closed: the mutex lives as long as the process.
    CreateMutexA(nullptr, TRUE, commandLine.preview ? "KESTRUNE_PREVIEW_MUTEX" : "KESTRUNE_OTHER_MUTEX");
    if (GetLastError() == ERROR_ALREADY_EXISTS) return;

    try {
        // Lives until the process exits, when it destroys the form (and so
        // runs the form's teardown).
        static TApplication application;
        Application->Initialize();
        Application->SetTitle("Kestrune");
        Application->CreateForm(Form1, commandLine, system);
        if (formMade) formMade();
        Application->Run();
    } catch (const std::exception& failure) {
        const Exception e = ExceptionFrom(failure);
        if (Application)
            Application->ShowException(e);
        else
            MessageBoxA(nullptr, ErrorBoxText(e).c_str(), "Kestrune", MB_ICONERROR | MB_OK);
    }
}
