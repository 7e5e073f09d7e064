#include "visitors/Traverse.h"
#include "unit/absyn/ExpressionFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Fixtures;
using Visitors::PreVisitResult;
using Answer = CountingPtr<PreVisitResult>;

std::string label(const Expr &node) {
  if (auto app = node.dynamicCast<FunctionApp>())
    return app->function->name.name;
  if (auto variable = node.dynamicCast<Variable>())
    return "#" + std::to_string(variable->index);
  if (auto literal = node.dynamicCast<Literal>())
    return literal->text;
  return node.dynamicCast<LetBinder>() ? "let" : "forall";
}

// Logs "pre NAME" with its argument and answers through a hook, keepArg
// by default.
struct LoggingPre : Visitors::DefaultExpressionVisitor<int, std::int32_t, Answer> {
  std::vector<std::string> *log;
  std::vector<int> argsSeen;
  std::function<Answer(const Expr &, int)> answer;
  explicit LoggingPre(std::vector<std::string> *log) : log(log) {}
  void visitExpression(const Expr &node) override {
    log->push_back("pre " + label(node));
    argsSeen.push_back(arg);
    result = answer ? answer(node, arg) : Visitors::keepArg();
  }
};

// Logs "post NAME" and returns NAME(child results) as its result.
struct LoggingPost
    : Visitors::DefaultExpressionVisitor<int, const std::vector<std::string> *, std::string> {
  std::vector<std::string> *log;
  std::vector<std::size_t> childCounts;
  std::vector<int> argsSeen;
  explicit LoggingPost(std::vector<std::string> *log) : log(log) {}
  void visitExpression(const Expr &node) override {
    log->push_back("post " + label(node));
    childCounts.push_back(sub->size());
    argsSeen.push_back(arg);
    result = label(node);
    if (sub->empty())
      return;
    result += "(";
    for (std::size_t i = 0; i < sub->size(); ++i)
      result += (i ? "," : "") + (*sub)[i];
    result += ")";
  }
};

struct Traversal {
  std::vector<std::string> log;
  LoggingPre pre{&log};
  LoggingPost post{&log};
  std::string result;
  void operator()(const Expr &root, int arg = 0) {
    result = Visitors::traverse(root, arg, pre, post);
  }
};

TEST(Traverse, LeafRootIsVisitedOnceEachWay) {
  Vocabulary v;
  Traversal run;
  run(v.var(3), 5);
  EXPECT_EQ(run.log, (std::vector<std::string>{"pre #3", "post #3"}));
  EXPECT_EQ(run.post.childCounts, (std::vector<std::size_t>{0}));
  EXPECT_EQ(run.post.arg, 5);
  EXPECT_EQ(run.result, "#3");
}

TEST(Traverse, VisitsChildrenLeftToRightEachSubtreeFinishedFirst) {
  Vocabulary v;
  Traversal run;
  run(v.f->apply(v.g->apply(v.var(0)), v.a->apply()));
  EXPECT_EQ(run.log, (std::vector<std::string>{"pre f", "pre g", "pre #0", "post #0", "post g",
                                               "pre a", "post a", "post f"}));
  EXPECT_EQ(run.result, "f(g(#0),a)");
}

TEST(Traverse, LetIsPostVisitedWithBindingsThenBody) {
  Vocabulary v;
  Traversal run;
  run(v.let({"x", "y"}, {v.a->apply(), v.b->apply()}, v.f->apply(v.var(1), v.var(0))));
  EXPECT_EQ(run.result, "let(a,b,f(#1,#0))");
  EXPECT_EQ(run.post.childCounts.back(), 3u);
}

TEST(Traverse, KeepArgAndUniSubArgsPassArguments) {
  Vocabulary v;
  Traversal run;
  // The root hands 7 to its children; g keeps what it got.
  run.pre.answer = [](const Expr &node, int) {
    return label(node) == "f" ? Visitors::uniSubArgs(7) : Visitors::keepArg();
  };
  run(v.f->apply(v.g->apply(v.var(0)), v.a->apply()), 1);
  EXPECT_EQ(run.pre.argsSeen, (std::vector<int>{1, 7, 7, 7}));
}

