#include "converter/Quote.h"

#include <cstddef>

namespace Converter {

namespace {

constexpr std::size_t kLongestQuoted = 40;

void appendPrintable(std::string &out, char c) {
  auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7f) {
    out += c;
    return;
  }
  static constexpr char kHexDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0xf];
}

} // namespace

std::string quoteText(std::string_view text) {
  std::string out = "'";
  std::size_t shown = text.size() > kLongestQuoted ? kLongestQuoted : text.size();
  for (std::size_t i = 0; i < shown; ++i)
    appendPrintable(out, text[i]);
  if (shown < text.size())
    out += "...";
  out += "'";
  return out;
}

std::string quoteChar(char c) {
  return quoteText(std::string_view(&c, 1));
}

} // namespace Converter
