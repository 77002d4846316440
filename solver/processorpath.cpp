// SPDX-License-Identifier: GPL-3.0-or-later

#include "processorpath.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace optimal {

namespace {

// Keeps one process-wide path for dispatching kernels, chosen at first use from the environment or
// the processor and replaced only through takePath.
bool baselineAsked()
{
    const char *vectors = std::getenv("SILMURI_VECTORS");
    return vectors && std::string_view(vectors) == "baseline";
}

std::atomic<ProcessorPath> &pathInForce()
{
    // Initialised once, even if several threads get here together; later changes to the
    // environment go unseen.
    static std::atomic<ProcessorPath> path{baselineAsked() ? ProcessorPath::Baseline : widestPath()};
    return path;
}

} // namespace

ProcessorPath widestPath()
{
#ifdef OPTIMAL_HAS_AVX2_PATH
    if (__builtin_cpu_supports("avx2"))
        return ProcessorPath::Avx2;
#endif
    return ProcessorPath::Baseline;
}

ProcessorPath processorPath()
{
    // Relaxed order suffices, as the path publishes no other data.
    return pathInForce().load(std::memory_order_relaxed);
}

void takePath(ProcessorPath path)
{
    // Checked before the store, so a refused path leaves the current one in force.
    if (path == ProcessorPath::Avx2 && widestPath() != ProcessorPath::Avx2)
        throw std::invalid_argument("This processor has no AVX2.");
    pathInForce().store(path, std::memory_order_relaxed);
}

} // namespace optimal
