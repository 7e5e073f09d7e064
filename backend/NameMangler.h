#pragma once

#include "absyn/IndexedIdentifier.h"
#include "absyn/MonoFunction.h"
#include "absyn/Sort.h"
#include "backend/OutputBuffer.h"
#include "driver/StableStringMap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace SMTBackend {

// True for the 52 ASCII letters, with which an output identifier begins.
bool isIdentifierLetter(char c);
// True for letters, digits and . ' _ : the characters of an identifier.
bool isIdentifierChar(char c);
// Every character that may not occur in an identifier replaced by '_'.
std::string sanitiseName(std::string_view name);
// A letter followed by identifier characters.
bool isValidIdentifier(std::string_view name);
// Words that SMT-LIB 1.2, AUFLIA or common readers give a fixed meaning and
// that no input theory declares; a user name equal to one is renamed.
bool isReservedIdentifier(std::string_view name);
// name when it is a valid identifier, else "preproc_" + its sanitised
// text; used for names that must not enter the table (the benchmark name).
std::string sanitisedIdentifier(std::string_view name);

// The one name table of the output: every input name gets one output
// identifier, the same each time it is met, and every sort is spelled as a
// single identifier (its constructor's name, indices and argument sorts
// joined by '_').
class NameMangler {
public:
  NameMangler();
  // Symbols remember identifiers by the table's serial; a copy would hand
  // out pointers into a table that is not its own.
  NameMangler(const NameMangler &) = delete;
  NameMangler &operator=(const NameMangler &) = delete;

  // The output identifier of an input name. Two different names never get
  // the same identifier.
  const std::string &mangle(const std::string &name);
  // mangle(name), then "_" and each index.
  void writeName(OutputBuffer &out, const SMTLibAbsyn::IndexedIdentifier &id);
  // writeName(out, function.name), remembering the identifier on function.
  void writeFunctionName(OutputBuffer &out, const SMTLibAbsyn::MonoFunction &function);
  void writeSort(OutputBuffer &out, const CountingPtr<SMTLibAbsyn::Sort> &sort);
  // Room for count more names, so that a large block of declarations does
  // not rebuild the table again and again as it grows.
  void reserve(std::size_t count) { names.reserve(names.size() + count); }
  // What writeSort writes.
  const std::string &sortName(const CountingPtr<SMTLibAbsyn::Sort> &sort);
  // Starts the memory reads of a coming mangle(name).
  void prefetch(const std::string &name) const { names.prefetch(name); }

private:
  // The identifier of key: base, or base numbered when another key holds base.
  const std::string &enter(const std::string &key, const std::string &base);
  // Distinct for every table of the process, never 0.
  const std::uint64_t serial;
  // Hashed: every printed name is looked up here, and an ordered map's string
  // comparisons made printing grow faster than the output.
  // One entry per string that is an input name, a handed-out identifier or
  // both (most names are their own identifier), so that entering a name
  // costs one lookup.
  struct Entry {
    std::string identifier; // when named: the identifier of this input name
    bool named = false;
    bool taken = false; // this string is an identifier handed out
  };
  StableStringMap<Entry> names;
  // Sort identifiers computed so far, by sort object; the key keeps the sort
  // alive so that its address is not reused by another sort.
  std::unordered_map<const SMTLibAbsyn::Sort *,
                     std::pair<CountingPtr<SMTLibAbsyn::Sort>, std::string>>
      sortNames;
};

} // namespace SMTBackend
