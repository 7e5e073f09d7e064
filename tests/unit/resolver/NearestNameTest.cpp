#include "resolver/NearestName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Resolver::boundedEditDistance;
using Resolver::LetterCase;
using Resolver::NearestName;

// The whole table, without a band: what the banded computation must agree
// with wherever the distance is within its bound.
std::size_t fullEditDistance(const std::string &a, const std::string &b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i)
    d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j)
    d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

TEST(BoundedEditDistance, CountsEachKindOfEditOnce) {
  const std::string longName(1000, 'a');
  struct Case {
    std::string a, b;
    std::size_t bound, expected;
  };
  const Case cases[] = {
      {"union", "union", 2, 0},
      {"unoin", "union", 2, 1},  // neighbours exchanged
      {"unon", "union", 2, 1},   // one left out
      {"uniion", "union", 2, 1}, // one too many
      {"unian", "union", 2, 1},
      {"abcdef", "cdef", 2, 2},
      {"abcdef", "abcdefgh", 2, 2},
      {"abcdef", "abcdefghi", 2, 3}, // the lengths alone rule it out
      {"kitten", "sitting", 2, 3},
      {"", "ab", 2, 2},
      {"", "abc", 2, 3},
      {"lrm", "LRM", 0, 1},
      // Long names: the edits at both ends lie on the band's edges.
      {longName + "xy", longName + "yx", 2, 1},
      {"x" + longName + "y", longName, 2, 2},
      {"x" + longName, longName + "x", 2, 2},
      {"xy" + longName, longName + "xy", 2, 3},
      {longName, std::string(998, 'a'), 2, 2},
  };
  for (const Case &c : cases) {
    const std::string shown = c.a.substr(0, 12) + " / " + c.b.substr(0, 12);
    EXPECT_EQ(boundedEditDistance(c.a, c.b, c.bound), c.expected) << shown;
    EXPECT_EQ(boundedEditDistance(c.b, c.a, c.bound), c.expected) << shown << ", swapped";
  }
  EXPECT_EQ(boundedEditDistance("lrm", "LRM", 0, LetterCase::Folded), 0u);
  EXPECT_EQ(boundedEditDistance("Lmr", "LRM", 1, LetterCase::Folded), 1u);
}

// Short strings over three letters meet every alignment of edits.
TEST(BoundedEditDistance, AgreesWithTheWholeTableWithinTheBound) {
  std::mt19937 random(20);
  std::uniform_int_distribution<int> length(0, 7), letter(0, 2);
  auto word = [&] {
    std::string text(static_cast<std::size_t>(length(random)), 'a');
    for (char &c : text)
      c = static_cast<char>('a' + letter(random));
    return text;
  };
  for (int round = 0; round < 5000; ++round) {
    const std::string a = word(), b = word();
    const std::size_t full = fullEditDistance(a, b);
    for (std::size_t bound = 0; bound <= 3; ++bound)
      ASSERT_EQ(boundedEditDistance(a, b, bound), std::min(full, bound + 1))
          << a << " / " << b << " within " << bound;
  }
}

std::string nearestOf(const std::string &misspelt, const std::vector<std::string> &candidates,
                      const std::string &preferred = "") {
  NearestName nearest(misspelt);
  for (const std::string &candidate : candidates)
    nearest.offer(candidate, [&] { return candidate == preferred; });
  return nearest.nearest();
}

TEST(NearestName, SuggestsOnlyNamesCloseForTheirLength) {
  struct Case {
    std::string misspelt;
    std::vector<std::string> candidates;
    std::string preferred, expected;
  };
  const Case cases[] = {
      {"unoin", {"inter", "unit", "union"}, "", "union"},
      {"setminsu", {"setminus", "subset"}, "", "setminus"},
      {"q", {"p", "r"}, "", ""},   // one letter: anything is one edit away
      {"ab", {"ac", "b"}, "", ""}, // two letters: likewise
      {"abc", {"abd"}, "", "abd"},
      {"abc", {"xyc"}, "", ""},   // two edits of three letters
      {"abcd", {"abxy"}, "", ""}, // two edits of four
      {"abcde", {"abxye"}, "", "abxye"},
      {"abcdefgh", {"abxyzfgh"}, "", ""}, // never three edits
      {"abc", {"abc"}, "", ""},           // the name itself is no suggestion
      // The nearer wins over a preferred one; of equally near ones the
      // preferred, else the first.
      {"x123", {"x12", "x1234", "y123"}, "", "x12"},
      {"x123", {"x12", "x1234", "y123"}, "x1234", "x1234"},
      {"x123", {"x124", "x12"}, "x12", "x12"},
      {"x123", {"x1", "x124"}, "x1", "x124"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(nearestOf(c.misspelt, c.candidates, c.preferred), c.expected) << c.misspelt;
}

TEST(NearestName, CanIgnoreLetterCase) {
  NearestName folded("lrm", LetterCase::Folded);
  folded.offer("FiniteMap");
  folded.offer("LRM");
  EXPECT_EQ(folded.nearest(), "LRM");
  NearestName exact("lrm");
  exact.offer("LRM");
  EXPECT_EQ(exact.nearest(), "");
}

} // namespace
