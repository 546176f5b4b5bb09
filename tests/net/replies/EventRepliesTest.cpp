// The timed-event and diamond-spending replies reach the company through the server
// client's reply handlers: the event list is replaced only by a whole reply, times are
// whole seconds toward zero, the counter replies overwrite both events and skip an
// absent one, and the diamond reply leaves exactly the server's balance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/company/CompanyFixture.h"
#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"
#include "net/replies/EventReplies.h"
#include "net/replies/ReplyScreens.h"
#include "net/support/NetFixture.h"

namespace company_test {
namespace {

// Stands in for the game behind the event replies. The handlers find the company through the
// pointer filled in by SetUp, and a HUD refresh only raises a counter, which lets a test tell an
// applied event list from an ignored one.
struct Host : net::ReplyHost {
    model::CompanyController* company = nullptr;
    int hudRefreshes = 0;
    model::CompanyController* Company() override { return company; }
    void RefreshHudEventButtons() override { ++hudRefreshes; }
};

// The 200 here is the HTTP status. The server's own verdict is the separate "code" inside the
// body.
net::WebRequest Reply(std::string body) {
    net::WebRequest request;
    request.statusCode = 200;
    request.body = std::move(body);
    return request;
}

// A bare JSON member without outer braces, so it can be spliced into a larger reply. The two
// events carry different tickets (3 and 5) and available counts (0 and 2), so values landing on
// the wrong event would show.
const std::string kCounters =
    R"("counters":{"tickets1":3,"available1":0,"used1":0,"stage1":0,"tickets2":5,"available2":2,"used2":1,"stage2":1})";

// Start and end are pasted in as raw JSON, so the caller picks the kind: the text -5999 becomes a
// number, while a text carrying its own quotes becomes a string.
std::string Window(const std::string& start, const std::string& end, int subType) {
    return R"({"start":)" + start + R"(,"end":)" + end + R"(,"subType":)" + std::to_string(subType) + "}";
}

class EventRepliesTest : public CompanyTest {
protected:
    // The base fixture is set up first because the screens need its controller.
    void SetUp() override {
        CompanyTest::SetUp();
        host.localMode = true;
        screens.company = &Controller();
        net::WebApiRequests::SetHost(&host);
        net::ServerReplyScreens::SetHost(&screens);
        net::EventReplies::Install();
    }
    // The hosts are members of this fixture, registered by address, so both registrations are
    // cleared before the fixture goes away.
    void TearDown() override {
        net::EventReplies::Uninstall();
        net::ServerReplyScreens::SetHost(nullptr);
        net::WebApiRequests::SetHost(nullptr);
        CompanyTest::TearDown();
    }
    void Info(const std::string& times) {
        net::WebApiResponseHandlers::OnEventInfoReply(Reply(R"({"code":200,)" + kCounters + R"(,"times":{)" + times + "}}"));
    }

    net_test::RecordingHost host;
    Host screens;
};

TEST_F(EventRepliesTest, AnInfoReplyReplacesTheListOnlyWhenWhole) {
    // Each window mixes a quoted and an unquoted time, so both spellings must be read. 5999
    // becomes 5, and -5999 becomes -5; rounding down instead would give -6.
    Info(R"("tickets1":)" + Window(R"("5999")", "-5999", 4) + R"(,"tickets2":)" + Window("1000", R"("2000")", 2));
    ASSERT_NE(Controller().FindTimedEvent(2), nullptr);
    // This refers to the entry inside the controller's list, so the checks after the next reply
    // look the event up again instead of reusing it.
    const model::CommercialEventInfo& first = *Controller().FindTimedEvent(1);
    EXPECT_EQ(first.startSeconds, 5);
    EXPECT_EQ(first.endSeconds, -5);
    EXPECT_EQ(first.subType, 4);
    EXPECT_EQ(first.tickets, 3);
    const model::CommercialEventInfo& second = *Controller().FindTimedEvent(2);
    EXPECT_EQ(second.available, 2);
    EXPECT_EQ(second.used, 1);
    EXPECT_EQ(second.stage, 1);
    // Two events arrived in one reply, yet the HUD is refreshed once.
    EXPECT_EQ(screens.hudRefreshes, 1);

    // Without event 2's window nothing changes, not even event 1.
    Info(R"("tickets1":)" + Window("9000", "9000", 1));
    // The incomplete reply offered sub-type 1 and a start of 9 seconds; the old 4 and 5 must
    // survive.
    EXPECT_EQ(Controller().FindTimedEvent(1)->subType, 4);
    EXPECT_EQ(Controller().FindTimedEvent(1)->startSeconds, 5);
    EXPECT_EQ(screens.hudRefreshes, 1);
}

TEST_F(EventRepliesTest, CounterRepliesOverwriteBothEventsAndSkipAbsentOnes) {
    // With no list yet, a ticket reply changes nothing.
    net::WebApiResponseHandlers::OnAddEventTicketsReply(Reply(R"({"code":200,)" + kCounters + "}"));
    EXPECT_FALSE(Controller().HasTimedEvents());

    // Only event 2 is listed, with values unlike those in the counters reply: 99 tickets must
    // become 5, and 50 available must become 2. Sub-type 7 is not part of a counter reply and has
    // to stay.
    model::CommercialEventInfo flip;
    flip.eventIndex = 2;
    flip.tickets = 99;
    flip.available = 50;
    flip.subType = 7;
    Controller().ReplaceTimedEvents({flip});
    net::WebApiResponseHandlers::OnSpendEventTicketsReply(Reply(R"({"code":200,)" + kCounters + "}"));
    EXPECT_EQ(Controller().FindTimedEvent(2)->tickets, 5);
    EXPECT_EQ(Controller().FindTimedEvent(2)->available, 50);  // a ticket reply leaves the flips
    // The reply carries numbers for event 1 too, but they do not create an entry for it.
    EXPECT_EQ(Controller().FindTimedEvent(1), nullptr);
    net::WebApiResponseHandlers::OnSpendEventCounterReply(Reply(R"({"code":200,)" + kCounters + "}"));
    EXPECT_EQ(Controller().FindTimedEvent(2)->available, 2);
    EXPECT_EQ(Controller().FindTimedEvent(2)->used, 1);
    EXPECT_EQ(Controller().FindTimedEvent(2)->subType, 7);
    // A reply lacking a counter changes nothing.
    net::WebApiResponseHandlers::OnAddEventCounterReply(Reply(R"({"code":200,"counters":{"available2":9}})"));
    // Were the one present counter applied before the missing ones were noticed, this would be 9.
    EXPECT_EQ(Controller().FindTimedEvent(2)->available, 2);
}

TEST_F(EventRepliesTest, TheDiamondReplyLeavesExactlyTheServersBalance) {
    // Starting values differ from the reply's, so the result shows replacement and not addition: 7
    // becomes 40, not 47, and 123 becomes 9000.
    User().mana = 7;
    Company().cash = 123;
    net::WebApiResponseHandlers::OnSpendManaReply(
        Reply(R"({"code":200,"balance":{"mana":40,"money":9000,"debt":-3}})"));
    EXPECT_EQ(User().mana, 40);
    EXPECT_EQ(Company().cash, 9000);
}

}  // namespace
}  // namespace company_test
