/*
 * Models a parsed benchmark as a tree of heap nodes that later passes read, change, copy and free.
 * A consumer hands a Visitor to accept, gets one operation per node class, and follows the public
 * child fields from there. Copying goes through clone, which can be called without knowing the
 * concrete class. Freeing goes through disposeSubtree, which relies on one queue and one flag
 * shared by all trees in the program, so two threads must not free nodes at the same time. The
 * parser must fill in the position fields after construction, because no constructor takes them.
 */
#pragma once

// The parse tree of the benchmark language: one abstract class per grammar
// category, one concrete class per rule and one singly linked class per list.
// A node owns its children through plain pointers; nothing is shared.
//
// Destroying a node frees its subtree through a work list (see
// disposeSubtree), so a million-element list or a deep term is freed with
// constant stack. Child fields tolerate null so that a consumer can free a
// subtree early with discardSubtree.

#include "driver/ReleaseQueue.h"
#include "parser/SourcePosition.h"

#include <cstddef>
#include <string>

// Child fields point to classes defined further down, and some classes refer to each other in a
// cycle, such as Term and ListTerm. A pointer needs only a declared name, so these declarations
// let the definitions stand in grammar order. The categories come first, then the concrete and
// list classes, in the same order as the operations of Visitor.
class Visitor;
class Visitable;

class BenchmarkC;
class Attribute;
class Status;
class Sort;
class SortDeclC;
class Term;
class BindingC;
class Quantifier;
class SymbolRef;
class FunctionDeclC;
class SortedVariableC;
class SpecConstant;
class MetaConstant;
class Identifier;
class IndexC;
class Annotation;
class AttrParam;
class SExpr;
class Benchmark;
class LogicAttribute;
class FamilyAttribute;
class AssumptionAttribute;
class FormulaAttribute;
class StatusAttribute;
class ExtraSortsAttribute;
class ExtraFunsAttribute;
class NotesAttribute;
class AnnotationAttribute;
class ListAttribute;
class SatStatus;
class UnSatStatus;
class UnknownStatus;
class IdentSort;
class CompositeSort;
class ListSort;
class SortDecl;
class SortSynonymDecl;
class ListSortDeclC;
class ConstantTerm;
class NullaryTerm;
class FunctionTerm;
class LetTerm;
class QuantifierTerm;
class AnnotationTerm;
class ListTerm;
class Binding;
class ListBindingC;
class AllQuantifier;
class ExQuantifier;
class IdentifierRef;
class CastIdentifierRef;
class ConstantDecl;
class MetaConstantDecl;
class FunctionDecl;
class MacroDecl;
class ListFunctionDeclC;
class SortedVariable;
class ListSortedVariableC;
class NumConstant;
class RatConstant;
class HexConstant;
class BinConstant;
class StringConstant;
class NumMetaConstant;
class RatMetaConstant;
class HexMetaConstant;
class BinMetaConstant;
class StringMetaConstant;
class SymbolIdent;
class IndexIdent;
class Index;
class ListIndexC;
class AttrAnnotation;
class ListAnnotation;
class SomeAttrParam;
class NoAttrParam;
class ConstantSExpr;
class SymbolSExpr;
class ParenSExpr;
class ListSExpr;

// Common root of all node classes. It gives the disposal queue a single element type, so terms,
// sorts and list cells can wait in it side by side.
class Visitable {
public:
  // Nodes are deleted through base pointers, so the destructor has to be virtual. That also makes
  // the language pass the size of the real object, not of the base, to the operator delete below.
  virtual ~Visitable() = default;
  // Left pure so that each concrete class has to supply its own version. This is how a consumer
  // learns the class of a node it holds only as a category, without casts.
  virtual void accept(Visitor *v) = 0;

  // Nodes are small and numerous; they come from a pooled allocator.
  static void *operator new(std::size_t size);
  // The sized form is what lets a pool find the right block class again: the size given here
  // equals the one that operator new received for the same object. Both operators are inherited by
  // the node classes, so a plain new of a node uses them. Array forms are not declared and would
  // go to the global allocator.
  static void operator delete(void *memory, std::size_t size);
};

// Deletes a node and its whole subtree without recursing: nodes released
// while a deletion runs are queued and freed by the outermost call.
// Queueing is inline, as every destructor does it for each of its children.
namespace NodeDisposal {
// Nodes waiting to be deleted. In disposeSubtree a node is added only while running is true, that
// is, while an outer call exists that will empty the queue.
extern ReleaseQueue<Visitable> queue;
// This must be true before the first destructor runs and false again once the queue is empty. If
// it were false during a deletion, each child would start its own disposeRoot and the stack would
// grow with the tree; if it stayed true afterwards, later nodes would be queued with nobody to
// free them.
extern bool running; // a deletion is in progress
// Starts a deletion; disposeSubtree calls it with a non-null node and only when no other deletion
// is running. It can stay out of line, as it runs once per freed tree and not once per node.
void disposeRoot(Visitable *node);
} // namespace NodeDisposal

// Takes ownership of the node. For a list of cells A, B and C, the call for A finds running false
// and enters disposeRoot. The destructor of A then calls this again for its element and for B,
// which are queued and not entered, and C is queued when B is deleted. The stack is therefore no
// deeper for C than for B.
inline void disposeSubtree(Visitable *node) {
  // Null is normal here: it is the tail of the last cell of a list, or a field that discardSubtree
  // has already emptied.
  if (!node)
    return;
  // The two branches leave the node in different states. After disposeRoot the subtree is gone,
  // while after a queued call the node still exists until the outermost call reaches it. In both
  // cases the caller must not touch it again.
  if (!NodeDisposal::running)
    NodeDisposal::disposeRoot(node);
  else
    NodeDisposal::queue.add(node);
}

// Frees the subtree a field points to and leaves the field null, for
// consumers that are done with part of a tree before the whole is freed.
template <class T> void discardSubtree(T *&field) {
  // The pointer is saved first because the next line clears the field. The conversion to Visitable
  // needs the full definition of T, so a forward declaration is not enough where this is called.
  Visitable *node = field;
  // Without this the owner's destructor would later pass the same pointer to disposeSubtree and
  // free the subtree twice. With it, the destructor sees null and skips the child, and a second
  // discardSubtree on the same field does nothing.
  field = nullptr;
  disposeSubtree(node);
}

