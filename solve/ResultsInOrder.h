#pragma once

#include "solve/Judgement.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Solve {

// Takes the results of a run's benchmarks as they end, in any order, and hands each to the
// writer as soon as it and every one before it have come, so that the lines keep the order of
// the files and none waits longer than it must. Results may come from several threads at
// once; the writer runs for one at a time, in the thread whose result completed the row.
class ResultsInOrder {
public:
  // Writes one result; false when it cannot, after which nothing more is written.
  using Writer = std::function<bool(const BenchmarkResult &)>;

  ResultsInOrder(std::size_t count, Writer writer) : waiting(count), writer(std::move(writer)) {}

  // The result of benchmark `number`, each number once. False once a write has failed.
  bool add(std::size_t number, BenchmarkResult result);

  // Whether every write so far succeeded.
  bool ok();

private:
  std::mutex lock;
  std::vector<std::optional<BenchmarkResult>> waiting;
  std::size_t written = 0;
  bool failed = false;
  Writer writer;
};

} // namespace Solve
