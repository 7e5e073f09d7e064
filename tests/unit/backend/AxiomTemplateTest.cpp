#include "backend/AxiomTemplate.h"

#include "backend/IOException.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using SMTBackend::AxiomTemplate;
using SMTBackend::AxiomTemplates;
using SMTBackend::OutputBuffer;
using SMTBackend::replaceAll;

namespace {

struct ReplaceCase {
  std::string text, placeholder, replacement, expected;
};

TEST(ReplaceAll, Cases) {
  const std::vector<ReplaceCase> cases = {
      {"(in_<Set_T> x <Set_T>)", "<Set_T>", "Set_Int", "(in_Set_Int x Set_Int)"},
      {"no placeholder", "<T>", "Int", "no placeholder"},
      {"", "<T>", "Int", ""},
      {"<T>", "<T>", "", ""},
      // Occurrences never overlap, left to right.
      {"aaa", "aa", "b", "ba"},
      // Replaced text is not scanned again.
      {"<T>", "<T>", "<T><T>", "<T><T>"},
      {"<T><S>", "<T>", "Int", "Int<S>"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(replaceAll(c.text, c.placeholder, c.replacement), c.expected) << c.text;
}

TEST(DeclaredIdentifiers, FromDeclarationLinesOnly) {
  struct Case {
    std::string text;
    std::vector<std::string> sorts, functions;
  };
  const std::vector<Case> cases = {
      {":extrasorts (Set_Int Pair)\n", {"Set_Int", "Pair"}, {}},
      // The first word of each group; the sorts after it are no names.
      {":extrafuns ((in_Set_Int Int Set_Int Bool) (card_Set_Int Set_Int Int))",
       {},
       {"in_Set_Int", "card_Set_Int"}},
      {":extrapreds ((p\tInt))\n:assumption (forall (?x Int) (p ?x))\n:extrafuns ((c Int))",
       {},
       {"p", "c"}},
      {":assumption (= (f x) x)\n:notes (a b)\n", {}, {}},
  };
  for (const auto &c : cases) {
    const SMTBackend::DeclaredIdentifiers declared = SMTBackend::declaredIdentifiers(c.text);
    EXPECT_EQ(declared.sorts, c.sorts) << c.text;
    EXPECT_EQ(declared.functions, c.functions) << c.text;
  }
}

class TemplateFile : public ::testing::Test {
protected:
  std::string write(const std::string &content) {
    std::string path = ::testing::TempDir() + "template-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".smt";
    std::ofstream(path, std::ios::binary) << content;
    written.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const auto &path : written)
      std::remove(path.c_str());
  }
  static std::string instantiate(const AxiomTemplate &t, const SMTBackend::SubstitutionSet &s) {
    OutputBuffer out;
    t.instantiate(out, s);
    return out.str();
  }
  std::vector<std::string> written;
};

TEST_F(TemplateFile, EndOfFileRule) {
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"a\nb\n", {"a", "b", ""}},
      {"a\nb", {"a", "b"}},
      {"", {""}},
      {"\n", {"", ""}},
  };
  for (const auto &c : cases) {
    AxiomTemplate t(write(c.content));
    t.load();
    EXPECT_TRUE(t.loaded);
    EXPECT_EQ(t.lines, c.lines) << "content " << c.content;
  }
}

TEST_F(TemplateFile, InstantiateSubstitutesEveryLine) {
  AxiomTemplate t(write(":extrasorts (<Set_T>)\n(in_<Set_T> <T>) <X>\n"));
  EXPECT_FALSE(t.loaded);
  EXPECT_EQ(instantiate(t, {{"<T>", "Int"}, {"<Set_T>", "Set_Int"}}),
            ":extrasorts (Set_Int)\n(in_Set_Int Int) <X>\n\n");
  // Read once: a second instance comes from the loaded lines.
  std::remove(written.back().c_str());
  EXPECT_EQ(instantiate(t, {{"<T>", "E"}, {"<Set_T>", "Set_E"}}),
            ":extrasorts (Set_E)\n(in_Set_E E) <X>\n\n");
}

TEST_F(TemplateFile, SubstitutionsApplyInPlaceholderOrder) {
  // "<A>" is replaced before "<B>", so a replacement of <A> that holds <B>
  // is replaced again, but not the other way round.
  AxiomTemplate t(write("<A> <B>"));
  EXPECT_EQ(instantiate(t, {{"<A>", "<B>"}, {"<B>", "x"}}), "x x\n");
  AxiomTemplate u(write("<A> <B>"));
  EXPECT_EQ(instantiate(u, {{"<A>", "y"}, {"<B>", "<A>"}}), "y <A>\n");
}

TEST(AxiomTemplates, PathsAndLazyFailure) {
  AxiomTemplates templates("no/such/dir/");
  EXPECT_EQ(templates.embedding.path, "no/such/dir/T-embedding-template.smt");
  EXPECT_EQ(templates.set.path, "no/such/dir/Set-template.smt");
  EXPECT_EQ(templates.setT.path, "no/such/dir/Set_T-template.smt");
  EXPECT_EQ(templates.listT.path, "no/such/dir/List_T-template.smt");
  EXPECT_EQ(templates.mapST.path, "no/such/dir/Map_S_T-template.smt");
  EXPECT_EQ(templates.listSetT.path, "no/such/dir/List_Set_T-template.smt");
  OutputBuffer out;
  try {
    templates.mapST.instantiate(out, {});
    FAIL() << "no exception";
  } catch (const IOException &error) {
    EXPECT_STREQ(error.what(), "File no/such/dir/Map_S_T-template.smt could not be opened");
  }
  EXPECT_EQ(out.str(), "");
}

} // namespace
