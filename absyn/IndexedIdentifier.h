#pragma once

#include <compare>
#include <ostream>
#include <string>
#include <vector>

namespace SMTLibAbsyn {

// The name of a sort constructor or function symbol: a symbol plus the
// string indices of an indexed identifier (empty for a plain symbol).
struct IndexedIdentifier {
  IndexedIdentifier() = default;
  IndexedIdentifier(std::string name) : name(std::move(name)) {}
  IndexedIdentifier(const char *name) : name(name) {}
  IndexedIdentifier(std::string name, std::vector<std::string> indices)
      : name(std::move(name)), indices(std::move(indices)) {}

  // Map-key order: by name, then by indices lexicographically.
  friend auto operator<=>(const IndexedIdentifier &, const IndexedIdentifier &) = default;
  friend bool operator==(const IndexedIdentifier &, const IndexedIdentifier &) = default;

  // "name" for a plain symbol, "(ind name i1 ... ik)" for an indexed one.
  std::string toString() const;

  std::string name;
  std::vector<std::string> indices;
};

std::ostream &operator<<(std::ostream &out, const IndexedIdentifier &id);

} // namespace SMTLibAbsyn
