#pragma once

#include "absyn/Expression.h"
#include "absyn/IndexedIdentifier.h"
#include "driver/CountingPtr.h"
#include "parser/ParseTree.h"
#include "resolver/FunctionFamily.h"
#include "resolver/FunctionTable.h"
#include "resolver/WorkStack.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Resolver {

class Benchmark;
class TranslationException;

// The kinds of special constants; messages name them by these numbers.
enum class LiteralKind : std::int32_t {
  Numeral = 0,
  Decimal = 1,
  Hexadecimal = 2,
  Binary = 3,
  String = 4,
};

// Turns the parse tree of one benchmark into typed expressions. Theories
// and the benchmark's own declarations fill the symbol tables; terms are
// resolved against them by the sorts of their arguments. One translator
// serves one benchmark.
class ParseTreeTranslator {
public:
  using Sorts = std::vector<CountingPtr<SMTLibAbsyn::Sort>>;
  using Expressions = std::vector<CountingPtr<SMTLibAbsyn::Expression>>;

  ParseTreeTranslator();
  ParseTreeTranslator(const ParseTreeTranslator &) = delete;
  ParseTreeTranslator &operator=(const ParseTreeTranslator &) = delete;
  ~ParseTreeTranslator();

  // --- Declarations. Theories declare with redeclaration allowed, the
  // benchmark's own declarations without.

  // Throws when name is already a sort or a sort synonym.
  void checkSortNameFree(const std::string &name) const;
  void declareSortFamily(const std::string &name, const CountingPtr<SortCtorFamily> &family,
                         bool allowRedeclaration);
  void declareFunctionFamily(const std::string &name, const CountingPtr<FunctionFamily> &family,
                             bool allowRedeclaration);
  void declareSortSynonym(const std::string &name, const CountingPtr<SMTLibAbsyn::Sort> &sort);
  // A kind that already has a sort keeps it.
  void declareLiteralKind(LiteralKind kind, const CountingPtr<SMTLibAbsyn::Sort> &sort);

  // --- Scope of bound variables.

  void pushBinding(const std::string &name, const CountingPtr<SMTLibAbsyn::Sort> &sort);
  void popBinding();
  // The innermost binding of name as a de Bruijn variable (0 for the last
  // one pushed); null when name is not bound.
  CountingPtr<SMTLibAbsyn::Variable> lookupVariable(const std::string &name) const;
  // The same, given FunctionTable::hashOf(name).
  CountingPtr<SMTLibAbsyn::Variable> lookupVariable(const std::string &name,
                                                    std::size_t hash) const;

  // --- Lookups; each throws NoSuchSymbolException or AmbiguityException
  // with the message shown to the user.

  CountingPtr<SMTLibAbsyn::SortCtor> lookupSortCtor(const SMTLibAbsyn::IndexedIdentifier &id) const;
  CountingPtr<SMTLibAbsyn::Sort> lookupSortSynonym(const SMTLibAbsyn::IndexedIdentifier &id) const;
  CountingPtr<SMTLibAbsyn::Sort> lookupLiteralSort(LiteralKind kind) const;
  // A Variable or a MonoFunction (possibly an ExpandableMonoFunction or a
  // family's instance). expectedSort is null without a cast.
  CountingPtr<RefCounted> resolveSymbol(const SMTLibAbsyn::IndexedIdentifier &id,
                                        const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                                        const Sorts &argSorts) const;
  // resolveSymbol for a plain symbol, without building an identifier.
  CountingPtr<RefCounted> resolveSymbol(const SymbolIdent &symbol,
                                        const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                                        const Sorts &argSorts) const;

  SMTLibAbsyn::IndexedIdentifier translateIdentifier(Identifier *identifier) const;
  // Recurses over the depth of the sort, which the parser bounds.
  CountingPtr<SMTLibAbsyn::Sort> translateSort(::Sort *sort) const;

  // --- Terms.

  // Translates term without recursing over it. An error while a subterm
  // is built carries one context line naming that subterm.
  CountingPtr<SMTLibAbsyn::Expression> translateTerm(Term *term);

