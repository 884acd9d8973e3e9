#pragma once

/// Counts the calls of operator new from its construction on. The C libraries' own allocations are not counted.
class AllocationCounter {
public:
    AllocationCounter();

    long count() const;

private:
    long _atStart;
};
