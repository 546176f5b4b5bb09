// The reward fly-in and its flight, the notification list, UI coordinates, the ticker,
// the side message stack, chat bubbles and the two-step movers, on a UI root built in
// code with the game's templates.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CommonUiFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/view3d/Camera.h"
#include "services/util/StateIds.h"
#include "ui/common/effects/RewardEffects.h"
#include "ui/common/effects/UiMovers.h"
#include "ui/common/items/ChatBubble.h"
#include "ui/common/items/SideMessageLabel.h"
#include "ui/common/widgets/FlyingIcon.h"
#include "ui/common/widgets/MessageFeed.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiFrame.h"

namespace {

using ui::FrameIdTable;
using ui::UIUtil;
using ui_test::CommonUiTest;

// Checks reward flights, notifications, UI coordinates, the ticker, side messages, chat bubbles
// and movers by calling the static helpers, stepping frames and reading the resulting objects.
// EffectsTest supplies a host whose game state a test can switch, and a GuiManager with a closed
// city board frame; FeedTest adds a ticker of known width, and SideMessagesTest adds readers for
// the label stack. Much of the state under test is static (the pending reward, the mover group
// counters, the visible message count), so fixtures and tests put it back to known values.
// Expected positions depend on the number and length of the frames stepped, so changing a speed,
// wait or duration means working out the step counts again.
class EffectsHost : public ui_test::TestHost {
public:
    // Returned by CurrentStateId, so a test changes the game state by assigning it between calls,
    // without any state machine. It starts as kScene, which tests that never assign it rely on.
    int32_t state = core::StateIds::kScene;
    int32_t CurrentStateId() const override { return state; }
};

// The notification frame as the game registers it: a frame with its list of records.
class NoticeFrame final : public ui::UiFrame, public ui::UnlockNotificationList {
public:
    using ui::UiFrame::UiFrame;
    // Public so that a test can read the records back through its own pointer after the manager
    // has taken ownership of the frame.
    std::vector<config::UnlockConfig> entries;
    // Returns a reference, not a copy: what the notification code writes through the list
    // interface lands in the same vector the test inspects.
    std::vector<config::UnlockConfig>& Entries() override { return entries; }
};

// The city board frame is registered here but not opened, because one side message test needs to
// see what happens while it is closed. Tests that want side messages open it themselves.
class EffectsTest : public CommonUiTest {
protected:
    void SetUp() override {
        CommonUiTest::SetUp();
        // Set after the base SetUp, so this host is the one in force during the test. Its gui
        // pointer is still filled in below, before the test body runs.
        ui::UiServices::SetHost(&effectsHost);
        engine::UiRoot::SetScreenSize(1280, 720);
        gui = std::make_unique<ui::GuiManager>();
        effectsHost.gui = gui.get();
        gui->AddFrame(std::make_unique<ui::UiFrame>(FrameIdTable::CityBoard));
        // A static flag that outlives a test; left true, it would make the first
        // PlayPendingRewardVfx of a later test fly a reward nobody asked for.
        UIUtil::bPendingPlayRewardVfx = false;
    }
    // The order matters: side messages are closed while the manager and the host are still alive,
    // then the host's raw pointer is cleared before the manager it points to is destroyed, and the
    // base goes last.
    void TearDown() override {
        UIUtil::CloseAllSideMsg();
        effectsHost.gui = nullptr;
        gui.reset();
        CommonUiTest::TearDown();
    }
    // An object at a path below the UI root, placed at a UI position.
    engine::GameObject* Place(std::string_view path, engine::Vec3 at) {
        // Walks the path one step at a time, reusing objects that exist and creating those that do
        // not. "EmptyFrame/ResBar/Cash/Icon" makes or finds EmptyFrame, ResBar and Cash, and
        // leaves "Icon" in rest.
        engine::GameObject* parent = uiRoot;
        std::string rest(path);
        for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1)) {
            const std::string step = rest.substr(0, slash);
            engine::GameObject* next = parent->FindChild(step);
            parent = next ? next : engine::GameObject::Create(step, parent);
        }
        // The last step is created without a lookup, so placing the same path twice gives two
        // objects of the same name.
        engine::GameObject* object = engine::GameObject::Create(rest, parent);
        // This is a local position. It equals the UI position only as long as the parents sit at
        // the origin, as freshly created ones do.
        object->transform().SetLocalPosition(at);
        object->AddComponent<engine::Sprite>();
        return object;
    }
    // Looks only at direct children of the UI root, where the flying icons are made. Icons already
    // marked destroyed are left out, since they can still be listed until the frame ends; without
    // that check one case's icons would be counted in the next.
    std::vector<ui::FlyToTarget*> Flights() {
        std::vector<ui::FlyToTarget*> flights;
        for (engine::Transform* child : uiRoot->transform().Children())
            if (auto* flight = child->gameObject().GetComponent<ui::FlyToTarget>(); flight && !child->gameObject().IsDestroyed())
                flights.push_back(flight);
        return flights;
    }

    // Declared before gui, so the manager is destroyed first even if TearDown did not get as far
    // as resetting it.
    EffectsHost effectsHost;
    std::unique_ptr<ui::GuiManager> gui;
};

