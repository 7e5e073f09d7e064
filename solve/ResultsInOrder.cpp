#include "solve/ResultsInOrder.h"

namespace Solve {

bool ResultsInOrder::add(std::size_t number, BenchmarkResult result) {
  std::lock_guard<std::mutex> hold(lock);
  waiting[number] = std::move(result);
  while (!failed && written < waiting.size() && waiting[written]) {
    failed = !writer(*waiting[written]);
    // Written results are not needed again.
    waiting[written++].reset();
  }
  return !failed;
}

bool ResultsInOrder::ok() {
  std::lock_guard<std::mutex> hold(lock);
  return !failed;
}

} // namespace Solve
