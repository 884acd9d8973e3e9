/*
 * Replaces the global operator new and delete with versions that add to per-thread totals before
 * they go to malloc and free. A counter keeps the totals of its construction and reports the
 * differences since.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;
thread_local long releases = 0;

} // namespace

AllocationCounter::AllocationCounter() : _allocationsAtStart(allocations), _releasesAtStart(releases) {}

long AllocationCounter::count() const
{
    return allocations - _allocationsAtStart;
}

long AllocationCounter::unfreed() const
{
    // Below zero when blocks from before the construction have been freed since.
    return count() - (releases - _releasesAtStart);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    // malloc(0) may return null, which the throwing form would take for a failure.
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    releases += memory != nullptr;
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}
