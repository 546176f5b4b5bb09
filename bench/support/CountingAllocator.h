#pragma once
// Counts heap allocations made through the global operator new, so a benchmark can
// report allocations per iteration.

#include <cstdint>

namespace bench {

int64_t AllocationCount();

// Allocations since construction.
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    int64_t Count() const { return AllocationCount() - start_; }

private:
    int64_t start_;
};

}  // namespace bench
