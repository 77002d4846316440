// The optimal-play advisor's benchmark and checking tool.
//
//   advisor-bench          computes the table from scratch on all cores and
//                          prints its start value, time, threads and size

#include "game/solver.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main()
{
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const auto start = std::chrono::steady_clock::now();
    const game::Solver solver(threads);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("start %.10f\n", solver.startValue());
    std::printf("seconds %.3f\n", seconds.count());
    std::printf("threads %u\n", threads);
    std::printf("bytes %zu\n", solver.tableBytes());
    return 0;
}
