/*
 * Pins the rules of a growing array whose slots can be emptied in place: an emptied slot reads as
 * null and still counts until Compact closes the gaps. Most tests store plain pointers to items
 * owned by the fixture, so the list never frees them; one stores unique_ptr to cover slots that
 * own their item. Reads and writes outside the list are expected to give null or do nothing.
 */
#include "services/util/SlotList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using services::SlotList;

namespace {

struct Item {
    std::string name;
    // Comparing by name lets two separate objects be equal, which the search test needs to tell
    // equality from identity.
    bool operator==(const Item& o) const { return name == o.name; }
};

class SlotListTest : public ::testing::Test {
protected:
    Item a{"a"}, b{"b"}, c{"c"}, d{"d"}, e{"e"};
};

TEST_F(SlotListTest, GrowsByDoubling) {
    SlotList<Item*> list;
    EXPECT_EQ(list.Capacity(), 4);
    for (Item* i : {&a, &b, &c, &d}) list.Add(i);
    EXPECT_TRUE(list.IsFull());
    list.Add(&e);
    EXPECT_EQ(list.Capacity(), 8);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Get(4), &e);
    EXPECT_EQ(list.Get(0), &a);
}

TEST_F(SlotListTest, ZeroCapacityStillGrows) {
    // A list made with capacity 0 used to stay at 0 and write past its array.
    SlotList<Item*> list(0);
    list.Add(&a);
    EXPECT_EQ(list.Capacity(), 1);
    list.Add(&b);
    EXPECT_EQ(list.Capacity(), 2);
    // Count and capacity are both 2 here, so the insert doubles the array and moves a and b up one
    // place: c, a, b.
    list.Insert(0, &c);
    EXPECT_EQ(list.Capacity(), 4);
    EXPECT_EQ(list.Get(0), &c);
    EXPECT_EQ(list.Get(2), &b);
}

TEST_F(SlotListTest, ClearSlotsDuringAWalkThenCompactKeepsOrder) {
    SlotList<Item*> list;
    for (Item* i : {&a, &b, &c, &d, &e}) list.Add(i);
    // The count is taken before the walk, so the item added during it, at index 5, is not visited.
    const int32_t n = list.Count();
    for (int32_t i = 0; i < n; ++i) {
        // Clearing moves nothing, so the remaining indices stay valid while the loop runs.
        if (list.Get(i) == &b || list.Get(i) == &d) list.ClearSlot(i);
        if (i == 0) list.Add(&a);  // lands past the walk
    }
    EXPECT_EQ(list.Count(), 6);  // clearing leaves the count
    list.Compact();
    // The slots a, -, c, -, e, a close up to a, c, e, a: 6 - 2 = 4.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Get(0), &a);
    EXPECT_EQ(list.Get(1), &c);
    EXPECT_EQ(list.Get(2), &e);
    EXPECT_EQ(list.Get(3), &a);
    EXPECT_EQ(list.Get(4), nullptr);
    EXPECT_EQ(list.Get(5), nullptr);
}

TEST_F(SlotListTest, CompactsGapsOfOwningSlots) {
    SlotList<std::unique_ptr<Item>> list;
    for (const char* n : {"a", "x", "b", "y", "c"}) list.Add(std::make_unique<Item>(Item{n}));
    list.ClearSlot(1);
    list.ClearSlot(3);
    // unique_ptr can't be copied, so closing the gaps has to move each item, leaving null in the
    // slots behind the new count.
    list.Compact();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Get(0)->name, "a");
    EXPECT_EQ(list.Get(1)->name, "b");
    EXPECT_EQ(list.Get(2)->name, "c");
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_EQ(list.Get(4), nullptr);
    auto last = list.PopLast();
    EXPECT_EQ(last->name, "c");
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(SlotListTest, SearchesByEqualityAndBySameness) {
    SlotList<Item*> list;
    for (Item* i : {&a, &b, &a, &c}) list.Add(i);
    Item otherA{"a"};
    // The elements are pointers, yet IndexOf compares the items they point to.
    EXPECT_EQ(list.IndexOf(&otherA), 0);       // equal value
    EXPECT_EQ(list.LastIndexOf(&otherA), 2);
    EXPECT_FALSE(list.ContainsSame(&otherA));  // not the same object
    EXPECT_EQ(list.IndexOfSame(&a), 0);
    EXPECT_EQ(list.IndexOf(&e), -1);
    // Only the first equal item goes: a, b, a, c becomes b, a, c.
    EXPECT_TRUE(list.Remove(&otherA));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Get(0), &b);
    EXPECT_FALSE(list.Remove(&e));
    list.RemoveAt(7);  // past the count: nothing
    EXPECT_EQ(list.Count(), 3);
    list.RemoveAt(0);
    EXPECT_EQ(list.First(), &a);
    EXPECT_EQ(list.Last(), &c);
}

TEST_F(SlotListTest, EmptyListEdges) {
    SlotList<Item*> list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.PopLast(), nullptr);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
    EXPECT_EQ(list.Get(100), nullptr);
    list.Set(100, &a);  // outside the array: ignored
    list.Insert(3, &a);  // past the count: ignored
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(SlotListTest, CapacityClearCopyAndSort) {
    SlotList<Item*> list;
    for (Item* i : {&c, &a, &b}) list.Add(i);
    list.Sort([](const Item* x, const Item* y) { return x->name < y->name; });
    EXPECT_EQ(list.Get(0), &a);
    EXPECT_EQ(list.Get(2), &c);

    SlotList<Item*> copy;
    copy.Add(&e);
    copy.CopyFrom(list);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.Get(0), &a);

    Item* out[2] = {nullptr, nullptr};
    list.CopyTo(out);  // copies what fits
    EXPECT_EQ(out[1], &b);

    // Shrinking below the count drops the items at the end: c is lost and the count falls to 2.
    list.SetCapacity(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Capacity(), 2);
    EXPECT_EQ(list.Get(1), &b);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 2);
    EXPECT_EQ(list.Get(0), nullptr);
}

TEST_F(SlotListTest, FirstOfType) {
    struct Base {
        // The virtual destructor makes Base polymorphic, so the real type of an element can be
        // found at run time through a Base pointer.
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    Base base;
    Derived derived;
    SlotList<Base*> list;
    list.Add(&base);
    EXPECT_EQ(list.FirstOfType<Derived>(), nullptr);
    list.Add(&derived);
    EXPECT_EQ(list.FirstOfType<Derived>(), &derived);
}

}  // namespace
