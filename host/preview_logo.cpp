/*
 * Loads a bitmap resource into a GDI handle, copies it into a picture the caller owns, and
 * releases its own GDI objects before it reports success or failure.
 */
#include "host/preview_logo.h"

#include "framework/canvas.h"
#include "framework/system_error.h"
#include "host/resource.h"

#include <windows.h>

std::unique_ptr<TBitmap> LoadPreviewLogo()
{
    HBITMAP bitmap =
        static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_PREVIEW_LOGO),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) throw SystemError("Cannot load the preview logo", GetLastError());
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(pf24bit);
    picture->SetSize(info.bmWidth, info.bmHeight);

    HDC target = picture->Canvas()->Handle();
    HDC source = CreateCompatibleDC(target);
    // Read at once, because the clean-up calls below could replace the thread's last error.
    const DWORD reason = source ? 0 : GetLastError();
    HGDIOBJ old = source ? SelectObject(source, bitmap) : nullptr;
    const bool copied = source && BitBlt(target, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    if (source) {
        // A bitmap still selected into a device context cannot be deleted, so the old one goes
        // back before DeleteObject.
        SelectObject(source, old);
        DeleteDC(source);
    }
    DeleteObject(bitmap);
    if (!copied) throw SystemError("Cannot load the preview logo", reason);
    return picture;
}
