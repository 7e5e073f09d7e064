#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace Converter {

// The result of converting one SMT-LIB 1.2 benchmark to an SMT-LIB 2.6 script.
struct Conversion {
  bool ok = false;
  std::string script; // the whole script when ok, else empty
  // When not ok, without a line end: "line N: what is wrong", or "no input: ..." for
  // an input of nothing but white space.
  std::string error;
};

// Converts a benchmark held in memory. Never throws for bad input.
Conversion convert(std::string_view smt1);

// Reads the stream to its end, then converts. A read error is reported as "cannot read
// the input".
// Reads the whole stream first; name says which input a read error was on.
Conversion convertStream(std::FILE *stream, const std::string &name = "standard input");

} // namespace Converter
