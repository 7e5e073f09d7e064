#include "solve/ExpectedStatus.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using Solve::ExpectedStatus;

struct StatusCase {
  const char *text;
  ExpectedStatus status;
};

TEST(ExpectedStatus, FirstStatusOutsideCommentsStringsAndUserValues) {
  const StatusCase cases[] = {
      {"(benchmark b :status unsat :formula true)", ExpectedStatus::Unsat},
      {"(benchmark b\n  :status\n\tsat)", ExpectedStatus::Sat},
      {"(benchmark b :status unknown)", ExpectedStatus::Unknown},
      {"(benchmark b :formula true)", ExpectedStatus::Absent},
      {"(benchmark b :status)", ExpectedStatus::Absent},
      {"(benchmark b :status satisfiable)", ExpectedStatus::Absent},
      {"(benchmark b :status unknowns)", ExpectedStatus::Absent},
      {"(benchmark b :statuses sat)", ExpectedStatus::Absent},
      {"(benchmark b :status :status unsat)", ExpectedStatus::Absent},
      {"(benchmark b :status ; the answer\n unsat)", ExpectedStatus::Unsat},
      {"; :status sat\n(benchmark b :status unsat)", ExpectedStatus::Unsat},
      {"(benchmark b :notes \"has :status sat \\\" inside\" :status unsat)", ExpectedStatus::Unsat},
      {"(benchmark b :notes {says :status sat \\} too} :status unsat)", ExpectedStatus::Unsat},
      {"(benchmark b :status unsat :status sat)", ExpectedStatus::Unsat},
      {"(benchmark b :xstatus sat :status-x unsat)", ExpectedStatus::Absent},
      {"(benchmark b :status(unsat))", ExpectedStatus::Unsat},
      {"(benchmark b :status sat", ExpectedStatus::Sat},
  };
  for (const StatusCase &c : cases)
    EXPECT_EQ(Solve::expectedStatusOf(c.text), c.status) << c.text;
}

TEST(ExpectedStatus, ReadFromFileAcrossPieces) {
  // The keyword straddles the end of the first piece read (64 KiB).
  std::string text = "(benchmark b :formula true\n;";
  text += std::string(65536 - 3 - text.size() - 1, 'x') + "\n:status unsat)";
  std::FILE *file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  EXPECT_EQ(Solve::readExpectedStatus(file), ExpectedStatus::Unsat);
  std::fclose(file);
}

} // namespace