// ---- reward fly-in ----------------------------------------------------------------------

TEST_F(EffectsTest, ARewardFliesAtMostTwentyIconsAndOnlyForAKnownKindAndAmount) {
    // Only the cash counter exists in this test. A flight needs a counter icon to end at, which is
    // why kind 2 yields nothing here whatever its count.
    Place("EmptyFrame/ResBar/Cash/Icon", {-100, 330, 0});
    // The icon count is the amount capped at twenty: 5000 and 20 both give 20, and 3 gives 3. Zero
    // and negative amounts give none, and so does kind 4 even with a positive amount.
    struct Case {
        int32_t kind, count;
        size_t icons;
    } cases[] = {{1, 5000, 20}, {1, 20, 20}, {1, 3, 3}, {1, 0, 0}, {1, -5, 0}, {4, 10, 0}, {2, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " count " << c.count);
        UIUtil::ShowGetRewardVfx(c.kind, c.count, {30, -40, 0}, false);
        const std::vector<ui::FlyToTarget*> flights = Flights();
        // Fatal on purpose: with the wrong number of flights the checks below would say nothing
        // useful about the case.
        ASSERT_EQ(flights.size(), c.icons);  // (kind 2's counter is missing here)
        for (ui::FlyToTarget* flight : flights) {
            EXPECT_EQ(flight->startPosition, (engine::Vec2{30, -40}));
            EXPECT_EQ(flight->endPosition, (engine::Vec2{-100, 330}));
            EXPECT_EQ(flight->m_Duration, 2.0f);
            // Each icon waits for its own delay of up to half a second, so the group does not
            // leave as one. The delay is tested as a range because its exact value is not fixed.
            EXPECT_FALSE(flight->bStartAtOnce);
            EXPECT_GE(flight->m_delay, 0.0f);
            EXPECT_LE(flight->m_delay, 0.5f);
            // The curve's middle point is checked relative to the start (30, -40): 50 to 149 to
            // the right and 51 to 100 below. Adding 40 to y is subtracting the start's -40.
            EXPECT_GE(flight->anchorPoint.x - 30, 50);
            EXPECT_LE(flight->anchorPoint.x - 30, 149);
            EXPECT_GE(flight->anchorPoint.y + 40, -100);
            EXPECT_LE(flight->anchorPoint.y + 40, -51);
            EXPECT_EQ(flight->gameObject().Layer(), ui::RewardEffects::kRewardIconLayer);
            engine::Destroy(&flight->gameObject());
        }
        // Lets the destroyed icons really go before the next case counts its own.
        StepFrames(1);
    }
}

