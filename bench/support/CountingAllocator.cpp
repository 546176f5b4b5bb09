#include "support/CountingAllocator.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

namespace {
// One counter per thread, each written only by its own thread with a plain load and
// store: a locked increment on every allocation would wait for the stores still in
// flight, and charge a benchmark with many cold objects more than a small one.
// Threads beyond the table share the last slot through a locked increment.
constexpr std::size_t kSlots = 64;

struct alignas(64) Slot {
    std::atomic<int64_t> count{0};
};
std::array<Slot, kSlots> gSlots;
std::atomic<std::size_t> gNextSlot{0};

std::size_t TakeSlot() {
    const std::size_t slot = gNextSlot.fetch_add(1, std::memory_order_relaxed);
    return slot < kSlots - 1 ? slot : kSlots - 1;
}

void CountOne() {
    thread_local const std::size_t slot = TakeSlot();
    std::atomic<int64_t>& count = gSlots[slot].count;
    if (slot == kSlots - 1)
        count.fetch_add(1, std::memory_order_relaxed);
    else
        count.store(count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

std::atomic<bool> gWatching{false};

void* Allocate(std::size_t size) {
    CountOne();
    if (gWatching.load(std::memory_order_relaxed)) bench::WatchedAllocation(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace bench {
int64_t AllocationCount() {
    int64_t total = 0;
    for (const Slot& slot : gSlots) total += slot.count.load(std::memory_order_relaxed);
    return total;
}
void WatchAllocations(bool on) { gWatching.store(on, std::memory_order_relaxed); }
// Kept out of line and with a use of its argument, so that a breakpoint on it stops.
// With AIRPORT_BENCH_TRACE_ALLOCS set it also writes the caller's stack to stderr
// (without a debugger's pauses, which change what a timed game does).
__attribute__((noinline)) void WatchedAllocation(std::size_t size) {
    asm volatile("" ::"r"(size));
    static const bool trace = std::getenv("AIRPORT_BENCH_TRACE_ALLOCS") != nullptr;
    thread_local bool inside = false;
    if (!trace || inside) return;
    inside = true;
    void* frames[16];
    const int depth = backtrace(frames, 16);
    static constexpr char kHeader[] = "-- allocation\n";
    if (write(STDERR_FILENO, kHeader, sizeof kHeader - 1) < 0) {}
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    inside = false;
}
}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
