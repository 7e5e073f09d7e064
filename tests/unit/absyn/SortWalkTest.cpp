#include "absyn/SortWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace SMTLibAbsyn;

struct Walked {
  std::vector<std::string> visits;
  std::unordered_set<const Sort *> known;

  void walk(const Sort &root) {
    visitSortsPostOrder(
        root, [this](const Sort &s) { return known.count(&s) != 0; },
        [this](const Sort &s) {
          EXPECT_TRUE(known.insert(&s).second) << s << " visited twice";
          for (const auto &arg : s.args)
            EXPECT_TRUE(known.count(arg.get())) << s << " visited before its argument " << *arg;
          visits.push_back(s.toString());
        });
  }
};

TEST(SortWalk, EachSortOnceAfterItsArgumentsSkippingKnownOnes) {
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  CountingPtr<SortCtor> setCtor = new SortCtor("Set", 1);
  CountingPtr<SortCtor> mapCtor = new SortCtor("Map", 2);
  auto intSort = Sort::make(intCtor);
  auto setOfInt = Sort::make(setCtor, intSort);
  // The same Int object twice, once inside the set; a second Int object
  // equal to it is another sort object and visited on its own.
  auto map = Sort::make(mapCtor, setOfInt, intSort);
  auto mapOfTwins = Sort::make(mapCtor, intSort, Sort::make(intCtor));

  struct Case {
    const char *what;
    CountingPtr<Sort> root;
    std::vector<const Sort *> knownBefore;
    std::vector<std::string> visits;
  };
  const std::vector<Case> cases = {
      {"a constant sort", intSort, {}, {"Int"}},
      {"shared argument", map, {}, {"Int", "(Set Int)", "(Map (Set Int) Int)"}},
      {"known argument not entered", map, {setOfInt.get()}, {"Int", "(Map (Set Int) Int)"}},
      {"known root", map, {map.get()}, {}},
      {"equal objects apart", mapOfTwins, {}, {"Int", "Int", "(Map Int Int)"}},
  };
  for (const Case &c : cases) {
    Walked walked;
    walked.known.insert(c.knownBefore.begin(), c.knownBefore.end());
    walked.walk(*c.root);
    EXPECT_EQ(walked.visits, c.visits) << c.what;
  }
}

TEST(SortWalk, DeepSortOffTheCallStack) {
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  CountingPtr<SortCtor> setCtor = new SortCtor("Set", 1);
  auto deep = Sort::make(intCtor);
  for (int i = 0; i < 100000; ++i)
    deep = Sort::make(setCtor, deep);
  std::size_t visits = 0;
  const Sort *last = nullptr;
  std::unordered_set<const Sort *> known;
  visitSortsPostOrder(
      *deep, [&](const Sort &s) { return known.count(&s) != 0; },
      [&](const Sort &s) {
        known.insert(&s);
        last = &s;
        ++visits;
      });
  EXPECT_EQ(visits, 100001u);
  EXPECT_EQ(last, deep.get());
}

} // namespace
