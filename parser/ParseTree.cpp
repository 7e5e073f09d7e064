#include "parser/ParseTree.h"

#include <utility>

namespace {

template <class T> T *cloneOrNull(const T *node) {
  return node ? node->clone() : nullptr;
}

} // namespace

// Benchmark

Benchmark::Benchmark(std::string symbol, ListAttribute *listAttribute)
    : symbol(std::move(symbol)), listAttribute(listAttribute) {}

Benchmark::Benchmark(const Benchmark &other)
    : BenchmarkC(other), symbol(other.symbol), listAttribute(cloneOrNull(other.listAttribute)) {}

Benchmark &Benchmark::operator=(const Benchmark &other) {
  Benchmark copy(other);
  swap(copy);
  return *this;
}

Benchmark::~Benchmark() {
  disposeSubtree(listAttribute);
}

void Benchmark::swap(Benchmark &other) {
  std::swap(symbol, other.symbol);
  std::swap(listAttribute, other.listAttribute);
}

void Benchmark::accept(Visitor *v) {
  v->visitBenchmark(this);
}

BenchmarkC *Benchmark::clone() const {
  return new Benchmark(*this);
}

// LogicAttribute

LogicAttribute::LogicAttribute(std::string symbol) : symbol(std::move(symbol)) {}

LogicAttribute::LogicAttribute(const LogicAttribute &other)
    : Attribute(other), symbol(other.symbol) {}

LogicAttribute &LogicAttribute::operator=(const LogicAttribute &other) {
  LogicAttribute copy(other);
  swap(copy);
  return *this;
}

LogicAttribute::~LogicAttribute() {}

void LogicAttribute::swap(LogicAttribute &other) {
  std::swap(position, other.position);
  std::swap(symbol, other.symbol);
}

void LogicAttribute::accept(Visitor *v) {
  v->visitLogicAttribute(this);
}

Attribute *LogicAttribute::clone() const {
  return new LogicAttribute(*this);
}

// FamilyAttribute

FamilyAttribute::FamilyAttribute(std::string symbol) : symbol(std::move(symbol)) {}

FamilyAttribute::FamilyAttribute(const FamilyAttribute &other)
    : Attribute(other), symbol(other.symbol) {}

FamilyAttribute &FamilyAttribute::operator=(const FamilyAttribute &other) {
  FamilyAttribute copy(other);
  swap(copy);
  return *this;
}

FamilyAttribute::~FamilyAttribute() {}

void FamilyAttribute::swap(FamilyAttribute &other) {
  std::swap(position, other.position);
  std::swap(symbol, other.symbol);
}

void FamilyAttribute::accept(Visitor *v) {
  v->visitFamilyAttribute(this);
}

Attribute *FamilyAttribute::clone() const {
  return new FamilyAttribute(*this);
}

// AssumptionAttribute

AssumptionAttribute::AssumptionAttribute(Term *term) : term(term) {}

AssumptionAttribute::AssumptionAttribute(const AssumptionAttribute &other)
    : Attribute(other), term(cloneOrNull(other.term)) {}

AssumptionAttribute &AssumptionAttribute::operator=(const AssumptionAttribute &other) {
  AssumptionAttribute copy(other);
  swap(copy);
  return *this;
}

AssumptionAttribute::~AssumptionAttribute() {
  disposeSubtree(term);
}

void AssumptionAttribute::swap(AssumptionAttribute &other) {
  std::swap(position, other.position);
  std::swap(term, other.term);
}

void AssumptionAttribute::accept(Visitor *v) {
  v->visitAssumptionAttribute(this);
}

Attribute *AssumptionAttribute::clone() const {
  return new AssumptionAttribute(*this);
}

// FormulaAttribute

FormulaAttribute::FormulaAttribute(Term *term) : term(term) {}

FormulaAttribute::FormulaAttribute(const FormulaAttribute &other)
    : Attribute(other), term(cloneOrNull(other.term)) {}

FormulaAttribute &FormulaAttribute::operator=(const FormulaAttribute &other) {
  FormulaAttribute copy(other);
  swap(copy);
  return *this;
}

FormulaAttribute::~FormulaAttribute() {
  disposeSubtree(term);
}

void FormulaAttribute::swap(FormulaAttribute &other) {
  std::swap(position, other.position);
  std::swap(term, other.term);
}

void FormulaAttribute::accept(Visitor *v) {
  v->visitFormulaAttribute(this);
}

Attribute *FormulaAttribute::clone() const {
  return new FormulaAttribute(*this);
}

// StatusAttribute

StatusAttribute::StatusAttribute(Status *status) : status(status) {}

StatusAttribute::StatusAttribute(const StatusAttribute &other)
    : Attribute(other), status(cloneOrNull(other.status)) {}

StatusAttribute &StatusAttribute::operator=(const StatusAttribute &other) {
  StatusAttribute copy(other);
  swap(copy);
  return *this;
}

StatusAttribute::~StatusAttribute() {
  disposeSubtree(status);
}

void StatusAttribute::swap(StatusAttribute &other) {
  std::swap(position, other.position);
  std::swap(status, other.status);
}

void StatusAttribute::accept(Visitor *v) {
  v->visitStatusAttribute(this);
}

Attribute *StatusAttribute::clone() const {
  return new StatusAttribute(*this);
}

// ExtraSortsAttribute

ExtraSortsAttribute::ExtraSortsAttribute(ListSortDeclC *listSortDeclC)
    : listSortDeclC(listSortDeclC) {}

ExtraSortsAttribute::ExtraSortsAttribute(const ExtraSortsAttribute &other)
    : Attribute(other), listSortDeclC(cloneOrNull(other.listSortDeclC)) {}

ExtraSortsAttribute &ExtraSortsAttribute::operator=(const ExtraSortsAttribute &other) {
  ExtraSortsAttribute copy(other);
  swap(copy);
  return *this;
}

ExtraSortsAttribute::~ExtraSortsAttribute() {
  disposeSubtree(listSortDeclC);
}

void ExtraSortsAttribute::swap(ExtraSortsAttribute &other) {
  std::swap(position, other.position);
  std::swap(listSortDeclC, other.listSortDeclC);
}

void ExtraSortsAttribute::accept(Visitor *v) {
  v->visitExtraSortsAttribute(this);
}

Attribute *ExtraSortsAttribute::clone() const {
  return new ExtraSortsAttribute(*this);
}

// ExtraFunsAttribute

ExtraFunsAttribute::ExtraFunsAttribute(ListFunctionDeclC *listFunctionDeclC)
    : listFunctionDeclC(listFunctionDeclC) {}

ExtraFunsAttribute::ExtraFunsAttribute(const ExtraFunsAttribute &other)
    : Attribute(other), listFunctionDeclC(cloneOrNull(other.listFunctionDeclC)) {}

