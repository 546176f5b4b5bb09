#pragma once
// Counts heap allocations made through the global operator new, so a benchmark can
// report allocations per iteration.

#include <cstddef>
#include <cstdint>

namespace bench {

int64_t AllocationCount();

// While watching, every allocation calls WatchedAllocation, which does nothing: a
// debugger's breakpoint on it (gdb: break bench::WatchedAllocation, with the commands
// bt 12 and continue) shows where the watched frames allocate; AIRPORT_BENCH_TRACE_ALLOCS
// in the environment writes each one's stack to stderr.
void WatchAllocations(bool on);
void WatchedAllocation(std::size_t size);

// Allocations since construction.
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    int64_t Count() const { return AllocationCount() - start_; }

private:
    int64_t start_;
};

}  // namespace bench
