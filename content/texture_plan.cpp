#include "content/texture_plan.h"

#include <algorithm>
#include <cstdint>

namespace {

// A picture is never made smaller than this on its longer side.
constexpr int kSmallestSide = 1024;

int PowerOfTwoAtLeast(int size)
{
    int power = 1;
    while (power < size) power *= 2;
    return power;
}

TexturePlan PlanFor(int width, int height, const TextureLimits& limits)
{
    if (limits.anySize) return {width, height, width, height};
    return {width, height, PowerOfTwoAtLeast(width), PowerOfTwoAtLeast(height)};
}

}  // namespace

std::optional<TexturePlan> HalvedPlan(const TexturePlan& plan, const TextureLimits& limits)
{
    const int width = plan.pictureWidth, height = plan.pictureHeight;
    const int longer = std::max(width, height);
    if (longer <= kSmallestSide) return std::nullopt;
    if (longer / 2 >= kSmallestSide) return PlanFor(std::max(1, width / 2), std::max(1, height / 2), limits);
    // The last step lands on the smallest size, in the picture's proportions.
    const auto scaled = [longer](int side) {
        return std::max(1, int(std::int64_t(side) * kSmallestSide / longer));
    };
    return PlanFor(scaled(width), scaled(height), limits);
}

TexturePlan PlanTexture(int width, int height, const TextureLimits& limits,
                        const std::function<bool(int width, int height)>& fits)
{
    TexturePlan plan = PlanFor(width, height, limits);
    while (plan.textureWidth > limits.maxSize || plan.textureHeight > limits.maxSize ||
           !fits(plan.textureWidth, plan.textureHeight)) {
        const std::optional<TexturePlan> halved = HalvedPlan(plan, limits);
        if (!halved) break;
        plan = *halved;
    }
    return plan;
}

bool NeedsMipmaps(int pictureHeight, int drawnHeight)
{
    // Drawn at less than five sixths of its size.
    return std::int64_t(pictureHeight) * 5 > std::int64_t(drawnHeight) * 6;
}
