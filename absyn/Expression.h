#pragma once

// The typed expression model: the node base and all five kinds.
#include "absyn/ExpressionNode.h"
#include "absyn/FunctionApp.h"
#include "absyn/LetBinder.h"
#include "absyn/Literal.h"
#include "absyn/MonoFunction.h"
#include "absyn/QuantifiedExpression.h"
#include "absyn/Variable.h"

#include <vector>

namespace SMTLibAbsyn {

// The sorts of the given expressions, in order.
std::vector<CountingPtr<Sort>> sortsOf(const std::vector<CountingPtr<Expression>> &expressions);

} // namespace SMTLibAbsyn
