#include "solve/JobCount.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace {

TEST(JobCount, ACoreForEachSolverAndAtLeastOneBenchmark) {
  struct Case {
    unsigned cores;
    std::size_t solvers;
    unsigned jobs;
  };
  const Case cases[] = {{15, 4, 3}, {15, 3, 5}, {16, 4, 4}, {4, 4, 1},
                        {3, 4, 1},  {1, 1, 1},  {8, 1, 8},  {8, 0, 1}};
  for (const Case &c : cases)
    EXPECT_EQ(Solve::defaultJobs(c.cores, c.solvers), c.jobs) << c.cores << " / " << c.solvers;
}

TEST(JobCount, TheCoresOfTheAffinityMask) {
  cpu_set_t allowed;
  ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
  EXPECT_EQ(Solve::availableCores(), static_cast<unsigned>(CPU_COUNT(&allowed)));
}

} // namespace
