// GlView: one OpenGL rendering context bound to one window-backed control,
// with the implementation's strings and extension list, a perspective
// projection that follows the control's client size, and buffer swaps.
#pragma once

#include "framework/control.h"
#include "framework/strings.h"
#include "framework/sysutils.h"

#include <windows.h>

#include <memory>
#include <string>

class GlView {
public:
    // flags bit 0: double buffering; bit 1: an 8-bit stencil buffer.
    // Raises Exception "SetPixelFormat failed", "wglCreateContext failed"
    // or "wglMakeCurrent failed".
    GlView(TWinControl* hostControl, int flags);
    ~GlView();
    GlView(const GlView&) = delete;
    GlView& operator=(const GlView&) = delete;

    void Swap();
    void Resize(TObject* sender);

    std::string glRenderer;
    std::string glVersion;
    std::string glVendor;
    std::unique_ptr<TStringList> extensionList;
    TWinControl* hostControl;
    HDC deviceContext = nullptr;
    HGLRC renderingContext = nullptr;
    int fieldOfView = 50;
    int farPlane = 100;
};