// Category of the tree's root. Benchmark is its one concrete class here, but holders of a whole
// tree can use this type.
class BenchmarkC : public Visitable {
public:
  // Returns the category type, so the result can be stored directly in a field of that type. Nodes
  // share nothing, so a clone must have its own children, and whoever receives it must see that it
  // is freed. The other categories follow the same scheme.
  virtual BenchmarkC *clone() const = 0;
};

// Category of the entries in a benchmark's attribute list. The position sits in the base class so
// that a message can be placed without first finding out which attribute it is.
class Attribute : public Visitable {
public:
  virtual Attribute *clone() const = 0;

  // Where it starts in the input (its name), for messages; set by the parser.
  SourcePosition position;
};

// Category whose concrete classes carry no data: the class itself is the value, so a consumer
// tells them apart through accept.
class Status : public Visitable {
public:
  virtual Status *clone() const = 0;
};

// A sort is either a bare identifier or an identifier applied to further sorts, so sorts can nest
// to any depth through ListSort.
class Sort : public Visitable {
public:
  virtual Sort *clone() const = 0;
};

// Covers both a newly declared sort and a name given to an existing one; the two can be mixed in
// one ListSortDeclC.
class SortDeclC : public Visitable {
public:
  virtual SortDeclC *clone() const = 0;

  // Where it starts in the input (its "("), for messages; set by the parser.
  SourcePosition position;
};

// The category where deep nesting arises. Terms contain terms directly, as in LetTerm, and through
// ListTerm and Binding, so a pass that recurses here uses stack in proportion to the nesting of
// the input.
class Term : public Visitable {
public:
  virtual Term *clone() const = 0;

  // Where it starts in the input (its first token), for messages; set by the parser.
  SourcePosition position;
};

class BindingC : public Visitable {
public:
  virtual BindingC *clone() const = 0;
};

// Carries no data; QuantifierTerm holds one as a child in place of an enumeration value.
class Quantifier : public Visitable {
public:
  virtual Quantifier *clone() const = 0;
};

// Names the symbol used in a term, with or without a sort attached. NullaryTerm and FunctionTerm
// both hold this category, so either form can appear with or without arguments.
class SymbolRef : public Visitable {
public:
  virtual SymbolRef *clone() const = 0;
};

// Four kinds of declaration share this base and can stand in one list: literals, kinds of literal,
// functions and macros.
class FunctionDeclC : public Visitable {
public:
  virtual FunctionDeclC *clone() const = 0;

  // Where it starts in the input (its "("), for messages; set by the parser.
  SourcePosition position;
};

class SortedVariableC : public Visitable {
public:
  virtual SortedVariableC *clone() const = 0;
};

// Literals, used by terms, by constant declarations and by s-expressions. The concrete classes
// keep the value as text, so reading it as a number, with any range check, is left to the
// consumer.
class SpecConstant : public Visitable {
public:
  virtual SpecConstant *clone() const = 0;
};

// Stands for a whole kind of literal and not for one value, which is why its concrete classes have
// no fields.
class MetaConstant : public Visitable {
public:
  virtual MetaConstant *clone() const = 0;
};

// A name that is either plain or followed by indices. Sorts, declarations and symbol references
// all use it, so code that reads names has to handle both forms.
class Identifier : public Visitable {
public:
  virtual Identifier *clone() const = 0;
};

class IndexC : public Visitable {
public:
  virtual IndexC *clone() const = 0;
};

class Annotation : public Visitable {
public:
  virtual Annotation *clone() const = 0;
};

// A missing parameter is a node of its own, NoAttrParam, and not a null pointer. Null is thus left
// to mean that the subtree was discarded.
class AttrParam : public Visitable {
public:
  virtual AttrParam *clone() const = 0;
};

class SExpr : public Visitable {
public:
  virtual SExpr *clone() const = 0;
};

// Root of the tree. Freeing it releases everything that is still attached; parts already given to
// discardSubtree are null by then.
class Benchmark : public BenchmarkC {
public:
  std::string symbol;
  // First cell of the attribute list, or null once the list has been discarded. A pass that frees
  // attributes one by one can keep this list and discard only what hangs below each cell.
  ListAttribute *listAttribute = nullptr;

  // The node takes over the list it is given, so the same pointer must not be handed to a second
  // parent. This holds for the pointer arguments of all node constructors.
  Benchmark(std::string symbol, ListAttribute *listAttribute);
  // Copying is declared by hand wherever a node owns something. The implicit version would copy
  // the child pointers, giving two owners for one subtree and a double free when the second one
  // dies.
  Benchmark(const Benchmark &other);
  Benchmark &operator=(const Benchmark &other);
  // Destructors pass each child field to disposeSubtree. A new child field therefore has to be
  // added here as well as in the copy operations and swap, or its subtree leaks.
  ~Benchmark() override;
  void accept(Visitor *v) override;
  BenchmarkC *clone() const override;
  void swap(Benchmark &other);
};

// Leaf attribute that holds one symbol as text. Whether that symbol names a known logic is not
// checked by the type.
class LogicAttribute : public Attribute {
public:
  std::string symbol;

  // Explicit keeps a plain string from turning silently into a temporary node. The one-argument
  // constructors that take a child pointer are explicit for the same reason.
  explicit LogicAttribute(std::string symbol);
  LogicAttribute(const LogicAttribute &other);
  LogicAttribute &operator=(const LogicAttribute &other);
  ~LogicAttribute() override;
  void accept(Visitor *v) override;
  Attribute *clone() const override;
  void swap(LogicAttribute &other);
};

// Has the same layout as LogicAttribute; only the class, and so the visit operation it leads to,
// tells them apart.
class FamilyAttribute : public Attribute {
public:
  std::string symbol;

  explicit FamilyAttribute(std::string symbol);
  FamilyAttribute(const FamilyAttribute &other);
  FamilyAttribute &operator=(const FamilyAttribute &other);
  ~FamilyAttribute() override;
  void accept(Visitor *v) override;
  Attribute *clone() const override;
  void swap(FamilyAttribute &other);
};

