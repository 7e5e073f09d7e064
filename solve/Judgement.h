#pragma once

#include "solve/Answer.h"
#include "solve/BenchmarkRun.h"

#include <string>
#include <vector>

namespace Solve {

// The result line of one benchmark, with the outcome of each solver behind it.
struct BenchmarkResult {
  std::string file;
  Answer answer = Answer::Error;
  double seconds = 0;
  std::string solver; // the solver whose outcome is the answer, empty for none
  std::string note;   // lines separated by line ends
  // Set with --check-status: the benchmark's own :status.
  bool checked = false;
  ExpectedStatus expected = ExpectedStatus::Absent;
  std::vector<SolverReport> reports;

  bool wrong() const { return checked && contradicts(answer, expected); }
};

// The answer from the solvers' outcomes. The first sat or unsat is the answer, unless another
// solver answered the opposite (Conflict). Without either, a failed solver makes it an error
// (a translation or a solver that fails is worth a look even where another only timed out),
// else a timeout, else unknown.
BenchmarkResult judge(const std::string &file, std::vector<SolverReport> reports);

} // namespace Solve
