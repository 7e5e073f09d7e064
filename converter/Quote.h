#pragma once

#include <string>
#include <string_view>

namespace Converter {

// Input text quoted for a message: between single quotes, bytes that are not printable
// written as \xNN, and long texts cut short, so a message is always one readable line.
std::string quoteText(std::string_view text);
std::string quoteChar(char c);

} // namespace Converter
