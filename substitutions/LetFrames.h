#pragma once

#include "absyn/Expression.h"
#include "driver/RefCounted.h"

#include <cstdint>
#include <vector>

namespace Substitutions {

// The environment of let elimination, indexable in constant time.
//
// An environment is a stack of entries, entry i from the top replacing the
// variable with index i. Every binder on the way down adds one frame: the
// entries of its variables, the last variable on top. A traversal argument
// names its innermost frame and the length of the whole environment; the
// entries themselves live in one array of the pass, position 0 outermost.
//
// The engine computes the arguments of all children before it visits the
// first, so a frame is not written into the array when it is made but when
// the first node of its scope is pre-visited (`enter`): the bindings of a
// kept let, visited before its body, write their own frames at the
// positions the body's frame takes. A scope is one subtree, every
// environment inside it extends the scope's own and writes only above it,
// so once written a frame stays in place until its scope is left and is
// never needed again after that.

// What replaces one variable: the expression that a variable is replaced
// by, written in the scope of `depth` variables of binders that stay. It is
// shifted into the scope of a use only when a variable is replaced by it;
// the last shift is kept, so that all uses at one depth share one object.
struct LetBinding {
  // The let-free bound expression of a removed let (or an entry of a given
  // environment). For a variable of a binder that stays it is made only
  // when needed, from selfSort and selfIndex.
  CountingPtr<SMTLibAbsyn::Expression> value;
  // value itself when it is a variable, for the test whether a use maps
  // back to the very variable it replaces.
  const SMTLibAbsyn::Variable *valueVariable = nullptr;
  // For a variable of a binder that stays: its sort (owned by the binder,
  // which its frame keeps) and its index among the binder's variables;
  // selfIndex is -1 for every other entry.
  SMTLibAbsyn::Sort *selfSort = nullptr;
  std::int32_t selfIndex = -1;
  std::int32_t depth = 0;
  std::int32_t shiftedBy = 0; // the amount `shifted` was made with; 0 for none
  CountingPtr<SMTLibAbsyn::Expression> shifted;

  // Sets value (and valueVariable) to a substituted expression.
  void substitute(CountingPtr<SMTLibAbsyn::Expression> expression);
};

// The entries one binder adds, entries.back() on top (index 0 among them).
// The vector is sized once, so the array of the pass may point into it.
class LetFrame : public RefCounted {
public:
  explicit LetFrame(std::size_t size) : entries(size) {}
  ~LetFrame() override;

  std::vector<LetBinding> entries;
  bool written = false; // into the array of the pass
  // The binder whose variables map to themselves, kept for their sorts.
  CountingPtr<SMTLibAbsyn::Expression> keptBinder;
};

// The traversal argument: the innermost frame (null for the empty
// environment), the number of entries in all frames, and the number of
// variables of binders that stay around the node.
struct LetScope {
  CountingPtr<LetFrame> frame;
  std::int32_t length = 0;
  std::int32_t depth = 0;
};

// A frame of self-mapping entries for the variables of binder (its sorts
// given), whose scope has depth variables of binders that stay.
CountingPtr<LetFrame> makeKeptFrame(const CountingPtr<SMTLibAbsyn::Expression> &binder,
                                    const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts,
                                    std::int32_t depth);

// The scope `under` extended by frame, at depth.
LetScope extendScope(const LetScope &under, CountingPtr<LetFrame> frame, std::int32_t depth);

// The array of the pass, shared by its two visitors.
class LetStack {
public:
  // Makes the array hold scope's environment: writes its innermost frame
  // at the first node of the scope.
  void enter(const LetScope &scope) {
    if (scope.frame && !scope.frame->written)
      write(scope);
  }

  // The entry at distance index from the top of scope's environment
  // (index < scope.length), which must have been entered.
  LetBinding &at(const LetScope &scope, std::int32_t index) const {
    return *slots[static_cast<std::size_t>(scope.length - 1 - index)];
  }

private:
  void write(const LetScope &scope);

  std::vector<LetBinding *> slots;
};

} // namespace Substitutions
