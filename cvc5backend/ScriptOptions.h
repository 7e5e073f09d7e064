#pragma once

namespace Cvc5Backend {

// The options of cvc5 that the encodings of a script need.
struct ScriptOptions {
  // seq.nth, by which lists are read, is an extended string operation.
  bool stringsExp = false;
  // The cardinality of a set over a sort with finitely many values.
  bool setsExt = false;
  // The benchmark has quantifiers of its own (macro definitions aside).
  bool inputQuantifiers = false;
};

} // namespace Cvc5Backend
