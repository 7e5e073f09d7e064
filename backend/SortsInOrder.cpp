#include "backend/SortsInOrder.h"

namespace SMTBackend {

using SMTLibAbsyn::Sort;

void SortsInOrder::add(const Sort &sort) {
  if (met.count(&sort))
    return;
  // A post-order walk with an explicit stack; a sort met before has had
  // all of its arguments met before it.
  struct Frame {
    const Sort *sort;
    std::size_t nextArg;
  };
  std::vector<Frame> stack{{&sort, 0}};
  while (!stack.empty()) {
    Frame &frame = stack.back();
    if (frame.nextArg < frame.sort->args.size()) {
      const Sort *arg = frame.sort->args[frame.nextArg++].get();
      if (!met.count(arg))
        stack.push_back({arg, 0});
      continue;
    }
    const Sort *current = frame.sort;
    stack.pop_back();
    if (met.insert(current).second)
      sorts.emplace_back(const_cast<Sort *>(current));
  }
}

} // namespace SMTBackend
