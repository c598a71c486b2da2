/*
 * Puts a real window on the screen and reads back what it shows, so that tests can compare
 * pictures and GL state. NewForm comes first, since the other form helpers need its window handle;
 * Capture copies the window's pixels into a bitmap, and Difference turns two such bitmaps into a
 * message. The matrix and viewport readers ask the context current on the calling thread, so a
 * view has to exist before they are called.
 */
#include "tests/glview/gl_form.h"

#include "framework/application.h"
#include "framework/canvas.h"
#include "framework/graphics.h"
#include "framework/sysutils.h"
#include "glview/gl_view.h"
#include "tests/screen_pixels.h"

#include <GL/gl.h>

#include <cstring>

TForm* NewForm(int clientWidth, int clientHeight)
{
    if (!Application) new TApplication;
    TForm* form = new TForm(Application);
    form->SetBorderStyle(bsNone);
    form->SetColor(clBlack);
    form->SetBounds(0, 0, clientWidth, clientHeight);
    form->Show();
    // Lets the new window handle its pending messages, painting among them, before a test captures
    // it.
    Application->ProcessMessages();
    return form;
}

void TakePixelFormat(TForm* form)
{
    HDC dc = GetDC(form->Handle());
    const PIXELFORMATDESCRIPTOR wanted = GlView::PixelFormatFor(1);
    const int chosen = ChoosePixelFormat(dc, &wanted);
    PIXELFORMATDESCRIPTOR pfd = {};
    const int count = DescribePixelFormat(dc, 1, sizeof(pfd), &pfd);
    int other = 0;
    for (int i = 1; i <= count && !other; ++i) {
        DescribePixelFormat(dc, i, sizeof(pfd), &pfd);
        // Skips the format a view would choose; setting that one here would not make the view's
        // own SetPixelFormat fail.
        if (i != chosen && (pfd.dwFlags & PFD_SUPPORT_OPENGL) && (pfd.dwFlags & PFD_DRAW_TO_WINDOW))
            other = i;
    }
    if (!other) throw Exception("no second OpenGL pixel format");
    DescribePixelFormat(dc, other, sizeof(pfd), &pfd);
    // Windows lets a window's pixel format be set once, so this choice stays until the window is
    // destroyed.
    if (!SetPixelFormat(dc, other, &pfd)) throw Exception("SetPixelFormat refused the second format");
}

std::unique_ptr<TBitmap> Capture(TForm* form)
{
    return Capture(form, form->ClientWidth(), form->ClientHeight());
}

std::unique_ptr<TBitmap> Capture(TForm* form, int width, int height)
{
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(pf32bit);
    picture->SetSize(width, height);
    const std::vector<DWORD> pixels = ReadPixels(form->Handle(), {0, 0, width, height});
    for (int y = 0; y < height; ++y)  // 32-bit rows: blue, green, red, unused, as the pixels are stored
        std::memcpy(picture->ScanLine(y), &pixels[size_t(y) * size_t(width)], size_t(width) * sizeof(DWORD));
    return picture;
}

std::string Difference(const TBitmap& got, const TBitmap& want)
{
    if (got.Width() != want.Width() || got.Height() != want.Height())
        return Format("size %dx%d, expected %dx%d", got.Width(), got.Height(), want.Width(), want.Height());
    int count = 0;
    std::string first;
    for (int y = 0; y < got.Height(); ++y)
        for (int x = 0; x < got.Width(); ++x)
            if (got.Pixel(x, y) != want.Pixel(x, y)) {
                // The old count is tested, so the first mismatch in row order supplies the text
                // while later ones only add to the number.
                if (count++ == 0)
                    first = Format("(%d, %d) is %06X, expected %06X", x, y, unsigned(got.Pixel(x, y)),
                                   unsigned(want.Pixel(x, y)));
            }
    return count ? Format("%d pixels differ, first ", count) + first : "";
}

Matrix CurrentMatrix(unsigned which)
{
    Matrix m{};
    glGetDoublev(which, m.data());
    return m;
}

std::array<int, 4> CurrentViewport()
{
    GLint v[4] = {};
    glGetIntegerv(GL_VIEWPORT, v);
    return {v[0], v[1], v[2], v[3]};
}

std::array<double, 3> Transform(const Matrix& m, double x, double y, double z)
{
    // Row r of column c is m[4 * c + r], so w comes from elements 3, 7, 11 and 15. In a
    // perspective matrix that row is (0, 0, -1, 0): a point at z = -7 gets w = 7.
    const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
    return {(m[0] * x + m[4] * y + m[8] * z + m[12]) / w, (m[1] * x + m[5] * y + m[9] * z + m[13]) / w,
            (m[2] * x + m[6] * y + m[10] * z + m[14]) / w};
}
