#pragma once

#include <cstdint>
#include <string>

// A place in the input, for messages: lines from 1, columns from 1 in bytes.
struct SourcePosition {
  std::uint64_t line = 1;
  std::uint64_t column = 1;

  // "line L, column C"
  std::string text() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }
};
