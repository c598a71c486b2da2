// The framework's window classes, each registered once per module.
#include "framework/window_class.h"

#include "framework/system_error.h"
#include "framework/sysutils.h"

void RegisterWindowClass(const char* name, WNDPROC procedure, UINT style, HBRUSH background)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    // A class found under this name stays as it was first registered; a different procedure, style
    // or background passed later has no effect.
    if (GetClassInfoExA(instance, name, &existing)) return;

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    if (!RegisterClassExA(&wc)) {
        // Saved before Format runs, whose own calls could change the thread's last error.
        const DWORD error = GetLastError();
        throw SystemError(Format("RegisterClassEx failed for %s", name), error);
    }
}
