#include "converter/InputReader.h"

#include <cstddef>

#include <sys/stat.h>

namespace Converter {

bool readWholeStream(std::FILE *stream, std::string &text) {
  constexpr std::size_t kBlockSize = 1 << 16;
  // A regular file tells its size: one allocation then holds it all.
  struct stat status {};
  if (fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
    text.reserve(text.size() + static_cast<std::size_t>(status.st_size) + kBlockSize);
  for (;;) {
    std::size_t used = text.size();
    // Doubling the capacity keeps the total copying linear in the input size.
    if (text.capacity() - used < kBlockSize)
      text.reserve(2 * (used + kBlockSize));
    text.resize(used + kBlockSize);
    std::size_t got = std::fread(text.data() + used, 1, kBlockSize, stream);
    text.resize(used + got);
    if (got < kBlockSize)
      return !std::ferror(stream);
  }
}

} // namespace Converter