TEST_F(EffectsTest, EnergyFliesToTheAirportsCounterInTheAirportAndToTheBoardsOnTheMap) {
    // Both counters exist at once and at different places, so the end position shows which one the
    // state selected, not merely that some counter was found.
    Place("MainHudFrame/Energy/Icon", {200, 100, 0});
    Place("CityBoardFrame/Energy/Icon", {-300, 250, 0});
    struct Case {
        int32_t state;
        engine::Vec2 end;
        size_t icons;
    } cases[] = {{core::StateIds::kScene, {200, 100}, 2},
                 {core::StateIds::kWorldMap, {-300, 250}, 2},
                 // Neither the airport nor the map: nothing flies.
                 {core::StateIds::kLogin, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        effectsHost.state = c.state;
        UIUtil::ShowGetRewardVfx(ui::RewardEffects::kEnergy, 2, {}, false);
        const std::vector<ui::FlyToTarget*> flights = Flights();
        ASSERT_EQ(flights.size(), c.icons);
        for (ui::FlyToTarget* flight : flights) {
            EXPECT_EQ(flight->endPosition, c.end);
            engine::Destroy(&flight->gameObject());
        }
        StepFrames(1);
    }
    // A world point needs the state's camera: without one nothing flies.
    effectsHost.state = core::StateIds::kScene;
    // The last argument marks the point as a world position, which has to be projected before a
    // flight can start from it. The state is back to kScene, whose counter exists, so only the
    // projection can be what stops the flight.
    UIUtil::ShowGetRewardVfx(ui::RewardEffects::kEnergy, 2, {1, 2, 3}, true);
    EXPECT_TRUE(Flights().empty());
}

TEST_F(EffectsTest, APendingRewardPlaysOnceAndOnlyWhenOneWaits) {
    Place("EmptyFrame/ResBar/Diamonds/Icon", {170, 330, 0});
    // With nothing waiting, the call must do nothing even though the counter it would fly to is in
    // place.
    UIUtil::PlayPendingRewardVfx();
    EXPECT_TRUE(Flights().empty());

    // Storing a reward starts no flight. There is a single slot, not a queue: amounts 9 and then 4
    // leave 4, so the play below makes four icons and not thirteen.
    UIUtil::PendingPlayRewardVfx(ui::RewardEffects::kMana, 9, {5, 6, 0});
    UIUtil::PendingPlayRewardVfx(ui::RewardEffects::kMana, 4, {5, 6, 0});  // overwrites
    EXPECT_TRUE(Flights().empty());
    UIUtil::PlayPendingRewardVfx();
    EXPECT_EQ(Flights().size(), 4u);
    EXPECT_FALSE(UIUtil::bPendingPlayRewardVfx);
    UIUtil::PlayPendingRewardVfx();
    // No frame has passed, so the first four icons are still there; a repeated play would have
    // made it eight.
    EXPECT_EQ(Flights().size(), 4u);
}

TEST_F(EffectsTest, TheSecondUnlockNotificationReplacesTheFirst) {
    auto frame = std::make_unique<NoticeFrame>(FrameIdTable::PendingClose);
    // The raw pointer is taken before the frame is moved into the manager, which owns it from then
    // on. It stays valid because the manager lives until TearDown.
    NoticeFrame* notice = frame.get();
    gui->AddFrame(std::move(frame));
    UIUtil::ShowUnlockNotification(4, 3);
    UIUtil::ShowUnlockNotification(10, 1);
    // One entry left means the list is replaced and not appended to. The checks below show that it
    // is the later call, type 10 with count 1, that stays.
    ASSERT_EQ(notice->entries.size(), 1u);
    EXPECT_EQ(notice->entries[0].type, 10);
    EXPECT_EQ(notice->entries[0].count, 1);
    EXPECT_EQ(notice->entries[0].name, Text(ui::RewardEffects::kUnlockCaptionKey));
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::PendingClose));
}