ExtraFunsAttribute &ExtraFunsAttribute::operator=(const ExtraFunsAttribute &other) {
  ExtraFunsAttribute copy(other);
  swap(copy);
  return *this;
}

ExtraFunsAttribute::~ExtraFunsAttribute() {
  disposeSubtree(listFunctionDeclC);
}

void ExtraFunsAttribute::swap(ExtraFunsAttribute &other) {
  std::swap(position, other.position);
  std::swap(listFunctionDeclC, other.listFunctionDeclC);
}

void ExtraFunsAttribute::accept(Visitor *v) {
  v->visitExtraFunsAttribute(this);
}

Attribute *ExtraFunsAttribute::clone() const {
  return new ExtraFunsAttribute(*this);
}

// NotesAttribute

NotesAttribute::NotesAttribute(std::string string) : string(std::move(string)) {}

NotesAttribute::NotesAttribute(const NotesAttribute &other)
    : Attribute(other), string(other.string) {}

NotesAttribute &NotesAttribute::operator=(const NotesAttribute &other) {
  NotesAttribute copy(other);
  swap(copy);
  return *this;
}

NotesAttribute::~NotesAttribute() {}

void NotesAttribute::swap(NotesAttribute &other) {
  std::swap(position, other.position);
  std::swap(string, other.string);
}

void NotesAttribute::accept(Visitor *v) {
  v->visitNotesAttribute(this);
}

Attribute *NotesAttribute::clone() const {
  return new NotesAttribute(*this);
}

// AnnotationAttribute

AnnotationAttribute::AnnotationAttribute(Annotation *annotation) : annotation(annotation) {}

AnnotationAttribute::AnnotationAttribute(const AnnotationAttribute &other)
    : Attribute(other), annotation(cloneOrNull(other.annotation)) {}

AnnotationAttribute &AnnotationAttribute::operator=(const AnnotationAttribute &other) {
  AnnotationAttribute copy(other);
  swap(copy);
  return *this;
}

AnnotationAttribute::~AnnotationAttribute() {
  disposeSubtree(annotation);
}

void AnnotationAttribute::swap(AnnotationAttribute &other) {
  std::swap(position, other.position);
  std::swap(annotation, other.annotation);
}

void AnnotationAttribute::accept(Visitor *v) {
  v->visitAnnotationAttribute(this);
}

Attribute *AnnotationAttribute::clone() const {
  return new AnnotationAttribute(*this);
}

// ListAttribute

ListAttribute::ListAttribute(Attribute *attribute) : attribute(attribute) {}

ListAttribute::ListAttribute(Attribute *attribute, ListAttribute *listAttribute)
    : attribute(attribute), listAttribute(listAttribute) {}

// Copies the rest of the list node by node rather than by recursion.
ListAttribute::ListAttribute(const ListAttribute &other)
    : Visitable(other), attribute(cloneOrNull(other.attribute)) {
  ListAttribute *last = this;
  for (const ListAttribute *from = other.listAttribute; from; from = from->listAttribute) {
    last->listAttribute = new ListAttribute(cloneOrNull(from->attribute));
    last = last->listAttribute;
  }
}

ListAttribute &ListAttribute::operator=(const ListAttribute &other) {
  ListAttribute copy(other);
  swap(copy);
  return *this;
}

ListAttribute::~ListAttribute() {
  disposeSubtree(attribute);
  disposeSubtree(listAttribute);
}

void ListAttribute::swap(ListAttribute &other) {
  std::swap(attribute, other.attribute);
  std::swap(listAttribute, other.listAttribute);
}

void ListAttribute::accept(Visitor *v) {
  v->visitListAttribute(this);
}

ListAttribute *ListAttribute::clone() const {
  return new ListAttribute(*this);
}

// SatStatus

void SatStatus::accept(Visitor *v) {
  v->visitSatStatus(this);
}

Status *SatStatus::clone() const {
  return new SatStatus(*this);
}

// UnSatStatus

void UnSatStatus::accept(Visitor *v) {
  v->visitUnSatStatus(this);
}

Status *UnSatStatus::clone() const {
  return new UnSatStatus(*this);
}

// UnknownStatus

void UnknownStatus::accept(Visitor *v) {
  v->visitUnknownStatus(this);
}

Status *UnknownStatus::clone() const {
  return new UnknownStatus(*this);
}

// IdentSort

IdentSort::IdentSort(Identifier *identifier) : identifier(identifier) {}

IdentSort::IdentSort(const IdentSort &other)
    : Sort(other), identifier(cloneOrNull(other.identifier)) {}

IdentSort &IdentSort::operator=(const IdentSort &other) {
  IdentSort copy(other);
  swap(copy);
  return *this;
}

IdentSort::~IdentSort() {
  disposeSubtree(identifier);
}

void IdentSort::swap(IdentSort &other) {
  std::swap(identifier, other.identifier);
}

void IdentSort::accept(Visitor *v) {
  v->visitIdentSort(this);
}

Sort *IdentSort::clone() const {
  return new IdentSort(*this);
}

// CompositeSort

CompositeSort::CompositeSort(Identifier *identifier, ListSort *listSort)
    : identifier(identifier), listSort(listSort) {}

CompositeSort::CompositeSort(const CompositeSort &other)
    : Sort(other), identifier(cloneOrNull(other.identifier)),
      listSort(cloneOrNull(other.listSort)) {}

CompositeSort &CompositeSort::operator=(const CompositeSort &other) {
  CompositeSort copy(other);
  swap(copy);
  return *this;
}

CompositeSort::~CompositeSort() {
  disposeSubtree(identifier);
  disposeSubtree(listSort);
}

void CompositeSort::swap(CompositeSort &other) {
  std::swap(identifier, other.identifier);
  std::swap(listSort, other.listSort);
}

void CompositeSort::accept(Visitor *v) {
  v->visitCompositeSort(this);
}

Sort *CompositeSort::clone() const {
  return new CompositeSort(*this);
}

// ListSort

ListSort::ListSort(Sort *sort) : sort(sort) {}

ListSort::ListSort(Sort *sort, ListSort *listSort) : sort(sort), listSort(listSort) {}

// Copies the rest of the list node by node rather than by recursion.
ListSort::ListSort(const ListSort &other) : Visitable(other), sort(cloneOrNull(other.sort)) {
  ListSort *last = this;
  for (const ListSort *from = other.listSort; from; from = from->listSort) {
    last->listSort = new ListSort(cloneOrNull(from->sort));
    last = last->listSort;
  }
}

ListSort &ListSort::operator=(const ListSort &other) {
  ListSort copy(other);
  swap(copy);
  return *this;
}

ListSort::~ListSort() {
  disposeSubtree(sort);
  disposeSubtree(listSort);
}

