#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Models {

// The kinds of value of the input language, in the order values of
// different kinds compare.
enum class ValueKind : std::uint8_t { Bool, Int, Element, Set, List, Map, Tuple };

// A value of the input language: immutable, cheap to copy (collections
// share their parts), and canonical, so that equal values have equal
// parts in equal order and print alike. Sets keep their elements sorted
// and without duplicates, maps their keys sorted. An element of a
// declared sort is an index into the sort's universe, tagged with the
// sort's key (see Model::keyOf), so that elements of different sorts stay
// apart. Integers are 64-bit; arithmetic that leaves that range is
// reported by the evaluator, never wrapped.
class Value {
public:
  // false.
  Value();

  static Value boolean(bool value);
  static Value integer(std::int64_t value);
  static Value element(std::string sortKey, std::int64_t index);
  // Sorts the elements and drops repeats.
  static Value set(std::vector<Value> elements);
  static Value list(std::vector<Value> elements);
  // Sorts by key; of two pairs with one key the later one stays, as an
  // overwrite would leave it.
  static Value map(std::vector<std::pair<Value, Value>> entries);
  static Value tuple(std::vector<Value> components);

  ValueKind kind() const { return valueKind; }
  bool asBool() const { return number != 0; }
  std::int64_t asInt() const { return number; }
  std::int64_t elementIndex() const { return number; }
  // The sort key of an element; empty for every other kind.
  const std::string &elementSort() const;
  // Set and list elements, tuple components, map keys; empty otherwise.
  const std::vector<Value> &items() const;
  // A map's values, parallel to its keys in items(); empty otherwise.
  const std::vector<Value> &mapValues() const;
  std::size_t size() const { return items().size(); }

  // Set membership, map domain membership: a binary search.
  bool contains(const Value &element) const;
  // The value a map gives key; null outside its domain.
  const Value *lookup(const Value &key) const;

  // A total order: by kind, then Bool and Int by number, elements by index
  // and then sort key, sets, lists and tuples lexicographically by items,
  // maps by their (key, value) sequence. Equal values compare 0.
  int compare(const Value &other) const;
  friend bool operator==(const Value &a, const Value &b) { return a.compare(b) == 0; }
  friend bool operator<(const Value &a, const Value &b) { return a.compare(b) < 0; }

  // true, -3, Elem#2, {1, 2}, [1, 1], {1 -> Elem#0}, (1, true): a
  // notation for messages and tests, not the input language.
  std::string toString() const;

  struct Parts;

private:
  // A set, list or tuple of the items as given.
  static Value collection(ValueKind kind, std::vector<Value> items);

  ValueKind valueKind = ValueKind::Bool;
  std::int64_t number = 0;
  std::shared_ptr<const Parts> parts;
};

// What a collection or an element holds. Nested values are released with
// a work list, so that a deeply nested value costs no call stack.
struct Value::Parts {
  std::string sortKey;
  std::vector<Value> items;
  std::vector<Value> values;
  ~Parts();
};

} // namespace Models