TEST_F(EffectsTest, UiPositionsCountFromTheScreenCentre) {
    // The UI keeps a height of 720 units, so a 1080-pixel screen scales by 2/3. The corner (1920,
    // 1080) lies (960, 540) from the centre and becomes (640, 360); pixel (0, 0) gives the
    // negative of that.
    engine::UiRoot::SetScreenSize(1920, 1080);
    EXPECT_EQ(UIUtil::ScreenPointToUIPosition({960, 540}), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(UIUtil::ScreenPointToUIPosition({1920, 1080}), (engine::Vec3{640, 360, 0}));
    EXPECT_EQ(UIUtil::ScreenPointToUIPosition({0, 0}), (engine::Vec3{-640, -360, 0}));

    // A point the camera looks straight at is at the centre.
    engine::Camera::SetScreenSize(1920, 1080);
    // The eye stands above and behind the origin and is turned to face it, so the projected point
    // must be the screen centre. Floating-point rotation makes that inexact, hence the tolerance.
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->transform().SetPosition({0, 10, -10});
    eye->transform().LookAt({0, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    const engine::Vec3 centre = UIUtil::GetUIPosition({0, 0, 0}, *camera);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);

    // A widget's position sums the local positions up to the root.
    engine::GameObject* widget = Place("Frame/Group/Button", {5, 7, 0});
    // Moves the parent after the button was placed: 100 + 5 gives 105 and -20 + 7 gives -13. Frame
    // stays at the origin and adds nothing.
    widget->Parent()->transform().SetLocalPosition({100, -20, 0});
    EXPECT_EQ(UIUtil::GetWidgetUIPosition(*widget), (engine::Vec3{105, -13, 0}));
}

// ---- the flight -------------------------------------------------------------------------

TEST_F(EffectsTest, AFlightFollowsItsCurveWithEaseInAndReportsItsArrivalOnce) {
    engine::GameObject* icon = engine::GameObject::Create("Icon", uiRoot);
    auto* flight = icon->AddComponent<ui::FlyToTarget>();
    flight->startPosition = {100, 0};
    flight->anchorPoint = {0, 200};
    flight->endPosition = {-300, 40};
    flight->m_Duration = 1;
    // Four steps of 0.125 s reach half of the one-second flight. Ease-in squares that to 0.25, so
    // the weights of start, anchor and end are 0.75² = 0.5625, 2 × 0.25 × 0.75 = 0.375 and 0.25² =
    // 0.0625, which puts the icon at (37.5, 77.5).
    StepFrames(4, 0.125f);
    const engine::Vec3 half = icon->transform().LocalPosition();
    EXPECT_NEAR(half.x, 0.5625f * 100 + 0.375f * 0 + 0.0625f * -300, 1e-3);
    EXPECT_NEAR(half.y, 0.5625f * 0 + 0.375f * 200 + 0.0625f * 40, 1e-3);

    // Delayed: it waits at its start, then flies the whole second.
    engine::GameObject* late = engine::GameObject::Create("Late", uiRoot);
    auto* delayed = late->AddComponent<ui::FlyToTarget>();
    delayed->startPosition = {10, 20};
    delayed->endPosition = {50, 60};
    delayed->bStartAtOnce = false;
    delayed->m_delay = 0.4f;
    delayed->m_Duration = 1;
    delayed->Idx = 7;
    std::vector<int32_t> arrivals;
    // Collects the indices instead of counting calls, so one list proves both that the arrival
    // came once and that it carried this flight's Idx.
    delayed->OnFlyComplete.Add(nullptr, [&](int32_t idx) { arrivals.push_back(idx); });
    // Unlike the plain pointer, the Ref can be asked after the object is gone; Get then gives
    // null. After arrival the test must not touch late or delayed.
    engine::Ref<engine::GameObject> lateRef(late);
    StepFrames(6, 0.05f);  // 0.3 s
    EXPECT_EQ(late->transform().LocalPosition(), (engine::Vec3{10, 20, 0}));
    // The wait of 0.4 s plus the flight of 1 s ends at 1.4 s, and 27 steps of 0.05 s make 1.35 s.
    // The two steps after that pass the end with a margin, so rounding in the summed time cannot
    // decide the result.
    StepFrames(21, 0.05f);  // 1.35 s
    EXPECT_TRUE(arrivals.empty());
    EXPECT_TRUE(lateRef.Get());
    StepFrames(2, 0.05f);  // 1.45 s
    EXPECT_EQ(arrivals, std::vector<int32_t>{7});
    EXPECT_FALSE(lateRef.Get());
    // Runs on past the arrival to show that the callback is not called a second time.
    StepFrames(5, 0.05f);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(EffectsTest, AGroupStartsStepTwoTogetherAfterItsLastMemberFinishedStepOne) {
    // The group counters are static and shared by the members, so they are set before any mover is
    // stepped. AllCountInGroup must match the number of movers made below: the group waits for
    // that many to finish step one.
    ui::GroupTwoStepMover::AllCountInGroup = 3;
    ui::GroupTwoStepMover::stepOneFinishedCountInGroup = 0;
    ui::GroupTwoStepMover::stepTwoFinishedCountInGroup = 0;
    std::vector<ui::GroupTwoStepMover*> movers;
    for (float delay : {0.0f, 0.2f, 0.5f}) {
        auto* mover = engine::GameObject::Create("Member", uiRoot)->AddComponent<ui::GroupTwoStepMover>();
        mover->delay_of_step_one = delay;
        mover->delay_of_step_two = 0.1f;
        mover->bPlay = true;
        mover->dest_1 = {0, 10, 0};
        mover->dest_2 = {0, 20, 0};
        // Keeps the movers alive after step two, because their final positions are read through
        // raw pointers at the end.
        mover->bDestoryAfterComplete = false;
        movers.push_back(mover);
    }
    int stepTwoFrame = -1;
    for (int frame = 0; frame < 60 && stepTwoFrame < 0; ++frame) {
        StepFrames(1, 1.0f / 60);
        // Adds up three booleans after every single frame. The first non-zero sum must already be
        // 3: a 1 or 2 would mean that some members started ahead of the others.
        const int started = movers[0]->StepTwoStarted() + movers[1]->StepTwoStarted() + movers[2]->StepTwoStarted();
        if (started == 0) continue;
        EXPECT_EQ(started, 3) << "frame " << frame;
        EXPECT_EQ(ui::GroupTwoStepMover::stepOneFinishedCountInGroup, 3);
        stepTwoFrame = frame;
    }
    // The last starts step one at 0.5 s and takes 0.05 s; then 0.1 s of waiting.
    EXPECT_GE(stepTwoFrame, 38);
    StepFrames(30);
    for (ui::GroupTwoStepMover* mover : movers) EXPECT_EQ(mover->transform().LocalPosition(), (engine::Vec3{0, 20, 0}));
    // When the last member finishes, the group marks itself idle and clears its step-one count,
    // which makes the counters ready for another group.
    EXPECT_TRUE(ui::GroupTwoStepMover::groupIdle);
    EXPECT_EQ(ui::GroupTwoStepMover::stepOneFinishedCountInGroup, 0);
    // Puts the shared statics back, since they would otherwise carry over into later tests that
    // use group movers.
    ui::GroupTwoStepMover::AllCountInGroup = 0;
    ui::GroupTwoStepMover::groupIdle = false;
}

// ---- the ticker -------------------------------------------------------------------------

class FeedTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // Messages 300 wide whatever their text.
        engine::Templates::Register("test_feed_message", engine::Json::parse(R"({
            "name": "Message", "behaviours": [{"type": "FeedMessage", "fields": {"lb_text": "Text"}}],
            "children": [{"name": "Text", "behaviours": [{"type": "Label",
                "fields": {"overflow": "ClampContent", "width": 300, "height": 24, "pivot": "Left"}}]}]})"));
        engine::GameObject* object = engine::GameObject::Create("Ticker", uiRoot);
        // The feed's edges come from this width: 800 centred on the ticker gives -400 and 400. The
        // background and the message template are both set before the first frame is stepped.
        engine::GameObject::Create("Bg", object)->AddComponent<engine::Sprite>()->SetWidth(800);
        feed = object->AddComponent<ui::MessageFeed>();
        feed->sp_bg = engine::Ref<engine::Sprite>(object->FindChild("Bg")->GetComponent<engine::Sprite>());
        feed->msgPrefab = "test_feed_message";
        StepFrames(1);
    }
    // The label's pivot is on its left, so each value is the left end of a message; its right end
    // lies 300 further on.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& m : feed->msgList) xs.push_back(m->X());
        return xs;
    }
    ui::MessageFeed* feed = nullptr;
};

