#pragma once

#include "solve/SignalWatch.h"

#include <cstddef>
#include <functional>

namespace Solve {

// One job of a pool: the job of that number, with the signal watch of the thread it runs on.
// Returns false to have no further job started.
using Job = std::function<bool(std::size_t number, SignalWatch &watch)>;

// Runs the jobs 0 .. count - 1, starting each in turn, up to `jobs` at once.
//
// Each job runs on a thread of its own, and waits for its solvers there as a run of one
// benchmark always has (one poll over its pipes and its watch): the code of one benchmark
// stays as it is, and what the threads share is only the signal handling (a watch each) and
// the output (see ResultsInOrder). An event loop over several benchmarks at once would have
// had to turn every wait of a benchmark, the translations that plan it included, inside out.
//
// With one job at a time, or one job, the jobs run on the calling thread with its watch.
// Where the system gives fewer threads or watches than asked for, the jobs run on those
// there are. Returns once every job started has ended.
void runJobs(std::size_t count, unsigned jobs, SignalWatch &callerWatch, const Job &job);

} // namespace Solve
