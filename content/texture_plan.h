// How large the desktop's texture is, and how large the picture in it, for
// what the GL takes. Needs no OpenGL: the GL's answers come in as values.
#pragma once

#include <functional>
#include <optional>

// What the current GL takes in textures.
struct TextureLimits {
    int maxSize;            // GL_MAX_TEXTURE_SIZE
    bool anySize;           // sides of any length: OpenGL 2.0, or GL_ARB_texture_non_power_of_two
    bool generatesMipmaps;  // GL_GENERATE_MIPMAP: OpenGL 1.4, or GL_SGIS_generate_mipmap
    bool takesBgra;         // pixels blue first (GL_BGRA_EXT): OpenGL 1.2, or GL_EXT_bgra
};

// The picture's size as it goes into the texture, and the texture's size:
// the same where the GL takes any size, otherwise the smallest powers of
// two that hold the picture, which then fills the texture's top-left corner.
struct TexturePlan {
    int pictureWidth, pictureHeight;
    int textureWidth, textureHeight;
};

// The texture for a picture of `width` x `height` (rows and columns as
// captured): `limits` decide its shape; `fits` says whether the GL can make
// a texture of a size (a proxy texture's answer). When the texture would be
// beyond what the GL takes, the picture is halved until it fits, but never
// below a longer side of 1024, which every GL that passed the start-up
// checks takes: that is the last plan, whatever `fits` says of it.
TexturePlan PlanTexture(int width, int height, const TextureLimits& limits,
                        const std::function<bool(int width, int height)>& fits);

// The plan for the picture halved once (at the least to a longer side of
// 1024), for a GL that took the plan's size and then ran out of memory;
// none when the picture is that small already.
std::optional<TexturePlan> HalvedPlan(const TexturePlan& plan, const TextureLimits& limits);

// Whether a picture `pictureHeight` rows high that is drawn `drawnHeight`
// pixels high needs mipmaps: drawn well below its own size, it would
// shimmer as it turns; near one for one, linear filtering keeps it sharp.
bool NeedsMipmaps(int pictureHeight, int drawnHeight);
