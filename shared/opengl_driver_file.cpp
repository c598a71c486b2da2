#include "shared/opengl_driver_file.h"

#include <cwchar>

namespace {

// The records of the kernel-mode display calls that gdi32 exports, as the
// Windows Driver Kit documents them (d3dkmthk.h, which the toolchain does
// not carry). An adapter is named by a 32-bit handle (D3DKMT_HANDLE).
using AdapterHandle = UINT;

// D3DKMT_OPENADAPTERFROMHDC
struct OpenAdapterFromDc {
    HDC dc;
    AdapterHandle adapter;
    LUID adapterLuid;
    UINT videoPresentSource;
};

// D3DKMT_QUERYADAPTERINFO, whose type is a KMTQUERYADAPTERINFOTYPE.
struct QueryAdapterInfo {
    AdapterHandle adapter;
    int type;
    void* answer;
    UINT answerSize;
};
constexpr int kOpenGlInfo = 2;  // KMTQAITYPE_UMOPENGLINFO

// D3DKMT_OPENGLINFO
struct OpenGlInfo {
    WCHAR driverFile[MAX_PATH];
    ULONG version;
    ULONG flags;
};

// D3DKMT_CLOSEADAPTER
struct CloseAdapter {
    AdapterHandle adapter;
};

// Each call answers an NTSTATUS, negative for a failure.
using OpenAdapterFn = LONG(APIENTRY*)(OpenAdapterFromDc*);
using QueryAdapterFn = LONG(APIENTRY*)(QueryAdapterInfo*);
using CloseAdapterFn = LONG(APIENTRY*)(const CloseAdapter*);

template <class Function>
Function DisplayCall(const char* name)
{
    const HMODULE gdi = GetModuleHandleW(L"gdi32.dll");
    return gdi ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(gdi, name)))
               : nullptr;
}

}  // namespace

std::wstring OpenGlDriverFile(HDC dc)
{
    static const auto openAdapter = DisplayCall<OpenAdapterFn>("D3DKMTOpenAdapterFromHdc");
    static const auto queryAdapter = DisplayCall<QueryAdapterFn>("D3DKMTQueryAdapterInfo");
    static const auto closeAdapter = DisplayCall<CloseAdapterFn>("D3DKMTCloseAdapter");
    if (!openAdapter || !queryAdapter || !closeAdapter) return {};

    OpenAdapterFromDc opened{};
    opened.dc = dc;
    if (openAdapter(&opened) < 0) return {};
    OpenGlInfo info{};
    QueryAdapterInfo query{opened.adapter, kOpenGlInfo, &info, sizeof info};
    const bool answered = queryAdapter(&query) >= 0;
    const CloseAdapter close{opened.adapter};
    closeAdapter(&close);
    if (!answered) return {};
    // The name is a fixed array; a driver need not end it.
    return std::wstring(info.driverFile, wcsnlen(info.driverFile, MAX_PATH));
}
