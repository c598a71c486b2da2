#include "shared/shared.h"

#include <cstdlib>
#if defined(_MSC_VER)
#include <intrin.h>
#else
#include <x86intrin.h>
#endif

double RandomHalf()
{
    return (std::rand() % 1000) * 0.001 - 0.5;
}

std::uint64_t ReadTimestamp()
{
    return __rdtsc();
}
