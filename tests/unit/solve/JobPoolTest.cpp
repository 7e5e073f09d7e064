#include "solve/JobPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using Solve::SignalWatch;

// What the jobs of one pool saw, kept under a lock.
struct Record {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<std::size_t> numbers;
  std::set<SignalWatch *> watches;
  std::set<std::thread::id> threads;
  int running = 0;
  int mostRunning = 0;
};

TEST(JobPool, JobsAtOnceEachWithAWatchOfItsOwn) {
  SignalWatch caller;
  Record record;
  // Every job waits until three have begun: they run at once or not at all (the wait is
  // bounded, so that a pool that runs them one by one fails instead of hanging).
  Solve::runJobs(3, 3, caller, [&](std::size_t number, SignalWatch &watch) {
    std::unique_lock<std::mutex> hold(record.lock);
    record.numbers.push_back(number);
    record.watches.insert(&watch);
    record.changed.notify_all();
    record.changed.wait_for(hold, std::chrono::seconds(60),
                            [&] { return record.numbers.size() == 3; });
    return true;
  });
  EXPECT_EQ(std::set<std::size_t>(record.numbers.begin(), record.numbers.end()),
            (std::set<std::size_t>{0, 1, 2}));
  EXPECT_EQ(record.numbers.size(), 3u);
  EXPECT_EQ(record.watches.size(), 3u);
  EXPECT_FALSE(record.watches.contains(&caller));
}

TEST(JobPool, NeverMoreThanAskedForAndEachJobOnce) {
  SignalWatch caller;
  Record record;
  Solve::runJobs(40, 3, caller, [&](std::size_t number, SignalWatch &) {
    {
      std::lock_guard<std::mutex> hold(record.lock);
      record.numbers.push_back(number);
      record.mostRunning = std::max(record.mostRunning, ++record.running);
    }
    std::this_thread::yield();
    std::lock_guard<std::mutex> hold(record.lock);
    --record.running;
    return true;
  });
  EXPECT_LE(record.mostRunning, 3);
  std::set<std::size_t> distinct(record.numbers.begin(), record.numbers.end());
  EXPECT_EQ(record.numbers.size(), 40u);
  EXPECT_EQ(distinct.size(), 40u);
  EXPECT_EQ(*distinct.rbegin(), 39u);
}

TEST(JobPool, OneAtATimeOnTheCallersThreadUntilAJobSaysStop) {
  // (jobs at once, jobs) for which the pool starts no thread
  const std::pair<unsigned, std::size_t> cases[] = {{1, 5}, {4, 1}};
  for (const auto &[jobs, count] : cases) {
    SignalWatch caller;
    Record record;
    Solve::runJobs(count, jobs, caller, [&](std::size_t number, SignalWatch &watch) {
      record.numbers.push_back(number);
      record.watches.insert(&watch);
      record.threads.insert(std::this_thread::get_id());
      return number != 2;
    });
    std::vector<std::size_t> expected;
    for (std::size_t n = 0; n < std::min<std::size_t>(count, 3); ++n)
      expected.push_back(n);
    EXPECT_EQ(record.numbers, expected) << jobs << " at once";
    EXPECT_EQ(record.watches, std::set<SignalWatch *>{&caller});
    EXPECT_EQ(record.threads, std::set<std::thread::id>{std::this_thread::get_id()});
  }
}

} // namespace
