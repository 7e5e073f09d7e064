#include "resolver/ParseTreeTranslator.h"

#include "parser/ClassicFormHints.h"
#include "parser/PrintAbsyn.h"
#include "resolver/Benchmark.h"
#include "resolver/TranslationException.h"
#include "theories/LogicFactories.h"

#include <cstdio>

namespace Resolver {

using SMTLibAbsyn::boolSort;

void ParseTreeTranslator::warnIgnored(Attribute *attribute) {
  std::string line = "Ignoring " + printNode(attribute) + "\n";
  std::string hint = hintForIgnored(attribute);
  if (!hint.empty())
    line += "  hint: " + hint + "\n";
  if (heldWarnings)
    *heldWarnings += line;
  else
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// The output of the other back end can carry the expected answer.
void ParseTreeTranslator::recordStatus(Status *status) {
  if (dynamic_cast<SatStatus *>(status))
    benchmark->status = "sat";
  else if (dynamic_cast<UnSatStatus *>(status))
    benchmark->status = "unsat";
  else if (dynamic_cast<UnknownStatus *>(status))
    benchmark->status = "unknown";
}

void ParseTreeTranslator::processAttributes(Benchmark &target, ListAttribute *attributes) {
  beginAttributes(target);
  // The tree stays its caller's, whole: only read here.
  for (ListAttribute *list = attributes; list; list = list->listAttribute)
    processAttribute(list->attribute);
  finishAttributes();
}

void ParseTreeTranslator::beginAttributes(Benchmark &target) {
  benchmark = &target;
  logicSeen = false;
}

void ParseTreeTranslator::processAttribute(Attribute *attribute) {
  try {
    if (auto *logic = dynamic_cast<LogicAttribute *>(attribute)) {
      if (logicSeen)
        throw TranslationException("Attribute :logic may only be given once");
      processLogic(logic->symbol);
      logicSeen = true;
    } else if (auto *sorts = dynamic_cast<ExtraSortsAttribute *>(attribute)) {
      requireLogic(logicSeen, ":extrasorts");
      processExtraSorts(sorts->listSortDeclC);
    } else if (auto *funs = dynamic_cast<ExtraFunsAttribute *>(attribute)) {
      requireLogic(logicSeen, ":extrafuns");
      processExtraFuns(funs->listFunctionDeclC);
    } else if (auto *assumption = dynamic_cast<AssumptionAttribute *>(attribute)) {
      requireLogic(logicSeen, ":assumption");
      processAssumption(assumption->term);
    } else if (auto *formula = dynamic_cast<FormulaAttribute *>(attribute)) {
      requireLogic(logicSeen, ":formula");
      processFormula(formula->term);
    } else {
      if (auto *status = dynamic_cast<StatusAttribute *>(attribute))
        recordStatus(status->status);
      warnIgnored(attribute);
    }
  } catch (TranslationException &error) {
    error.locate(attribute->position);
    error.appendContext(describeContext(attribute));
    throw TranslationException(error);
  }
}

void ParseTreeTranslator::finishAttributes() {
  if (!benchmark->formula)
    throw TranslationException("Benchmark must contain a :formula");
}

void ParseTreeTranslator::requireLogic(bool logicSeen, const std::string &attributeName) {
  if (!logicSeen) {
    TranslationException error("Attribute " + attributeName + " must not be used before :logic");
    error.addHint(ClassicFormHints::logicFirst());
    throw error;
  }
}

void ParseTreeTranslator::processLogic(const std::string &value) {
  benchmark->logic = value;
  for (const Theories::LogicFactory &factory : Theories::logicFactories()) {
    if (value == factory.logic) {
      benchmark->theory = factory.make();
      benchmark->theory->declareAll(*this);
      return;
    }
  }
  TranslationException error("Unsupported :logic");
  hintUnsupportedLogic(error, value);
  throw error;
}

void ParseTreeTranslator::processAssumption(Term *term) {
  CountingPtr<SMTLibAbsyn::Expression> assumption = translateTerm(term);
  if (!assumption->getSort()->equals(boolSort))
    throw TranslationException(":assumption has to be a boolean expression");
  benchmark->assumptions.push_back(std::move(assumption));
}

void ParseTreeTranslator::processFormula(Term *term) {
  if (benchmark->formula)
    throw TranslationException("Benchmark must not contain more than one :formula");
  benchmark->formula = translateTerm(term);
  if (!benchmark->formula->getSort()->equals(boolSort))
    throw TranslationException(":formula has to be a boolean expression");
}

} // namespace Resolver
