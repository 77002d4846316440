// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace optimal {

// The vector instructions that the solver's kernels are compiled for. Every
// x86-64 processor has the baseline's, SSE2 with registers of 16 bytes; most
// have AVX2's too, with registers of 32 bytes. A kernel is compiled once for
// each path and the path in force is chosen once a run: the widest that the
// processor has, or the baseline where the environment variable
// SILMURI_VECTORS is "baseline" when the first kernel runs. Elsewhere than
// on x86-64 there is only the baseline, the architecture's own.
//
// Both paths round alike, so that they give the same figures to the last
// bit: the AVX2 path is AVX2 alone, without FMA, and the solver is compiled
// without contracting a product and a sum into one (solver/CMakeLists.txt).
enum class ProcessorPath { Baseline, Avx2 };

// The width of the path's vector registers.
constexpr std::size_t registerBytes(ProcessorPath path)
{
    return path == ProcessorPath::Avx2 ? 32 : 16;
}

// The widest path this processor can take.
ProcessorPath widestPath();
// The path the kernels take now.
ProcessorPath processorPath();
// Makes the kernels take this path from now on, for a test or a benchmark
// that compares the paths. Throws std::invalid_argument for a path that the
// processor cannot take.
void takePath(ProcessorPath path);

// What a kernel is told of the path it is compiled for. The compiler works
// the comparisons and choices of a vector type wider than the registers out
// number by number (lanefigures.h), so a kernel makes its vectors no wider.
template <ProcessorPath Path>
struct OnPath {
    static constexpr ProcessorPath path = Path;
    static constexpr std::size_t registerBytes = optimal::registerBytes(Path);
};

#if defined(__x86_64__) && defined(__GNUC__)
#define OPTIMAL_HAS_AVX2_PATH 1
#endif

// Runs kernel(OnPath<...>{}) compiled for the path in force: the kernel and
// every function that it calls and whose code the compiler sees are
// compiled into it, for that path. A function marked for the compiler's own
// clones (target_clones), such as the target table's, takes the paths in a
// line or two: its body moves into a function of its own, __restrict and
// all, which the old name runs on the path in force,
//
//     void bestOfSix(double *best, const SixRows &rows, int length)
//     {
//         onProcessorPath([&](auto) { bestOfSixLoop(best, rows, length); });
//     }
//
// and a kernel that holds numbers in the compiler's vector types makes them
// as wide as it is told:
//
//     onProcessorPath([&](auto path) { work<decltype(path)::registerBytes>(...); });
//
// The dispatch costs a load and a branch a call.
template <typename Kernel>
[[gnu::flatten]] void onBaselinePath(const Kernel &kernel)
{
    kernel(OnPath<ProcessorPath::Baseline>{});
}

#ifdef OPTIMAL_HAS_AVX2_PATH
template <typename Kernel>
[[gnu::flatten, gnu::target("avx2")]] void onAvx2Path(const Kernel &kernel)
{
    kernel(OnPath<ProcessorPath::Avx2>{});
}
#endif

template <typename Kernel>
void onProcessorPath(const Kernel &kernel)
{
#ifdef OPTIMAL_HAS_AVX2_PATH
    if (processorPath() == ProcessorPath::Avx2)
        return onAvx2Path(kernel);
#endif
    onBaselinePath(kernel);
}

} // namespace optimal
