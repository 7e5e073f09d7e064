#pragma once

#include <cstdio>
#include <string>

namespace Converter {

// Appends everything left in the stream to text, in large blocks.
// Returns false when the stream reports a read error.
bool readWholeStream(std::FILE *stream, std::string &text);

} // namespace Converter