  // --- Attributes; they fill the benchmark given to processAttributes.

  void processAttributes(Benchmark &benchmark, ListAttribute *attributes);
  void processAttributes(const CountingPtr<Benchmark> &benchmark, ListAttribute *attributes) {
    processAttributes(*benchmark, attributes);
  }
  // processAttributes one attribute at a time: begin, each attribute in
  // input order, finish (which checks what the whole benchmark needs).
  void beginAttributes(Benchmark &benchmark);
  void processAttribute(Attribute *attribute);
  void finishAttributes();
  void processLogic(const std::string &value);
  void processExtraSorts(ListSortDeclC *declarations);
  void processExtraFuns(ListFunctionDeclC *declarations);
  void processAssumption(Term *term);
  void processFormula(Term *term);
  static void requireLogic(bool logicSeen, const std::string &attributeName);

  // Where the "Ignoring ..." lines for attributes without meaning go: to
  // standard error at once when null, else appended here for the caller
  // to write later.
  std::string *heldWarnings = nullptr;

  // "  in " and the node as the parse-tree printer renders it.
  static std::string describeContext(Visitable *node);

  // A marker on pendingTerms; never accepted or cloned.
  class PseudoTerm : public Term {
  public:
    void accept(Visitor *) override {}
    Term *clone() const override { return nullptr; }
  };
  // The term beneath is to be built from the results of its subterms.
  static PseudoTerm buildMarker;
  // The let beneath has its bound values on results; bind its variables.
  static PseudoTerm bindMarker;

  // --- Symbol tables. Keys are plain names; indices go to the families.
  // Entries with equal keys keep their insertion order.

  using SortFamilies = std::multimap<std::string, CountingPtr<SortCtorFamily>>;
  using SortSynonyms = std::map<std::string, CountingPtr<SMTLibAbsyn::Sort>>;

  using LiteralSorts = std::map<LiteralKind, CountingPtr<SMTLibAbsyn::Sort>>;

  // The symbol tables and the scope (variables in scope, outermost first,
  // and their sorts), read-only: the translator keeps indexes of them of
  // its own, which only the declaration and scope operations keep up to
  // date.
  const FunctionTable &functions() const { return functionFamilies; }
  const LiteralSorts &literalKinds() const { return literalSorts; }
  const SortFamilies &sortFamilies() const { return sortFamilyTable; }
  const SortSynonyms &sortSynonyms() const { return sortSynonymTable; }
  const std::vector<std::string> &boundNames() const { return scopeNames; }
  const Sorts &boundSorts() const { return scopeSorts; }

  // --- Work stacks of translateTerm; empty between calls that succeed.

  // Terms still to be expanded, and markers. Not owned.
  WorkStack<Term *> pendingTerms;
  // Translated subterms waiting for their parent.
  WorkStack<CountingPtr<SMTLibAbsyn::Expression>> results;
  // Kept between applications for their argument sorts; see
  // translateReference.
  Sorts spareSorts;

  // The steps of translateTerm, open so that the stacks can be driven one
  // step at a time.
  void stepTerm();
  void expandTerm(Term *term);
  CountingPtr<SMTLibAbsyn::Expression> buildTerm(Term *term);
  CountingPtr<SMTLibAbsyn::Expression> translateReference(SymbolRef *ref, Expressions args);

  // This language's spelling of a classic form that an undeclared symbol
  // of term, or an ignored attribute, seems to be; empty if none. An
  // ignored :extrapreds is remembered, so that its predicates are named
  // when they are used.
  std::string hintForUndeclared(Term *term) const;
  std::string hintForIgnored(Attribute *attribute);

