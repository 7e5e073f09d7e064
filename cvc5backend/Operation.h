#pragma once

#include "backend/OutputBuffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Cvc5Backend {

struct SortFacts;

// The theory operations whose closed applications the encodings of maps
// and of list positions and elements look at once they are printed.
enum class Operation {
  Other,
  EmptyMap,
  Apply,
  Overwrite,
  Domain,
  Range,
  Restrict,
  Subtract,
  Nil,
  Cons,
  Append,
  Nth,
  Inds,
  Elems,
  // Not an operation: any term of a map sort.
  MapValue,
};

// What printing saw of one node: the operation (and the map or list sort
// it works on), whether the node is a closed term, and for a closed one
// where the texts of the node and of its first arguments lie in the
// output, which from then on only grows. inner is the observation made of
// the first argument, by its place among those of the same expression.
struct Observation {
  struct Span {
    std::size_t start = 0, end = 0;
  };
  Operation operation;
  const SortFacts *sort;
  bool closed;
  const SMTBackend::OutputBuffer *output = nullptr;
  std::array<Span, 4> spans{};
  std::int32_t inner = -1;

  // The text of the node (0) or of an argument (1 to 3).
  std::string text(std::size_t i) const {
    return output->str().substr(spans[i].start, spans[i].end - spans[i].start);
  }
  std::size_t length(std::size_t i) const { return spans[i].end - spans[i].start; }
};

} // namespace Cvc5Backend
