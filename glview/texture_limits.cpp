/*
 * Answers each yes-or-no texture question from the core version or, on an older GL, from the
 * extension that offered the feature before.
 */
#include "glview/texture_limits.h"

#include "glview/extension_names.h"

#include <windows.h>

#include <GL/gl.h>

#include <cstdlib>

namespace {

// Whether GL_VERSION ("major.minor" first, vendor text after) is at least
// major.minor.
bool VersionAtLeast(const std::string& version, long major, long minor)
{
    // Parsing stops at the first non-digit, so "1.4.0 Vendor" gives 1 and 4. The parts compare as
    // numbers: 1.10 counts as later than 1.4. Text without a leading number reads as 0.0, leaving
    // the extensions to decide.
    char* end = nullptr;
    const long hasMajor = std::strtol(version.c_str(), &end, 10);
    const long hasMinor = *end == '.' ? std::strtol(end + 1, nullptr, 10) : 0;
    return hasMajor > major || (hasMajor == major && hasMinor >= minor);
}

}  // namespace

TextureLimits TextureLimitsOf(const GlView& view)
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    const TStrings& extensions = *view.extensionList;
    return {maxSize,
            VersionAtLeast(view.glVersion, 2, 0) ||
                HasExtension(extensions, "GL_ARB_texture_non_power_of_two"),
            VersionAtLeast(view.glVersion, 1, 4) || HasExtension(extensions, "GL_SGIS_generate_mipmap"),
            VersionAtLeast(view.glVersion, 1, 2) || HasExtension(extensions, "GL_EXT_bgra")};
}
