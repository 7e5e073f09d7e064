#include "driver/CountingPtr.h"
#include "driver/SinglyLinkedList.h"

#include <gtest/gtest.h>

namespace {

struct Tracked : RefCounted {
  explicit Tracked(int *alive) : alive(alive) { ++*alive; }
  ~Tracked() override { --*alive; }
  int *alive;
};

struct Derived : Tracked {
  using Tracked::Tracked;
};

// A chain of objects each owning the next: what a deep expression becomes.
struct ChainNode : RefCounted {
  CountingPtr<ChainNode> next;
};

TEST(CountingPtr, SelfAssignmentKeepsObjectAlive) {
  int alive = 0;
  CountingPtr<Tracked> p(new Tracked(&alive));
  ASSERT_EQ(p->refCount, 1);
  CountingPtr<Tracked> &same = p; // an alias, so the compiler sees no self-assignment
  p = same;
  EXPECT_EQ(alive, 1);
  p = p.get();
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(p->refCount, 1);
  p = nullptr;
  EXPECT_EQ(alive, 0);
}

TEST(CountingPtr, NullIsHarmlessAndComparesByIdentity) {
  CountingPtr<Tracked> a, b(a);
  a = b;
  EXPECT_FALSE(a);
  EXPECT_TRUE(a == b);
  int alive = 0;
  CountingPtr<Tracked> x(new Tracked(&alive)), y(new Tracked(&alive));
  EXPECT_NE(x, y);
  EXPECT_EQ(x < y, x.get() < y.get());
  // Against plain pointers, either way round, also through a base.
  Tracked *raw = y.get();
  CountingPtr<Derived> derived(new Derived(&alive));
  Tracked *base = derived.get();
  EXPECT_TRUE(y == raw && raw == y && x != raw && raw != x);
  EXPECT_TRUE(derived == base && base == derived && x != base);
  EXPECT_EQ(sizeof(x), sizeof(void *));
}

TEST(CountingPtr, DynamicCastChecksTheDynamicType) {
  int alive = 0;
  CountingPtr<Tracked> base(new Derived(&alive));
  CountingPtr<Derived> down = base.dynamicCast<Derived>();
  EXPECT_EQ(down, base);
  EXPECT_EQ(base->refCount, 2);
  CountingPtr<Tracked> plain(new Tracked(&alive));
  EXPECT_FALSE(dynamicCast<Derived>(plain));
  EXPECT_EQ(plain->refCount, 1);
  EXPECT_FALSE(CountingPtr<Tracked>().dynamicCast<Derived>());
  CountingPtr<Tracked> up = down;
  EXPECT_EQ(up, base);
}

TEST(SinglyLinkedList, PrependSharesTheOldListAsTail) {
  using List = CountingPtr<SinglyLinkedList<int>>;
  List shorter = prepend(2, prepend(3, List()));
  List longer = prepend(1, shorter);
  EXPECT_EQ(SinglyLinkedList<int>::length(longer), 3u);
  EXPECT_EQ(longer->tail, shorter);
  EXPECT_EQ(longer->tail->tail->head, 3);
  longer = nullptr;
  EXPECT_EQ(SinglyLinkedList<int>::length(shorter), 2u);
  EXPECT_EQ(shorter->head, 2);
  EXPECT_EQ(SinglyLinkedList<int>::length(List()), 0u);
}

TEST(RefCounted, FreeingAMillionNodeChainDoesNotRecurse) {
  CountingPtr<ChainNode> head;
  for (int i = 0; i < 1000000; ++i) {
    CountingPtr<ChainNode> node(new ChainNode);
    node->next = head;
    head = node;
  }
  head = nullptr; // would overflow the stack if every release recursed
  using List = CountingPtr<SinglyLinkedList<int>>;
  List list;
  for (int i = 0; i < 1000000; ++i)
    list = prepend(i, list);
  list = nullptr;
  SUCCEED();
}

} // namespace