void ListSort::swap(ListSort &other) {
  std::swap(sort, other.sort);
  std::swap(listSort, other.listSort);
}

void ListSort::accept(Visitor *v) {
  v->visitListSort(this);
}

ListSort *ListSort::clone() const {
  return new ListSort(*this);
}

// SortDecl

SortDecl::SortDecl(Identifier *identifier, std::string numeral, ListAnnotation *listAnnotation)
    : identifier(identifier), numeral(std::move(numeral)), listAnnotation(listAnnotation) {}

SortDecl::SortDecl(const SortDecl &other)
    : SortDeclC(other), identifier(cloneOrNull(other.identifier)), numeral(other.numeral),
      listAnnotation(cloneOrNull(other.listAnnotation)) {}

SortDecl &SortDecl::operator=(const SortDecl &other) {
  SortDecl copy(other);
  swap(copy);
  return *this;
}

SortDecl::~SortDecl() {
  disposeSubtree(identifier);
  disposeSubtree(listAnnotation);
}

void SortDecl::swap(SortDecl &other) {
  std::swap(position, other.position);
  std::swap(identifier, other.identifier);
  std::swap(numeral, other.numeral);
  std::swap(listAnnotation, other.listAnnotation);
}

void SortDecl::accept(Visitor *v) {
  v->visitSortDecl(this);
}

SortDeclC *SortDecl::clone() const {
  return new SortDecl(*this);
}

// SortSynonymDecl

SortSynonymDecl::SortSynonymDecl(Identifier *identifier, Sort *sort, ListAnnotation *listAnnotation)
    : identifier(identifier), sort(sort), listAnnotation(listAnnotation) {}

SortSynonymDecl::SortSynonymDecl(const SortSynonymDecl &other)
    : SortDeclC(other), identifier(cloneOrNull(other.identifier)), sort(cloneOrNull(other.sort)),
      listAnnotation(cloneOrNull(other.listAnnotation)) {}

SortSynonymDecl &SortSynonymDecl::operator=(const SortSynonymDecl &other) {
  SortSynonymDecl copy(other);
  swap(copy);
  return *this;
}

SortSynonymDecl::~SortSynonymDecl() {
  disposeSubtree(identifier);
  disposeSubtree(sort);
  disposeSubtree(listAnnotation);
}

void SortSynonymDecl::swap(SortSynonymDecl &other) {
  std::swap(position, other.position);
  std::swap(identifier, other.identifier);
  std::swap(sort, other.sort);
  std::swap(listAnnotation, other.listAnnotation);
}

void SortSynonymDecl::accept(Visitor *v) {
  v->visitSortSynonymDecl(this);
}

SortDeclC *SortSynonymDecl::clone() const {
  return new SortSynonymDecl(*this);
}

// ListSortDeclC

ListSortDeclC::ListSortDeclC(SortDeclC *sortDeclC) : sortDeclC(sortDeclC) {}

ListSortDeclC::ListSortDeclC(SortDeclC *sortDeclC, ListSortDeclC *listSortDeclC)
    : sortDeclC(sortDeclC), listSortDeclC(listSortDeclC) {}

// Copies the rest of the list node by node rather than by recursion.
ListSortDeclC::ListSortDeclC(const ListSortDeclC &other)
    : Visitable(other), sortDeclC(cloneOrNull(other.sortDeclC)) {
  ListSortDeclC *last = this;
  for (const ListSortDeclC *from = other.listSortDeclC; from; from = from->listSortDeclC) {
    last->listSortDeclC = new ListSortDeclC(cloneOrNull(from->sortDeclC));
    last = last->listSortDeclC;
  }
}

ListSortDeclC &ListSortDeclC::operator=(const ListSortDeclC &other) {
  ListSortDeclC copy(other);
  swap(copy);
  return *this;
}

ListSortDeclC::~ListSortDeclC() {
  disposeSubtree(sortDeclC);
  disposeSubtree(listSortDeclC);
}

void ListSortDeclC::swap(ListSortDeclC &other) {
  std::swap(sortDeclC, other.sortDeclC);
  std::swap(listSortDeclC, other.listSortDeclC);
}

void ListSortDeclC::accept(Visitor *v) {
  v->visitListSortDeclC(this);
}

ListSortDeclC *ListSortDeclC::clone() const {
  return new ListSortDeclC(*this);
}

// ConstantTerm

ConstantTerm::ConstantTerm(SpecConstant *specConstant) : specConstant(specConstant) {}

ConstantTerm::ConstantTerm(const ConstantTerm &other)
    : Term(other), specConstant(cloneOrNull(other.specConstant)) {}

ConstantTerm &ConstantTerm::operator=(const ConstantTerm &other) {
  ConstantTerm copy(other);
  swap(copy);
  return *this;
}

ConstantTerm::~ConstantTerm() {
  disposeSubtree(specConstant);
}

void ConstantTerm::swap(ConstantTerm &other) {
  std::swap(position, other.position);
  std::swap(specConstant, other.specConstant);
}

void ConstantTerm::accept(Visitor *v) {
  v->visitConstantTerm(this);
}

Term *ConstantTerm::clone() const {
  return new ConstantTerm(*this);
}

// NullaryTerm

NullaryTerm::NullaryTerm(SymbolRef *symbolRef) : symbolRef(symbolRef) {}

NullaryTerm::NullaryTerm(const NullaryTerm &other)
    : Term(other), symbolRef(cloneOrNull(other.symbolRef)) {}

NullaryTerm &NullaryTerm::operator=(const NullaryTerm &other) {
  NullaryTerm copy(other);
  swap(copy);
  return *this;
}

NullaryTerm::~NullaryTerm() {
  disposeSubtree(symbolRef);
}

void NullaryTerm::swap(NullaryTerm &other) {
  std::swap(position, other.position);
  std::swap(symbolRef, other.symbolRef);
}

void NullaryTerm::accept(Visitor *v) {
  v->visitNullaryTerm(this);
}

Term *NullaryTerm::clone() const {
  return new NullaryTerm(*this);
}

// FunctionTerm

FunctionTerm::FunctionTerm(SymbolRef *symbolRef, ListTerm *listTerm)
    : symbolRef(symbolRef), listTerm(listTerm) {}

FunctionTerm::FunctionTerm(const FunctionTerm &other)
    : Term(other), symbolRef(cloneOrNull(other.symbolRef)), listTerm(cloneOrNull(other.listTerm)) {}

FunctionTerm &FunctionTerm::operator=(const FunctionTerm &other) {
  FunctionTerm copy(other);
  swap(copy);
  return *this;
}

FunctionTerm::~FunctionTerm() {
  disposeSubtree(symbolRef);
  disposeSubtree(listTerm);
}

void FunctionTerm::swap(FunctionTerm &other) {
  std::swap(position, other.position);
  std::swap(symbolRef, other.symbolRef);
  std::swap(listTerm, other.listTerm);
}

