// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace optimal {

// Memory for the solver's tables, 25 MB, in the processor's huge pages
// where the system offers them: first touching them then takes a few
// faults instead of thousands, which on a virtual machine is most of the
// time to read the tables from their file. The standard allocator has no
// say in the pages, so this small one asks for them.
template <typename T>
struct TableMemory {
    using value_type = T;
    static constexpr std::size_t HugePage = std::size_t{2} << 20;

    TableMemory() = default;
    template <typename U>
    TableMemory(const TableMemory<U> &) noexcept
    {
    }

    T *allocate(std::size_t count)
    {
        const std::size_t bytes = (count * sizeof(T) + HugePage - 1) / HugePage * HugePage;
        void *memory = std::aligned_alloc(HugePage, bytes);
        if (!memory)
            throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(memory, bytes, MADV_HUGEPAGE); // a hint: without it, ordinary pages
#endif
        return static_cast<T *>(memory);
    }
    void deallocate(T *memory, std::size_t) noexcept { std::free(memory); }

    template <typename U>
    bool operator==(const TableMemory<U> &) const noexcept
    {
        return true;
    }
};

} // namespace optimal