// Has the same layout as FormulaAttribute. Keeping two classes lets a consumer treat the two kinds
// of term differently without a flag in the node.
class AssumptionAttribute : public Attribute {
public:
  // Often the root of a large subtree. A consumer that has finished with it can call
  // discardSubtree on this field to lower peak memory; a later pass must then expect null here.
  Term *term = nullptr;

  explicit AssumptionAttribute(Term *term);
  AssumptionAttribute(const AssumptionAttribute &other);
  AssumptionAttribute &operator=(const AssumptionAttribute &other);
  ~AssumptionAttribute() override;
  void accept(Visitor *v) override;
  Attribute *clone() const override;
  void swap(AssumptionAttribute &other);
};

class FormulaAttribute : public Attribute {
public:
  Term *term = nullptr;

  explicit FormulaAttribute(Term *term);
  FormulaAttribute(const FormulaAttribute &other);
  FormulaAttribute &operator=(const FormulaAttribute &other);
  ~FormulaAttribute() override;
  void accept(Visitor *v) override;
  Attribute *clone() const override;
  void swap(FormulaAttribute &other);
};

// The status is a child node, so reading it takes a second dispatch: first on this attribute, then
// on the status.
class StatusAttribute : public Attribute {
public:
  Status *status = nullptr;

  explicit StatusAttribute(Status *status);
  StatusAttribute(const StatusAttribute &other);
  StatusAttribute &operator=(const StatusAttribute &other);
  ~StatusAttribute() override;
  void accept(Visitor *v) override;
  Attribute *clone() const override;
  void swap(StatusAttribute &other);
};

// Groups several sort declarations under one attribute. The position of each is kept on the
// declaration itself, so a message can point more closely than to the attribute.
class ExtraSortsAttribute : public Attribute {
public:
  ListSortDeclC *listSortDeclC = nullptr;

  explicit ExtraSortsAttribute(ListSortDeclC *listSortDeclC);
  ExtraSortsAttribute(const ExtraSortsAttribute &other);
  ExtraSortsAttribute &operator=(const ExtraSortsAttribute &other);
  ~ExtraSortsAttribute() override;
  void accept(Visitor *v) override;
  Attribute *clone() const override;
  void swap(ExtraSortsAttribute &other);
};

class ExtraFunsAttribute : public Attribute {
public:
  ListFunctionDeclC *listFunctionDeclC = nullptr;

  explicit ExtraFunsAttribute(ListFunctionDeclC *listFunctionDeclC);
  ExtraFunsAttribute(const ExtraFunsAttribute &other);
  ExtraFunsAttribute &operator=(const ExtraFunsAttribute &other);
  ~ExtraFunsAttribute() override;
  void accept(Visitor *v) override;
  Attribute *clone() const override;
  void swap(ExtraFunsAttribute &other);
};

class NotesAttribute : public Attribute {
public:
  std::string string;

  explicit NotesAttribute(std::string string);
  NotesAttribute(const NotesAttribute &other);
  NotesAttribute &operator=(const NotesAttribute &other);
  ~NotesAttribute() override;
  void accept(Visitor *v) override;
  Attribute *clone() const override;
  void swap(NotesAttribute &other);
};

// Adapter that lets an Annotation stand in the attribute list, since Annotation is a separate
// category and does not derive from Attribute.
class AnnotationAttribute : public Attribute {
public:
  Annotation *annotation = nullptr;

  explicit AnnotationAttribute(Annotation *annotation);
  AnnotationAttribute(const AnnotationAttribute &other);
  AnnotationAttribute &operator=(const AnnotationAttribute &other);
  ~AnnotationAttribute() override;
  void accept(Visitor *v) override;
  Attribute *clone() const override;
  void swap(AnnotationAttribute &other);
};

// One cell of a list, and the pattern for the other list classes: an element and a pointer to the
// rest. The attributes a, b and c become three cells, the first holding a and pointing to the cell
// of b, the last holding c with a null tail. There is no cell for an empty list; a null head is
// the only way to have zero cells.
class ListAttribute : public Visitable {
public:
  Attribute *attribute = nullptr;
  // The rest of the list, null in the last cell. Long lists should be followed with a loop over
  // this field, since one recursive call per cell would use stack in proportion to the length.
  ListAttribute *listAttribute = nullptr;

  // Builds a list of one element, leaving the tail at its null default.
  explicit ListAttribute(Attribute *attribute);
  // Puts an element in front of an existing list in constant time. The new cell owns that list, so
  // the old head must no longer be freed or attached elsewhere.
  ListAttribute(Attribute *attribute, ListAttribute *listAttribute);
  ListAttribute(const ListAttribute &other);
  ListAttribute &operator=(const ListAttribute &other);
  ~ListAttribute() override;
  void accept(Visitor *v) override;
  // List classes have no category above them, so this introduces clone instead of overriding it
  // and returns the exact type.
  virtual ListAttribute *clone() const;
  void swap(ListAttribute &other);
};

// With no children and no text there is nothing to copy or release by hand, so the implicit copy
// operations and destructor are enough. The same goes for the other classes without fields.
class SatStatus : public Status {
public:
  SatStatus() = default;
  void accept(Visitor *v) override;
  Status *clone() const override;
};

class UnSatStatus : public Status {
public:
  UnSatStatus() = default;
  void accept(Visitor *v) override;
  Status *clone() const override;
};

// A separate value for a benchmark whose answer is stated as not known; it differs from having no
// StatusAttribute in the list at all.
class UnknownStatus : public Status {
public:
  UnknownStatus() = default;
  void accept(Visitor *v) override;
  Status *clone() const override;
};

class IdentSort : public Sort {
public:
  Identifier *identifier = nullptr;

  explicit IdentSort(Identifier *identifier);
  IdentSort(const IdentSort &other);
  IdentSort &operator=(const IdentSort &other);
  ~IdentSort() override;
  void accept(Visitor *v) override;
  Sort *clone() const override;
  void swap(IdentSort &other);
};

// A sort built from a name and argument sorts. A name S applied to Int and Real has S in
// identifier and two ListSort cells, for Int and then Real; an argument may itself be a
// CompositeSort.
class CompositeSort : public Sort {
public:
  Identifier *identifier = nullptr;
  ListSort *listSort = nullptr;

