/*
 * Replaces the global operator new and delete with versions over malloc and free that bump one
 * shared counter, which AllocationsIn reads before and after a call.
 */
#include "support/Report.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocations;
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failure here.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::size_t Bench::AllocationsIn(const std::function<void()>& call) {
    const std::size_t before = allocations;
    call();
    return allocations - before;
}
