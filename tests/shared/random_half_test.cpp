/*
 * Draws 200000 values from a fixed seed and checks their range, their spacing and that both ends
 * turn up.
 */
#include "shared/random_half.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

TEST(RandomHalf, StaysInRangeInStepsOfAThousandth)
{
    std::srand(12345);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200000; ++i) {
        const double v = RandomHalf();
        ASSERT_GE(v, -0.5);
        ASSERT_LE(v, 0.499 + 1e-12);
        // Counts thousandths up from -0.5: -0.5 gives 0 and 0.499 gives 999.
        const double steps = (v + 0.5) * 1000.0;
        ASSERT_NEAR(steps, std::round(steps), 1e-6);
        sawLow |= std::round(steps) == 0;
        sawHigh |= std::round(steps) == 999;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}
