#include "solve/ResultsInOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Solve::BenchmarkResult;
using Solve::ResultsInOrder;

BenchmarkResult named(const std::string &file) {
  BenchmarkResult result;
  result.file = file;
  return result;
}

TEST(ResultsInOrder, EachWrittenOnceAllBeforeItHaveCome) {
  std::vector<std::string> written;
  ResultsInOrder results(4, [&](const BenchmarkResult &r) {
    written.push_back(r.file);
    return true;
  });
  // (the benchmark that ends, the files written by then)
  const std::pair<std::size_t, std::vector<std::string>> steps[] = {
      {2, {}}, {0, {"a"}}, {3, {"a"}}, {1, {"a", "b", "c", "d"}}};
  const char *files[] = {"a", "b", "c", "d"};
  for (const auto &[number, expected] : steps) {
    EXPECT_TRUE(results.add(number, named(files[number])));
    EXPECT_EQ(written, expected) << "after " << files[number];
  }
  EXPECT_TRUE(results.ok());
}

TEST(ResultsInOrder, NothingMoreAfterAWriteFails) {
  std::vector<std::string> written;
  ResultsInOrder results(3, [&](const BenchmarkResult &r) {
    written.push_back(r.file);
    return r.file != "a";
  });
  EXPECT_TRUE(results.add(1, named("b")));
  EXPECT_FALSE(results.add(0, named("a")));
  EXPECT_FALSE(results.add(2, named("c")));
  EXPECT_EQ(written, std::vector<std::string>{"a"});
  EXPECT_FALSE(results.ok());
}

} // namespace
