#include "tests/numerics/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

long long Allocations = 0;

} // namespace

long long AllocationCount()
{
    return Allocations;
}

void* operator new(std::size_t Size)
{
    ++Allocations;
    if (void* P = std::malloc(Size == 0 ? 1 : Size))
        return P;
    throw std::bad_alloc();
}

void operator delete(void* P) noexcept
{
    std::free(P);
}

void operator delete(void* P, std::size_t) noexcept
{
    std::free(P);
}