void FunctionTerm::accept(Visitor *v) {
  v->visitFunctionTerm(this);
}

Term *FunctionTerm::clone() const {
  return new FunctionTerm(*this);
}

// LetTerm

LetTerm::LetTerm(ListBindingC *listBindingC, Term *term) : listBindingC(listBindingC), term(term) {}

LetTerm::LetTerm(const LetTerm &other)
    : Term(other), listBindingC(cloneOrNull(other.listBindingC)), term(cloneOrNull(other.term)) {}

LetTerm &LetTerm::operator=(const LetTerm &other) {
  LetTerm copy(other);
  swap(copy);
  return *this;
}

LetTerm::~LetTerm() {
  disposeSubtree(listBindingC);
  disposeSubtree(term);
}

void LetTerm::swap(LetTerm &other) {
  std::swap(position, other.position);
  std::swap(listBindingC, other.listBindingC);
  std::swap(term, other.term);
}

void LetTerm::accept(Visitor *v) {
  v->visitLetTerm(this);
}

Term *LetTerm::clone() const {
  return new LetTerm(*this);
}

// QuantifierTerm

QuantifierTerm::QuantifierTerm(Quantifier *quantifier, ListSortedVariableC *listSortedVariableC,
                               Term *term)
    : quantifier(quantifier), listSortedVariableC(listSortedVariableC), term(term) {}

QuantifierTerm::QuantifierTerm(const QuantifierTerm &other)
    : Term(other), quantifier(cloneOrNull(other.quantifier)),
      listSortedVariableC(cloneOrNull(other.listSortedVariableC)), term(cloneOrNull(other.term)) {}

QuantifierTerm &QuantifierTerm::operator=(const QuantifierTerm &other) {
  QuantifierTerm copy(other);
  swap(copy);
  return *this;
}

QuantifierTerm::~QuantifierTerm() {
  disposeSubtree(quantifier);
  disposeSubtree(listSortedVariableC);
  disposeSubtree(term);
}

void QuantifierTerm::swap(QuantifierTerm &other) {
  std::swap(position, other.position);
  std::swap(quantifier, other.quantifier);
  std::swap(listSortedVariableC, other.listSortedVariableC);
  std::swap(term, other.term);
}

void QuantifierTerm::accept(Visitor *v) {
  v->visitQuantifierTerm(this);
}

Term *QuantifierTerm::clone() const {
  return new QuantifierTerm(*this);
}

// AnnotationTerm

AnnotationTerm::AnnotationTerm(Term *term, Annotation *annotation)
    : term(term), annotation(annotation) {}

AnnotationTerm::AnnotationTerm(const AnnotationTerm &other)
    : Term(other), term(cloneOrNull(other.term)), annotation(cloneOrNull(other.annotation)) {}

AnnotationTerm &AnnotationTerm::operator=(const AnnotationTerm &other) {
  AnnotationTerm copy(other);
  swap(copy);
  return *this;
}

AnnotationTerm::~AnnotationTerm() {
  disposeSubtree(term);
  disposeSubtree(annotation);
}

void AnnotationTerm::swap(AnnotationTerm &other) {
  std::swap(position, other.position);
  std::swap(term, other.term);
  std::swap(annotation, other.annotation);
}

void AnnotationTerm::accept(Visitor *v) {
  v->visitAnnotationTerm(this);
}

Term *AnnotationTerm::clone() const {
  return new AnnotationTerm(*this);
}

// ListTerm

ListTerm::ListTerm(Term *term) : term(term) {}

ListTerm::ListTerm(Term *term, ListTerm *listTerm) : term(term), listTerm(listTerm) {}

// Copies the rest of the list node by node rather than by recursion.
ListTerm::ListTerm(const ListTerm &other) : Visitable(other), term(cloneOrNull(other.term)) {
  ListTerm *last = this;
  for (const ListTerm *from = other.listTerm; from; from = from->listTerm) {
    last->listTerm = new ListTerm(cloneOrNull(from->term));
    last = last->listTerm;
  }
}

ListTerm &ListTerm::operator=(const ListTerm &other) {
  ListTerm copy(other);
  swap(copy);
  return *this;
}

ListTerm::~ListTerm() {
  disposeSubtree(term);
  disposeSubtree(listTerm);
}

void ListTerm::swap(ListTerm &other) {
  std::swap(term, other.term);
  std::swap(listTerm, other.listTerm);
}

void ListTerm::accept(Visitor *v) {
  v->visitListTerm(this);
}

ListTerm *ListTerm::clone() const {
  return new ListTerm(*this);
}

// Binding

Binding::Binding(std::string symbol, Term *term) : symbol(std::move(symbol)), term(term) {}

Binding::Binding(const Binding &other)
    : BindingC(other), symbol(other.symbol), term(cloneOrNull(other.term)) {}

Binding &Binding::operator=(const Binding &other) {
  Binding copy(other);
  swap(copy);
  return *this;
}

Binding::~Binding() {
  disposeSubtree(term);
}

void Binding::swap(Binding &other) {
  std::swap(symbol, other.symbol);
  std::swap(term, other.term);
}

void Binding::accept(Visitor *v) {
  v->visitBinding(this);
}

BindingC *Binding::clone() const {
  return new Binding(*this);
}

// ListBindingC

ListBindingC::ListBindingC(BindingC *bindingC) : bindingC(bindingC) {}

ListBindingC::ListBindingC(BindingC *bindingC, ListBindingC *listBindingC)
    : bindingC(bindingC), listBindingC(listBindingC) {}

// Copies the rest of the list node by node rather than by recursion.
ListBindingC::ListBindingC(const ListBindingC &other)
    : Visitable(other), bindingC(cloneOrNull(other.bindingC)) {
  ListBindingC *last = this;
  for (const ListBindingC *from = other.listBindingC; from; from = from->listBindingC) {
    last->listBindingC = new ListBindingC(cloneOrNull(from->bindingC));
    last = last->listBindingC;
  }
}

ListBindingC &ListBindingC::operator=(const ListBindingC &other) {
  ListBindingC copy(other);
  swap(copy);
  return *this;
}

ListBindingC::~ListBindingC() {
  disposeSubtree(bindingC);
  disposeSubtree(listBindingC);
}

void ListBindingC::swap(ListBindingC &other) {
  std::swap(bindingC, other.bindingC);
  std::swap(listBindingC, other.listBindingC);
}

void ListBindingC::accept(Visitor *v) {
  v->visitListBindingC(this);
}

ListBindingC *ListBindingC::clone() const {
  return new ListBindingC(*this);
}

// AllQuantifier

void AllQuantifier::accept(Visitor *v) {
  v->visitAllQuantifier(this);
}

