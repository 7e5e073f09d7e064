#include "absyn/SortVariable.h"

namespace SortUnification {

SortVariable::~SortVariable() = default;

} // namespace SortUnification