  CompositeSort(Identifier *identifier, ListSort *listSort);
  CompositeSort(const CompositeSort &other);
  CompositeSort &operator=(const CompositeSort &other);
  ~CompositeSort() override;
  void accept(Visitor *v) override;
  Sort *clone() const override;
  void swap(CompositeSort &other);
};

// Used both for the arguments of a CompositeSort and for the sorts in a FunctionDecl, so the
// meaning of a cell depends on the node that owns the list.
class ListSort : public Visitable {
public:
  Sort *sort = nullptr;
  ListSort *listSort = nullptr;

  explicit ListSort(Sort *sort);
  ListSort(Sort *sort, ListSort *listSort);
  ListSort(const ListSort &other);
  ListSort &operator=(const ListSort &other);
  ~ListSort() override;
  void accept(Visitor *v) override;
  virtual ListSort *clone() const;
  void swap(ListSort &other);
};

class SortDecl : public SortDeclC {
public:
  Identifier *identifier = nullptr;
  // Kept as the digits of the token, so a number too large for an integer type can still be
  // stored. The consumer has to convert it and decide what to do on overflow.
  std::string numeral;
  // Annotations attached to the declaration. Code that reads them must allow for a null head,
  // which means there are none to read.
  ListAnnotation *listAnnotation = nullptr;

  SortDecl(Identifier *identifier, std::string numeral, ListAnnotation *listAnnotation);
  SortDecl(const SortDecl &other);
  SortDecl &operator=(const SortDecl &other);
  ~SortDecl() override;
  void accept(Visitor *v) override;
  SortDeclC *clone() const override;
  void swap(SortDecl &other);
};

// Gives a name to an existing sort. Unlike SortDecl it holds a full Sort subtree, which may be a
// CompositeSort of any depth.
class SortSynonymDecl : public SortDeclC {
public:
  Identifier *identifier = nullptr;
  Sort *sort = nullptr;
  ListAnnotation *listAnnotation = nullptr;

  SortSynonymDecl(Identifier *identifier, Sort *sort, ListAnnotation *listAnnotation);
  SortSynonymDecl(const SortSynonymDecl &other);
  SortSynonymDecl &operator=(const SortSynonymDecl &other);
  ~SortSynonymDecl() override;
  void accept(Visitor *v) override;
  SortDeclC *clone() const override;
  void swap(SortSynonymDecl &other);
};

class ListSortDeclC : public Visitable {
public:
  SortDeclC *sortDeclC = nullptr;
  ListSortDeclC *listSortDeclC = nullptr;

  explicit ListSortDeclC(SortDeclC *sortDeclC);
  ListSortDeclC(SortDeclC *sortDeclC, ListSortDeclC *listSortDeclC);
  ListSortDeclC(const ListSortDeclC &other);
  ListSortDeclC &operator=(const ListSortDeclC &other);
  ~ListSortDeclC() override;
  void accept(Visitor *v) override;
  virtual ListSortDeclC *clone() const;
  void swap(ListSortDeclC &other);
};

// Lifts a literal into the Term category. The literal stays a separate node because ConstantDecl
// and ConstantSExpr use the same classes outside terms.
class ConstantTerm : public Term {
public:
  SpecConstant *specConstant = nullptr;

  explicit ConstantTerm(SpecConstant *specConstant);
  ConstantTerm(const ConstantTerm &other);
  ConstantTerm &operator=(const ConstantTerm &other);
  ~ConstantTerm() override;
  void accept(Visitor *v) override;
  Term *clone() const override;
  void swap(ConstantTerm &other);
};

// A symbol used without arguments. Having its own class means that this frequent case needs no
// argument list, and a consumer need not test FunctionTerm for zero arguments to find it.
class NullaryTerm : public Term {
public:
  SymbolRef *symbolRef = nullptr;

  explicit NullaryTerm(SymbolRef *symbolRef);
  NullaryTerm(const NullaryTerm &other);
  NullaryTerm &operator=(const NullaryTerm &other);
  ~NullaryTerm() override;
  void accept(Visitor *v) override;
  Term *clone() const override;
  void swap(NullaryTerm &other);
};

// A symbol applied to arguments. An application of f to x and y has f in symbolRef and two
// ListTerm cells, each holding a NullaryTerm.
class FunctionTerm : public Term {
public:
  SymbolRef *symbolRef = nullptr;
  ListTerm *listTerm = nullptr;

  FunctionTerm(SymbolRef *symbolRef, ListTerm *listTerm);
  FunctionTerm(const FunctionTerm &other);
  FunctionTerm &operator=(const FunctionTerm &other);
  ~FunctionTerm() override;
  void accept(Visitor *v) override;
  Term *clone() const override;
  void swap(FunctionTerm &other);
};

// Holds the bindings and, in term, the body they apply to. The scope is not recorded in the nodes,
// so a pass that resolves names has to keep track of it while it walks the tree.
class LetTerm : public Term {
public:
  ListBindingC *listBindingC = nullptr;
  Term *term = nullptr;

  LetTerm(ListBindingC *listBindingC, Term *term);
  LetTerm(const LetTerm &other);
  LetTerm &operator=(const LetTerm &other);
  ~LetTerm() override;
  void accept(Visitor *v) override;
  Term *clone() const override;
  void swap(LetTerm &other);
};

// One node for both quantifiers; the quantifier child says which one it is. All variables of the
// list belong to this single node, so two variables do not need two nested terms.
class QuantifierTerm : public Term {
public:
  Quantifier *quantifier = nullptr;
  ListSortedVariableC *listSortedVariableC = nullptr;
  Term *term = nullptr;

  QuantifierTerm(Quantifier *quantifier, ListSortedVariableC *listSortedVariableC, Term *term);
  QuantifierTerm(const QuantifierTerm &other);
  QuantifierTerm &operator=(const QuantifierTerm &other);
  ~QuantifierTerm() override;
  void accept(Visitor *v) override;
  Term *clone() const override;
  void swap(QuantifierTerm &other);
};

