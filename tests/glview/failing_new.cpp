/*
 * Replaces the global operator new and delete with malloc and free, and lets Arm pick one
 * allocation, counted under a current OpenGL context, that throws.
 */
#include "tests/glview/failing_new.h"

#include <cstdlib>
#include <new>

namespace {

bool counting = false;
int failAt = 0;
int counted = 0;
HGLRC failedUnder = nullptr;

}  // namespace

namespace failing_new {

void Arm(int n)
{
    failAt = n;
    counted = 0;
    failedUnder = nullptr;
    counting = true;
}

int Disarm()
{
    counting = false;
    return counted;
}

HGLRC FailedUnder() { return failedUnder; }

}  // namespace failing_new

void* operator new(std::size_t size)
{
    if (counting) {
        HGLRC current = wglGetCurrentContext();
        if (current && ++counted == failAt) {
            // Counting ends before the throw, so allocations made during unwinding succeed.
            counting = false;
            failedUnder = current;
            throw std::bad_alloc();
        }
    }
    // malloc(0) may return null, hence one byte.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
