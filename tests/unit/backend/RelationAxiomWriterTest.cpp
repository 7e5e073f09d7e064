#include "backend/RelationAxiomWriter.h"

#include <gtest/gtest.h>

#include <string>

using SMTBackend::NameMangler;
using SMTBackend::OutputBuffer;
using SMTBackend::OutputIdentifiers;
using SMTBackend::RelationAxiomWriter;
using SMTLibAbsyn::IndexedIdentifier;
using SMTLibAbsyn::Sort;
using SMTLibAbsyn::SortCtor;

namespace {

const std::string kRule(80, ';');

struct Fixture {
  OutputBuffer out;
  NameMangler mangler;
  OutputIdentifiers identifiers;
  RelationAxiomWriter writer{out, mangler, identifiers};
  CountingPtr<Sort> intSort = Sort::make(new SortCtor("Int", 0));
  CountingPtr<Sort> elem = Sort::make(new SortCtor("Elem", 0));
  CountingPtr<SortCtor> setCtor = new SortCtor("Set", 1);

  CountingPtr<Sort> tuple(Sort::Args components) {
    const auto n = static_cast<std::int32_t>(components.size());
    return Sort::make(new SortCtor(IndexedIdentifier("Tuple", {std::to_string(n)}), n),
                      std::move(components));
  }
};

std::size_t count(const std::string &text, const std::string &what) {
  std::size_t found = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++found;
  return found;
}

TEST(RelationAxiomWriter, UnaryTupleTheory) {
  Fixture f;
  f.writer.writeTupleTheory(f.tuple({f.elem}));
  EXPECT_EQ(f.out.str(),
            kRule +
                "\n;; Instance Tuple_1_Elem of theory of finite relations with cardinality\n\n"
                ":extrasorts (Tuple_1_Elem)\n"
                ":extrafuns ((tuple_1_Tuple_1_Elem Elem Tuple_1_Elem)\n"
                "(project_1_1_Tuple_1_Elem Tuple_1_Elem Elem)\n"
                ")\n"
                ":assumption\n"
                "(forall (?x1 Elem) (= (project_1_1_Tuple_1_Elem (tuple_1_Tuple_1_Elem ?x1)) "
                "?x1))\n"
                ":assumption\n"
                "(forall (?x Tuple_1_Elem) (= (tuple_1_Tuple_1_Elem (project_1_1_Tuple_1_Elem "
                "?x)) ?x))\n"
                "\n"
                ";; End: Instance Tuple_1_Elem of theory of finite relations with "
                "cardinality\n" +
                kRule + "\n\n");
}

TEST(RelationAxiomWriter, TernaryTupleAndProduct) {
  Fixture f;
  auto t = f.tuple({f.intSort, f.elem, f.intSort});
  f.writer.writeTupleTheory(t);
  const std::string theory = f.out.str();
  EXPECT_EQ(count(theory, ":assumption\n"), 4u);
  EXPECT_EQ(count(theory, "\n(project_3_"), 3u);
  EXPECT_NE(
      theory.find("(forall (?x1 Int) (?x2 Elem) (?x3 Int) (= (project_3_3_Tuple_3_Int_Elem_Int "
                  "(tuple_3_Tuple_3_Int_Elem_Int ?x1 ?x2 ?x3)) ?x3))\n"),
      std::string::npos);

  OutputBuffer product;
  RelationAxiomWriter productWriter(product, f.mangler, f.identifiers);
  productWriter.writeProductAxioms(Sort::make(f.setCtor, t));
  EXPECT_EQ(product.str(),
            kRule +
                "\n;; Instance Set_Tuple_3_Int_Elem_Int of cartesian products\n\n"
                ":extrafuns ((product_3_Set_Tuple_3_Int_Elem_Int Set_Int Set_Elem Set_Int "
                "Set_Tuple_3_Int_Elem_Int))\n"
                ":assumption\n"
                "(forall (?x1 Set_Int) (?x2 Set_Elem) (?x3 Set_Int) (?y Tuple_3_Int_Elem_Int) "
                "(iff (in_Set_Tuple_3_Int_Elem_Int ?y (product_3_Set_Tuple_3_Int_Elem_Int ?x1 "
                "?x2 ?x3))  (and (in_Set_Int (project_3_1_Tuple_3_Int_Elem_Int ?y) ?x1) "
                "(in_Set_Elem (project_3_2_Tuple_3_Int_Elem_Int ?y) ?x2) (in_Set_Int "
                "(project_3_3_Tuple_3_Int_Elem_Int ?y) ?x3))))\n"
                ";; End: Instance Set_Tuple_3_Int_Elem_Int of cartesian products\n" +
                kRule + "\n\n");
}

TEST(RelationAxiomWriter, GeneratedNamesAreRecorded) {
  Fixture f;
  // A user function already holds the name of the first projection.
  f.identifiers.declare(OutputIdentifiers::Space::Functions, "project_1_1_Tuple_1_Elem",
                        SMTBackend::OutputMeaning::ofFunction(&f, "project_1_1_Tuple_1_Elem"));
  EXPECT_THROW(f.writer.writeTupleTheory(f.tuple({f.elem})), SMTBackend::NameClashException);
}

TEST(RelationAxiomWriter, StandsAloneAndFramesAnyTitle) {
  OutputBuffer out;
  NameMangler mangler;
  RelationAxiomWriter writer(out, mangler);
  const auto sort = Sort::make(new SortCtor("Elem", 0));
  writer.writeInstanceHeader(sort, std::string("a title"));
  writer.writeInstanceFooter(sort, "a title");
  EXPECT_EQ(out.str(), kRule +
                           "\n;; Instance Elem of a title\n\n\n;; End: Instance Elem of a title\n" +
                           kRule + "\n\n");
}

} // namespace