TEST_F(FeedTest, MessagesQueueBehindEachOtherAndAShownTextIsNotRepeated) {
    EXPECT_EQ(ui::MessageFeed::Instance(), feed);
    EXPECT_EQ(feed->rightEdge, 400);
    EXPECT_EQ(feed->leftEdge, -400);
    UIUtil::AddScrollMsg("one", 0);
    UIUtil::AddScrollMsg("two", 1);
    // Dropped, because "one" is still in the feed, even though its level differs. That leaves
    // three messages from four calls.
    UIUtil::AddScrollMsg("one", 3);
    UIUtil::AddScrollMsg("three", 3);
    // The first starts at the right edge, and each further one 20 after the end of the one before:
    // 400 + 300 + 20 = 720, then 720 + 300 + 20 = 1040.
    EXPECT_EQ(Xs(), (std::vector<float>{400, 720, 1040}));
    EXPECT_EQ(feed->msgList[0]->lb_text->Text(), "one");
    EXPECT_EQ(feed->msgList[1]->lb_text->GetColor().b, 4 / 255.0f);  // yellow
    EXPECT_EQ(feed->msgList[2]->lb_text->GetColor(), (engine::Color{1, 0, 0, 1}));

    // The first, 300 wide, has left the 800-wide feed after 11 s, not before.
    StepFrames(109, 0.1f);
    // To leave, the first message has to travel from 400 to -700, where its right end passes -400.
    // That is 1100 units in about 11 s, or 100 a second. At 10.9 s it is still listed, at 11.1 s
    // it is gone.
    ASSERT_EQ(feed->msgList.size(), 3u);
    StepFrames(2, 0.1f);
    ASSERT_EQ(feed->msgList.size(), 2u);
    EXPECT_EQ(feed->msgList[0]->lb_text->Text(), "two");
    // Now it may come again; the last one is inside already, so it starts at the edge.
    UIUtil::AddScrollMsg("one", 0);
    ASSERT_EQ(feed->msgList.size(), 3u);
    // By now "three" has moved from 1040 to about -70 and ends near 230, inside the right edge, so
    // there is nothing to queue behind.
    EXPECT_EQ(feed->msgList[2]->X(), 400);
}

TEST_F(FeedTest, AtMostOneMessageLeavesPerFrame) {
    UIUtil::AddScrollMsg("one", 0);
    UIUtil::AddScrollMsg("two", 0);
    // Puts both far beyond the left edge at once, so both are due to leave in the same frame. One
    // goes on each step, which takes two steps to empty the list.
    for (const auto& m : feed->msgList) m->transform().SetLocalPosition({-2000, -2, 0});
    StepFrames(1);
    EXPECT_EQ(feed->msgList.size(), 1u);
    StepFrames(1);
    EXPECT_TRUE(feed->msgList.empty());
    // A new message on an empty feed starts at the right edge.
    UIUtil::AddScrollMsg("three", 0);
    EXPECT_EQ(Xs(), std::vector<float>{400});
}