TEST(Traverse, APreVisitorChangingItsArgumentChangesNothingPassedOn) {
  Vocabulary v;
  Traversal run;
  run.pre.answer = [&run](const Expr &, int) {
    run.pre.arg = -1;
    return Visitors::keepArg();
  };
  run(v.f->apply(v.g->apply(v.var(0))), 4);
  EXPECT_EQ(run.pre.argsSeen, (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(run.post.argsSeen, (std::vector<int>{4, 4, 4}));
}

TEST(Traverse, ThePreVisitorKeepsItsLastAnswer) {
  Vocabulary v;
  Traversal run;
  const Answer last = Visitors::uniSubArgs(7);
  run.pre.answer = [&last](const Expr &node, int) {
    return label(node) == "a" ? last : Visitors::keepArg();
  };
  run(v.f->apply(v.g->apply(v.var(0)), v.a->apply()));
  EXPECT_EQ(run.pre.result, last);
}

TEST(Traverse, SubArgsGiveEachChildItsOwnArgument) {
  Vocabulary v;
  Traversal run;
  run.pre.answer = [](const Expr &node, int arg) {
    if (label(node) == "k")
      return Visitors::subArgs(std::vector<int>{10, 20, 30});
    return label(node) == "g" ? Visitors::uniSubArgs(arg + 1) : Visitors::keepArg();
  };
  run(v.k->apply(v.a->apply(), v.g->apply(v.var(0)), v.b->apply()));
  // k, a, g, #0, b
  EXPECT_EQ(run.pre.argsSeen, (std::vector<int>{0, 10, 20, 21, 30}));
}

TEST(Traverse, SubArgsMustMatchTheChildren) {
  Vocabulary v;
  Traversal run;
  run.pre.answer = [](const Expr &, int) { return Visitors::subArgs(std::vector<int>{1}); };
  EXPECT_THROW(run(v.f->apply(v.a->apply(), v.b->apply())), std::logic_error);
}

TEST(Traverse, TryAgainPutsTheReplacementInThePlaceOfTheNode) {
  Vocabulary v;
  Traversal run;
  Expr replacement = v.h->apply(v.lit("1"), v.lit("2"));
  run.pre.answer = [&](const Expr &node, int arg) {
    return label(node) == "g" ? Visitors::tryAgain(replacement, arg + 4) : Visitors::keepArg();
  };
  run(v.f->apply(v.g->apply(v.var(0)), v.a->apply()), 1);
  EXPECT_EQ(run.log,
            (std::vector<std::string>{"pre f", "pre g", "pre h", "pre 1", "post 1", "pre 2",
                                      "post 2", "post h", "pre a", "post a", "post f"}));
  EXPECT_EQ(run.result, "f(h(1,2),a)");
  EXPECT_EQ(run.pre.argsSeen, (std::vector<int>{1, 1, 5, 5, 5, 1}));
}

TEST(Traverse, TryAgainAtTheRootAndRepeatedly) {
  Vocabulary v;
  Traversal run;
  // Each literal n is replaced by n-1 until 0 is reached.
  run.pre.answer = [&](const Expr &node, int arg) {
    auto literal = node.dynamicCast<Literal>();
    if (literal && literal->text != "0")
      return Visitors::tryAgain(v.lit(std::to_string(std::stoi(literal->text) - 1)), arg);
    return Visitors::keepArg();
  };
  run(v.lit("3"));
  EXPECT_EQ(run.result, "0");
  EXPECT_EQ(run.log, (std::vector<std::string>{"pre 3", "pre 2", "pre 1", "pre 0", "post 0"}));
}

TEST(Traverse, ShortCutSkipsChildrenAndPostVisit) {
  Vocabulary v;
  Traversal run;
  run.pre.answer = [](const Expr &node, int) {
    return label(node) == "g" ? Visitors::shortCut(std::string("cut")) : Visitors::keepArg();
  };
  run(v.f->apply(v.g->apply(v.var(0)), v.a->apply()));
  EXPECT_EQ(run.log, (std::vector<std::string>{"pre f", "pre g", "pre a", "post a", "post f"}));
  EXPECT_EQ(run.result, "f(cut,a)");
}

TEST(Traverse, ExceptionsFromVisitorsPassThrough) {
  Vocabulary v;
  Traversal run;
  run.pre.answer = [](const Expr &node, int) -> Answer {
    if (label(node) == "a")
      throw std::runtime_error("stop");
    return Visitors::keepArg();
  };
  EXPECT_THROW(run(v.f->apply(v.g->apply(v.var(0)), v.a->apply())), std::runtime_error);
}

TEST(Traverse, VisitorMayRunANestedTraversal) {
  Vocabulary v;
  Traversal run;
  Traversal inner;
  run.pre.answer = [&](const Expr &node, int) {
    if (label(node) == "g")
      inner(node);
    return Visitors::keepArg();
  };
  run(v.f->apply(v.g->apply(v.var(0)), v.a->apply()));
  EXPECT_EQ(run.result, "f(g(#0),a)");
  EXPECT_EQ(inner.result, "g(#0)");
}

// Counts nodes; what the back end's sort collection is shaped like.
struct CountingPre : Visitors::DefaultExpressionVisitor<int, std::int32_t, Answer> {
  long visits = 0;
  void visitExpression(const Expr &) override {
    ++visits;
    result = Visitors::keepArg();
  }
};

TEST(Traverse, PassivePostVisitorAndDeepChain) {
  Vocabulary v;
  Expr chain = v.var(0);
  for (int i = 0; i < 1000000; ++i)
    chain = i % 8 ? v.g->apply(chain) : v.f->apply(v.a->apply(), chain);
  CountingPre pre;
  Visitors::PassiveExpressionVisitor<int, const std::vector<int> *, int> post;
  post.result = 9;
  EXPECT_EQ(Visitors::traverse(chain, 0, pre, post), 9);
  EXPECT_EQ(pre.visits, 1000000 + 125000 + 1);
}

TEST(Traverse, KeepArgIsOneSharedInstance) {
  EXPECT_EQ(Visitors::keepArg(), Visitors::keepArg());
}

TEST(PreVisitResult, EachFactoryMakesItsKind) {
  using Result = Visitors::PreVisitResult;
  EXPECT_EQ(Visitors::keepArg()->kind(), Result::Kind::KeepArg);
  EXPECT_EQ(Visitors::tryAgain(Expr(), 0)->kind(), Result::Kind::TryAgain);
  EXPECT_EQ(Visitors::uniSubArgs(0)->kind(), Result::Kind::UniSubArgs);
  EXPECT_EQ(Visitors::subArgs(std::vector<int>{})->kind(), Result::Kind::SubArgs);
  EXPECT_EQ(Visitors::shortCut(0)->kind(), Result::Kind::ShortCut);
}

TEST(PostVisitExpression, ForwardsTheSortOnly) {
  Vocabulary v;
  Expr node = v.f->apply(v.var(0), v.var(1));
  Visitors::PostVisitExpression<int> marker(node, 3);
  EXPECT_EQ(marker.getSort(), v.intSort);
  EXPECT_EQ(marker.numChildren(), 0u);
  EXPECT_EQ(marker.arg, 3);
}

} // namespace
