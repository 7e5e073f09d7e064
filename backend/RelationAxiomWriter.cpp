/*
 * Writes the declarations and axioms of tuple sorts and cartesian products as benchmark text,
 * looping over the number of components. Each method records its new names in the identifiers
 * before it writes them. The product axiom also uses projections, which writeTupleTheory declares,
 * and in_ predicates, which nothing here declares, so both must reach the output by their own
 * route.
 */
#include "backend/RelationAxiomWriter.h"

#include "backend/FunctionLineariser.h"

#include <string_view>

namespace SMTBackend {

namespace {

constexpr std::string_view kRule =
    ";;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;";
// Guards the width when the literal above is edited.
static_assert(kRule.size() == 80);

constexpr const char *kTupleTitle = "theory of finite relations with cardinality";
constexpr const char *kProductTitle = "cartesian products";

} // namespace

void RelationAxiomWriter::writeInstanceHeader(const CountingPtr<SMTLibAbsyn::Sort> &sort,
                                              std::string_view title) {
  out << kRule << '\n' << ";; Instance " << mangler.sortName(sort) << " of " << title << "\n\n";
}

void RelationAxiomWriter::writeInstanceFooter(const CountingPtr<SMTLibAbsyn::Sort> &sort,
                                              std::string_view title) {
  out << '\n'
      << ";; End: Instance " << mangler.sortName(sort) << " of " << title << '\n'
      << kRule << "\n\n";
}

void RelationAxiomWriter::writeTupleTheory(const CountingPtr<SMTLibAbsyn::Sort> &tupleSort) {
  const auto &components = tupleSort->args;
  const std::size_t n = components.size();
  const std::string tupleSortName = mangler.sortName(tupleSort);
  const std::string tuple = tupleName(n) + "_" + tupleSortName;
  std::vector<std::string> projections;
  // Names count projections from 1 while the vector counts from 0, hence the i - 1 below. The sort
  // name as suffix keeps instances with equal arity apart.
  for (std::size_t i = 1; i <= n; ++i)
    projections.push_back(projectionName(n, i) + "_" + tupleSortName);

  using Space = OutputIdentifiers::Space;
  identifiers.declare(Space::Sorts, tupleSortName, OutputMeaning::ofSort(tupleSort));
  identifiers.declare(Space::Functions, tuple, OutputMeaning::ofOperation("tuple", tupleSort));
  for (std::size_t i = 1; i <= n; ++i)
    identifiers.declare(Space::Functions, projections[i - 1],
                        OutputMeaning::ofOperation("project " + std::to_string(i), tupleSort));

  writeInstanceHeader(tupleSort, kTupleTitle);
  out << ":extrasorts (" << tupleSortName << ")\n";
  // The first parenthesis opens the list of declarations and the second the constructor's own; the
  // list is closed only after the last projection.
  out << ":extrafuns ((" << tuple;
  for (const auto &component : components)
    out << ' ' << mangler.sortName(component);
  out << ' ' << tupleSortName << ")\n";
  for (std::size_t i = 1; i <= n; ++i)
    out << '(' << projections[i - 1] << ' ' << tupleSortName << ' '
        << mangler.sortName(components[i - 1]) << ")\n";
  out << ")\n";

  // Projecting a constructed tuple gives back each component ...
  for (std::size_t j = 1; j <= n; ++j) {
    // One axiom for each component. With two components of sorts A and B, constructor t and
    // projection p1, the first reads (forall (?x1 A) (?x2 B) (= (p1 (t ?x1 ?x2)) ?x1)).
    out << ":assumption\n(forall";
    for (std::size_t k = 1; k <= n; ++k)
      out << " (?x" << k << ' ' << mangler.sortName(components[k - 1]) << ')';
    out << " (= (" << projections[j - 1] << " (" << tuple;
    for (std::size_t l = 1; l <= n; ++l)
      out << " ?x" << l;
    out << ")) ?x" << j << "))\n";
  }
  // ... and every tuple is the tuple of its projections.
  out << ":assumption\n(forall (?x " << tupleSortName << ") (= (" << tuple;
  // For two components of a tuple sort T this gives (forall (?x T) (= (t (p1 ?x) (p2 ?x)) ?x)),
  // from which tuples with equal projections are equal.
  for (std::size_t m = 1; m <= n; ++m)
    out << " (" << projections[m - 1] << " ?x)";
  out << ") ?x))\n";
  writeInstanceFooter(tupleSort, kTupleTitle);
}

void RelationAxiomWriter::writeProductAxioms(const CountingPtr<SMTLibAbsyn::Sort> &setOfTuples) {
  const CountingPtr<SMTLibAbsyn::Sort> &tupleSort = setOfTuples->args.front();
  const auto &components = tupleSort->args;
  const std::size_t n = components.size();
  const std::string setName = mangler.sortName(setOfTuples);
  const std::string tupleSortName = mangler.sortName(tupleSort);
  const std::string product = productName(n) + "_" + setName;
  // The set of a component is built over the same set constructor, so its
  // identifier is the one its Set_T instance declared.
  std::vector<std::string> componentSets;
  for (const auto &component : components)
    componentSets.push_back(
        mangler.sortName(SMTLibAbsyn::Sort::make(setOfTuples->ctor, component)));

  identifiers.declare(OutputIdentifiers::Space::Functions, product,
                      OutputMeaning::ofOperation("product", setOfTuples));

  writeInstanceHeader(setOfTuples, kProductTitle);
  out << ":extrafuns ((" << product;
  for (const std::string &componentSet : componentSets)
    out << ' ' << componentSet;
  out << ' ' << setName << "))\n";
  // A tuple is in the product exactly when each projection is in the matching set. For two
  // components the right side of the iff reads (and (in_S1 (p1 ?y) ?x1) (in_S2 (p2 ?y) ?x2)),
  // where S1 and S2 are the component set names.
  out << ":assumption\n(forall";
  for (std::size_t j = 1; j <= n; ++j)
    out << " (?x" << j << ' ' << componentSets[j - 1] << ')';
  out << " (?y " << tupleSortName << ") (iff (in_" << setName << " ?y (" << product;
  for (std::size_t k = 1; k <= n; ++k)
    out << " ?x" << k;
  out << "))  (and";
  // The projection names are spelled out again here and must stay identical to those built in
  // writeTupleTheory.
  for (std::size_t l = 1; l <= n; ++l)
    out << " (in_" << componentSets[l - 1] << " (" << projectionName(n, l) << '_' << tupleSortName
        << " ?y) ?x" << l << ')';
  out << ")))";
  // The axiom above ends without a line end; the footer begins with one.
  writeInstanceFooter(setOfTuples, kProductTitle);
}

} // namespace SMTBackend