Quantifier *AllQuantifier::clone() const {
  return new AllQuantifier(*this);
}

// ExQuantifier

void ExQuantifier::accept(Visitor *v) {
  v->visitExQuantifier(this);
}

Quantifier *ExQuantifier::clone() const {
  return new ExQuantifier(*this);
}

// IdentifierRef

IdentifierRef::IdentifierRef(Identifier *identifier) : identifier(identifier) {}

IdentifierRef::IdentifierRef(const IdentifierRef &other)
    : SymbolRef(other), identifier(cloneOrNull(other.identifier)) {}

IdentifierRef &IdentifierRef::operator=(const IdentifierRef &other) {
  IdentifierRef copy(other);
  swap(copy);
  return *this;
}

IdentifierRef::~IdentifierRef() {
  disposeSubtree(identifier);
}

void IdentifierRef::swap(IdentifierRef &other) {
  std::swap(identifier, other.identifier);
}

void IdentifierRef::accept(Visitor *v) {
  v->visitIdentifierRef(this);
}

SymbolRef *IdentifierRef::clone() const {
  return new IdentifierRef(*this);
}

// CastIdentifierRef

CastIdentifierRef::CastIdentifierRef(Identifier *identifier, Sort *sort)
    : identifier(identifier), sort(sort) {}

CastIdentifierRef::CastIdentifierRef(const CastIdentifierRef &other)
    : SymbolRef(other), identifier(cloneOrNull(other.identifier)), sort(cloneOrNull(other.sort)) {}

CastIdentifierRef &CastIdentifierRef::operator=(const CastIdentifierRef &other) {
  CastIdentifierRef copy(other);
  swap(copy);
  return *this;
}

CastIdentifierRef::~CastIdentifierRef() {
  disposeSubtree(identifier);
  disposeSubtree(sort);
}

void CastIdentifierRef::swap(CastIdentifierRef &other) {
  std::swap(identifier, other.identifier);
  std::swap(sort, other.sort);
}

void CastIdentifierRef::accept(Visitor *v) {
  v->visitCastIdentifierRef(this);
}

SymbolRef *CastIdentifierRef::clone() const {
  return new CastIdentifierRef(*this);
}

// ConstantDecl

ConstantDecl::ConstantDecl(SpecConstant *specConstant, Sort *sort, ListAnnotation *listAnnotation)
    : specConstant(specConstant), sort(sort), listAnnotation(listAnnotation) {}

ConstantDecl::ConstantDecl(const ConstantDecl &other)
    : FunctionDeclC(other), specConstant(cloneOrNull(other.specConstant)),
      sort(cloneOrNull(other.sort)), listAnnotation(cloneOrNull(other.listAnnotation)) {}

ConstantDecl &ConstantDecl::operator=(const ConstantDecl &other) {
  ConstantDecl copy(other);
  swap(copy);
  return *this;
}

ConstantDecl::~ConstantDecl() {
  disposeSubtree(specConstant);
  disposeSubtree(sort);
  disposeSubtree(listAnnotation);
}

void ConstantDecl::swap(ConstantDecl &other) {
  std::swap(position, other.position);
  std::swap(specConstant, other.specConstant);
  std::swap(sort, other.sort);
  std::swap(listAnnotation, other.listAnnotation);
}

void ConstantDecl::accept(Visitor *v) {
  v->visitConstantDecl(this);
}

FunctionDeclC *ConstantDecl::clone() const {
  return new ConstantDecl(*this);
}

// MetaConstantDecl

MetaConstantDecl::MetaConstantDecl(MetaConstant *metaConstant, Sort *sort,
                                   ListAnnotation *listAnnotation)
    : metaConstant(metaConstant), sort(sort), listAnnotation(listAnnotation) {}

MetaConstantDecl::MetaConstantDecl(const MetaConstantDecl &other)
    : FunctionDeclC(other), metaConstant(cloneOrNull(other.metaConstant)),
      sort(cloneOrNull(other.sort)), listAnnotation(cloneOrNull(other.listAnnotation)) {}

MetaConstantDecl &MetaConstantDecl::operator=(const MetaConstantDecl &other) {
  MetaConstantDecl copy(other);
  swap(copy);
  return *this;
}

MetaConstantDecl::~MetaConstantDecl() {
  disposeSubtree(metaConstant);
  disposeSubtree(sort);
  disposeSubtree(listAnnotation);
}

void MetaConstantDecl::swap(MetaConstantDecl &other) {
  std::swap(position, other.position);
  std::swap(metaConstant, other.metaConstant);
  std::swap(sort, other.sort);
  std::swap(listAnnotation, other.listAnnotation);
}

void MetaConstantDecl::accept(Visitor *v) {
  v->visitMetaConstantDecl(this);
}

FunctionDeclC *MetaConstantDecl::clone() const {
  return new MetaConstantDecl(*this);
}

// FunctionDecl

FunctionDecl::FunctionDecl(Identifier *identifier, ListSort *listSort,
                           ListAnnotation *listAnnotation)
    : identifier(identifier), listSort(listSort), listAnnotation(listAnnotation) {}

FunctionDecl::FunctionDecl(const FunctionDecl &other)
    : FunctionDeclC(other), identifier(cloneOrNull(other.identifier)),
      listSort(cloneOrNull(other.listSort)), listAnnotation(cloneOrNull(other.listAnnotation)) {}

FunctionDecl &FunctionDecl::operator=(const FunctionDecl &other) {
  FunctionDecl copy(other);
  swap(copy);
  return *this;
}

FunctionDecl::~FunctionDecl() {
  disposeSubtree(identifier);
  disposeSubtree(listSort);
  disposeSubtree(listAnnotation);
}

void FunctionDecl::swap(FunctionDecl &other) {
  std::swap(position, other.position);
  std::swap(identifier, other.identifier);
  std::swap(listSort, other.listSort);
  std::swap(listAnnotation, other.listAnnotation);
}

void FunctionDecl::accept(Visitor *v) {
  v->visitFunctionDecl(this);
}

FunctionDeclC *FunctionDecl::clone() const {
  return new FunctionDecl(*this);
}

// MacroDecl

MacroDecl::MacroDecl(Identifier *identifier, ListSortedVariableC *listSortedVariableC, Term *term,
                     ListAnnotation *listAnnotation)
    : identifier(identifier), listSortedVariableC(listSortedVariableC), term(term),
      listAnnotation(listAnnotation) {}

MacroDecl::MacroDecl(const MacroDecl &other)
    : FunctionDeclC(other), identifier(cloneOrNull(other.identifier)),
      listSortedVariableC(cloneOrNull(other.listSortedVariableC)), term(cloneOrNull(other.term)),
      listAnnotation(cloneOrNull(other.listAnnotation)) {}

MacroDecl &MacroDecl::operator=(const MacroDecl &other) {
  MacroDecl copy(other);
  swap(copy);
  return *this;
}

