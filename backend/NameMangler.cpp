#include "backend/NameMangler.h"

#include "converter/Smt2Names.h"
#include "driver/NameTableSerial.h"

#include <array>
#include <vector>

namespace SMTBackend {

namespace {

constexpr std::string_view kLetters = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ";
constexpr std::string_view kIdentifierChars =
    "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789.'_";

struct CharTable {
  std::array<bool, 256> letter{};
  std::array<bool, 256> identifier{};
  CharTable() {
    for (char c : kLetters)
      letter[static_cast<unsigned char>(c)] = true;
    for (char c : kIdentifierChars)
      identifier[static_cast<unsigned char>(c)] = true;
  }
};

const CharTable &charTable() {
  static const CharTable table;
  return table;
}

} // namespace

bool isIdentifierLetter(char c) {
  return charTable().letter[static_cast<unsigned char>(c)];
}

bool isIdentifierChar(char c) {
  return charTable().identifier[static_cast<unsigned char>(c)];
}

std::string sanitiseName(std::string_view name) {
  std::string text(name);
  for (char &c : text)
    if (!isIdentifierChar(c))
      c = '_';
  return text;
}

bool isValidIdentifier(std::string_view name) {
  if (name.empty() || !isIdentifierLetter(name.front()))
    return false;
  for (char c : name)
    if (!isIdentifierChar(c))
      return false;
  return true;
}

bool isReservedIdentifier(std::string_view name) {
  static constexpr std::string_view reserved[] = {
      "iff",        "if_then_else", "flet",       "Array",      "select",  "store",
      "Real",       "IsInt",        "logic",      "assumption", "formula", "status",
      "extrasorts", "extrafuns",    "extrapreds", "notes"};
  for (std::string_view word : reserved)
    if (word == name)
      return true;
  return false;
}

std::string sanitisedIdentifier(std::string_view name) {
  if (isValidIdentifier(name))
    return std::string(name);
  return "preproc_" + sanitiseName(name);
}

NameMangler::NameMangler() : serial(newNameTableSerial()) {}

const std::string &NameMangler::mangle(const std::string &name) {
  const bool valid = isValidIdentifier(name) && !isReservedIdentifier(name);
  return enter(name, valid ? name : "preproc_" + sanitiseName(name));
}

const std::string &NameMangler::enter(const std::string &key, const std::string &base) {
  Entry &entry = names.tryEmplace(key).first->value;
  if (entry.named)
    return entry.identifier;
  // A valid name that another name's generated identifier already took is
  // numbered on itself, so two names never share an identifier.
  const bool own = base == key;
  // Candidates base, base_0, base_1, ...: the first that no name holds.
  // Entries stay where they are while the table grows.
  Entry *candidate = own ? &entry : &names.tryEmplace(base).first->value;
  std::string identifier = base;
  for (unsigned long counter = 0; candidate->taken; ++counter) {
    identifier = base + "_" + std::to_string(counter);
    candidate = &names.tryEmplace(identifier).first->value;
  }
  candidate->taken = true;
  entry.identifier = std::move(identifier);
  entry.named = true;
  return entry.identifier;
}

void NameMangler::writeName(OutputBuffer &out, const SMTLibAbsyn::IndexedIdentifier &id) {
  out << mangle(id.name);
  for (const std::string &index : id.indices)
    out << '_' << index;
}

void NameMangler::writeFunctionName(OutputBuffer &out, const SMTLibAbsyn::MonoFunction &function) {
  if (function.outputNameTable != serial) {
    // names' entries stay where they are while the table lives. Most
    // names are their own identifier; the function's own copy is then
    // read, which lies beside the fields just read.
    const std::string &identifier = mangle(function.name.name);
    function.outputName = identifier == function.name.name ? &function.name.name : &identifier;
    function.outputNameTable = serial;
  }
  out << *function.outputName;
  for (const std::string &index : function.name.indices)
    out << '_' << index;
}

void NameMangler::writeSort(OutputBuffer &out, const CountingPtr<SMTLibAbsyn::Sort> &sort) {
  out << sortName(sort);
}

const std::string &NameMangler::sortName(const CountingPtr<SMTLibAbsyn::Sort> &sort) {
  auto known = sortNames.find(sort.get());
  if (known != sortNames.end())
    return known->second.second;

  // The identifier is the pre-order of the sort's constructor names joined
  // by '_', written in one pass with an explicit stack, so a deep sort
  // costs its size and no call stack.
  OutputBuffer text;
  std::vector<std::pair<const SMTLibAbsyn::Sort *, bool>> stack{{sort.get(), false}};
  while (!stack.empty()) {
    auto [current, separated] = stack.back();
    stack.pop_back();
    if (separated)
      text << '_';
    writeName(text, current->ctor->name);
    for (auto arg = current->args.rbegin(); arg != current->args.rend(); ++arg)
      stack.emplace_back(arg->get(), true);
  }
  std::string identifier = text.str();
  // A sort named as a formula word (and, true, ite, ...) is fine in the input, where a sort
  // stands only where a sort is expected, but no reader of the output takes it. The key,
  // with a character no input name has, keeps it apart from the core operation's name.
  if (Converter::isSmt1Word(identifier))
    identifier = enter(identifier + '\n', "preproc_" + identifier);
  // The map's nodes stay where they are, and its key keeps the sort alive.
  return sortNames.emplace(sort.get(), std::make_pair(sort, std::move(identifier)))
      .first->second.second;
}

} // namespace SMTBackend
