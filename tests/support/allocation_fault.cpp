// The replaceable global allocation functions over malloc, with a size from
// which every request fails, or one counted request that fails. The array
// and nothrow forms of the standard library come through these.
#include "tests/support/allocation_fault.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> failFrom{SIZE_MAX};
std::atomic<std::size_t> failOnceFrom{SIZE_MAX};
std::atomic<std::size_t> failOnceAt{SIZE_MAX};
bool (*counting)() = nullptr;
int failAt = 0;
int counted = 0;
}  // namespace

void FailAllocationsFrom(std::size_t bytes)
{
    failFrom = bytes;
}

void StopFailingAllocations()
{
    failFrom = SIZE_MAX;
}

void FailNextAllocationFrom(std::size_t bytes)
{
    failOnceFrom = bytes;
}

void FailNextAllocationOf(std::size_t bytes)
{
    failOnceAt = bytes;
}

void FailAllocationNumber(int n, bool (*counts)())
{
    failAt = n;
    counted = 0;
    counting = counts;
}

int StopCountingAllocations()
{
    counting = nullptr;
    return counted;
}

void* operator new(std::size_t size)
{
    if (size >= failFrom) throw std::bad_alloc();
    if (size >= failOnceFrom && failOnceFrom.exchange(SIZE_MAX) <= size) throw std::bad_alloc();
    if (size == failOnceAt && failOnceAt.exchange(SIZE_MAX) == size) throw std::bad_alloc();
    if (counting && counting() && ++counted == failAt) {
        counting = nullptr;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
