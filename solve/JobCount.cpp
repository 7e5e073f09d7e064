#include "solve/JobCount.h"

#include <thread>

#include <sched.h>

namespace Solve {

unsigned availableCores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
    return static_cast<unsigned>(CPU_COUNT(&allowed));
  unsigned machine = std::thread::hardware_concurrency();
  return machine > 0 ? machine : 1;
}

unsigned defaultJobs(unsigned cores, std::size_t solversPerBenchmark) {
  if (solversPerBenchmark == 0 || solversPerBenchmark >= cores)
    return 1;
  return static_cast<unsigned>(cores / solversPerBenchmark);
}

} // namespace Solve