MacroDecl::~MacroDecl() {
  disposeSubtree(identifier);
  disposeSubtree(listSortedVariableC);
  disposeSubtree(term);
  disposeSubtree(listAnnotation);
}

void MacroDecl::swap(MacroDecl &other) {
  std::swap(position, other.position);
  std::swap(identifier, other.identifier);
  std::swap(listSortedVariableC, other.listSortedVariableC);
  std::swap(term, other.term);
  std::swap(listAnnotation, other.listAnnotation);
}

void MacroDecl::accept(Visitor *v) {
  v->visitMacroDecl(this);
}

FunctionDeclC *MacroDecl::clone() const {
  return new MacroDecl(*this);
}

// ListFunctionDeclC

ListFunctionDeclC::ListFunctionDeclC(FunctionDeclC *functionDeclC) : functionDeclC(functionDeclC) {}

ListFunctionDeclC::ListFunctionDeclC(FunctionDeclC *functionDeclC,
                                     ListFunctionDeclC *listFunctionDeclC)
    : functionDeclC(functionDeclC), listFunctionDeclC(listFunctionDeclC) {}

// Copies the rest of the list node by node rather than by recursion.
ListFunctionDeclC::ListFunctionDeclC(const ListFunctionDeclC &other)
    : Visitable(other), functionDeclC(cloneOrNull(other.functionDeclC)) {
  ListFunctionDeclC *last = this;
  for (const ListFunctionDeclC *from = other.listFunctionDeclC; from;
       from = from->listFunctionDeclC) {
    last->listFunctionDeclC = new ListFunctionDeclC(cloneOrNull(from->functionDeclC));
    last = last->listFunctionDeclC;
  }
}

ListFunctionDeclC &ListFunctionDeclC::operator=(const ListFunctionDeclC &other) {
  ListFunctionDeclC copy(other);
  swap(copy);
  return *this;
}

ListFunctionDeclC::~ListFunctionDeclC() {
  disposeSubtree(functionDeclC);
  disposeSubtree(listFunctionDeclC);
}

void ListFunctionDeclC::swap(ListFunctionDeclC &other) {
  std::swap(functionDeclC, other.functionDeclC);
  std::swap(listFunctionDeclC, other.listFunctionDeclC);
}

void ListFunctionDeclC::accept(Visitor *v) {
  v->visitListFunctionDeclC(this);
}

ListFunctionDeclC *ListFunctionDeclC::clone() const {
  return new ListFunctionDeclC(*this);
}

// SortedVariable

SortedVariable::SortedVariable(std::string symbol, Sort *sort)
    : symbol(std::move(symbol)), sort(sort) {}

SortedVariable::SortedVariable(const SortedVariable &other)
    : SortedVariableC(other), symbol(other.symbol), sort(cloneOrNull(other.sort)) {}

SortedVariable &SortedVariable::operator=(const SortedVariable &other) {
  SortedVariable copy(other);
  swap(copy);
  return *this;
}

SortedVariable::~SortedVariable() {
  disposeSubtree(sort);
}

void SortedVariable::swap(SortedVariable &other) {
  std::swap(symbol, other.symbol);
  std::swap(sort, other.sort);
}

void SortedVariable::accept(Visitor *v) {
  v->visitSortedVariable(this);
}

SortedVariableC *SortedVariable::clone() const {
  return new SortedVariable(*this);
}

// ListSortedVariableC

ListSortedVariableC::ListSortedVariableC(SortedVariableC *sortedVariableC)
    : sortedVariableC(sortedVariableC) {}

ListSortedVariableC::ListSortedVariableC(SortedVariableC *sortedVariableC,
                                         ListSortedVariableC *listSortedVariableC)
    : sortedVariableC(sortedVariableC), listSortedVariableC(listSortedVariableC) {}

// Copies the rest of the list node by node rather than by recursion.
ListSortedVariableC::ListSortedVariableC(const ListSortedVariableC &other)
    : Visitable(other), sortedVariableC(cloneOrNull(other.sortedVariableC)) {
  ListSortedVariableC *last = this;
  for (const ListSortedVariableC *from = other.listSortedVariableC; from;
       from = from->listSortedVariableC) {
    last->listSortedVariableC = new ListSortedVariableC(cloneOrNull(from->sortedVariableC));
    last = last->listSortedVariableC;
  }
}

ListSortedVariableC &ListSortedVariableC::operator=(const ListSortedVariableC &other) {
  ListSortedVariableC copy(other);
  swap(copy);
  return *this;
}

ListSortedVariableC::~ListSortedVariableC() {
  disposeSubtree(sortedVariableC);
  disposeSubtree(listSortedVariableC);
}

void ListSortedVariableC::swap(ListSortedVariableC &other) {
  std::swap(sortedVariableC, other.sortedVariableC);
  std::swap(listSortedVariableC, other.listSortedVariableC);
}

void ListSortedVariableC::accept(Visitor *v) {
  v->visitListSortedVariableC(this);
}

ListSortedVariableC *ListSortedVariableC::clone() const {
  return new ListSortedVariableC(*this);
}

// NumConstant

NumConstant::NumConstant(std::string numeral) : numeral(std::move(numeral)) {}

NumConstant::NumConstant(const NumConstant &other) : SpecConstant(other), numeral(other.numeral) {}

NumConstant &NumConstant::operator=(const NumConstant &other) {
  NumConstant copy(other);
  swap(copy);
  return *this;
}

NumConstant::~NumConstant() {}

void NumConstant::swap(NumConstant &other) {
  std::swap(numeral, other.numeral);
}

void NumConstant::accept(Visitor *v) {
  v->visitNumConstant(this);
}

SpecConstant *NumConstant::clone() const {
  return new NumConstant(*this);
}

// RatConstant

RatConstant::RatConstant(std::string rational) : rational(std::move(rational)) {}

RatConstant::RatConstant(const RatConstant &other)
    : SpecConstant(other), rational(other.rational) {}

RatConstant &RatConstant::operator=(const RatConstant &other) {
  RatConstant copy(other);
  swap(copy);
  return *this;
}

RatConstant::~RatConstant() {}

void RatConstant::swap(RatConstant &other) {
  std::swap(rational, other.rational);
}

void RatConstant::accept(Visitor *v) {
  v->visitRatConstant(this);
}

SpecConstant *RatConstant::clone() const {
  return new RatConstant(*this);
}

// HexConstant

HexConstant::HexConstant(std::string hexadecimal) : hexadecimal(std::move(hexadecimal)) {}

HexConstant::HexConstant(const HexConstant &other)
    : SpecConstant(other), hexadecimal(other.hexadecimal) {}

HexConstant &HexConstant::operator=(const HexConstant &other) {
  HexConstant copy(other);
  swap(copy);
  return *this;
}

