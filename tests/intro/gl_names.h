// OpenGL enums past version 1.1 that the tests query.
#pragma once

constexpr unsigned GLActiveTexture = 0x84E0;     // GL_ACTIVE_TEXTURE
constexpr unsigned GLTexture0 = 0x84C0;          // GL_TEXTURE0
constexpr unsigned GLAttribStackDepth = 0x0BB0;  // GL_ATTRIB_STACK_DEPTH
