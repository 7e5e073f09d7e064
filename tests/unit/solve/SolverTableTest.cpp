#include "solve/SolverTable.h"

#include "driver/TargetTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Solve::Solver;

// Each solver reads a target the translator has; the default one through the converter,
// any other as the translator writes it, chosen by its name.
TEST(SolverTable, EachSolverReadsATargetOfTheTable) {
  const Solve::Tools tools{"/bin/tarnwick", "/bin/smt1to2"};
  for (const Solver &solver : Solve::knownSolvers()) {
    ASSERT_NE(findTarget(solver.target), nullptr) << solver.name;
    std::vector<Solve::StageCommand> stages =
        Solve::stagesFor(solver, "/bin/solver", tools, "-a.smt");
    std::vector<std::string> translator = stages.front().argv;
    if (solver.target == defaultTarget().name) {
      ASSERT_EQ(stages.size(), 3u) << solver.name;
      EXPECT_EQ(translator, (std::vector<std::string>{"/bin/tarnwick", "./-a.smt"}));
      EXPECT_EQ(stages[1].argv, std::vector<std::string>{"/bin/smt1to2"});
    } else {
      ASSERT_EQ(stages.size(), 2u) << solver.name;
      EXPECT_EQ(translator,
                (std::vector<std::string>{"/bin/tarnwick", "--target", solver.target, "./-a.smt"}));
    }
    EXPECT_EQ(stages.back().argv.front(), "/bin/solver") << solver.name;
  }
}

} // namespace
