// A DLL that stands in for a system DLL of its name (opengl32.dll, glu32.dll)
// in a folder where someone has put it: it exports nothing, and leaves a
// mark whenever a process loads it, an empty file beside it named as the
// DLL with ".loaded" added.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    char mark[MAX_PATH + 8];
    const DWORD length = GetModuleFileNameA(self, mark, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return TRUE;
    lstrcpyA(mark + length, ".loaded");
    const HANDLE file =
        CreateFileA(mark, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return TRUE;
}
