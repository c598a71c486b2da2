#include "glview/gl_view.h"

#include "framework/application.h"
#include "framework/form.h"
#include "framework/sysutils.h"
#include "glview/extension_names.h"
#include "glview/multitexture.h"
#include "tests/glview/taken_pixel_format.h"
#include "tests/support/allocation_fault.h"
#include "tests/support/gl_state.h"
#include "tests/support/gl_window.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <new>
#include <set>
#include <string>

namespace {

const double kTan25 = std::tan(25.0 * 3.14159265358979323846 / 180.0);

// Where a point in eye space lands in normalised device coordinates.
std::array<double, 3> Project(double x, double y, double z)
{
    return Transform(CurrentMatrix(GL_PROJECTION_MATRIX), x, y, z);
}

// The projection is the 50-degree perspective from 0.1 to 100 with this
// aspect: the frustum's edges land on the edges of the device square.
void ExpectPerspective(double aspect)
{
    const double d = 7.0;
    EXPECT_NEAR(Project(0, d * kTan25, -d)[1], 1.0, 1e-6);
    EXPECT_NEAR(Project(d * kTan25 * aspect, 0, -d)[0], 1.0, 1e-6);
    EXPECT_NEAR(Project(0, 0, -0.1)[2], -1.0, 1e-6);
    EXPECT_NEAR(Project(0, 0, -100)[2], 1.0, 1e-6);
}

void ExpectSameMatrix(const Matrix& got, const Matrix& want)
{
    for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(got[i], want[i]) << "element " << i;
}

GLint MatrixMode()
{
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    return mode;
}

}  // namespace

class GlViewOnForm : public ::testing::Test {
protected:
    void SetUp() override { form = NewForm(800, 600); }
    void TearDown() override { delete form; }
    TForm* form = nullptr;
};

TEST_F(GlViewOnForm, ConstructionMakesACurrentContextWithCameraAndProjection)
{
    ASSERT_EQ(form->ClientWidth(), 800);
    ASSERT_EQ(form->ClientHeight(), 600);
    GlView view(form, 1);

    EXPECT_EQ(view.hostControl, form);
    EXPECT_EQ(wglGetCurrentContext(), view.renderingContext);
    EXPECT_EQ(wglGetCurrentDC(), view.deviceContext);
    EXPECT_EQ(view.fieldOfView, 50);
    EXPECT_EQ(view.farPlane, 100);

    // The window got a double-buffered format.
    PIXELFORMATDESCRIPTOR pfd = {};
    DescribePixelFormat(view.deviceContext, GetPixelFormat(view.deviceContext), sizeof(pfd), &pfd);
    EXPECT_TRUE(pfd.dwFlags & PFD_DOUBLEBUFFER);

    EXPECT_EQ(CurrentViewport(), (std::array<int, 4>{0, 0, 800, 600}));
    ExpectPerspective(800.0 / 600.0);
    EXPECT_EQ(MatrixMode(), GL_MODELVIEW);

    // The camera at (0, 1, 5) looks at the origin with y up.
    const Matrix camera = CurrentMatrix(GL_MODELVIEW_MATRIX);
    const auto eye = Transform(camera, 0, 1, 5);
    const auto origin = Transform(camera, 0, 0, 0);
    const auto above = Transform(camera, 0, 2, 5);
    for (double c : eye) EXPECT_NEAR(c, 0.0, 1e-6);
    EXPECT_NEAR(origin[0], 0.0, 1e-6);
    EXPECT_NEAR(origin[1], 0.0, 1e-6);
    EXPECT_NEAR(origin[2], -std::sqrt(26.0), 1e-6);
    EXPECT_NEAR(above[0], 0.0, 1e-6);
    EXPECT_GT(above[1], 0.5);

    GLfloat clear[4] = {1, 1, 1, 1};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    for (GLfloat c : clear) EXPECT_EQ(c, 0.0f);
    for (GLenum capability : {GL_DEPTH_TEST, GL_LIGHTING, GL_TEXTURE_2D, GL_BLEND})
        EXPECT_FALSE(glIsEnabled(capability)) << std::hex << capability;
}

