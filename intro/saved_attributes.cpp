/*
 * Brackets GL state changes by an object's lifetime; both ends need the same context current.
 */
#include "intro/saved_attributes.h"

#include <windows.h>

#include <GL/gl.h>

SavedAttributes::SavedAttributes()
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
}

SavedAttributes::~SavedAttributes()
{
    glPopAttrib();
}
