#pragma once

#include <typeinfo>

namespace Resolver {

// node as T when its dynamic class is exactly T, else null. For classes
// without subclasses (every parse-tree label class, a typed Variable) this
// answers what dynamic_cast would, with one type comparison instead of a
// walk over the class hierarchy; the translator asks it for every node.
//
// The types are compared by the address of their name: the system is linked
// into one executable, where each class has exactly one name string, so this
// answers what comparing the type_info objects would, without a string
// comparison for every class that does not match.
template <class T, class Node> T *asExactly(Node *node) {
  return typeid(*node).name() == typeid(T).name() ? static_cast<T *>(node) : nullptr;
}

} // namespace Resolver
