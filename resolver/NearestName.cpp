#include "resolver/NearestName.h"

#include <algorithm>
#include <cctype>

namespace Resolver {

namespace {

bool sameLetter(char a, char b, LetterCase letterCase) {
  if (letterCase == LetterCase::Distinct)
    return a == b;
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

} // namespace

// Rows i of the table d[i][j] (the distance from the first i characters of
// a to the first j of b) are kept three at a time; row i is computed only
// for j within bound of i. A band cell reads from outside the band only
// the cell left of it in its own row, set here, and the cell right of the
// band in the row before, which holds bound + 1 from the start: the band
// moves right by one a row, so no row has written that far.
std::size_t boundedEditDistance(std::string_view a, std::string_view b, std::size_t bound,
                                LetterCase letterCase) {
  const std::size_t n = a.size(), m = b.size();
  const std::size_t far = bound + 1;
  if ((n > m ? n - m : m - n) > bound)
    return far;
  std::vector<std::size_t> twoBack(m + 1, far), previous(m + 1, far), current(m + 1, far);
  for (std::size_t j = 0; j <= std::min(m, bound); ++j)
    previous[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    const std::size_t low = i > bound ? i - bound : 1;
    const std::size_t high = std::min(m, i + bound);
    current[low - 1] = low == 1 && i <= bound ? i : far;
    std::size_t rowMinimum = current[low - 1];
    for (std::size_t j = low; j <= high; ++j) {
      const bool same = sameLetter(a[i - 1], b[j - 1], letterCase);
      std::size_t cell = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + !same});
      if (i > 1 && j > 1 && sameLetter(a[i - 1], b[j - 2], letterCase) &&
          sameLetter(a[i - 2], b[j - 1], letterCase))
        cell = std::min(cell, twoBack[j - 2] + 1);
      current[j] = std::min(cell, far);
      rowMinimum = std::min(rowMinimum, current[j]);
    }
    if (rowMinimum > bound)
      return far;
    std::swap(twoBack, previous);
    std::swap(previous, current);
  }
  return previous[m];
}

NearestName::NearestName(std::string_view misspelt, LetterCase letterCase)
    : misspelt(misspelt), letterCase(letterCase),
      bound(std::min<std::size_t>(2, misspelt.empty() ? 0 : (misspelt.size() - 1) / 2)),
      bestDistance(bound + 1) {}

std::size_t NearestName::distanceTo(const std::string &candidate) const {
  if (candidate == misspelt)
    return bound + 1;
  return boundedEditDistance(misspelt, candidate, bound, letterCase);
}

} // namespace Resolver