TEST_F(GlViewOnForm, StringsAndExtensionListComeFromTheContext)
{
    GlView view(form, 1);
    EXPECT_EQ(view.glRenderer, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    EXPECT_EQ(view.glVersion, reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    EXPECT_EQ(view.glVendor, reinterpret_cast<const char*>(glGetString(GL_VENDOR)));
    EXPECT_FALSE(view.glRenderer.empty());

    // The list, joined again with single spaces, is the string, in order.
    std::string text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!text.empty() && text.back() == ' ') text.pop_back();
    ASSERT_NE(view.extensionList, nullptr);
    ASSERT_GT(view.extensionList->Count(), 1);
    std::string joined;
    for (int i = 0; i < view.extensionList->Count(); ++i) {
        EXPECT_EQ((*view.extensionList)[i].find(' '), std::string::npos);
        joined += (i ? " " : "") + (*view.extensionList)[i];
    }
    EXPECT_EQ(joined, text);
    EXPECT_TRUE(HasExtension(*view.extensionList, "GL_ARB_multitexture"));
}

// A view loads no process-wide entry points of its own: those of another
// monitor's view would be fetched under another context.
TEST_F(GlViewOnForm, LeavesTheMultitextureEntryPointsAlone)
{
    glActiveTextureARB = nullptr;
    glMultiTexCoord2fARB = nullptr;
    GlView view(form, 1);
    EXPECT_EQ(glActiveTextureARB, nullptr);
    EXPECT_EQ(glMultiTexCoord2fARB, nullptr);
}

TEST_F(GlViewOnForm, TheMultitextureEntryPointsLoadedUnderItsContextWork)
{
    GlView view(form, 1);
    LoadMultitexture(wglGetProcAddress);
    ASSERT_NE(glActiveTextureARB, nullptr);
    ASSERT_NE(glMultiTexCoord2fARB, nullptr);
    const GLenum kTexture1 = 0x84C1, kActiveTexture = 0x84E0, kCurrentTextureCoords = 0x0B03;
    glActiveTextureARB(kTexture1);
    GLint active = 0;
    glGetIntegerv(kActiveTexture, &active);
    EXPECT_EQ(GLenum(active), kTexture1);
    glMultiTexCoord2fARB(kTexture1, 0.25f, 0.75f);
    GLfloat coords[4] = {};
    glGetFloatv(kCurrentTextureCoords, coords);
    EXPECT_EQ(coords[0], 0.25f);
    EXPECT_EQ(coords[1], 0.75f);
    glActiveTextureARB(kTexture1 - 1);
}

TEST_F(GlViewOnForm, ResizeFollowsTheClientSizeAndLeavesTheCameraAlone)
{
    GlView view(form, 1);
    const Matrix camera = CurrentMatrix(GL_MODELVIEW_MATRIX);

    struct Case {
        int width, height;
        double aspect;
    } cases[] = {
        {600, 600, 1.0}, {1000, 400, 2.5}, {300, 0, 300.0},  // no height: the aspect counts one row
    };
    for (const Case& c : cases) {
        form->SetBounds(0, 0, c.width, c.height);
        Application->ProcessMessages();
        ASSERT_EQ(form->ClientHeight(), c.height);
        EXPECT_EQ(CurrentViewport(), (std::array<int, 4>{0, 0, c.width, c.height}));
        ExpectPerspective(c.aspect);
        EXPECT_EQ(MatrixMode(), GL_MODELVIEW);
        ExpectSameMatrix(CurrentMatrix(GL_MODELVIEW_MATRIX), camera);
    }
}

TEST_F(GlViewOnForm, DestructionUnbindsResizeAndDeletesTheContext)
{
    auto view = std::make_unique<GlView>(form, 1);
    ASSERT_TRUE(bool(form->OnResize));
    view.reset();
    EXPECT_FALSE(bool(form->OnResize));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    form->SetBounds(0, 0, 640, 480);  // reaches no view
    Application->ProcessMessages();
    EXPECT_EQ(form->ClientWidth(), 640);
}

TEST_F(GlViewOnForm, RefusedPixelFormatRaisesBeforeAnyContext)
{
    TakePixelFormat(form);
    wglMakeCurrent(nullptr, nullptr);
    bool earlierHandlerRan = false;
    form->OnResize = [&](TObject*) { earlierHandlerRan = true; };
    try {
        GlView view(form, 1);
        FAIL() << "constructed on a window with another pixel format";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "SetPixelFormat failed");
    }
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    form->SetBounds(0, 0, 500, 400);
    Application->ProcessMessages();
    EXPECT_TRUE(earlierHandlerRan);
    form->OnResize = nullptr;
}

// A step after wglCreateContext that fails (here an allocation, made to
// fail at the first, a middle and the last allocation the construction
// makes with its context current) leaves no context behind: none is
// current, and the one that was made is deleted, so it can no longer be
// made current. The control keeps the resize handler it had.
// The context current at the last allocation counted: the one made by the
// construction that failed.
HGLRC lastContext = nullptr;

bool UnderAContext()
{
    lastContext = wglGetCurrentContext();
    return lastContext != nullptr;
}

TEST_F(GlViewOnForm, AFailureAfterTheContextExistsReleasesIt)
{
    wglMakeCurrent(nullptr, nullptr);
    int allocations = 0;
    {
        FailAllocationNumber(0, UnderAContext);
        GlView counted(form, 1);
        allocations = StopCountingAllocations();
    }
    ASSERT_GE(allocations, 3) << "the strings and the extension list allocate";

    bool earlierHandlerRan = false;
    form->OnResize = [&](TObject*) { earlierHandlerRan = true; };
    HDC dc = GetDC(form->Handle());
    int width = 600;
    for (int n : std::set<int>{1, 2, allocations / 2, allocations}) {
        lastContext = nullptr;
        FailAllocationNumber(n, UnderAContext);
        EXPECT_THROW(GlView view(form, 1), std::bad_alloc) << "allocation " << n;
        StopCountingAllocations();
        const HGLRC made = lastContext;
        ASSERT_NE(made, nullptr) << "allocation " << n;
        EXPECT_EQ(wglGetCurrentContext(), nullptr) << "allocation " << n;
        EXPECT_FALSE(wglMakeCurrent(dc, made)) << "allocation " << n << ": the context still exists";
        if (wglGetCurrentContext() == made) {
            wglMakeCurrent(nullptr, nullptr);
            wglDeleteContext(made);
        }

        earlierHandlerRan = false;
        form->SetBounds(0, 0, width += 10, 500);
        Application->ProcessMessages();
        EXPECT_TRUE(earlierHandlerRan) << "allocation " << n;
    }
    ReleaseDC(form->Handle(), dc);
    form->OnResize = nullptr;
}
