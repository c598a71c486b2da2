// The process entry of kestrune.scr. Every path returns 0.
#include "glview/driver_folder.h"
#include "host/entry.h"

#include <windows.h>

#ifdef __MINGW32__
#include <delayimp.h>
#endif

// The C runtime's entry for a WinMain program: its start-up, then WinMain.
extern "C" int WinMainCRTStartup();

#ifdef __MINGW32__
// The delay-import tables of the GL libraries (cmake/DelayLoad.cmake), which
// dlltool names after their libraries, and mingw-w64's helper that binds an
// entry of one.
extern "C" const ImgDelayDescr __DELAY_IMPORT_DESCRIPTOR_libopengl32_a, __DELAY_IMPORT_DESCRIPTOR_libglu32_a;
extern "C" FARPROC WINAPI __delayLoadHelper2(const ImgDelayDescr* table, FARPROC* entry);

namespace {

// Loads the DLL and binds every function of it that the program calls.
// dlltool's stub that would bind a function at its first call keeps the
// integer arguments of that call, but not the floating-point ones, which
// many GL functions take: all are bound here, before any is called.
void BindAll(const ImgDelayDescr& table)
{
    BYTE* const image = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    auto* entry = reinterpret_cast<FARPROC*>(image + table.rvaIAT);
    for (auto* name = reinterpret_cast<const IMAGE_THUNK_DATA*>(image + table.rvaINT); name->u1.AddressOfData;
         ++name, ++entry)
        __delayLoadHelper2(&table, entry);
}

}  // namespace
#endif

// The executable's entry point (host/CMakeLists.txt), ahead of the C
// runtime's. From here on every DLL that the process loads by name comes
// from System32 or from a folder the process adds itself, never from the
// executable's folder or the current one: the GL libraries, which are not
// in the executable's import table, and whatever the system loads on the
// process's behalf. The one folder added is the graphics driver's own, for
// the DLLs it keeps beside itself (glview/driver_folder.h).
extern "C" int KestruneEntry()
{
    SetDefaultDllDirectories(kDllSearchFolders);
#ifdef __MINGW32__
    BindAll(__DELAY_IMPORT_DESCRIPTOR_libopengl32_a);
    BindAll(__DELAY_IMPORT_DESCRIPTOR_libglu32_a);
#endif
    return WinMainCRTStartup();
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    RunKestrune();
    return 0;
}
