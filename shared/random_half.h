// The random half-unit the intro's particles are scattered by.
#pragma once

// rand() modulo 1000, times 0.001, minus 0.5: a value in [-0.5, 0.499] in
// steps of 0.001.
double RandomHalf();
