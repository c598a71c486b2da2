/*
 * Keeps one shared GL window alive from suite setup to teardown and resets the 2D texture state
 * before each test.
 */
#include "tests/content/gl_fixture.h"

#include "tests/support/gl_state.h"

std::unique_ptr<GlWindow> GlFixture::window_;

void GlFixture::SetUpTestSuite()
{
    window_ = std::make_unique<GlWindow>(64, 64);
}

void GlFixture::TearDownTestSuite()
{
    window_.reset();
}

void GlFixture::SetUp()
{
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

GLint GlFixture::Bound()
{
    return GLInteger(GL_TEXTURE_BINDING_2D);
}
