#pragma once
// An allocator for large scratch vectors of zeros: calloc hands a large block over as
// pages the system has zeroed and maps only when they are first used, so a vector made
// at its full size costs neither writes nor page faults for the part a drawing never
// reaches (a small render uses a few hundred of the sampled path's hundred thousand
// points).
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace kelvane {

// For a vector made once at its full size, of elements whose value-initialised form is
// all zero bytes (numbers with zero defaults): value-initialising one is leaving the
// allocation's zeros as they are. A vector that shrinks and grows again would get back
// its old values there, so such vectors never resize.
template <typename T> struct ZeroedAllocator {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    using value_type = T;

    ZeroedAllocator() = default;
    template <typename U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (void* p = std::calloc(n, sizeof(T)))
            return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }

    template <typename U> void construct(U*) noexcept {}
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};

} // namespace kelvane
