// The process entry: one process of each kind (preview, or any other) at a
// time, the application and its one form, the message loop. Every path
// returns 0.
#include "framework/application.h"
#include "host/host_state.h"
#include "host/kestrunef.h"

#include <cctype>
#include <cstdlib>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    std::string mode = __argc > 1 && __argv[1] ? __argv[1] : "";
    for (char& c : mode) c = char(std::tolower(static_cast<unsigned char>(c)));
    // Neither released nor closed: the mutex lives as long as the process.
    CreateMutexA(nullptr, TRUE,
                 mode.find("/p") != std::string::npos ? "KESTRUNE_PREVIEW_MUTEX" : "KESTRUNE_OTHER_MUTEX");
    if (GetLastError() == ERROR_ALREADY_EXISTS) return 0;

    try {
        // Lives until the process exits, when it destroys the form (and so
        // runs the form's teardown).
        static TApplication application;
        Application->Initialize();
        Application->SetTitle("Kestrune");
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& e) {
        if (Application) Application->ShowException(e);
        else MessageBoxA(nullptr, e.Message().c_str(), "Kestrune", MB_ICONERROR | MB_OK);
    }
    return 0;
}
