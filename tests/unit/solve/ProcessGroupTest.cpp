#include "solve/ProcessGroup.h"

#include "unit/solve/OpenDescriptors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include <poll.h>
#include <sys/resource.h>

namespace {

using Solve::ProcessGroup;
using Solve::StageCommand;

StageCommand shell(const std::string &script, bool limited = false) {
  return {"sh", {"/bin/sh", "-c", script}, limited};
}

// Reads every pipe until each stage has ended, or gives up after a few seconds.
void runToEnd(ProcessGroup &group) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!group.allEnded() && std::chrono::steady_clock::now() < deadline) {
    std::vector<pollfd> fds{{group.output.fd(), POLLIN, 0}};
    for (auto &reader : group.errors)
      fds.push_back({reader.fd(), POLLIN, 0});
    ::poll(fds.data(), fds.size(), 20);
    group.output.drain();
    for (auto &reader : group.errors)
      reader.drain();
    group.checkEnds();
  }
  group.output.drain();
  for (auto &reader : group.errors)
    reader.drain();
}

bool alive(pid_t pid) {
  // A zombie has no command line; one of another parent's is not this test's concern.
  std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
  std::string text;
  std::getline(cmdline, text);
  return !text.empty();
}

TEST(ProcessGroup, StagesPassTheirOutputOnAndEachReportsItsEnd) {
  ProcessGroup group({shell("echo one; echo first-err >&2"), shell("tr a-z A-Z; exit 3"),
                      shell("cat; echo last-err >&2; kill -TERM $$")},
                     -1, Solve::ResourceLimits());
  runToEnd(group);
  ASSERT_TRUE(group.allEnded());
  EXPECT_EQ(group.output.text(), "ONE\n");
  EXPECT_EQ(group.errors[0].text(), "first-err\n");
  EXPECT_EQ(group.errors[2].text(), "last-err\n");
  EXPECT_FALSE(group.end(0).bySignal);
  EXPECT_EQ(group.end(0).code, 0);
  EXPECT_FALSE(group.end(1).bySignal);
  EXPECT_EQ(group.end(1).code, 3);
  EXPECT_TRUE(group.end(2).bySignal);
  EXPECT_EQ(group.end(2).code, SIGTERM);
}

TEST(ProcessGroup, LimitsOnlyTheStagesMarkedSoAndReportsAProgramThatCannotRun) {
  Solve::ResourceLimits limits{256ull << 20, 7};
  ProcessGroup group({shell("ulimit -v >&2; ulimit -t >&2; ulimit -c >&2; echo x"),
                      shell("ulimit -v >&2; ulimit -t >&2; cat", true),
                      {"missing", {"/nonexistent/program"}, false}},
                     -1, limits);
  runToEnd(group);
  // No stage leaves a core file.
  EXPECT_EQ(group.errors[0].text(), "unlimited\nunlimited\n0\n");
  EXPECT_EQ(group.errors[1].text(), "262144\n7\n");
  EXPECT_EQ(group.errors[2].text(), "cannot run /nonexistent/program\n");
  EXPECT_EQ(group.end(2).code, 127);
}

TEST(ProcessGroup, StopEndsTheStagesAndWhatTheyStarted) {
  std::string pidFile = testing::TempDir() + "solve_stray_pid";
  std::remove(pidFile.c_str());
  pid_t stray = 0;
  {
    ProcessGroup group({shell("sleep 300 & echo $! > " + pidFile + "; exec sleep 300")}, -1,
                       Solve::ResourceLimits());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (stray == 0 && std::chrono::steady_clock::now() < deadline) {
      std::ifstream(pidFile) >> stray;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(stray, 0);
    EXPECT_TRUE(alive(stray));
    EXPECT_FALSE(group.checkEnds());
  } // destroyed while running
  // The stray child is killed; its new parent reaps it soon after.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (alive(stray) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(alive(stray));
  std::remove(pidFile.c_str());
}

// ls lists its descriptors: its standard streams, what the test passes to every child, and its
// own handle on the folder; a pipe of this process, of another pipeline or its own, would be
// one more.
TEST(ProcessGroup, NoStageInheritsAPipeOfTheParent) {
  std::set<int> inherited = SolveTest::inheritedDescriptors();
  ProcessGroup other({shell("exec sleep 300")}, -1, Solve::ResourceLimits());
  ProcessGroup group({shell("true"), shell("ls /proc/self/fd")}, -1, Solve::ResourceLimits());
  runToEnd(group);
  ASSERT_TRUE(group.allEnded());
  EXPECT_EQ(SolveTest::passedOn(group.output.text(), inherited).size(), 1u) << group.output.text();
}

// Each limit on descriptors lets one more be made than the one before (new descriptors take
// the lowest free numbers), so that each pipe of the pipeline in turn is the one that fails.
TEST(ProcessGroup, NoDescriptorIsLeftOpenWhenAPipeCannotBeMade) {
  std::set<int> before = SolveTest::openDescriptors();
  std::vector<int> free;
  for (int fd = 0; free.size() < 16; ++fd)
    if (!before.contains(fd))
      free.push_back(fd);
  rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  // A sanitized build checks the first virtual call on a type through a pipe of its own, which
  // the lowered limit would refuse; one error made beforehand has the type checked already.
  EXPECT_NE(std::string(std::system_error(EMFILE, std::generic_category(), "pipe").what()), "");
  int refused = 0;
  for (int allowed : free) {
    rlimit lower = saved;
    lower.rlim_cur = static_cast<rlim_t>(allowed);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lower), 0);
    try {
      ProcessGroup group({shell("true"), shell("cat"), shell("cat")}, -1, Solve::ResourceLimits());
    } catch (const std::system_error &) {
      ++refused;
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(SolveTest::openDescriptors(), before) << "below " << allowed;
  }
  EXPECT_GT(refused, 1);
  EXPECT_LT(refused, 16);
}

} // namespace
