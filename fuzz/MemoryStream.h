#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace Fuzz {

// The front end reads from a FILE*; this gives it the fuzzer's bytes without touching the disk.
// Returns null only when the C library cannot make a stream. The caller closes it.
FILE *openMemoryStream(const std::uint8_t *data, std::size_t size);

// The scanner reads 8192-byte blocks, so an input shorter than that never meets a refill.
// This puts filler in front of the input (blanks, or a comment line, chosen by the size) so
// that the first refill falls inside the input, at a place chosen by a hash of its bytes.
std::vector<std::uint8_t> withRefillInside(const std::uint8_t *data, std::size_t size);

} // namespace Fuzz
