#pragma once

#include <utility>
#include <vector>

namespace Resolver {

// A vector used as a stack: the stack operations push, top and pop beside
// the vector's own, which the translator uses to look below the top.
template <class T> class WorkStack : public std::vector<T> {
public:
  using std::vector<T>::vector;
  void push(const T &value) { this->push_back(value); }
  void push(T &&value) { this->push_back(std::move(value)); }
  T &top() { return this->back(); }
  const T &top() const { return this->back(); }
  void pop() { this->pop_back(); }
};

} // namespace Resolver
