// GlView: one OpenGL rendering context bound to one window-backed control,
// with the implementation's strings and extension list, a perspective
// projection that follows the control's client size, and buffer swaps.
#pragma once

#include "framework/control.h"
#include "framework/strings.h"
#include "framework/sysutils.h"
#include "shared/system_calls.h"

#include <windows.h>

#include <memory>
#include <string>

class GlView {
public:
    // flags bit 0: double buffering; bit 1: an 8-bit stencil buffer. The
    // window's device context, its pixel format and the rendering context
    // come from `system`. The new context is current. Raises Exception
    // "SetPixelFormat failed", "wglCreateContext failed" or "wglMakeCurrent
    // failed".
    GlView(TWinControl* hostControl, int flags, const SystemCalls& system = RealSystemCalls());
    ~GlView();
    GlView(const GlView&) = delete;
    GlView& operator=(const GlView&) = delete;

    // Makes this view's context the current one, for a run that draws on
    // several views. Raises Exception "wglMakeCurrent failed".
    void MakeCurrent();
    void Swap();
    // The projection for the control's client size, set on this view's
    // context whichever is current; the current one stays current.
    void Resize(TObject* sender);
    // The control's client width over its height as the projection last
    // took it, at the construction or a resize: a client area without
    // height counts as one row. Read by every frame, without asking the
    // window.
    float ClientAspect() const { return clientAspect_; }

    std::string glRenderer;
    std::string glVersion;
    std::string glVendor;
    std::unique_ptr<TStringList> extensionList;
    TWinControl* hostControl;
    HDC deviceContext = nullptr;
    HGLRC renderingContext = nullptr;
    int fieldOfView = 50;
    int farPlane = 100;

private:
    float clientAspect_ = 1.0f;
};
