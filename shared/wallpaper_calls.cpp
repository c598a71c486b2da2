#include "shared/wallpaper_calls.h"

#include <shobjidl.h>
#include <wincodec.h>

#include <climits>

namespace {

// ole32's calls, loaded on first use from the system folder only, never
// from the executable's or the current folder.
struct ComCalls {
    HRESULT(WINAPI* initialize)(LPVOID reserved, DWORD model) = nullptr;
    void(WINAPI* uninitialize)() = nullptr;
    HRESULT(WINAPI* createInstance)
    (REFCLSID type, LPUNKNOWN outer, DWORD context, REFIID id, LPVOID* object) = nullptr;
    void(WINAPI* freeTaskMemory)(LPVOID memory) = nullptr;
};

template <class Function>
void FindCall(HMODULE library, const char* name, Function& function)
{
    function = library
                   ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)))
                   : nullptr;
}

// Null where ole32 or one of its calls is missing.
const ComCalls* Com()
{
    static const ComCalls calls = [] {
        ComCalls found;
        const HMODULE ole = LoadLibraryExA("ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        FindCall(ole, "CoInitializeEx", found.initialize);
        FindCall(ole, "CoUninitialize", found.uninitialize);
        FindCall(ole, "CoCreateInstance", found.createInstance);
        FindCall(ole, "CoTaskMemFree", found.freeTaskMemory);
        return found;
    }();
    return calls.initialize && calls.uninitialize && calls.createInstance && calls.freeTaskMemory ? &calls
                                                                                                  : nullptr;
}

// COM on the calling thread while it lives, in a single-threaded
// apartment: given up only where its own initialisation succeeded (a
// thread already in another apartment keeps it, and its own use of COM).
class Apartment {
public:
    explicit Apartment(const ComCalls& com)
        : com_(com), initialised_(SUCCEEDED(com.initialize(nullptr, COINIT_APARTMENTTHREADED)))
    {}
    ~Apartment()
    {
        if (initialised_) com_.uninitialize();
    }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;

private:
    const ComCalls& com_;
    const bool initialised_;
};

// An interface, released as it goes.
template <class Interface>
class Held {
public:
    Held() = default;
    ~Held()
    {
        if (pointer_) pointer_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    // Where a call puts the interface it gives.
    Interface** Out() { return &pointer_; }
    void** OutObject() { return reinterpret_cast<void**>(&pointer_); }

private:
    Interface* pointer_ = nullptr;
};

// A text the shell gave, freed as it goes.
class ShellText {
public:
    explicit ShellText(const ComCalls& com) : com_(com) {}
    ~ShellText() { com_.freeTaskMemory(text_); }
    ShellText(const ShellText&) = delete;
    ShellText& operator=(const ShellText&) = delete;

    LPWSTR* Out() { return &text_; }
    LPCWSTR get() const { return text_ ? text_ : L""; }

private:
    const ComCalls& com_;
    LPWSTR text_ = nullptr;
};

// The imaging component's factory, from windowscodecs in the system folder
// only.
bool MakeFactory(Held<IWICImagingFactory>& factory)
{
    using CreateFactoryFn = HRESULT(WINAPI*)(UINT version, IWICImagingFactory * *factory);
    static const CreateFactoryFn create = [] {
        CreateFactoryFn found;
        FindCall(LoadLibraryExA("windowscodecs.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32),
                 "WICCreateImagingFactory_Proxy", found);
        return found;
    }();
    return create && SUCCEEDED(create(WINCODEC_SDK_VERSION, factory.Out()));
}

// A picture file's decoder and its first frame.
struct FirstFrame {
    Held<IWICBitmapDecoder> decoder;
    Held<IWICBitmapFrameDecode> frame;
    UINT width = 0, height = 0;
};

bool OpenFirstFrame(IWICImagingFactory& factory, const std::wstring& file, FirstFrame& picture)
{
    return SUCCEEDED(factory.CreateDecoderFromFilename(
               file.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, picture.decoder.Out())) &&
           SUCCEEDED(picture.decoder->GetFrame(0, picture.frame.Out())) &&
           SUCCEEDED(picture.frame->GetSize(&picture.width, &picture.height));
}

}  // namespace

std::wstring ThreadDesktopName()
{
    // The thread's desktop handle is not to be closed.
    const HDESK desktop = GetThreadDesktop(GetCurrentThreadId());
    DWORD needed = 0;
    if (!desktop) return {};
    GetUserObjectInformationW(desktop, UOI_NAME, nullptr, 0, &needed);
    if (needed == 0) return {};
    std::vector<wchar_t> name(needed / sizeof(wchar_t) + 1, L'\0');
    if (!GetUserObjectInformationW(desktop, UOI_NAME, name.data(), DWORD((name.size() - 1) * sizeof(wchar_t)),
                                   &needed))
        return {};
    return name.data();
}

std::optional<WallpaperChoice> ShellWallpaper()
{
    const ComCalls* com = Com();
    if (!com) return std::nullopt;
    const Apartment apartment(*com);
    Held<IDesktopWallpaper> wallpaper;
    UINT count = 0;
    DESKTOP_WALLPAPER_POSITION position = DWPOS_CENTER;
    COLORREF background = 0;
    if (FAILED(com->createInstance(CLSID_DesktopWallpaper, nullptr, CLSCTX_ALL, IID_IDesktopWallpaper,
                                   wallpaper.OutObject())) ||
        FAILED(wallpaper->GetMonitorDevicePathCount(&count)) || FAILED(wallpaper->GetPosition(&position)) ||
        FAILED(wallpaper->GetBackgroundColor(&background)))
        return std::nullopt;
    WallpaperChoice choice{{}, int(position), background};
    for (UINT i = 0; i < count; ++i) {
        ShellText monitor(*com), file(*com);
        RECT area;
        // A monitor the system knows but that is not attached has no area.
        if (FAILED(wallpaper->GetMonitorDevicePathAt(i, monitor.Out())) ||
            wallpaper->GetMonitorRECT(monitor.get(), &area) != S_OK)
            continue;
        // No wallpaper, or one that cannot be named: the colour alone.
        wallpaper->GetWallpaper(monitor.get(), file.Out());
        choice.monitors.push_back({area, file.get()});
    }
    return choice;
}

SIZE PictureFileSize(const std::wstring& file)
{
    const ComCalls* com = Com();
    if (!com) return {0, 0};
    const Apartment apartment(*com);
    Held<IWICImagingFactory> factory;
    FirstFrame picture;
    if (!MakeFactory(factory) || !OpenFirstFrame(*factory.get(), file, picture) || picture.width > LONG_MAX ||
        picture.height > LONG_MAX)
        return {0, 0};
    return {LONG(picture.width), LONG(picture.height)};
}

std::vector<std::uint32_t> DecodePictureFile(const std::wstring& file, const RECT& part, SIZE scaled,
                                             const RECT& shown)
{
    const LONG shownWidth = shown.right - shown.left, shownHeight = shown.bottom - shown.top;
    if (part.left < 0 || part.top < 0 || part.right <= part.left || part.bottom <= part.top ||
        scaled.cx <= 0 || scaled.cy <= 0 || shown.left < 0 || shown.top < 0 || shownWidth <= 0 ||
        shownHeight <= 0 || shown.right > scaled.cx || shown.bottom > scaled.cy)
        return {};
    // The pixels' bytes are counted in a UINT.
    const std::uint64_t count = std::uint64_t(shownWidth) * std::uint64_t(shownHeight);
    if (count > UINT_MAX / 4) return {};

    const ComCalls* com = Com();
    if (!com) return {};
    const Apartment apartment(*com);
    Held<IWICImagingFactory> factory;
    FirstFrame picture;
    if (!MakeFactory(factory) || !OpenFirstFrame(*factory.get(), file, picture) ||
        UINT(part.right) > picture.width || UINT(part.bottom) > picture.height)
        return {};
    // Converted first, so that clipping and scaling meet one pixel format
    // whatever the file holds (a palette of one bit a pixel, say).
    Held<IWICFormatConverter> converter;
    Held<IWICBitmapClipper> clipper;
    Held<IWICBitmapScaler> scaler;
    const WICRect partArea{part.left, part.top, part.right - part.left, part.bottom - part.top};
    if (FAILED(factory->CreateFormatConverter(converter.Out())) ||
        FAILED(converter->Initialize(picture.frame.get(), GUID_WICPixelFormat32bppBGR,
                                     WICBitmapDitherTypeNone, nullptr, 0.0, WICBitmapPaletteTypeCustom)) ||
        FAILED(factory->CreateBitmapClipper(clipper.Out())) ||
        FAILED(clipper->Initialize(converter.get(), &partArea)))
        return {};
    IWICBitmapSource* source = clipper.get();
    if (scaled.cx != partArea.Width || scaled.cy != partArea.Height) {
        if (FAILED(factory->CreateBitmapScaler(scaler.Out())) ||
            FAILED(scaler->Initialize(clipper.get(), UINT(scaled.cx), UINT(scaled.cy),
                                      WICBitmapInterpolationModeFant)))
            return {};
        source = scaler.get();
    }
    std::vector<std::uint32_t> pixels(count);
    const WICRect shownArea{shown.left, shown.top, shownWidth, shownHeight};
    if (FAILED(source->CopyPixels(&shownArea, UINT(shownWidth) * 4, UINT(count * 4),
                                  reinterpret_cast<BYTE*>(pixels.data()))))
        return {};
    // The fourth byte of a pixel is undefined in this format.
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}
