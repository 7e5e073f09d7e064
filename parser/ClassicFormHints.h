#pragma once

#include <string>

// Hints for the forms of SMT-LIB 1.2 that are written differently here,
// each with this language's spelling as the language guide gives it. A
// message adds one as a line "  hint: " + text.
namespace ClassicFormHints {

// :extrasorts (E), for the sort named sort.
std::string extraSorts(const std::string &sort);
// (forall (?x Int) (?y Int) F), with quantifier "forall" or "exists".
std::string quantifiedVariables(const std::string &quantifier);
// (let (?x t) F)
std::string letBinding();
// (flet ($f F) G), also where a formula variable $f is used.
std::string flet();
// (iff F G)
std::string iff();
// (if_then_else F G H)
std::string ifThenElse();
// (~ t), the negation of the integers.
std::string negation();
// :source { free text }
std::string bracedText();
// An attribute that needs the logic before :logic.
std::string logicFirst();
// :extrapreds, whose declarations written as this language declares them
// are given, e.g. "(p E Bool) (q Bool)".
std::string extraPreds(const std::string &declarations);
// A symbol that only an ignored :extrapreds declared.
std::string ignoredPredicate(const std::string &name, const std::string &declaration);

} // namespace ClassicFormHints
