#pragma once

#include "driver/CountingPtr.h"
#include "driver/StableStringMap.h"
#include "resolver/FunctionFamily.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Resolver {

// The families declared under one name, in declaration order. Nearly every
// name has exactly one, which is kept inline instead of in an allocation of
// its own.
class FamilyList {
public:
  std::size_t size() const { return first ? 1 + (more ? more->size() : 0) : 0; }
  const CountingPtr<FunctionFamily> &operator[](std::size_t position) const {
    return position == 0 ? first : (*more)[position - 1];
  }
  void append(const CountingPtr<FunctionFamily> &family);

private:
  CountingPtr<FunctionFamily> first;
  // Only for the few names declared more than once (by the theories).
  std::unique_ptr<std::vector<CountingPtr<FunctionFamily>>> more;
};

// The function table: name to families. A large benchmark declares a
// million names and looks one up for every application; the map's entries
// sit in declaration order and never move.
class FunctionTable {
public:
  // A declared name and its families.
  struct Entry {
    const std::string &name;
    const FamilyList &families;
  };

  // The families of name, created empty when the name is new; the flag
  // tells whether it was.
  std::pair<FamilyList *, bool> tryEmplace(std::string_view name) {
    return tryEmplace(name, hashOf(name));
  }
  // The same, given hashOf(name).
  std::pair<FamilyList *, bool> tryEmplace(std::string_view name, std::size_t hash) {
    auto [entry, made] = table.tryEmplace(name, hash);
    return {&entry->value, made};
  }
  // Null when name is not declared. The second form takes hashOf(name).
  const FamilyList *find(std::string_view name) const { return find(name, hashOf(name)); }
  const FamilyList *find(std::string_view name, std::size_t hash) const {
    const auto *entry = table.find(name, hash);
    return entry ? &entry->value : nullptr;
  }
  // Throws std::out_of_range when name is not declared.
  const FamilyList &at(std::string_view name) const;

  // The hash find and tryEmplace take, for a name looked up more than once.
  static std::size_t hashOf(std::string_view name) { return Names::hashOf(name); }

  // Entries in the order their names were first declared.
  std::size_t size() const { return table.size(); }
  Entry entry(std::size_t position) const {
    const auto &held = table.entryAt(position);
    return {held.key, held.value};
  }

private:
  using Names = StableStringMap<FamilyList>;
  Names table;
};

} // namespace Resolver