HexConstant::~HexConstant() {}

void HexConstant::swap(HexConstant &other) {
  std::swap(hexadecimal, other.hexadecimal);
}

void HexConstant::accept(Visitor *v) {
  v->visitHexConstant(this);
}

SpecConstant *HexConstant::clone() const {
  return new HexConstant(*this);
}

// BinConstant

BinConstant::BinConstant(std::string binary) : binary(std::move(binary)) {}

BinConstant::BinConstant(const BinConstant &other) : SpecConstant(other), binary(other.binary) {}

BinConstant &BinConstant::operator=(const BinConstant &other) {
  BinConstant copy(other);
  swap(copy);
  return *this;
}

BinConstant::~BinConstant() {}

void BinConstant::swap(BinConstant &other) {
  std::swap(binary, other.binary);
}

void BinConstant::accept(Visitor *v) {
  v->visitBinConstant(this);
}

SpecConstant *BinConstant::clone() const {
  return new BinConstant(*this);
}

// StringConstant

StringConstant::StringConstant(std::string string) : string(std::move(string)) {}

StringConstant::StringConstant(const StringConstant &other)
    : SpecConstant(other), string(other.string) {}

StringConstant &StringConstant::operator=(const StringConstant &other) {
  StringConstant copy(other);
  swap(copy);
  return *this;
}

StringConstant::~StringConstant() {}

void StringConstant::swap(StringConstant &other) {
  std::swap(string, other.string);
}

void StringConstant::accept(Visitor *v) {
  v->visitStringConstant(this);
}

SpecConstant *StringConstant::clone() const {
  return new StringConstant(*this);
}

// NumMetaConstant

void NumMetaConstant::accept(Visitor *v) {
  v->visitNumMetaConstant(this);
}

MetaConstant *NumMetaConstant::clone() const {
  return new NumMetaConstant(*this);
}

// RatMetaConstant

void RatMetaConstant::accept(Visitor *v) {
  v->visitRatMetaConstant(this);
}

MetaConstant *RatMetaConstant::clone() const {
  return new RatMetaConstant(*this);
}

// HexMetaConstant

void HexMetaConstant::accept(Visitor *v) {
  v->visitHexMetaConstant(this);
}

MetaConstant *HexMetaConstant::clone() const {
  return new HexMetaConstant(*this);
}

// BinMetaConstant

void BinMetaConstant::accept(Visitor *v) {
  v->visitBinMetaConstant(this);
}

MetaConstant *BinMetaConstant::clone() const {
  return new BinMetaConstant(*this);
}

// StringMetaConstant

void StringMetaConstant::accept(Visitor *v) {
  v->visitStringMetaConstant(this);
}

MetaConstant *StringMetaConstant::clone() const {
  return new StringMetaConstant(*this);
}

// SymbolIdent

SymbolIdent::SymbolIdent(std::string symbol) : symbol(std::move(symbol)) {}

SymbolIdent::SymbolIdent(const SymbolIdent &other) : Identifier(other), symbol(other.symbol) {}

SymbolIdent &SymbolIdent::operator=(const SymbolIdent &other) {
  SymbolIdent copy(other);
  swap(copy);
  return *this;
}

SymbolIdent::~SymbolIdent() {}

void SymbolIdent::swap(SymbolIdent &other) {
  std::swap(symbol, other.symbol);
}

void SymbolIdent::accept(Visitor *v) {
  v->visitSymbolIdent(this);
}

Identifier *SymbolIdent::clone() const {
  return new SymbolIdent(*this);
}

// IndexIdent

IndexIdent::IndexIdent(std::string symbol, ListIndexC *listIndexC)
    : symbol(std::move(symbol)), listIndexC(listIndexC) {}

IndexIdent::IndexIdent(const IndexIdent &other)
    : Identifier(other), symbol(other.symbol), listIndexC(cloneOrNull(other.listIndexC)) {}

IndexIdent &IndexIdent::operator=(const IndexIdent &other) {
  IndexIdent copy(other);
  swap(copy);
  return *this;
}

IndexIdent::~IndexIdent() {
  disposeSubtree(listIndexC);
}

void IndexIdent::swap(IndexIdent &other) {
  std::swap(symbol, other.symbol);
  std::swap(listIndexC, other.listIndexC);
}

void IndexIdent::accept(Visitor *v) {
  v->visitIndexIdent(this);
}

Identifier *IndexIdent::clone() const {
  return new IndexIdent(*this);
}

// Index

Index::Index(std::string numeral) : numeral(std::move(numeral)) {}

Index::Index(const Index &other) : IndexC(other), numeral(other.numeral) {}

Index &Index::operator=(const Index &other) {
  Index copy(other);
  swap(copy);
  return *this;
}

Index::~Index() {}

void Index::swap(Index &other) {
  std::swap(numeral, other.numeral);
}

void Index::accept(Visitor *v) {
  v->visitIndex(this);
}

IndexC *Index::clone() const {
  return new Index(*this);
}

// ListIndexC

ListIndexC::ListIndexC(IndexC *indexC) : indexC(indexC) {}

ListIndexC::ListIndexC(IndexC *indexC, ListIndexC *listIndexC)
    : indexC(indexC), listIndexC(listIndexC) {}

// Copies the rest of the list node by node rather than by recursion.
ListIndexC::ListIndexC(const ListIndexC &other)
    : Visitable(other), indexC(cloneOrNull(other.indexC)) {
  ListIndexC *last = this;
  for (const ListIndexC *from = other.listIndexC; from; from = from->listIndexC) {
    last->listIndexC = new ListIndexC(cloneOrNull(from->indexC));
    last = last->listIndexC;
  }
}

ListIndexC &ListIndexC::operator=(const ListIndexC &other) {
  ListIndexC copy(other);
  swap(copy);
  return *this;
}

ListIndexC::~ListIndexC() {
  disposeSubtree(indexC);
  disposeSubtree(listIndexC);
}

void ListIndexC::swap(ListIndexC &other) {
  std::swap(indexC, other.indexC);
  std::swap(listIndexC, other.listIndexC);
}

void ListIndexC::accept(Visitor *v) {
  v->visitListIndexC(this);
}

ListIndexC *ListIndexC::clone() const {
  return new ListIndexC(*this);
}

// AttrAnnotation

AttrAnnotation::AttrAnnotation(std::string keyword, AttrParam *attrParam)
    : keyword(std::move(keyword)), attrParam(attrParam) {}

AttrAnnotation::AttrAnnotation(const AttrAnnotation &other)
    : Annotation(other), keyword(other.keyword), attrParam(cloneOrNull(other.attrParam)) {}

AttrAnnotation &AttrAnnotation::operator=(const AttrAnnotation &other) {
  AttrAnnotation copy(other);
  swap(copy);
  return *this;
}

