#include "parser/ClassicFormHints.h"

namespace ClassicFormHints {

namespace {

std::string written(const std::string &classic, const std::string &here) {
  return "SMT-LIB 1.2's " + classic + " is written " + here + " here";
}

} // namespace

std::string extraSorts(const std::string &sort) {
  return written(":extrasorts (" + sort + ")", ":extrasorts ((" + sort + " 0))") +
         ": every sort with its arity";
}

std::string quantifiedVariables(const std::string &quantifier) {
  return written("(" + quantifier + " (?x Int) (?y Int) F)",
                 "(" + quantifier + " ((x Int) (y Int)) F)") +
         ": the variables in one more pair of parentheses; ? is not needed";
}

std::string letBinding() {
  return written("(let (?x t) F)", "(let ((x t)) F)");
}

std::string flet() {
  return written("(flet ($f F) G)", "(let ((f F)) G)") +
         ": one let for terms and formulas; $ is not needed";
}

std::string iff() {
  return written("(iff F G)", "(= F G)");
}

std::string ifThenElse() {
  return written("(if_then_else F G H)", "(ite F G H)");
}

std::string negation() {
  return written("(~ t)", "(- t)");
}

std::string bracedText() {
  return written(":source { free text }", ":source \"free text\"") +
         ": an attribute's value is a literal, a name or a parenthesised list of those";
}

std::string logicFirst() {
  return ":logic comes first, right after the benchmark's name";
}

std::string extraPreds(const std::string &declarations) {
  return "SMT-LIB 1.2's :extrapreds is written :extrafuns (" + declarations +
         ") here: a predicate is a function to Bool";
}

std::string ignoredPredicate(const std::string &name, const std::string &declaration) {
  return name + " is declared only by the ignored :extrapreds; write :extrafuns (" + declaration +
         ")";
}

} // namespace ClassicFormHints
