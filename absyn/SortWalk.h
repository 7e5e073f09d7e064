#pragma once

#include "absyn/Sort.h"

#include <cstddef>
#include <vector>

namespace SMTLibAbsyn {

// Visits root and the sorts inside it, each after all of its arguments, on
// an explicit stack so that a deep sort stays off the call stack. A sort
// for which known is true is neither visited nor entered: the passes keep
// facts per sort object, and a sort whose facts exist has them for its
// arguments too. visit must make its sort known, so that a sort met twice
// is visited once.
template <class Known, class Visit>
void visitSortsPostOrder(const Sort &root, Known &&known, Visit &&visit) {
  if (known(root))
    return;
  struct Frame {
    const Sort *sort;
    std::size_t nextArg;
  };
  // A sort is never inside itself, so no sort is on the stack twice.
  std::vector<Frame> stack{{&root, 0}};
  while (!stack.empty()) {
    Frame &frame = stack.back();
    if (frame.nextArg < frame.sort->args.size()) {
      const Sort &arg = *frame.sort->args[frame.nextArg++];
      if (!known(arg))
        stack.push_back({&arg, 0});
      continue;
    }
    const Sort &sort = *frame.sort;
    stack.pop_back();
    visit(sort);
  }
}

} // namespace SMTLibAbsyn
