/*
 * Gives a form's window the first OpenGL window format that ChoosePixelFormat did not pick;
 * Windows lets a window's pixel format be set only once, so a later, different choice is refused.
 */
#include "tests/glview/taken_pixel_format.h"

#include "framework/sysutils.h"
#include "glview/pixel_format.h"

#include <windows.h>

void TakePixelFormat(TForm* form)
{
    HDC dc = GetDC(form->Handle());
    const PIXELFORMATDESCRIPTOR wanted = ViewPixelFormat(1);
    const int chosen = ChoosePixelFormat(dc, &wanted);
    PIXELFORMATDESCRIPTOR pfd = {};
    // The result is the highest format index, or 0 on failure, which skips the loop.
    const int count = DescribePixelFormat(dc, 1, sizeof(pfd), &pfd);
    int other = 0;
    for (int i = 1; i <= count && !other; ++i) {
        DescribePixelFormat(dc, i, sizeof(pfd), &pfd);
        if (i != chosen && (pfd.dwFlags & PFD_SUPPORT_OPENGL) && (pfd.dwFlags & PFD_DRAW_TO_WINDOW))
            other = i;
    }
    if (!other) throw Exception("no second OpenGL pixel format");
    DescribePixelFormat(dc, other, sizeof(pfd), &pfd);
    if (!SetPixelFormat(dc, other, &pfd)) throw Exception("SetPixelFormat refused the second format");
}
