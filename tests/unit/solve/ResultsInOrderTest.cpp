#include "solve/ResultsInOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A benchmark's result here is its file's name.
using Results = Solve::ResultsInOrder<std::string>;

TEST(ResultsInOrder, EachWrittenOnceAllBeforeItHaveCome) {
  std::vector<std::string> written;
  Results results(4, [&](const std::string &file) {
    written.push_back(file);
    return true;
  });
  // (the benchmark that ends, the files written by then)
  const std::pair<std::size_t, std::vector<std::string>> steps[] = {
      {2, {}}, {0, {"a"}}, {3, {"a"}}, {1, {"a", "b", "c", "d"}}};
  const char *files[] = {"a", "b", "c", "d"};
  for (const auto &[number, expected] : steps) {
    EXPECT_TRUE(results.add(number, files[number]));
    EXPECT_EQ(written, expected) << "after " << files[number];
  }
  EXPECT_TRUE(results.ok());
}

TEST(ResultsInOrder, NothingMoreAfterAWriteFails) {
  std::vector<std::string> written;
  Results results(3, [&](const std::string &file) {
    written.push_back(file);
    return file != "a";
  });
  EXPECT_TRUE(results.add(1, "b"));
  EXPECT_FALSE(results.add(0, "a"));
  EXPECT_FALSE(results.add(2, "c"));
  EXPECT_EQ(written, std::vector<std::string>{"a"});
  EXPECT_FALSE(results.ok());
}

} // namespace