// Attaches exactly one annotation to a term. To carry annotations p and q, a term t has to be
// wrapped twice: one AnnotationTerm holds t and p, and another holds that node and q. Code looking
// for the bare term must therefore unwrap in a loop.
class AnnotationTerm : public Term {
public:
  Term *term = nullptr;
  Annotation *annotation = nullptr;

  AnnotationTerm(Term *term, Annotation *annotation);
  AnnotationTerm(const AnnotationTerm &other);
  AnnotationTerm &operator=(const AnnotationTerm &other);
  ~AnnotationTerm() override;
  void accept(Visitor *v) override;
  Term *clone() const override;
  void swap(AnnotationTerm &other);
};

// Argument list of a FunctionTerm. Its cells are not terms themselves, so they have no position;
// messages use the position of the term inside.
class ListTerm : public Visitable {
public:
  Term *term = nullptr;
  ListTerm *listTerm = nullptr;

  explicit ListTerm(Term *term);
  ListTerm(Term *term, ListTerm *listTerm);
  ListTerm(const ListTerm &other);
  ListTerm &operator=(const ListTerm &other);
  ~ListTerm() override;
  void accept(Visitor *v) override;
  virtual ListTerm *clone() const;
  void swap(ListTerm &other);
};

// Pairs a name with the term it stands for. The name is stored as text only; uses of it in the
// body are ordinary symbol references with no link back to this node.
class Binding : public BindingC {
public:
  std::string symbol;
  Term *term = nullptr;

  Binding(std::string symbol, Term *term);
  Binding(const Binding &other);
  Binding &operator=(const Binding &other);
  ~Binding() override;
  void accept(Visitor *v) override;
  BindingC *clone() const override;
  void swap(Binding &other);
};

class ListBindingC : public Visitable {
public:
  BindingC *bindingC = nullptr;
  ListBindingC *listBindingC = nullptr;

  explicit ListBindingC(BindingC *bindingC);
  ListBindingC(BindingC *bindingC, ListBindingC *listBindingC);
  ListBindingC(const ListBindingC &other);
  ListBindingC &operator=(const ListBindingC &other);
  ~ListBindingC() override;
  void accept(Visitor *v) override;
  virtual ListBindingC *clone() const;
  void swap(ListBindingC &other);
};

class AllQuantifier : public Quantifier {
public:
  AllQuantifier() = default;
  void accept(Visitor *v) override;
  Quantifier *clone() const override;
};

class ExQuantifier : public Quantifier {
public:
  ExQuantifier() = default;
  void accept(Visitor *v) override;
  Quantifier *clone() const override;
};

// The plain form of a symbol reference, which leaves the sort to be worked out from the
// declarations.
class IdentifierRef : public SymbolRef {
public:
  Identifier *identifier = nullptr;

  explicit IdentifierRef(Identifier *identifier);
  IdentifierRef(const IdentifierRef &other);
  IdentifierRef &operator=(const IdentifierRef &other);
  ~IdentifierRef() override;
  void accept(Visitor *v) override;
  SymbolRef *clone() const override;
  void swap(IdentifierRef &other);
};

// A reference that states its sort beside the name, giving a consumer something to choose by when
// the name alone does not decide.
class CastIdentifierRef : public SymbolRef {
public:
  Identifier *identifier = nullptr;
  Sort *sort = nullptr;

  CastIdentifierRef(Identifier *identifier, Sort *sort);
  CastIdentifierRef(const CastIdentifierRef &other);
  CastIdentifierRef &operator=(const CastIdentifierRef &other);
  ~CastIdentifierRef() override;
  void accept(Visitor *v) override;
  SymbolRef *clone() const override;
  void swap(CastIdentifierRef &other);
};

// Declares a sort for one particular literal. The key is a SpecConstant, so matching a use against
// it means comparing the class of the literal as well as its text.
class ConstantDecl : public FunctionDeclC {
public:
  SpecConstant *specConstant = nullptr;
  Sort *sort = nullptr;
  ListAnnotation *listAnnotation = nullptr;

  ConstantDecl(SpecConstant *specConstant, Sort *sort, ListAnnotation *listAnnotation);
  ConstantDecl(const ConstantDecl &other);
  ConstantDecl &operator=(const ConstantDecl &other);
  ~ConstantDecl() override;
  void accept(Visitor *v) override;
  FunctionDeclC *clone() const override;
  void swap(ConstantDecl &other);
};

// Declares a sort for a whole kind of literal at once. It mirrors ConstantDecl, with the value
// replaced by a MetaConstant that has none.
class MetaConstantDecl : public FunctionDeclC {
public:
  MetaConstant *metaConstant = nullptr;
  Sort *sort = nullptr;
  ListAnnotation *listAnnotation = nullptr;

  MetaConstantDecl(MetaConstant *metaConstant, Sort *sort, ListAnnotation *listAnnotation);
  MetaConstantDecl(const MetaConstantDecl &other);
  MetaConstantDecl &operator=(const MetaConstantDecl &other);
  ~MetaConstantDecl() override;
  void accept(Visitor *v) override;
  FunctionDeclC *clone() const override;
  void swap(MetaConstantDecl &other);
};

class FunctionDecl : public FunctionDeclC {
public:
  Identifier *identifier = nullptr;
  // One flat list with the sorts of the function. The node does not mark any cell as the result,
  // so the split between arguments and result is up to the consumer.
  ListSort *listSort = nullptr;
  ListAnnotation *listAnnotation = nullptr;

  FunctionDecl(Identifier *identifier, ListSort *listSort, ListAnnotation *listAnnotation);
  FunctionDecl(const FunctionDecl &other);
  FunctionDecl &operator=(const FunctionDecl &other);
  ~FunctionDecl() override;
  void accept(Visitor *v) override;
  FunctionDeclC *clone() const override;
  void swap(FunctionDecl &other);
};

// A function given by a body over named parameters. There is no field for a result sort, so it can
// only come from the body in term.
class MacroDecl : public FunctionDeclC {
public:
  Identifier *identifier = nullptr;
  ListSortedVariableC *listSortedVariableC = nullptr;
  Term *term = nullptr;
  ListAnnotation *listAnnotation = nullptr;

