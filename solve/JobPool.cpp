#include "solve/JobPool.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace Solve {

void runJobs(std::size_t count, unsigned jobs, SignalWatch &callerWatch, const Job &job) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopped{false};
  auto work = [&](SignalWatch &watch) {
    while (!stopped.load()) {
      std::size_t number = next.fetch_add(1);
      if (number >= count)
        return;
      if (!job(number, watch))
        stopped.store(true);
    }
  };

  std::size_t wanted = std::min<std::size_t>(jobs, count);
  std::vector<std::unique_ptr<SignalWatch>> watches;
  std::vector<std::thread> threads;
  if (wanted > 1) {
    // Made here, before any thread starts, so that a watch that cannot be made costs a
    // thread, not a benchmark.
    try {
      while (watches.size() < wanted)
        watches.push_back(std::make_unique<SignalWatch>());
    } catch (const std::system_error &) {
    }
    for (auto &watch : watches) {
      try {
        threads.emplace_back(work, std::ref(*watch));
      } catch (const std::system_error &) {
        break;
      }
    }
  }
  if (threads.empty())
    work(callerWatch);
  for (std::thread &thread : threads)
    thread.join();
}

} // namespace Solve
