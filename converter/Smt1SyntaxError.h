#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Converter {

// The one failure of a conversion: what is wrong and on which input line.
// Raised anywhere in the converter and caught once, by convert().
class SyntaxError : public std::runtime_error {
public:
  SyntaxError(std::uint32_t line, const std::string &message)
      : std::runtime_error(message), line_(line) {}

  std::uint32_t line() const { return line_; }

private:
  std::uint32_t line_;
};

} // namespace Converter
