#pragma once

// One quantifier over many Bool variables, each used in its body, for
// checking that every use is written as the variable it refers to.

#include "absyn/Expression.h"
#include "theories/Empty.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace WideBinder {

struct Fixture {
  CountingPtr<SMTLibAbsyn::Expression> formula;
  // Per use, in order, the input name of the variable it refers to.
  std::vector<std::string> uses;
};

// (forall ((v0 Bool) ... (vN-1 Bool)) (and (and u0 u1) ... uN-1)), the
// uses spread over the binder so that near and far indexes mix.
inline Fixture make(Theories::Empty &core, std::size_t width) {
  SMTLibAbsyn::Binder::Names names;
  Fixture fixture;
  CountingPtr<SMTLibAbsyn::Expression> body;
  for (std::size_t i = 0; i < width; ++i) {
    names.push_back("v" + std::to_string(i));
    const std::size_t index = (i * 7919) % width;
    CountingPtr<SMTLibAbsyn::Expression> use =
        new SMTLibAbsyn::Variable(SMTLibAbsyn::boolSort, static_cast<int>(index));
    body = i == 0 ? use : CountingPtr<SMTLibAbsyn::Expression>(core.andFunction->apply(body, use));
    // Index i is the i-th variable from the last.
    fixture.uses.push_back("v" + std::to_string(width - 1 - index));
  }
  SMTLibAbsyn::Binder::Sorts sorts(width, SMTLibAbsyn::boolSort);
  fixture.formula = SMTLibAbsyn::forall(names, sorts, body);
  return fixture;
}

// The body's text when each use is written as written(name).
inline std::string body(const Fixture &fixture,
                        const std::function<std::string(const std::string &)> &written) {
  std::string text;
  for (std::size_t i = 1; i < fixture.uses.size(); ++i)
    text += "(and ";
  for (std::size_t i = 0; i < fixture.uses.size(); ++i)
    text += i == 0 ? written(fixture.uses[i]) : " " + written(fixture.uses[i]) + ")";
  return text;
}

} // namespace WideBinder
