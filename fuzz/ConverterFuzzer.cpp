// The SMT-LIB 1.2 to 2.6 converter on arbitrary bytes: it answers with a script or one error
// line, never both, never by crashing; reading the same bytes from a stream changes nothing.
#include "converter/Converter.h"
#include "fuzz/MemoryStream.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char *>(data), size);
  Converter::Conversion direct = Converter::convert(text);
  if (direct.ok != direct.error.empty() || (!direct.ok && !direct.script.empty()))
    std::abort();
  if (direct.ok && !direct.script.ends_with("(exit)\n"))
    std::abort();
  if (direct.error.find('\n') != std::string::npos)
    std::abort();

  FILE *stream = Fuzz::openMemoryStream(data, size);
  if (!stream)
    std::abort();
  Converter::Conversion streamed = Converter::convertStream(stream);
  fclose(stream);
  if (streamed.ok != direct.ok || streamed.script != direct.script || streamed.error != direct.error)
    std::abort();
  return 0;
}
