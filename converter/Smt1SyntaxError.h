#pragma once

#include "driver/MessageException.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Converter {

// The one failure of a conversion: what is wrong and on which input line.
// Raised anywhere in the converter and caught once, by convert().
class Smt1SyntaxError : public MessageException {
public:
  Smt1SyntaxError(std::uint32_t line, std::string message)
      : MessageException(std::move(message)), lineNumber(line) {}

  std::uint32_t line() const { return lineNumber; }

private:
  std::uint32_t lineNumber;
};

} // namespace Converter
