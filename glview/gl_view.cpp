// GlView: the pixel format, the rendering context, the implementation's strings
// and extension list, the projection that follows the host control, and the
// buffer swap. The view holds its window's device context for its whole life
// (the form's class has its own DC) and never releases it.
#include "glview/gl_view.h"

#include "content/gl_error.h"
#include "framework/component.h"
#include "glview/extension_names.h"
#include "glview/pixel_format.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <utility>

namespace {

std::string GLText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

GlView::GlView(TWinControl* hostControl, int flags, const SystemCalls& system) : hostControl(hostControl)
{
    deviceContext = system.windowDC(hostControl->Handle());

    SetViewPixelFormat(deviceContext, flags, system);

    // A construction that fails leaves the control's resize handler as it was.
    TNotifyEvent earlierResize = hostControl->OnResize;
    renderingContext = system.createGlContext(deviceContext);
    if (!renderingContext) throw Exception("wglCreateContext failed");

    // From here on a failure must not leave a context behind, current or not.
    try {
        if (!wglMakeCurrent(deviceContext, renderingContext)) throw Exception("wglMakeCurrent failed");

        glRenderer = GLText(GL_RENDERER);
        glVersion = GLText(GL_VERSION);
        glVendor = GLText(GL_VENDOR);

        extensionList = std::make_unique<TStringList>();
        SplitExtensionString(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), *extensionList);

        Resize(hostControl);
        hostControl->OnResize = [this](TObject* sender) { Resize(sender); };

        glLoadIdentity();
        gluLookAt(0, 1, 5, 0, 0, 0, 0, 1, 0);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DebugCheckGLError("the view's set-up");
    } catch (...) {
        hostControl->OnResize = std::move(earlierResize);
        if (wglGetCurrentContext() == renderingContext) wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(renderingContext);
        throw;
    }
}

GlView::~GlView()
{
    // The binding is this view's since construction; no resize may reach it now.
    hostControl->OnResize = nullptr;
    // In the reverse order of construction: the list, then its context.
    extensionList.reset();
    wglDeleteContext(renderingContext);
}

void GlView::MakeCurrent()
{
    if (!wglMakeCurrent(deviceContext, renderingContext)) throw Exception("wglMakeCurrent failed");
}

void GlView::Swap()
{
    SwapBuffers(deviceContext);
}

void GlView::Resize(TObject*)
{
    const HDC currentDC = wglGetCurrentDC();
    const HGLRC current = wglGetCurrentContext();
    if (current != renderingContext && !wglMakeCurrent(deviceContext, renderingContext)) return;
    const RECT client = hostControl->ClientRect();
    clientAspect_ = float(client.right) / float(client.bottom > 0 ? client.bottom : 1);
    glMatrixMode(GL_PROJECTION);
    glViewport(0, 0, client.right, client.bottom);
    glLoadIdentity();
    gluPerspective(fieldOfView, clientAspect_, 0.1, farPlane);
    glMatrixMode(GL_MODELVIEW);
    if (current != renderingContext) wglMakeCurrent(currentDC, current);
}
