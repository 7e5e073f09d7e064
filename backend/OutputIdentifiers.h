#pragma once

#include "absyn/Sort.h"
#include "driver/MessageException.h"
#include "driver/StableStringMap.h"

#include <cstddef>
#include <string>
#include <utility>

namespace SMTBackend {

// Two different things of the input would be declared under one output
// identifier.
class NameClashException : public MessageException {
public:
  using MessageException::MessageException;
};

// What a declared output identifier stands for. Two meanings are the same
// when they name the same kind of thing over structurally equal sorts and,
// for declared functions, the same function object.
struct OutputMeaning {
  std::string what;                    // "sort", "function", "operation in", ...
  CountingPtr<SMTLibAbsyn::Sort> sort; // the sort it belongs to, if any
  const void *symbol = nullptr;        // a declared function, by identity
  std::string name;                    // the input name, for messages

  bool sameAs(const OutputMeaning &other) const;
  std::string describe() const;

  static OutputMeaning ofSort(const CountingPtr<SMTLibAbsyn::Sort> &sort);
  static OutputMeaning ofOperation(std::string operation,
                                   const CountingPtr<SMTLibAbsyn::Sort> &sort);
  static OutputMeaning ofFunction(const void *function, std::string name);
  // A symbol that a template instance declares beyond the required ones.
  static OutputMeaning ofTemplateSymbol(const std::string &identifier,
                                        const CountingPtr<SMTLibAbsyn::Sort> &sort);
};

// Every identifier the output declares, with its meaning. Sorts and
// functions are separate name spaces in the output language.
class OutputIdentifiers {
public:
  enum class Space { Sorts, Functions };

  // Records identifier for meaning; throws NameClashException when the
  // identifier already stands for something else.
  void declare(Space space, const std::string &identifier, OutputMeaning meaning);
  // Room for count more identifiers in space.
  void reserve(Space space, std::size_t count) {
    auto &table = declared[static_cast<int>(space)];
    table.reserve(table.size() + count);
  }
  // Starts the memory reads of a coming declare(space, identifier).
  void prefetch(Space space, const std::string &identifier) const {
    declared[static_cast<int>(space)].prefetch(identifier);
  }
  bool contains(Space space, const std::string &identifier) const {
    return declared[static_cast<int>(space)].contains(identifier);
  }

private:
  // One table per name space, hashed: every declaration of the output
  // passes through here.
  StableStringMap<OutputMeaning> declared[2];
};

} // namespace SMTBackend
