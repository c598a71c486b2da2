// A canvas that draws on a window through the window's device context.
#pragma once

#include "framework/canvas.h"

class TWindowCanvas : public TCanvas {
public:
    explicit TWindowCanvas(HWND window) : window_(window) {}
    ~TWindowCanvas() override;
    TWindowCanvas(const TWindowCanvas&) = delete;
    TWindowCanvas& operator=(const TWindowCanvas&) = delete;

    // Raises Exception once the window is gone: GetDC of a dead or null
    // handle would hand out the whole screen.
    HDC Handle() override;

private:
    HWND window_;
    HDC dc_ = nullptr;
};
