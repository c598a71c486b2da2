// TWindowCanvas: the window's device context, taken on first use and
// released with the canvas.
#include "framework/window_canvas.h"

#include "framework/system_error.h"
#include "framework/sysutils.h"

TWindowCanvas::~TWindowCanvas()
{
    if (dc_ && IsWindow(window_)) ReleaseDC(window_, dc_);
}

HDC TWindowCanvas::Handle()
{
    if (!window_ || !IsWindow(window_)) throw Exception("Canvas does not allow drawing");
    if (!dc_) {
        SetLastError(ERROR_SUCCESS);  // GetDC need not say why it failed
        dc_ = GetDC(window_);
        if (!dc_) throw SystemError("GetDC failed", GetLastError());
    }
    return dc_;
}
