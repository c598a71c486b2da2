#include "host/open_address.h"

#include <shellapi.h>  // the error value only: nothing of shell32 is linked

HINSTANCE WINAPI ShellExecuteOnDemand(HWND window, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                                      LPCSTR directory, INT show)
{
    using ShellExecuteFn = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
    // From the system folder only, never from the executable's or the
    // current folder.
    static const HMODULE shell = LoadLibraryExA("shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    static const auto shellExecute =
        shell ? reinterpret_cast<ShellExecuteFn>(reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteA")))
              : nullptr;
    if (!shellExecute) return reinterpret_cast<HINSTANCE>(INT_PTR(SE_ERR_DLLNOTFOUND));
    return shellExecute(window, operation, file, parameters, directory, show);
}
