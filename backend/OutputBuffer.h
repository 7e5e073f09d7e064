#pragma once

#include <charconv>
#include <concepts>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

namespace SMTBackend {

// The output benchmark is assembled here and written only once it is
// complete, so that a failure half-way (an unreadable template, a name
// clash) leaves standard output empty. Appending to one string is also far
// cheaper than formatted stream output.
class OutputBuffer {
public:
  OutputBuffer &operator<<(std::string_view text) {
    data.append(text);
    return *this;
  }
  OutputBuffer &operator<<(const char *text) { return *this << std::string_view(text); }
  OutputBuffer &operator<<(const std::string &text) { return *this << std::string_view(text); }
  OutputBuffer &operator<<(char c) {
    data.push_back(c);
    return *this;
  }
  template <std::integral Number>
  requires(!std::same_as<Number, char> && !std::same_as<Number, bool>) OutputBuffer &
  operator<<(Number number) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    data.append(digits, end);
    return *this;
  }

  // Room for about bytes of text, so that a large output is not copied
  // each time it outgrows its buffer; pages never written are never used.
  // Only a hint: without the room the buffer grows as it goes.
  void reserve(std::size_t bytes) {
    try {
      data.reserve(bytes);
    } catch (const std::bad_alloc &) {
    }
  }

  const std::string &str() const { return data; }
  std::size_t size() const { return data.size(); }

  // Writes everything to target and flushes it; a failed write (a full
  // disk, a closed pipe) raises IOException instead of passing silently.
  void writeTo(std::FILE *target) const;

private:
  std::string data;
};

} // namespace SMTBackend
