/*
 * Drives a dispatcher by hand, without the engine: tests post messages and call Tick with a chosen
 * step, or dispatch one directly, and handlers write into captured locals. Reading the delayed and
 * ready counts between passes shows where a message waits. A pass sends out what was already ready
 * before newly due messages join that queue, so a delayed message reaches its handler one pass
 * after it falls due.
 */
#include "core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::EventDispatcher;
using core::GameMessage;
using core::NamedMessage;
using core::TextMessage;

namespace {

TEST(EventDispatcher, DelayedMessageIsReadyOnTheThirdPassAndDispatchedOnTheFourth) {
    EventDispatcher events;
    int received = 0;
    events.AddHandler("landed", [&](const GameMessage&) { ++received; });
    events.Post(std::make_unique<NamedMessage>("landed", 0.25f));
    for (int pass = 1; pass <= 2; ++pass) {
        events.Tick(0.1f);
        EXPECT_EQ(events.DelayedCount(), 1) << pass;
    }
    // Two steps of 0.1 s leave 0.05 s of the 0.25 s delay, so this third step uses it up. The
    // message is now ready but not yet handed out.
    events.Tick(0.1f);
    EXPECT_EQ(events.DelayedCount(), 0);
    EXPECT_EQ(events.ReadyCount(), 1u);
    EXPECT_EQ(received, 0);
    events.Tick(0.1f);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(events.ReadyCount(), 0u);
}

TEST(EventDispatcher, DueMessagesLeaveInOrderAndTheRestKeepTheirPlaces) {
    EventDispatcher events;
    std::vector<std::string> order;
    // The cast holds because nothing but TextMessage is posted under this name.
    events.AddHandler("m", [&](const GameMessage& m) { order.push_back(static_cast<const TextMessage&>(m).text); });
    events.Post(std::make_unique<TextMessage>("m", "late", 0.5f));
    events.Post(std::make_unique<TextMessage>("m", "first", 0.1f));
    events.Post(std::make_unique<TextMessage>("m", "second", 0.2f));
    events.Post(std::make_unique<TextMessage>("m", "now"));
    events.Tick(0.2f);  // "now" goes out; "first" and "second" become ready
    EXPECT_EQ(order, (std::vector<std::string>{"now"}));
    EXPECT_EQ(events.DelayedCount(), 1);
    events.Tick(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"now", "first", "second"}));
    // The steps now add up to 0.6 s, past the 0.5 s of "late"; the zero step after it hands the
    // message out without adding time.
    events.Tick(0.2f);
    events.Tick(0.0f);
    EXPECT_EQ(order.back(), "late");
}

TEST(EventDispatcher, HandlersRunInTheOrderAdded) {
    EventDispatcher events;
    std::vector<int> calls;
    events.AddHandler("x", [&](const GameMessage&) { calls.push_back(1); });
    events.AddHandler("x", [&](const GameMessage&) { calls.push_back(2); });
    // Neither an empty name nor a null handler may add a call when "x" is dispatched.
    events.AddHandler("", [&](const GameMessage&) { calls.push_back(99); });
    events.AddHandler("x", nullptr);
    events.Dispatch(NamedMessage("x"));
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(EventDispatcher, UnknownNamesAreDroppedAndCallbacksRun) {
    EventDispatcher events;
    int runs = 0;
    events.Post(std::make_unique<NamedMessage>("nobody"));
    events.Post(std::make_unique<core::CallbackMessage>([&] { ++runs; }));
    events.Post(nullptr);
    events.Tick(0.016f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(events.ReadyCount(), 0u);
}

TEST(EventDispatcher, MessagesQueuedByHandlersGoOutInTheSamePump) {
    EventDispatcher events;
    std::vector<std::string> seen;
    events.AddHandler("a", [&](const GameMessage&) {
        seen.push_back("a");
        // The queue grows while it is being pumped, so the pump has to pick up additions made
        // inside a handler.
        events.Post(std::make_unique<NamedMessage>("b"));
    });
    events.AddHandler("b", [&](const GameMessage&) { seen.push_back("b"); });
    events.Post(std::make_unique<NamedMessage>("a"));
    events.Tick(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
