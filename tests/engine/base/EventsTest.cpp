/*
 * Checks two containers whose order matters to callers: an event that runs its handlers in the
 * order they were added, and a map that iterates in insertion order.
 */
#include "engine/base/Events.h"

#include <gtest/gtest.h>

#include "engine/base/OrderedMap.h"

namespace {

TEST(EventsTest, RaiseWalksASnapshotAndRemoveTakesOneOccurrence) {
    engine::EventInt changed;
    std::vector<int> seen;
    int ownerA = 0, ownerB = 0;
    changed.Add(&ownerA, [&](int v) {
        seen.push_back(v);
        changed.Remove(&ownerB);  // takes effect on the next raise
    });
    changed.Add(&ownerB, [&](int v) { seen.push_back(v * 10); });
    // ownerB is now subscribed twice. The first raise still calls both handlers, since it walks a
    // snapshot; the Remove inside it drops the later one, so the second raise yields 2 and 20 but
    // no 200.
    changed.Add(&ownerB, [&](int v) { seen.push_back(v * 100); });
    changed.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 100}));
    seen.clear();
    changed.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 20}));
}

TEST(EventsTest, OrderedMapKeepsInsertionOrder) {
    engine::OrderedMap<int, std::string> map;
    map.insert(30, "c");
    map.insert(10, "a");
    map.insert(20, "b");
    // A duplicate insert reports false and leaves the stored "a" as it was.
    EXPECT_FALSE(map.insert(10, "again").second);
    map.erase(30);
    // Indexing with a new key appends it, so 40 comes last.
    map[40] = "d";
    std::vector<int> keys;
    for (auto& [k, v] : map) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{10, 20, 40}));
    EXPECT_EQ(*map.find(10), "a");
    EXPECT_EQ(map.find(30), nullptr);
}

}  // namespace
