#pragma once

#include "absyn/Expression.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Substitutions {

// The environment of let elimination, indexable in constant time.
//
// An environment is a stack of entries, entry i from the top replacing the
// variable with index i. Every binder on the way down adds one frame: the
// entries of its variables, the last variable on top. A traversal argument
// describes its innermost frame and the length of the whole environment;
// the entries themselves live in one array of the pass, position 0
// outermost.
//
// The engine computes the arguments of all children before it visits the
// first, so a frame is not written into the array when it is described but
// when the first node of its scope is pre-visited (`enter`): the bindings
// of a kept let, visited before its body, write their own frames at the
// positions the body's frame takes. A scope is one subtree, every
// environment inside it extends the scope's own and writes only above it,
// so once written a frame stays in place until its scope is left and is
// never needed again after that.
//
// The variables of the binders around the expression (aroundScope) are the
// bottom frame, but are not written: their entries are made when a use
// first asks for one, so that a pass over a small expression under a wide
// binder costs nothing per variable it does not use.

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
  // which is alive while its scope is) and its index among the binder's
  // variables; selfIndex is -1 for every other entry.
  SMTLibAbsyn::Sort *selfSort = nullptr;
  std::int32_t selfIndex = -1;
  std::int32_t depth = 0;
  std::int32_t shiftedBy = 0; // the amount `shifted` was made with; 0 for none
  CountingPtr<SMTLibAbsyn::Expression> shifted;
};

// The traversal argument. Its innermost frame is the variables of a binder
// that stays (keptSorts) or the let-free bound expressions of a removed let
// or of a given environment (values), both owned by nodes that are alive
// while the scope is; `frame` tells frames apart, 0 for the empty
// environment. length counts the entries of all frames, depth the
// variables of binders that stay around the node.
struct LetScope {
  // One of the two, as keptFrame says.
  union {
    const std::vector<CountingPtr<SMTLibAbsyn::Sort>> *keptSorts;
    const std::vector<CountingPtr<SMTLibAbsyn::Expression>> *values = nullptr;
  };
  std::uint32_t frame = 0;
  bool keptFrame = false;
  std::int32_t length = 0;
  std::int32_t depth = 0;
};

// The array of the pass, shared by its two visitors.
class LetStack {
public:
  LetStack();
  LetStack(const LetStack &) = delete;
  LetStack &operator=(const LetStack &) = delete;
  ~LetStack();

  // The environment of the variables of the binders around the expression,
  // which stay, of these sorts (the outermost first); the root's scope,
  // made before any other. sorts must outlive the pass.
  LetScope aroundScope(const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts);
  // under extended by the variables of a binder that stays, of these sorts.
  LetScope keptScope(const LetScope &under,
                     const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts);
  // under extended by values, which may be filled until the scope is
  // entered; the last value goes on top.
  LetScope substitutedScope(const LetScope &under,
                            const std::vector<CountingPtr<SMTLibAbsyn::Expression>> &values);

  // Makes the array hold scope's environment: writes its innermost frame
  // at the first node of the scope.
  void enter(const LetScope &scope) {
    if (!scope.frame || scope.length <= aroundCount)
      return;
    const auto top = static_cast<std::size_t>(scope.length - aroundCount) - 1;
    if (top < owners.size() && owners[top] == scope.frame)
      return;
    write(scope);
  }

  // The entry at distance index from the top of scope's environment
  // (index < scope.length), which must have been entered.
  LetBinding &at(const LetScope &scope, std::int32_t index) {
    const std::int32_t position = scope.length - 1 - index;
    if (position < aroundCount)
      return aroundEntry(position);
    return slots[static_cast<std::size_t>(position - aroundCount)];
  }

private:
  void write(const LetScope &scope);
  LetBinding &aroundEntry(std::int32_t position);

  struct Arrays {
    std::vector<LetBinding> slots;
    // The frame whose top entry lies at each position, 0 for none.
    std::vector<std::uint32_t> owners;
    // The entries of the around frame made so far, by position.
    std::unordered_map<std::int32_t, LetBinding> around;
  };
  // Every assumption is a pass of its own, so the arrays of the last
  // finished pass are handed to the next instead of growing new ones.
  static Arrays *spare;
  Arrays *const arrays;
  std::vector<LetBinding> &slots;
  std::vector<std::uint32_t> &owners;
  std::unordered_map<std::int32_t, LetBinding> &around;
  // The around frame: its sorts and its length, which the positions of
  // slots and owners start after.
  const std::vector<CountingPtr<SMTLibAbsyn::Sort>> *aroundSorts = nullptr;
  std::int32_t aroundCount = 0;
  std::uint32_t lastFrame = 0;
};

} // namespace Substitutions
