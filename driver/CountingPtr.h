#pragma once

#include "driver/RefCounted.h"

#include <cstddef>
#include <functional>
#include <type_traits>

// Smart pointer owning one unit of an object's intrusive count. Exactly one
// pointer wide; null means absent; comparison is by identity.
template <class T> class CountingPtr {
public:
  CountingPtr() = default;
  CountingPtr(std::nullptr_t) {}
  CountingPtr(T *object) : pointee(object) {
    if (pointee)
      pointee->incRef();
  }
  CountingPtr(const CountingPtr &other) : pointee(other.pointee) {
    if (pointee)
      pointee->incRef();
  }
  CountingPtr(CountingPtr &&other) noexcept : pointee(other.pointee) { other.pointee = nullptr; }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U *, T *>>>
  CountingPtr(const CountingPtr<U> &other) : CountingPtr(other.get()) {}

  ~CountingPtr() {
    if (pointee)
      pointee->decRef();
  }

  // Take the new reference before dropping the old one, so that assigning
  // an object to a pointer that already holds it never frees it.
  CountingPtr &operator=(T *object) {
    if (object)
      object->incRef();
    T *old = pointee;
    pointee = object;
    if (old)
      old->decRef();
    return *this;
  }
  CountingPtr &operator=(const CountingPtr &other) { return *this = other.pointee; }
  CountingPtr &operator=(CountingPtr &&other) noexcept {
    if (this != &other) {
      T *old = pointee;
      pointee = other.pointee;
      other.pointee = nullptr;
      if (old)
        old->decRef();
    }
    return *this;
  }
  CountingPtr &operator=(std::nullptr_t) { return *this = static_cast<T *>(nullptr); }

  T *get() const { return pointee; }
  T &operator*() const { return *pointee; }
  T *operator->() const { return pointee; }
  explicit operator bool() const { return pointee != nullptr; }

  template <class U> CountingPtr<U> dynamicCast() const {
    return CountingPtr<U>(dynamic_cast<U *>(pointee));
  }

  // The object held, or null. Open for reading; changing it directly skips
  // the counting.
  T *pointee = nullptr;
};

template <class U, class T> CountingPtr<U> dynamicCast(const CountingPtr<T> &p) {
  return p.template dynamicCast<U>();
}

template <class T, class U> bool operator==(const CountingPtr<T> &a, const CountingPtr<U> &b) {
  return static_cast<const void *>(a.get()) == static_cast<const void *>(b.get());
}
template <class T, class U> bool operator!=(const CountingPtr<T> &a, const CountingPtr<U> &b) {
  return !(a == b);
}
// Against a plain pointer too, either way round and with !=.
template <class T, class U> bool operator==(const CountingPtr<T> &a, U *b) {
  return a.get() == b;
}
template <class T> bool operator==(const CountingPtr<T> &a, std::nullptr_t) {
  return !a;
}
template <class T> bool operator!=(const CountingPtr<T> &a, std::nullptr_t) {
  return bool(a);
}
template <class T> bool operator<(const CountingPtr<T> &a, const CountingPtr<T> &b) {
  return std::less<T *>()(a.get(), b.get());
}

template <class T> struct std::hash<CountingPtr<T>> {
  std::size_t operator()(const CountingPtr<T> &p) const { return std::hash<T *>()(p.get()); }
};