  // Hints that say how to fix an error, added to it where it is final: a
  // symbol that no declaration fits (id with these argument sorts and
  // expected sort), a sort name that nothing declares, a :logic value
  // that names no supported logic.
  void hintUndeclaredSymbol(TranslationException &error, const SMTLibAbsyn::IndexedIdentifier &id,
                            const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                            const Sorts &argSorts) const;
  void hintUndeclaredSort(TranslationException &error, const std::string &name) const;
  static void hintUnsupportedLogic(TranslationException &error, const std::string &value);

private:
  void warnIgnored(Attribute *attribute);
  // Notes the value of a :status attribute on the benchmark.
  void recordStatus(Status *status);
  void declareExtraSort(SortDeclC *declaration);
  void declareExtraFunction(FunctionDeclC *declaration);
  void declareMacro(MacroDecl *macro);
  // The hint for id when exchanging two of its arguments would make it
  // fit; empty if no exchange does.
  std::string exchangedArgumentsHint(const SMTLibAbsyn::IndexedIdentifier &id,
                                     const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                                     const Sorts &argSorts) const;

  // Every application looks its name up here.
  FunctionTable functionFamilies;
  LiteralSorts literalSorts;
  SortFamilies sortFamilyTable;
  SortSynonyms sortSynonymTable;
  std::vector<std::string> scopeNames;
  Sorts scopeSorts;

  // A name whose hash is already known, to look it up in the tables below.
  struct HashedName {
    const std::string &name;
    std::size_t hash;
  };
  // Hashes a name (of a bound variable or a sort) as the function table
  // does, and takes a name already hashed as it is.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(const std::string &name) const { return FunctionTable::hashOf(name); }
    std::size_t operator()(const HashedName &name) const { return name.hash; }
  };
  struct NameEqual {
    using is_transparent = void;
    bool operator()(const std::string &a, const std::string &b) const { return a == b; }
    bool operator()(const HashedName &a, const std::string &b) const { return a.name == b; }
    bool operator()(const std::string &a, const HashedName &b) const { return a == b.name; }
  };
  CountingPtr<RefCounted> resolveName(const std::string &name, std::size_t hash,
                                      const SMTLibAbsyn::IndexedIdentifier *indexed,
                                      const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                                      const Sorts &argSorts) const;
  // Position in scopeNames of the innermost binding of each bound name, so
  // that a variable is found without scanning the scope (chains of nested
  // lets put a thousand names in it); shadowedPositions (parallel to
  // scopeNames) holds what each binding hid, noBinding if nothing, to be
  // restored when it is popped.
  std::unordered_map<std::string, std::size_t, NameHash, NameEqual> innermostPositions;
  std::vector<std::size_t> shadowedPositions;
  static constexpr std::size_t noBinding = static_cast<std::size_t>(-1);
  // Records the binding of name at position as the innermost one.
  void indexBinding(const std::string &name, std::size_t position);
  // One sort object per constructor and argument objects written in the
  // input, so that every later table keyed by sort identity (instances of
  // polymorphic families, the writer's per-sort work) sees each sort once
  // instead of once per place it is written.
  struct SortKeyHash {
    std::size_t operator()(const std::vector<const void *> &key) const;
  };
  CountingPtr<SMTLibAbsyn::Sort> sharedSort(const CountingPtr<SMTLibAbsyn::SortCtor> &ctor,
                                            Sorts args) const;
  // What a sort written as a plain symbol stands for, until the next sort
  // or synonym declaration: declarations come in blocks, the same few sort
  // names are written at almost every declaration and quantifier.
  mutable std::unordered_map<std::string, CountingPtr<SMTLibAbsyn::Sort>, NameHash, NameEqual>
      plainSorts;
  mutable std::unordered_map<std::vector<const void *>, CountingPtr<SMTLibAbsyn::Sort>, SortKeyHash>
      builtSorts;
  // The predicates of ignored :extrapreds attributes, each with its
  // declaration as :extrafuns would have it.
  std::map<std::string, std::string> ignoredPredicates;
  // What the attribute operations fill when they are called without
  // processAttributes or beginAttributes.
  CountingPtr<Benchmark> ownBenchmark;
  // The benchmark being filled by processAttributes, and whether its
  // :logic has been processed.
  Benchmark *benchmark = nullptr;
  bool logicSeen = false;
};

} // namespace Resolver
