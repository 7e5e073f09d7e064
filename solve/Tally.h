#pragma once

#include "solve/Judgement.h"

#include <array>

namespace Solve {

// The exit status of a run; the higher applies when several do.
enum class ExitStatus {
  AllAnswered = 0, // every benchmark answered sat or unsat
  UsageError = 1,  // the command line, or what it names, cannot be used
  NotAnswered = 2, // some benchmark unknown or timed out
  Failed = 3,      // some benchmark ended in error
  Wrong = 4,       // some answer contradicts its benchmark's :status (--check-status)
  Conflict = 5,    // two solvers gave opposite answers on some benchmark
  ModelFailed = 6, // with --model, some model makes an assumption or the formula false
};

// Counts the results of a run, for its summary and its exit status.
class Tally {
public:
  void add(const BenchmarkResult &result);
  // A model that its benchmark finds false.
  void addFailedModel() { ++failedModels; }

  int benchmarks() const { return total; }
  int count(Answer answer) const { return perAnswer[static_cast<std::size_t>(answer)]; }
  int wrongAnswers() const { return wrong; }
  ExitStatus exitStatus() const;

private:
  int total = 0;
  int wrong = 0;
  int failedModels = 0;
  std::array<int, static_cast<std::size_t>(Answer::Conflict) + 1> perAnswer{};
};

} // namespace Solve
