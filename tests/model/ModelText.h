#pragma once

// A text notation of models for the tests, one entry a line:
//   (universe SORT N)
//   (constant NAME VALUE)
//   (function NAME (VALUE ...) VALUE)   an entry of the table
//   (default NAME VALUE)                the table's other arguments
//   (head SORT VALUE) (tail SORT VALUE) for the list sort SORT
//   (nth SORT LIST INDEX VALUE) (nth-default SORT VALUE)
//   (apply SORT MAP KEY VALUE) (apply-default SORT VALUE)
// Values: true, false, numerals (-3), (elem SORT I), (set V ...),
// (list V ...), (map (K V) ...), (tuple V ...). A SORT is written as the
// input writes it without synonyms: Elem, (List Int), ((ind Tuple 2) Int U).

#include "model/Model.h"

#include <string>

namespace ModelText {

// The model the text describes; throws std::runtime_error naming the line
// of the first entry it cannot read.
Models::Model read(const std::string &text);

// One value in the notation above.
Models::Value readValue(const std::string &text);

} // namespace ModelText
