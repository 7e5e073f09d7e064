#include "absyn/Binder.h"

namespace SMTLibAbsyn {

Binder::~Binder() = default;

} // namespace SMTLibAbsyn
