#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Resolver {

// The two vocabularies a name can belong to; a sort is never suggested
// for a function, nor a function for a sort.
enum class NameKind { Sort, Function };

// The supported logics whose theories declare name as a sort or as a
// function, in the order in which messages list the logics. The theories
// answer for themselves: each logic's vocabulary is found by declaring it
// into a translator of its own, once per process, on the first call, which
// comes only when an error is reported.
std::vector<std::string_view> logicsDeclaring(NameKind kind, const std::string &name);

} // namespace Resolver
