#pragma once

#include "absyn/FunctionApp.h"
#include "theories/Theory.h"

#include <cstdint>

namespace Models {

// The operations the evaluator gives a meaning to, one per slot of the
// theories' function visitor; Declared stands for every function of no
// theory (declared functions, constants and macros).
enum class Operation : std::uint8_t {
  Declared,
  True,
  False,
  Not,
  Implies,
  And,
  Or,
  Xor,
  Eq,
  Ite,
  Distinct,
  Neg,
  Minus,
  Plus,
  Times,
  Leq,
  Lt,
  Geq,
  Gt,
  EmptySet,
  Insert,
  In,
  Subset,
  Union,
  Inter,
  Setminus,
  Card,
  Nil,
  Cons,
  Head,
  Tail,
  Append,
  Length,
  Nth,
  EmptyMap,
  Apply,
  Overwrite,
  Domain,
  Range,
  Restrict,
  Subtract,
  Tuple,
  Project,
  Product,
  Inds,
  Elems,
};

// The operation app applies, as theory classifies it for the back ends.
Operation classify(Theories::Theory &theory, const CountingPtr<SMTLibAbsyn::FunctionApp> &app);

} // namespace Models