  MacroDecl(Identifier *identifier, ListSortedVariableC *listSortedVariableC, Term *term,
            ListAnnotation *listAnnotation);
  MacroDecl(const MacroDecl &other);
  MacroDecl &operator=(const MacroDecl &other);
  ~MacroDecl() override;
  void accept(Visitor *v) override;
  FunctionDeclC *clone() const override;
  void swap(MacroDecl &other);
};

class ListFunctionDeclC : public Visitable {
public:
  FunctionDeclC *functionDeclC = nullptr;
  ListFunctionDeclC *listFunctionDeclC = nullptr;

  explicit ListFunctionDeclC(FunctionDeclC *functionDeclC);
  ListFunctionDeclC(FunctionDeclC *functionDeclC, ListFunctionDeclC *listFunctionDeclC);
  ListFunctionDeclC(const ListFunctionDeclC &other);
  ListFunctionDeclC &operator=(const ListFunctionDeclC &other);
  ~ListFunctionDeclC() override;
  void accept(Visitor *v) override;
  virtual ListFunctionDeclC *clone() const;
  void swap(ListFunctionDeclC &other);
};

// A variable name together with its sort, used for the parameters of a macro and the variables of
// a quantifier.
class SortedVariable : public SortedVariableC {
public:
  std::string symbol;
  Sort *sort = nullptr;

  SortedVariable(std::string symbol, Sort *sort);
  SortedVariable(const SortedVariable &other);
  SortedVariable &operator=(const SortedVariable &other);
  ~SortedVariable() override;
  void accept(Visitor *v) override;
  SortedVariableC *clone() const override;
  void swap(SortedVariable &other);
};

class ListSortedVariableC : public Visitable {
public:
  SortedVariableC *sortedVariableC = nullptr;
  ListSortedVariableC *listSortedVariableC = nullptr;

  explicit ListSortedVariableC(SortedVariableC *sortedVariableC);
  ListSortedVariableC(SortedVariableC *sortedVariableC, ListSortedVariableC *listSortedVariableC);
  ListSortedVariableC(const ListSortedVariableC &other);
  ListSortedVariableC &operator=(const ListSortedVariableC &other);
  ~ListSortedVariableC() override;
  void accept(Visitor *v) override;
  virtual ListSortedVariableC *clone() const;
  void swap(ListSortedVariableC &other);
};

class NumConstant : public SpecConstant {
public:
  std::string numeral;

  explicit NumConstant(std::string numeral);
  NumConstant(const NumConstant &other);
  NumConstant &operator=(const NumConstant &other);
  ~NumConstant() override;
  void accept(Visitor *v) override;
  SpecConstant *clone() const override;
  void swap(NumConstant &other);
};

// Keeps the literal as text, so no precision is lost. Converting it to a floating-point type here
// would already round a value such as 0.1.
class RatConstant : public SpecConstant {
public:
  std::string rational;

  explicit RatConstant(std::string rational);
  RatConstant(const RatConstant &other);
  RatConstant &operator=(const RatConstant &other);
  ~RatConstant() override;
  void accept(Visitor *v) override;
  SpecConstant *clone() const override;
  void swap(RatConstant &other);
};

// Text keeps leading zeros, which a number would drop: 0F and F have the same value but a
// different count of digits, and that count can matter where a literal's width does. BinConstant
// gains the same from its text.
class HexConstant : public SpecConstant {
public:
  std::string hexadecimal;

  explicit HexConstant(std::string hexadecimal);
  HexConstant(const HexConstant &other);
  HexConstant &operator=(const HexConstant &other);
  ~HexConstant() override;
  void accept(Visitor *v) override;
  SpecConstant *clone() const override;
  void swap(HexConstant &other);
};

class BinConstant : public SpecConstant {
public:
  std::string binary;

  explicit BinConstant(std::string binary);
  BinConstant(const BinConstant &other);
  BinConstant &operator=(const BinConstant &other);
  ~BinConstant() override;
  void accept(Visitor *v) override;
  SpecConstant *clone() const override;
  void swap(BinConstant &other);
};

// The text is a std::string and so carries its own length; an empty literal is an empty string and
// not a null pointer.
class StringConstant : public SpecConstant {
public:
  std::string string;

  explicit StringConstant(std::string string);
  StringConstant(const StringConstant &other);
  StringConstant &operator=(const StringConstant &other);
  ~StringConstant() override;
  void accept(Visitor *v) override;
  SpecConstant *clone() const override;
  void swap(StringConstant &other);
};

// Pairs with NumConstant: this class stands for the kind, that one for a single value. The other
// four classes of this category pair with their literals in the same way.
class NumMetaConstant : public MetaConstant {
public:
  NumMetaConstant() = default;
  void accept(Visitor *v) override;
  MetaConstant *clone() const override;
};

class RatMetaConstant : public MetaConstant {
public:
  RatMetaConstant() = default;
  void accept(Visitor *v) override;
  MetaConstant *clone() const override;
};

class HexMetaConstant : public MetaConstant {
public:
  HexMetaConstant() = default;
  void accept(Visitor *v) override;
  MetaConstant *clone() const override;
};

class BinMetaConstant : public MetaConstant {
public:
  BinMetaConstant() = default;
  void accept(Visitor *v) override;
  MetaConstant *clone() const override;
};

class StringMetaConstant : public MetaConstant {
public:
  StringMetaConstant() = default;
  void accept(Visitor *v) override;
  MetaConstant *clone() const override;
};

class SymbolIdent : public Identifier {
public:
  std::string symbol;

  explicit SymbolIdent(std::string symbol);
  SymbolIdent(const SymbolIdent &other);
  SymbolIdent &operator=(const SymbolIdent &other);
  ~SymbolIdent() override;
  void accept(Visitor *v) override;
  Identifier *clone() const override;
  void swap(SymbolIdent &other);
};

// A name with indices after it. Two identifiers of this class are the same name only if the symbol
// and the whole index list agree, so comparing the symbol alone is not enough.
class IndexIdent : public Identifier {
public:
  std::string symbol;
  ListIndexC *listIndexC = nullptr;

  IndexIdent(std::string symbol, ListIndexC *listIndexC);
  IndexIdent(const IndexIdent &other);
  IndexIdent &operator=(const IndexIdent &other);
  ~IndexIdent() override;
  void accept(Visitor *v) override;
  Identifier *clone() const override;
  void swap(IndexIdent &other);
};

