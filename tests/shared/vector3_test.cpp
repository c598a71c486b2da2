/*
 * Checks the vector's length against values whose squares do not fit a float, and its arithmetic
 * component by component.
 */
#include "shared/vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Squares of components beyond float's range (or below its smallest normal)
// overflow or vanish in float arithmetic; Length must stay exact in double.
TEST(Vector3, LengthIsComputedInDouble)
{
    struct Case {
        Vector3 v;
        double expected;
    } cases[] = {
        {Vector3(3e20f, 4e20f, 0.0f), 5e20},
        {Vector3(0.0f, 3e-30f, 4e-30f), 5e-30},
        {Vector3(1.0f, 2.0f, 2.0f), 3.0},
    };
    for (const Case& c : cases) {
        // The tolerance is relative, as one check serves both 5e-30 and 5e20.
        EXPECT_NEAR(c.v.Length(), c.expected, c.expected * 1e-7);
        float x = c.v.x, y = c.v.y, z = c.v.z;
        // As a float, 3e20 squared (9e40) passes the largest value, about 3.4e38, and 3e-30
        // squared (9e-60) becomes 0.
        float inFloat = std::sqrt(x * x + y * y + z * z);
        if (c.expected != 3.0) {
            EXPECT_NE(double(inFloat), c.v.Length()) << "case must show float's loss";
        }
    }
}

TEST(Vector3, Operators)
{
    const Vector3 a(1.0f, -2.0f, 0.5f);
    const Vector3 b(0.25f, 4.0f, -1.5f);
    struct Case {
        Vector3 got, want;
    } cases[] = {
        {a + b, Vector3(1.25f, 2.0f, -1.0f)},   {a - b, Vector3(0.75f, -6.0f, 2.0f)},
        {a * 2.0f, Vector3(2.0f, -4.0f, 1.0f)}, {a / 4.0f, Vector3(0.25f, -0.5f, 0.125f)},
        {Vector3(), Vector3(0.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        // Exact comparison holds because these operands and results are all binary fractions a
        // float stores without rounding.
        EXPECT_EQ(c.got.x, c.want.x);
        EXPECT_EQ(c.got.y, c.want.y);
        EXPECT_EQ(c.got.z, c.want.z);
    }

    Vector3 acc(1, 2, 3);
    Vector3& ref = (acc += b);
    // The operator must hand back its left operand itself, not a copy.
    EXPECT_EQ(&ref, &acc);
    EXPECT_EQ(acc.x, 1.25f);
    EXPECT_EQ(acc.y, 6.0f);
    EXPECT_EQ(acc.z, 1.5f);
}
