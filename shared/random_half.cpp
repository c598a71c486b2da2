#include "shared/random_half.h"

#include <cstdlib>

double RandomHalf()
{
    return (std::rand() % 1000) * 0.001 - 0.5;
}
