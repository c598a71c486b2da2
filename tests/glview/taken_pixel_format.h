// A window whose pixel format is taken before a view comes, for the tests of
// what a refused SetPixelFormat does.
#pragma once

#include "framework/form.h"

// Gives the form's window an OpenGL pixel format other than the one a view
// with flags 1 chooses, so that the view's SetPixelFormat is refused.
void TakePixelFormat(TForm* form);