class Index : public IndexC {
public:
  // Digits as text. Two spellings of one number, such as 7 and 07, differ as strings, so a
  // comparison by value needs a conversion first.
  std::string numeral;

  explicit Index(std::string numeral);
  Index(const Index &other);
  Index &operator=(const Index &other);
  ~Index() override;
  void accept(Visitor *v) override;
  IndexC *clone() const override;
  void swap(Index &other);
};

class ListIndexC : public Visitable {
public:
  IndexC *indexC = nullptr;
  ListIndexC *listIndexC = nullptr;

  explicit ListIndexC(IndexC *indexC);
  ListIndexC(IndexC *indexC, ListIndexC *listIndexC);
  ListIndexC(const ListIndexC &other);
  ListIndexC &operator=(const ListIndexC &other);
  ~ListIndexC() override;
  void accept(Visitor *v) override;
  virtual ListIndexC *clone() const;
  void swap(ListIndexC &other);
};

// A keyword with an optional parameter. The parameter field holds a node in both cases, so a
// consumer dispatches on it to learn whether a value follows.
class AttrAnnotation : public Annotation {
public:
  std::string keyword;
  AttrParam *attrParam = nullptr;

  AttrAnnotation(std::string keyword, AttrParam *attrParam);
  AttrAnnotation(const AttrAnnotation &other);
  AttrAnnotation &operator=(const AttrAnnotation &other);
  ~AttrAnnotation() override;
  void accept(Visitor *v) override;
  Annotation *clone() const override;
  void swap(AttrAnnotation &other);
};

class ListAnnotation : public Visitable {
public:
  Annotation *annotation = nullptr;
  ListAnnotation *listAnnotation = nullptr;

  explicit ListAnnotation(Annotation *annotation);
  ListAnnotation(Annotation *annotation, ListAnnotation *listAnnotation);
  ListAnnotation(const ListAnnotation &other);
  ListAnnotation &operator=(const ListAnnotation &other);
  ~ListAnnotation() override;
  void accept(Visitor *v) override;
  virtual ListAnnotation *clone() const;
  void swap(ListAnnotation &other);
};

// The case with a value: it wraps an s-expression, whose structure is free and is not checked
// against the keyword.
class SomeAttrParam : public AttrParam {
public:
  SExpr *sExpr = nullptr;

  explicit SomeAttrParam(SExpr *sExpr);
  SomeAttrParam(const SomeAttrParam &other);
  SomeAttrParam &operator=(const SomeAttrParam &other);
  ~SomeAttrParam() override;
  void accept(Visitor *v) override;
  AttrParam *clone() const override;
  void swap(SomeAttrParam &other);
};

// Stands for a keyword given without a value. It has no fields, yet each use needs its own node,
// because every parent frees its children.
class NoAttrParam : public AttrParam {
public:
  NoAttrParam() = default;
  void accept(Visitor *v) override;
  AttrParam *clone() const override;
};

// Lets a literal stand as an s-expression. It uses the SpecConstant classes, so the code that
// reads literals in terms serves here as well.
class ConstantSExpr : public SExpr {
public:
  SpecConstant *specConstant = nullptr;

  explicit ConstantSExpr(SpecConstant *specConstant);
  ConstantSExpr(const ConstantSExpr &other);
  ConstantSExpr &operator=(const ConstantSExpr &other);
  ~ConstantSExpr() override;
  void accept(Visitor *v) override;
  SExpr *clone() const override;
  void swap(ConstantSExpr &other);
};

class SymbolSExpr : public SExpr {
public:
  std::string symbol;

  explicit SymbolSExpr(std::string symbol);
  SymbolSExpr(const SymbolSExpr &other);
  SymbolSExpr &operator=(const SymbolSExpr &other);
  ~SymbolSExpr() override;
  void accept(Visitor *v) override;
  SExpr *clone() const override;
  void swap(SymbolSExpr &other);
};

// One pair of parentheses and its contents. For (a (b)) the outer node has two cells: the first
// holds the symbol a, the second another ParenSExpr whose single cell holds b. Each level of
// parentheses thus adds one node of this class.
class ParenSExpr : public SExpr {
public:
  // The cells between the parentheses. As a list has no empty cell, an empty pair can only be held
  // as null, so a reader must check before following it.
  ListSExpr *listSExpr = nullptr;

  explicit ParenSExpr(ListSExpr *listSExpr);
  ParenSExpr(const ParenSExpr &other);
  ParenSExpr &operator=(const ParenSExpr &other);
  ~ParenSExpr() override;
  void accept(Visitor *v) override;
  SExpr *clone() const override;
  void swap(ParenSExpr &other);
};

class ListSExpr : public Visitable {
public:
  SExpr *sExpr = nullptr;
  ListSExpr *listSExpr = nullptr;

  explicit ListSExpr(SExpr *sExpr);
  ListSExpr(SExpr *sExpr, ListSExpr *listSExpr);
  ListSExpr(const ListSExpr &other);
  ListSExpr &operator=(const ListSExpr &other);
  ~ListSExpr() override;
  void accept(Visitor *v) override;
  virtual ListSExpr *clone() const;
  void swap(ListSExpr &other);
};

