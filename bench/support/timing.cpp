/*
 * Reads a steady clock in seconds and takes medians of samples.
 */
#include "bench/support/timing.h"

#include "shared/system_calls.h"

#include <algorithm>

double Seconds()
{
    return double(RealSystemCalls().steadyMicroseconds()) * 1e-6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Needs at least one value; of four, picks the third smallest.
    return values[values.size() / 2];
}
