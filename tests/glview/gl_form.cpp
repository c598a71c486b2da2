#include "tests/glview/gl_form.h"

#include "framework/application.h"
#include "framework/canvas.h"
#include "framework/sysutils.h"

#include <GL/gl.h>

TForm* NewForm(int clientWidth, int clientHeight)
{
    if (!Application) new TApplication;
    TForm* form = new TForm(Application);
    form->SetBorderStyle(bsNone);
    form->SetColor(clBlack);
    form->SetBounds(0, 0, clientWidth, clientHeight);
    form->Show();
    Application->ProcessMessages();
    return form;
}

std::unique_ptr<TBitmap> Capture(TForm* form)
{
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(pf32bit);
    picture->SetSize(form->ClientWidth(), form->ClientHeight());
    HDC window = GetDC(form->Handle());
    BitBlt(picture->Canvas()->Handle(), 0, 0, picture->Width(), picture->Height(), window, 0, 0, SRCCOPY);
    ReleaseDC(form->Handle(), window);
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
    const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
    return {(m[0] * x + m[4] * y + m[8] * z + m[12]) / w, (m[1] * x + m[5] * y + m[9] * z + m[13]) / w,
            (m[2] * x + m[6] * y + m[10] * z + m[14]) / w};
}