// One visit operation per concrete class, then one per category (never
// reached by accept), then the token values.
class Visitor {
public:
  // Allows a visitor to be destroyed through a pointer to this interface. The visitor owns no
  // nodes by virtue of visiting them.
  virtual ~Visitor() = default;
  // The operations are pure, so adding a node class means adding one here, and every concrete
  // visitor then fails to compile until it handles the new class. Nodes are passed as non-const
  // pointers, which lets a visitor rewrite fields or call discardSubtree on them. Going down into
  // the children is the visitor's own task, which also lets it choose their order or skip them.
  virtual void visitBenchmark(Benchmark *p) = 0;
  virtual void visitLogicAttribute(LogicAttribute *p) = 0;
  virtual void visitFamilyAttribute(FamilyAttribute *p) = 0;
  virtual void visitAssumptionAttribute(AssumptionAttribute *p) = 0;
  virtual void visitFormulaAttribute(FormulaAttribute *p) = 0;
  virtual void visitStatusAttribute(StatusAttribute *p) = 0;
  virtual void visitExtraSortsAttribute(ExtraSortsAttribute *p) = 0;
  virtual void visitExtraFunsAttribute(ExtraFunsAttribute *p) = 0;
  virtual void visitNotesAttribute(NotesAttribute *p) = 0;
  virtual void visitAnnotationAttribute(AnnotationAttribute *p) = 0;
  // Receives the cell it was called on, from which the tail can be reached. An implementation that
  // loops over the cells handles the whole list in one call, while one that calls accept on the
  // tail goes one level deeper per cell.
  virtual void visitListAttribute(ListAttribute *p) = 0;
  virtual void visitSatStatus(SatStatus *p) = 0;
  virtual void visitUnSatStatus(UnSatStatus *p) = 0;
  virtual void visitUnknownStatus(UnknownStatus *p) = 0;
  virtual void visitIdentSort(IdentSort *p) = 0;
  virtual void visitCompositeSort(CompositeSort *p) = 0;
  virtual void visitListSort(ListSort *p) = 0;
  virtual void visitSortDecl(SortDecl *p) = 0;
  virtual void visitSortSynonymDecl(SortSynonymDecl *p) = 0;
  virtual void visitListSortDeclC(ListSortDeclC *p) = 0;
  virtual void visitConstantTerm(ConstantTerm *p) = 0;
  virtual void visitNullaryTerm(NullaryTerm *p) = 0;
  virtual void visitFunctionTerm(FunctionTerm *p) = 0;
  virtual void visitLetTerm(LetTerm *p) = 0;
  virtual void visitQuantifierTerm(QuantifierTerm *p) = 0;
  virtual void visitAnnotationTerm(AnnotationTerm *p) = 0;
  virtual void visitListTerm(ListTerm *p) = 0;
  virtual void visitBinding(Binding *p) = 0;
  virtual void visitListBindingC(ListBindingC *p) = 0;
  virtual void visitAllQuantifier(AllQuantifier *p) = 0;
  virtual void visitExQuantifier(ExQuantifier *p) = 0;
  virtual void visitIdentifierRef(IdentifierRef *p) = 0;
  virtual void visitCastIdentifierRef(CastIdentifierRef *p) = 0;
  virtual void visitConstantDecl(ConstantDecl *p) = 0;
  virtual void visitMetaConstantDecl(MetaConstantDecl *p) = 0;
  virtual void visitFunctionDecl(FunctionDecl *p) = 0;
  virtual void visitMacroDecl(MacroDecl *p) = 0;
  virtual void visitListFunctionDeclC(ListFunctionDeclC *p) = 0;
  virtual void visitSortedVariable(SortedVariable *p) = 0;
  virtual void visitListSortedVariableC(ListSortedVariableC *p) = 0;
  virtual void visitNumConstant(NumConstant *p) = 0;
  virtual void visitRatConstant(RatConstant *p) = 0;
  virtual void visitHexConstant(HexConstant *p) = 0;
  virtual void visitBinConstant(BinConstant *p) = 0;
  virtual void visitStringConstant(StringConstant *p) = 0;
  virtual void visitNumMetaConstant(NumMetaConstant *p) = 0;
  virtual void visitRatMetaConstant(RatMetaConstant *p) = 0;
  virtual void visitHexMetaConstant(HexMetaConstant *p) = 0;
  virtual void visitBinMetaConstant(BinMetaConstant *p) = 0;
  virtual void visitStringMetaConstant(StringMetaConstant *p) = 0;
  virtual void visitSymbolIdent(SymbolIdent *p) = 0;
  virtual void visitIndexIdent(IndexIdent *p) = 0;
  virtual void visitIndex(Index *p) = 0;
  virtual void visitListIndexC(ListIndexC *p) = 0;
  virtual void visitAttrAnnotation(AttrAnnotation *p) = 0;
  virtual void visitListAnnotation(ListAnnotation *p) = 0;
  virtual void visitSomeAttrParam(SomeAttrParam *p) = 0;
  virtual void visitNoAttrParam(NoAttrParam *p) = 0;
  virtual void visitConstantSExpr(ConstantSExpr *p) = 0;
  virtual void visitSymbolSExpr(SymbolSExpr *p) = 0;
  virtual void visitParenSExpr(ParenSExpr *p) = 0;
  virtual void visitListSExpr(ListSExpr *p) = 0;
  // The category operations are pure too, so a visitor has to define them even though dispatch
  // goes to the concrete ones; an empty body will do where a visitor does not call them itself.
  virtual void visitBenchmarkC(BenchmarkC *p) = 0;
  virtual void visitAttribute(Attribute *p) = 0;
  virtual void visitStatus(Status *p) = 0;
  virtual void visitSort(Sort *p) = 0;
  virtual void visitSortDeclC(SortDeclC *p) = 0;
  virtual void visitTerm(Term *p) = 0;
  virtual void visitBindingC(BindingC *p) = 0;
  virtual void visitQuantifier(Quantifier *p) = 0;
  virtual void visitSymbolRef(SymbolRef *p) = 0;
  virtual void visitFunctionDeclC(FunctionDeclC *p) = 0;
  virtual void visitSortedVariableC(SortedVariableC *p) = 0;
  virtual void visitSpecConstant(SpecConstant *p) = 0;
  virtual void visitMetaConstant(MetaConstant *p) = 0;
  virtual void visitIdentifier(Identifier *p) = 0;
  virtual void visitIndexC(IndexC *p) = 0;
  virtual void visitAnnotation(Annotation *p) = 0;
  virtual void visitAttrParam(AttrParam *p) = 0;
  virtual void visitSExpr(SExpr *p) = 0;
  // For a visitor to call on values it finds in a node. The token fields of the nodes above are
  // all strings, numerals included, so none of them supplies an int, a double or a char directly.
  virtual void visitInteger(int x) = 0;
  virtual void visitDouble(double x) = 0;
  virtual void visitChar(char x) = 0;
  // The operation that fits the token fields, such as symbol, numeral and keyword. It gets the
  // text alone, without the node or the kind of token, so a visitor that needs these must handle
  // the field in the node's own operation.
  virtual void visitString(const std::string &x) = 0;
};
