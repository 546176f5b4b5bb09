#include "support/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int64_t> gAllocations{0};

std::atomic<bool> gWatching{false};

void* Allocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gWatching.load(std::memory_order_relaxed)) bench::WatchedAllocation(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace bench {
int64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
void WatchAllocations(bool on) { gWatching.store(on, std::memory_order_relaxed); }
// Kept out of line and with a use of its argument, so that a breakpoint on it stops.
__attribute__((noinline)) void WatchedAllocation(std::size_t size) { asm volatile("" ::"r"(size)); }
}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
