#pragma once

#include "driver/CountingPtr.h"

#include <cstddef>

// Immutable shared list node; a list is a CountingPtr to its first node and
// the empty list is null. Prepending shares the old list as the new tail.
template <class T> struct SinglyLinkedList : public RefCounted {
  SinglyLinkedList(const T &head, const CountingPtr<SinglyLinkedList> &tail)
      : head(head), tail(tail) {}

  static std::size_t length(const CountingPtr<SinglyLinkedList> &list) {
    std::size_t count = 0;
    for (SinglyLinkedList *node = list.get(); node; node = node->tail.get())
      ++count;
    return count;
  }

  T head;
  CountingPtr<SinglyLinkedList> tail;
};

template <class T>
CountingPtr<SinglyLinkedList<T>> prepend(const T &head, const CountingPtr<SinglyLinkedList<T>> &tail) {
  return CountingPtr<SinglyLinkedList<T>>(new SinglyLinkedList<T>(head, tail));
}
