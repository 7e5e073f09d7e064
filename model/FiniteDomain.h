#pragma once

#include "absyn/Sort.h"
#include "model/Model.h"
#include "model/Value.h"
#include "theories/TheorySortCtors.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Models {

// What a sort is built with: a sort constructor of a theory, or one the
// benchmark declares.
enum class SortFamily : std::uint8_t { Bool, Int, Set, List, Map, Tuple, Declared };

SortFamily familyOf(const SMTLibAbsyn::Sort &sort, const Theories::TheorySortCtors &ctors);

// Every value of sort under model, in canonical order, when there are at
// most limit of them: Bool, declared sorts of finite universe, and sets,
// maps and tuples over those. Otherwise empty, with why saying what is
// infinite, unknown or too large.
std::optional<std::vector<Value>> finiteDomain(const SMTLibAbsyn::Sort &sort, const Model &model,
                                               const Theories::TheorySortCtors &ctors,
                                               std::size_t limit, std::string &why);

} // namespace Models
