#include "fuzz/MemoryStream.h"

namespace Fuzz {

FILE *openMemoryStream(const std::uint8_t *data, std::size_t size) {
  // fmemopen refuses a zero-sized buffer; an empty input still needs a stream.
  if (size == 0)
    return fopen("/dev/null", "r");
  return fmemopen(const_cast<std::uint8_t *>(data), size, "r");
}

} // namespace Fuzz