TEST_F(EffectsTest, ScrollMessagesWithoutAFeedAreDropped) {
    // Also shows that the instance pointer does not keep a feed from an earlier test.
    EXPECT_EQ(ui::MessageFeed::Instance(), nullptr);
    UIUtil::AddScrollMsg("nobody reads this", 0);
    EXPECT_EQ(uiRoot->transform().Children().size(), 0u);
}

// ---- side messages ----------------------------------------------------------------------

class SideMessagesTest : public EffectsTest {
protected:
    // The order is that of the label list, not of the rows on screen: a reused label keeps its
    // index while its row changes.
    std::vector<ui::SideMessageLabel*> Labels() const {
        std::vector<ui::SideMessageLabel*> labels;
        for (const auto& ref : UIUtil::SideMsgList()) labels.push_back(ref.Get());
        return labels;
    }
    float Y(int i) const { return Labels()[static_cast<size_t>(i)]->transform().LocalPosition().y; }
    // Local heights in the side panel: the bottom row is at -100 and each row above it is 50
    // higher.
    static constexpr float kRow = -100, kStep = 50;
};

TEST_F(SideMessagesTest, SideMessagesShowOnlyOverTheCityBoard) {
    // With the city board closed the message is dropped, not kept: after the board opens, the list
    // holds just the one from the second call.
    UIUtil::ShowSideMsg("lunch is ready", 1);
    EXPECT_EQ(UIUtil::SidePanel(), nullptr);
    EXPECT_TRUE(Labels().empty());

    gui->OpenFrame(FrameIdTable::CityBoard);
    UIUtil::ShowSideMsg("lunch is ready", 1);
    ASSERT_NE(UIUtil::SidePanel(), nullptr);
    ASSERT_EQ(Labels().size(), 1u);
    ui::SideMessageLabel* label = Labels()[0];
    EXPECT_EQ(label->gameObject().Name(), "SideMsg0");
    EXPECT_EQ(label->gameObject().Parent(), UIUtil::SidePanel());
    EXPECT_EQ(label->msg, "lunch is ready");
    EXPECT_EQ(label->sp_icon->SpriteName(), ui::SideMessageLabel::kFirstIcon);
    // True as soon as the message is shown, while the label is still sliding in; the position is
    // checked only after 30 frames.
    EXPECT_TRUE(label->bVisible);
    StepFrames(30);
    EXPECT_EQ(label->transform().LocalPosition(), (engine::Vec3{static_cast<float>(label->shownX), kRow, 0}));
    UIUtil::ShowSideMsg("dinner", 2);
    EXPECT_EQ(Labels()[1]->sp_icon->SpriteName(), ui::SideMessageLabel::kSecondIcon);

    UIUtil::CloseAllSideMsg();
    // The panel and its labels go at the end of a frame, so one is stepped before looking for
    // them.
    StepFrames(1);
    EXPECT_EQ(UIUtil::SidePanel(), nullptr);
    EXPECT_TRUE(Labels().empty());
}

