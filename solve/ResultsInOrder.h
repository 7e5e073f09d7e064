#pragma once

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
template <class Result> class ResultsInOrder {
public:
  // Writes one result; false when it cannot, after which nothing more is written.
  using Writer = std::function<bool(const Result &)>;

  ResultsInOrder(std::size_t count, Writer writer) : waiting(count), writer(std::move(writer)) {}

  // The result of benchmark `number`, each number once. False once a write has failed.
  bool add(std::size_t number, Result result) {
    std::lock_guard<std::mutex> hold(lock);
    waiting[number] = std::move(result);
    while (!failed && written < waiting.size() && waiting[written]) {
      failed = !writer(*waiting[written]);
      // Written results are not needed again.
      waiting[written++].reset();
    }
    return !failed;
  }

  // Whether every write so far succeeded.
  bool ok() {
    std::lock_guard<std::mutex> hold(lock);
    return !failed;
  }

private:
  std::mutex lock;
  std::vector<std::optional<Result>> waiting;
  std::size_t written = 0;
  bool failed = false;
  Writer writer;
};

} // namespace Solve
