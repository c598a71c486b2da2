#include "framework/window_canvas.h"

#include "framework/sysutils.h"

TWindowCanvas::~TWindowCanvas()
{
    if (dc_ && IsWindow(window_)) ReleaseDC(window_, dc_);
}

HDC TWindowCanvas::Handle()
{
    if (!window_ || !IsWindow(window_)) throw Exception("Canvas does not allow drawing");
    if (!dc_) {
        dc_ = GetDC(window_);
        if (!dc_) throw Exception("GetDC failed");
    }
    return dc_;
}
