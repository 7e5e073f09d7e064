#pragma once

#include <typeinfo>

namespace Resolver {

// node as T when its dynamic class is exactly T, else null. For classes
// without subclasses (every parse-tree label class, a typed Variable) this
// answers what dynamic_cast would, with one type comparison instead of a
// walk over the class hierarchy; the translator asks it for every node.
template <class T, class Node> T *asExactly(Node *node) {
  return typeid(*node) == typeid(T) ? static_cast<T *>(node) : nullptr;
}

} // namespace Resolver