AttrAnnotation::~AttrAnnotation() {
  disposeSubtree(attrParam);
}

void AttrAnnotation::swap(AttrAnnotation &other) {
  std::swap(keyword, other.keyword);
  std::swap(attrParam, other.attrParam);
}

void AttrAnnotation::accept(Visitor *v) {
  v->visitAttrAnnotation(this);
}

Annotation *AttrAnnotation::clone() const {
  return new AttrAnnotation(*this);
}

// ListAnnotation

ListAnnotation::ListAnnotation(Annotation *annotation) : annotation(annotation) {}

ListAnnotation::ListAnnotation(Annotation *annotation, ListAnnotation *listAnnotation)
    : annotation(annotation), listAnnotation(listAnnotation) {}

// Copies the rest of the list node by node rather than by recursion.
ListAnnotation::ListAnnotation(const ListAnnotation &other)
    : Visitable(other), annotation(cloneOrNull(other.annotation)) {
  ListAnnotation *last = this;
  for (const ListAnnotation *from = other.listAnnotation; from; from = from->listAnnotation) {
    last->listAnnotation = new ListAnnotation(cloneOrNull(from->annotation));
    last = last->listAnnotation;
  }
}

ListAnnotation &ListAnnotation::operator=(const ListAnnotation &other) {
  ListAnnotation copy(other);
  swap(copy);
  return *this;
}

ListAnnotation::~ListAnnotation() {
  disposeSubtree(annotation);
  disposeSubtree(listAnnotation);
}

void ListAnnotation::swap(ListAnnotation &other) {
  std::swap(annotation, other.annotation);
  std::swap(listAnnotation, other.listAnnotation);
}

void ListAnnotation::accept(Visitor *v) {
  v->visitListAnnotation(this);
}

ListAnnotation *ListAnnotation::clone() const {
  return new ListAnnotation(*this);
}

// SomeAttrParam

SomeAttrParam::SomeAttrParam(SExpr *sExpr) : sExpr(sExpr) {}

SomeAttrParam::SomeAttrParam(const SomeAttrParam &other)
    : AttrParam(other), sExpr(cloneOrNull(other.sExpr)) {}

SomeAttrParam &SomeAttrParam::operator=(const SomeAttrParam &other) {
  SomeAttrParam copy(other);
  swap(copy);
  return *this;
}

SomeAttrParam::~SomeAttrParam() {
  disposeSubtree(sExpr);
}

void SomeAttrParam::swap(SomeAttrParam &other) {
  std::swap(sExpr, other.sExpr);
}

void SomeAttrParam::accept(Visitor *v) {
  v->visitSomeAttrParam(this);
}

AttrParam *SomeAttrParam::clone() const {
  return new SomeAttrParam(*this);
}

// NoAttrParam

void NoAttrParam::accept(Visitor *v) {
  v->visitNoAttrParam(this);
}

AttrParam *NoAttrParam::clone() const {
  return new NoAttrParam(*this);
}

// ConstantSExpr

ConstantSExpr::ConstantSExpr(SpecConstant *specConstant) : specConstant(specConstant) {}

ConstantSExpr::ConstantSExpr(const ConstantSExpr &other)
    : SExpr(other), specConstant(cloneOrNull(other.specConstant)) {}

ConstantSExpr &ConstantSExpr::operator=(const ConstantSExpr &other) {
  ConstantSExpr copy(other);
  swap(copy);
  return *this;
}

ConstantSExpr::~ConstantSExpr() {
  disposeSubtree(specConstant);
}

void ConstantSExpr::swap(ConstantSExpr &other) {
  std::swap(specConstant, other.specConstant);
}

void ConstantSExpr::accept(Visitor *v) {
  v->visitConstantSExpr(this);
}

SExpr *ConstantSExpr::clone() const {
  return new ConstantSExpr(*this);
}

// SymbolSExpr

SymbolSExpr::SymbolSExpr(std::string symbol) : symbol(std::move(symbol)) {}

SymbolSExpr::SymbolSExpr(const SymbolSExpr &other) : SExpr(other), symbol(other.symbol) {}

SymbolSExpr &SymbolSExpr::operator=(const SymbolSExpr &other) {
  SymbolSExpr copy(other);
  swap(copy);
  return *this;
}

SymbolSExpr::~SymbolSExpr() {}

void SymbolSExpr::swap(SymbolSExpr &other) {
  std::swap(symbol, other.symbol);
}

void SymbolSExpr::accept(Visitor *v) {
  v->visitSymbolSExpr(this);
}

SExpr *SymbolSExpr::clone() const {
  return new SymbolSExpr(*this);
}

// ParenSExpr

ParenSExpr::ParenSExpr(ListSExpr *listSExpr) : listSExpr(listSExpr) {}

ParenSExpr::ParenSExpr(const ParenSExpr &other)
    : SExpr(other), listSExpr(cloneOrNull(other.listSExpr)) {}

ParenSExpr &ParenSExpr::operator=(const ParenSExpr &other) {
  ParenSExpr copy(other);
  swap(copy);
  return *this;
}

ParenSExpr::~ParenSExpr() {
  disposeSubtree(listSExpr);
}

void ParenSExpr::swap(ParenSExpr &other) {
  std::swap(listSExpr, other.listSExpr);
}

void ParenSExpr::accept(Visitor *v) {
  v->visitParenSExpr(this);
}

SExpr *ParenSExpr::clone() const {
  return new ParenSExpr(*this);
}

// ListSExpr

ListSExpr::ListSExpr(SExpr *sExpr) : sExpr(sExpr) {}

ListSExpr::ListSExpr(SExpr *sExpr, ListSExpr *listSExpr) : sExpr(sExpr), listSExpr(listSExpr) {}

// Copies the rest of the list node by node rather than by recursion.
ListSExpr::ListSExpr(const ListSExpr &other) : Visitable(other), sExpr(cloneOrNull(other.sExpr)) {
  ListSExpr *last = this;
  for (const ListSExpr *from = other.listSExpr; from; from = from->listSExpr) {
    last->listSExpr = new ListSExpr(cloneOrNull(from->sExpr));
    last = last->listSExpr;
  }
}

ListSExpr &ListSExpr::operator=(const ListSExpr &other) {
  ListSExpr copy(other);
  swap(copy);
  return *this;
}

ListSExpr::~ListSExpr() {
  disposeSubtree(sExpr);
  disposeSubtree(listSExpr);
}

void ListSExpr::swap(ListSExpr &other) {
  std::swap(sExpr, other.sExpr);
  std::swap(listSExpr, other.listSExpr);
}

void ListSExpr::accept(Visitor *v) {
  v->visitListSExpr(this);
}

ListSExpr *ListSExpr::clone() const {
  return new ListSExpr(*this);
}
