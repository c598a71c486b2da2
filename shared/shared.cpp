#include "shared/shared.h"

#include <cstdlib>
#include <x86intrin.h>

double RandomHalf()
{
    return (std::rand() % 1000) * 0.001 - 0.5;
}

std::uint64_t ReadTimestamp()
{
    return __rdtsc();
}
