#pragma once

#include <cstddef>

namespace Solve {

// The processors this process may run on (its affinity mask), else those of the machine;
// at least 1.
unsigned availableCores();

// How many benchmarks to solve at once when not told: each solver a core of its own, so that
// the time limits do not depend on the load, and at least one benchmark.
unsigned defaultJobs(unsigned cores, std::size_t solversPerBenchmark);

} // namespace Solve
