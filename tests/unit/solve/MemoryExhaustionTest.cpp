#include "solve/MemoryExhaustion.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

constexpr std::uint64_t kMiB = 1 << 20;

TEST(MemoryExhaustion, OnlyASignalCloseToTheLimitCounts) {
  struct Case {
    Solve::StageEnd end;
    std::string program;
    std::uint64_t limit;
    const char *evidence;
  };
  // A program file of 3 MiB (sparse: only its size counts).
  std::string large = testing::TempDir() + "large_program";
  std::FILE *file = std::fopen(large.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  ASSERT_EQ(::truncate(large.c_str(), 3 * kMiB), 0);
  const Case cases[] = {
      // near the limit, or with a program that does not fit in it: out of memory
      {{true, true, SIGSEGV, 90 * kMiB},
       "/bin/sh",
       100 * kMiB,
       "90 MiB resident under the limit of 100 MiB"},
      {{true, true, SIGABRT, 50 * kMiB},
       "/bin/sh",
       100 * kMiB,
       "50 MiB resident under the limit of 100 MiB"},
      {{true, true, SIGSEGV, 0},
       large,
       2 * kMiB,
       "its program (3 MiB) is larger than the limit of 2 MiB"},
      // far from it, by another signal, by an exit, or without a limit: no evidence
      {{true, true, SIGSEGV, 0}, large, 4 * kMiB, ""},
      {{true, true, SIGSEGV, 10 * kMiB}, "/bin/sh", 100 * kMiB, ""},
      {{true, true, SIGTERM, 90 * kMiB}, "/bin/sh", 100 * kMiB, ""},
      {{true, false, 1, 90 * kMiB}, "/bin/sh", 100 * kMiB, ""},
      {{true, true, SIGSEGV, 90 * kMiB}, "/bin/sh", 0, ""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Solve::memoryExhaustion(c.end, c.program, c.limit), c.evidence)
        << c.end.code << " " << c.end.peakResidentBytes << " " << c.program;
  }
  std::remove(large.c_str());
}

} // namespace
