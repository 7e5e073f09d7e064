#pragma once

#include <cstdint>
#include <limits>
#include <string>

// A place in the input, for messages: lines from 1, columns from 1 in bytes.
// Four bytes each keep parse-tree nodes small; a count beyond that range
// stays at its largest value.
struct SourcePosition {
  std::uint32_t line = 1;
  std::uint32_t column = 1;

  static std::uint32_t clamped(std::uint64_t count) {
    constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(count < largest ? count : largest);
  }

  // "line L, column C"
  std::string text() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }
};