TEST_F(SideMessagesTest, TheStackHoldsFiveAndTheNewestTakesTheBottomRow) {
    gui->OpenFrame(FrameIdTable::CityBoard);
    struct Case {
        const char* name;
        float secondsBetween;
        // After the sixth: each label's text and its row above the bottom.
        std::vector<std::string> texts;
        std::vector<int> rows;
    } cases[] = {
        // In one frame all five have just appeared: the sixth is not shown, all move up.
        {"same frame", 0, {"m1", "m2", "m3", "m4", "m5"}, {5, 4, 3, 2, 1}},
        // Apart: the one visible longest (the first) shows the sixth at the bottom.
        {"apart", 1, {"m6", "m2", "m3", "m4", "m5"}, {0, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 1; i <= 6; ++i) {
            UIUtil::ShowSideMsg("m" + std::to_string(i), 1);
            if (c.secondsBetween > 0) StepFrames(static_cast<int>(c.secondsBetween * 60));
        }
        StepFrames(30);
        const std::vector<ui::SideMessageLabel*> labels = Labels();
        ASSERT_EQ(labels.size(), 5u);
        for (size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(labels[i]->msg, c.texts[i]);
            EXPECT_TRUE(labels[i]->bVisible);
            // Row 5 is -100 + 5 × 50 = 150. In the first case the rows run from 5 to 1 and the
            // bottom row stays empty, because the sixth call moved the stack up without placing a
            // label.
            EXPECT_EQ(Y(static_cast<int>(i)), kRow + kStep * c.rows[i]);
        }
        EXPECT_EQ(ui::SideMessageLabel::visibleMsgCount, 5);
        // Clears the stack between cases. The static visible count has to return to 0, or the next
        // case would start with a stack that looks full.
        UIUtil::CloseAllSideMsg();
        StepFrames(1);
        EXPECT_EQ(ui::SideMessageLabel::visibleMsgCount, 0);
    }
}

TEST_F(SideMessagesTest, LabelsLeaveByThemselvesAndAreReusedFromTheFirst) {
    gui->OpenFrame(FrameIdTable::CityBoard);
    UIUtil::ShowSideMsg("a", 1);
    UIUtil::ShowSideMsg("b", 1);
    // 62 steps of half a second are 31 s, long enough for both labels to finish their time on
    // screen and slide back out.
    StepFrames(31 * 2, 0.5f);
    for (ui::SideMessageLabel* label : Labels()) {
        EXPECT_FALSE(label->bVisible);
        EXPECT_EQ(label->transform().LocalPosition().x, label->hiddenX);
    }
    EXPECT_EQ(ui::SideMessageLabel::visibleMsgCount, 0);
    // Taken before the next message, to compare with afterwards: only visible labels are pushed
    // up, and "b" is hidden by then.
    const float secondRow = Y(1);
    UIUtil::ShowSideMsg("c", 1);
    // Still two labels: "c" goes into the first hidden one instead of creating a third.
    ASSERT_EQ(Labels().size(), 2u);
    EXPECT_EQ(Labels()[0]->msg, "c");
    EXPECT_EQ(Y(0), kRow);
    EXPECT_EQ(Y(1), secondRow);  // hidden: it does not move
}

TEST(SideMessageLabelPlacement, TheLabelHidesBeyondTheLeftEdgeAndShowsJustInside) {
    // Built without a game object, so PlaceForScreen must work from its arguments alone. Half the
    // width is 720 × 2 / 2 = 720; the label hides 100 beyond that edge and shows 90 inside it,
    // giving -820 and -630. At 16:9 the half width is 640, giving -740 and -550.
    ui::SideMessageLabel label;
    label.PlaceForScreen(720, 2.0f);
    EXPECT_EQ(label.hiddenX, -820);
    EXPECT_EQ(label.shownX, -630);
    label.PlaceForScreen(720, 1280.0f / 720.0f);
    EXPECT_EQ(label.hiddenX, -740);
    EXPECT_EQ(label.shownX, -550);
}

// ---- chat bubbles -----------------------------------------------------------------------

TEST_F(EffectsTest, ABubbleGrowsALineForEveryLineOfText) {
    // Lines are the letters divided by 18, rounded up, and at least one: 18 letters fit on one
    // line, 19 need two and 37 need three. The last case has 10 letters in 20 bytes, so counting
    // bytes would wrongly give two lines.
    struct Case {
        std::string text;
        int lines;
    } cases[] = {{"", 1}, {std::string(18, 'a'), 1}, {std::string(19, 'a'), 2}, {std::string(37, 'a'), 3},
                 // A letter of several bytes counts once.
                 {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::GameObject* object = engine::Templates::Instantiate("item_chat_bubble", uiRoot);
        ASSERT_NE(object, nullptr);
        auto* bubble = object->GetComponent<ui::ChatBubble>();
        ASSERT_EQ(bubble->charCountPerLine, 18);
        // Read before Init, which changes the height; taken later, it would already include the
        // added lines.
        const int templateHeight = bubble->sp_bg->Height();
        bubble->Init(c.text, 1001, true);
        EXPECT_EQ(bubble->LineCount(), c.lines);
        EXPECT_EQ(bubble->sp_bg->Height(), templateHeight + (c.lines - 1) * bubble->LineHeight());
        // Filled again, it grows from the template's height, not on top of the last.
        bubble->Init(c.text, 1001, true);
        EXPECT_EQ(bubble->sp_bg->Height(), templateHeight + (c.lines - 1) * bubble->LineHeight());
        // The avatar can be taller than a short bubble, so the height taken up in a list is the
        // larger of the two.
        EXPECT_EQ(bubble->GetHeight(), std::max(bubble->sp_bg->Height(), bubble->sp_avatar->Height()));
    }
    // The boundary is above 2000: 2000 itself is still a staff id and has 1000 subtracted, while
    // 2001 is the first guest and becomes index 1.
    EXPECT_EQ(ui::ChatBubble::AvatarName(2000), "avatar_staff_1000");
    EXPECT_EQ(ui::ChatBubble::AvatarName(2001), "avatar_guest_" + UIUtil::GetIdxName(1));
    EXPECT_EQ(ui::ChatBubble::AvatarName(1003), "avatar_staff_" + UIUtil::GetIdxName(3));
}

TEST_F(EffectsTest, ABubbleOnTheRightIsMirrored) {
    auto* bubble = engine::Templates::Instantiate("item_chat_bubble", uiRoot)->GetComponent<ui::ChatBubble>();
    // False as the last argument puts the bubble on the right: the background is flipped, the
    // avatar moves to x 255 and the tween comes in from x 100.
    bubble->Init("hello", 2003, false);
    EXPECT_TRUE(bubble->sp_bg->FlipHorizontally());
    EXPECT_EQ(bubble->sp_avatar->transform().LocalPosition(), (engine::Vec3{255, 0, 0}));
    EXPECT_EQ(bubble->tp->from.x, 100);
}

}  // namespace

namespace {

// ---- movers that end with their object --------------------------------------------------

TEST_F(EffectsTest, MoversDestroyTheirObjectWhenTheirLastTweenEnds) {
    // A tween played after its wait, then the object is gone.
    engine::GameObject* banner = engine::GameObject::Create("Banner", uiRoot);
    auto* fade = banner->AddComponent<engine::TweenAlpha>();
    fade->duration = 0.5f;
    banner->AddComponent<ui::TweenThenDestroy>();  // waits its default 2 s
    engine::Ref<engine::GameObject> bannerRef(banner);
    // One frame is enough for the mover to switch the tween off; otherwise the fade would run
    // during the wait instead of after it.
    StepFrames(1);
    EXPECT_FALSE(fade->Enabled());
    StepFrames(110);  // under two seconds
    ASSERT_TRUE(bannerRef.Get());
    EXPECT_FALSE(fade->Enabled());
    // 156 frames in all are 2.6 s, just past the 2 s wait and the 0.5 s fade.
    StepFrames(45);
    EXPECT_FALSE(bannerRef.Get());

    // A two-step mover alone in its group: both steps, then gone.
    ui::TwoStepMover::AllCountInGroup = 0;
    // Earlier movers may have left counts in these statics, and a lone mover must not wait for
    // members that do not exist.
    ui::TwoStepMover::stepOneFinishedCountInGroup = 0;
    engine::GameObject* chip = engine::GameObject::Create("Chip", uiRoot);
    auto* mover = chip->AddComponent<ui::TwoStepMover>();
    mover->dest_1 = {0, 50, 0};
    mover->dest_2 = {0, 100, 0};
    mover->delay_of_step_two = 0.1f;
    // The mover destroys its object when it is done, so the end of the test asks the Ref and no
    // longer uses chip or mover.
    engine::Ref<engine::GameObject> chipRef(chip);
    StepFrames(8);
    EXPECT_TRUE(mover->StepTwoStarted());
    StepFrames(30);
    EXPECT_FALSE(chipRef.Get());
}

// ---- fireworks ---------------------------------------------------------------------------

TEST_F(EffectsTest, FireworksAreMadeOnceUnderTheUiRootAndTheirEffectPlaysWhileShown) {
    ui::RewardEffects::ShowFireworks(false);  // nothing to stop yet: nothing is made
    // The second argument makes the search include inactive objects, so a hidden fireworks object
    // would be found here as well.
    EXPECT_EQ(engine::GameObject::Find(ui::RewardEffects::kFireworksName, true), nullptr);
    ui::RewardEffects::ShowFireworks(true);
    engine::GameObject* fireworks = engine::GameObject::Find(ui::RewardEffects::kFireworksName, true);
    ASSERT_NE(fireworks, nullptr);
    EXPECT_EQ(fireworks->Parent(), uiRoot);
    engine::GameObject* effect = fireworks->FindChild(ui::RewardEffects::kFireworksChild);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->ActiveInHierarchy());
    StepFrames(60);
    int live = 0;
    // Counts particles over all active systems after a second of frames, since an active object
    // alone does not prove that anything is emitted.
    for (engine::ParticleSystem* system : engine::ParticleSystem::All())
        if (system->gameObject().ActiveInHierarchy()) live += system->ParticleCount();
    EXPECT_GT(live, 0);
    ui::RewardEffects::ShowFireworks(false);
    EXPECT_FALSE(effect->ActiveInHierarchy());
    ui::RewardEffects::ShowFireworks(true);
    // The same pointer as before: hiding switches off only the effect child, and showing again
    // reuses the object instead of adding another under the root.
    EXPECT_EQ(engine::GameObject::Find(ui::RewardEffects::kFireworksName, true), fireworks);
    EXPECT_TRUE(effect->ActiveInHierarchy());
}

}  // namespace
