#pragma once
// Counts heap allocations made through the global operator new, so a benchmark can
// report allocations per iteration.

#include <cstddef>
#include <cstdint>

namespace bench {

int64_t AllocationCount();

// While watching, every allocation calls WatchedAllocation, which does nothing: a
// debugger's breakpoint on it shows where the watched frames allocate, e.g.
//   gdb -batch -ex 'break bench::WatchedAllocation' -ex 'commands' -ex 'bt 12' -ex 'c' \
//       -ex 'end' -ex run --args ./busy_airport_bench --benchmark_filter=Busy/1000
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
