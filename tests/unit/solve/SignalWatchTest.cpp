#include "solve/SignalWatch.h"

#include "solve/Descriptor.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <thread>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

using Solve::SignalWatch;

// Whether a byte is waiting on the descriptor, given a few seconds to come: a signal sent to
// the process may be handled on another thread.
bool woken(int fd, int milliseconds = 10000) {
  pollfd one = {fd, POLLIN, 0};
  return ::poll(&one, 1, milliseconds) == 1;
}

TEST(SignalWatch, OneSignalWakesEveryWatchWhicheverThreadMadeIt) {
  std::vector<std::unique_ptr<SignalWatch>> watches;
  watches.push_back(std::make_unique<SignalWatch>());
  std::thread([&] { watches.push_back(std::make_unique<SignalWatch>()); }).join();
  watches.push_back(std::make_unique<SignalWatch>());
  for (auto &watch : watches)
    watch->clear();
  ASSERT_EQ(::kill(::getpid(), SIGCHLD), 0);
  for (auto &watch : watches) {
    EXPECT_TRUE(woken(watch->fd()));
    watch->clear();
    EXPECT_FALSE(woken(watch->fd(), 0));
    EXPECT_EQ(watch->interruption(), 0);
  }
}

TEST(SignalWatch, AWatchThatGoesIsWrittenToNoMore) {
  auto first = std::make_unique<SignalWatch>();
  SignalWatch second;
  first.reset();
  // Likely to take the numbers that the first watch's pipe had.
  Solve::Pipe after = Solve::makePipe();
  second.clear();
  ASSERT_EQ(::kill(::getpid(), SIGCHLD), 0);
  // The handler has passed the first watch's place by the time it wakes the second.
  EXPECT_TRUE(woken(second.fd()));
  EXPECT_FALSE(woken(after.read.get(), 0));
}

TEST(SignalWatch, AStopRequestReachesEveryWatchAndTheLastRestoresTheHandling) {
  struct sigaction before;
  ASSERT_EQ(::sigaction(SIGHUP, nullptr, &before), 0);
  {
    SignalWatch one;
    SignalWatch two;
    ASSERT_EQ(::kill(::getpid(), SIGHUP), 0);
    EXPECT_TRUE(woken(one.fd()) && woken(two.fd()));
    EXPECT_EQ(one.interruption(), SIGHUP);
    EXPECT_EQ(two.interruption(), SIGHUP);
  }
  struct sigaction now;
  ASSERT_EQ(::sigaction(SIGHUP, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, before.sa_handler);
  // A new first watch starts without the old request.
  SignalWatch fresh;
  EXPECT_EQ(fresh.interruption(), 0);
}

} // namespace
