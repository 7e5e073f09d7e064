#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Resolver {

// Whether two letters that differ only in case count as one letter.
enum class LetterCase { Distinct, Folded };

// The edit distance from a to b (insertions, deletions, substitutions and
// exchanges of two neighbouring characters, one edit each) when it is at
// most bound, otherwise bound + 1. Time linear in the length of a for a
// fixed bound: only the diagonal band of width 2 * bound + 1 is computed.
std::size_t boundedEditDistance(std::string_view a, std::string_view b, std::size_t bound,
                                LetterCase letterCase = LetterCase::Distinct);

// The candidate nearest to a misspelt name, offered one at a time. A
// candidate qualifies when it is at most two edits away and fewer than
// half the misspelt name's length, so that a short name does not suggest
// an unrelated one (q never suggests p). Of equally near candidates the
// first preferred one wins, else the first offered.
class NearestName {
public:
  explicit NearestName(std::string_view misspelt, LetterCase letterCase = LetterCase::Distinct);

  // isPreferred is asked only of a qualifying candidate that would win if
  // preferred, so that an expensive test runs for few candidates.
  template <class Preferred> void offer(const std::string &candidate, Preferred &&isPreferred) {
    std::size_t distance = distanceTo(candidate);
    if (distance > bound || distance > bestDistance || (distance == bestDistance && bestPreferred))
      return;
    bool preferred = isPreferred();
    if (distance == bestDistance && !preferred)
      return;
    best = candidate;
    bestDistance = distance;
    bestPreferred = preferred;
  }
  void offer(const std::string &candidate) {
    offer(candidate, [] { return false; });
  }

  // The winner; empty when no candidate qualified.
  const std::string &nearest() const { return best; }

private:
  // bound + 1 for the misspelt name itself and for candidates too far.
  std::size_t distanceTo(const std::string &candidate) const;

  std::string misspelt;
  LetterCase letterCase;
  std::size_t bound;
  std::string best;
  std::size_t bestDistance;
  bool bestPreferred = false;
};

} // namespace Resolver
