// A graphics driver's two DLLs in the driver's own folder: the driver, which
// Windows loads by its full path, and a helper of the driver's, which the
// driver imports by name (DRIVER_HELPER set).
#include <windows.h>

#ifdef DRIVER_HELPER
extern "C" __declspec(dllexport) int HelperAnswer()
{
    return 42;
}
#else
extern "C" __declspec(dllimport) int HelperAnswer();

extern "C" __declspec(dllexport) int DriverAnswer()
{
    return HelperAnswer();
}
#endif

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
