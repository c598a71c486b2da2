#include "host/entry.h"

#include "framework/application.h"
#include "framework/sysutils.h"
#include "host/host_state.h"
#include "host/kestrunef.h"

#include <cctype>
#include <string>

void RunKestrune(const std::function<void()>& formMade)
{
    std::string mode = __argc > 1 && __argv[1] ? __argv[1] : "";
    for (char& c : mode) c = char(std::tolower(static_cast<unsigned char>(c)));
    // Neither released nor closed: the mutex lives as long as the process.
    CreateMutexA(nullptr, TRUE,
                 mode.find("/p") != std::string::npos ? "KESTRUNE_PREVIEW_MUTEX" : "KESTRUNE_OTHER_MUTEX");
    if (GetLastError() == ERROR_ALREADY_EXISTS) return;

    try {
        // Lives until the process exits, when it destroys the form (and so
        // runs the form's teardown).
        static TApplication application;
        Application->Initialize();
        Application->SetTitle("Kestrune");
        Application->CreateForm(Form1);
        if (formMade) formMade();
        Application->Run();
    } catch (const std::exception& failure) {
        const Exception e = ExceptionFrom(failure);
        if (Application) Application->ShowException(e);
        else MessageBoxA(nullptr, e.Message().c_str(), "Kestrune", MB_ICONERROR | MB_OK);
    }
}
