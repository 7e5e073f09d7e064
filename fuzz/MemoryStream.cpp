#include "fuzz/MemoryStream.h"

namespace Fuzz {

FILE *openMemoryStream(const std::uint8_t *data, std::size_t size) {
  // fmemopen refuses a zero-sized buffer; an empty input still needs a stream.
  if (size == 0)
    return fopen("/dev/null", "r");
  return fmemopen(const_cast<std::uint8_t *>(data), size, "r");
}

std::vector<std::uint8_t> withRefillInside(const std::uint8_t *data, std::size_t size) {
  constexpr std::size_t block = 8192;
  std::uint64_t hash = 14695981039346656037u; // FNV-1a: the place moves with every mutation
  for (std::size_t i = 0; i < size; ++i)
    hash = (hash ^ data[i]) * 1099511628211u;
  std::size_t boundary = static_cast<std::size_t>(hash % (size + 1)); // offset in the input
  std::size_t filler = block - boundary % block;
  std::vector<std::uint8_t> shifted(filler, ' ');
  if (size % 2 == 1 && filler >= 2) {
    shifted.front() = ';';
    shifted.back() = '\n';
  }
  shifted.insert(shifted.end(), data, data + size);
  return shifted;
}

} // namespace Fuzz
