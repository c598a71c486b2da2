// What the Windows benchmarks time by: the program's own steady clock in
// seconds, and the median of the times of several runs.
#pragma once

#include <vector>

// The system-call table's steady clock, in seconds.
double Seconds();

// The middle one of `values` once sorted (of an even count, the upper).
double Median(std::vector<double> values);
