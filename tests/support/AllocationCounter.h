#pragma once

/// Counts the calls of operator new from its construction on. The C libraries' own allocations are not counted.
class AllocationCounter {
public:
    AllocationCounter();

    long count() const;

    /// By how many these outnumber the calls of operator delete.
    long unfreed() const;

private:
    long _allocationsAtStart;
    long _releasesAtStart;
};
