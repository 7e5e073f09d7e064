#include "converter/InputReader.h"

#include <cstddef>

namespace Converter {

bool readWholeStream(std::FILE *stream, std::string &text) {
  constexpr std::size_t blockSize = 1 << 16;
  for (;;) {
    std::size_t used = text.size();
    // Doubling the capacity keeps the total copying linear in the input size.
    if (text.capacity() - used < blockSize)
      text.reserve(2 * (used + blockSize));
    text.resize(used + blockSize);
    std::size_t got = std::fread(text.data() + used, 1, blockSize, stream);
    text.resize(used + got);
    if (got < blockSize)
      return !std::ferror(stream);
  }
}

} // namespace Converter
