#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace Fuzz {

// The front end reads from a FILE*; this gives it the fuzzer's bytes without touching the disk.
// Returns null only when the C library cannot make a stream. The caller closes it.
FILE *openMemoryStream(const std::uint8_t *data, std::size_t size);

} // namespace Fuzz
