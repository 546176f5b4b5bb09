// The press, hold and reward-count senders: what each posts for a touch, and the hold
// bar's fill over the hold time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonUiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/MessageSenders.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui_test {
namespace {

// Touches are sent to small sender widgets, and the messages that come out are compared as
// strings. A touch makes the widget post, Delivered runs the dispatcher's Update, and the recorder
// turns what arrives into text. This list serves both ends: SetUp registers a handler for each
// name, and the recorder searches it to turn a hash back into a name. A message used in a new test
// therefore has to be added here first.
constexpr const char* kNames[] = {"PressMsg", "HoldMsg", "ReleaseMsg", "ClickMsg", "RewardMsg", "ExchangeOfferMsg"};

// Records each delivered message as "name:int:flag".
struct Recorder {
    std::vector<std::string> seen;
    // A message carries only the hash of its name, so each candidate is hashed until the name is
    // known; with no match it stays "?". A message without data is written as 0 and 0, the same as
    // one whose data holds zero and false.
    void OnMessage(const ui::GuiMessage& message) {
        std::string name = "?";
        for (const char* candidate : kNames)
            if (message.msgId == services::TextUtil::HashName(candidate)) name = candidate;
        const ui::GuiDataMessage* data = message.AsData();
        seen.push_back(name + ":" + std::to_string(data ? data->intValue : 0) + ":" +
                       (data && data->flagValue ? "1" : "0"));
    }
};

class MessageSendersTest : public CommonUiTest {
protected:
    void SetUp() override {
        CommonUiTest::SetUp();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        for (const char* name : kNames)
            gui->Dispatcher().RegisterHandler(services::TextUtil::HashName(name),
                                              ui::GUIMsgHandler::Bind(&recorder, &Recorder::OnMessage));
    }
    void TearDown() override {
        // The host drops its pointer before the manager is destroyed, so the base TearDown does
        // not find a dead one. The reset cannot be left to the destructor either: recorder is
        // declared after gui and would go first, while handlers are still bound to it.
        host.gui = nullptr;
        gui.reset();
        CommonUiTest::TearDown();
    }
    // The object gets this one component and nothing else; tests that need a bar or a label add it
    // themselves.
    template <typename T>
    T* Make(const char* name) {
        return engine::GameObject::Create(name, uiRoot)->AddComponent<T>();
    }
    std::vector<std::string> Delivered() {
        gui->Dispatcher().Update();
        // The exchange leaves an empty list behind, so each call reports only what arrived since
        // the last one. The hold test counts on this when its loop runs a second case.
        return std::exchange(recorder.seen, {});
    }

    std::unique_ptr<ui::GuiManager> gui;
    Recorder recorder;
};

TEST_F(MessageSendersTest, APressSenderPostsPressedThenReleasedAndReportsBothToTheGuide) {
    auto* sender = Make<ui::PressMessageSender>("Throttle");
    sender->msgName = "PressMsg";
    sender->msgData = 7;
    sender->gameObject().SendMessage("OnPress", true);
    sender->gameObject().SendMessage("OnPress", false);
    // The 7 is msgData, and the last digit is the press state: 1 for down, 0 for up.
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"PressMsg:7:1", "PressMsg:7:0"}));
    EXPECT_EQ(host.guideClicks, (std::vector<std::string>{"Throttle", "Throttle"}));
}

TEST_F(MessageSendersTest, TheHoldBarIsFullOnlyWhenHeldForTheWholeHoldTime) {
    struct Case {
        float heldSeconds;
        float barAfterRelease;
    };
    for (const Case& c : {Case{1.4f, 0.0f}, Case{1.6f, 1.0f}}) {
        SCOPED_TRACE(c.heldSeconds);
        auto* button = Make<ui::HoldButton>("Go");
        button->holdMsg = "HoldMsg";
        button->releaseMsg = "ReleaseMsg";
        engine::GameObject* bar = engine::GameObject::Create("Bar", &button->gameObject());
        button->sp_holdBar = engine::Ref<engine::Sprite>(bar->AddComponent<engine::Sprite>());
        // Starting half full makes the reset on press visible; a bar already at 0 would pass
        // without one.
        button->sp_holdBar->SetFillAmount(0.5f);

        button->OnPress(true);
        EXPECT_FLOAT_EQ(button->sp_holdBar->FillAmount(), 0.0f);
        // Half a bar after 0.75 s puts the full hold at 1.5 s, so 1.4 s falls short and drops back
        // to 0, while 1.6 s stays at 1 after the release.
        button->Advance(0.75f);
        EXPECT_NEAR(button->sp_holdBar->FillAmount(), 0.5f, 1e-5f);
        button->Advance(c.heldSeconds - 0.75f);
        button->OnPress(false);
        EXPECT_FLOAT_EQ(button->sp_holdBar->FillAmount(), c.barAfterRelease);
        EXPECT_FALSE(button->Holding());
        EXPECT_FLOAT_EQ(button->HeldSeconds(), 0.0f);
        // Both cases post the same pair, so a receiver cannot tell from these messages whether the
        // bar was filled.
        EXPECT_EQ(Delivered(), (std::vector<std::string>{"HoldMsg:0:0", "ReleaseMsg:0:0"}));
    }
}

TEST_F(MessageSendersTest, AHoldButtonWithoutABarStillPostsAndASecondPressRestartsNothing) {
    auto* button = Make<ui::HoldButton>("Go");
    button->clickMsg = "ClickMsg";
    button->holdMsg = "HoldMsg";
    button->releaseMsg = "ReleaseMsg";
    host.guideActive = true;
    button->OnPress(true);
    button->Advance(2.0f);  // without a bar the held time stays
    EXPECT_FLOAT_EQ(button->HeldSeconds(), 0.0f);
    button->OnPress(true);
    EXPECT_TRUE(button->Holding());
    button->OnPress(false);
    button->OnPress(false);  // a release while idle still posts
    button->gameObject().SendMessage("OnClick");
    // The second press posts HoldMsg again although the button was already held.
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"HoldMsg:0:0", "HoldMsg:0:0", "ReleaseMsg:0:0",
                                                     "ReleaseMsg:0:0", "ClickMsg:0:0"}));
    // Two presses, two releases and one click each reach the guide.
    EXPECT_EQ(host.guideClicks.size(), 5u);
}

TEST_F(MessageSendersTest, ARewardCountPostsItsKindOnlyUnderANameOfTwoCharactersOrMore) {
    auto* item = Make<ui::RewardCountItem>("Reward");
    engine::GameObject* count = engine::GameObject::Create("Count", &item->gameObject());
    item->lb_count = engine::Ref<engine::Label>(count->AddComponent<engine::Label>());
    item->Init(5, 12);
    EXPECT_EQ(item->lb_count->Text(), "12");
    item->msgName = "R";
    item->gameObject().SendMessage("OnClick");
    // This also confirms the queue is empty before the longer name is tried.
    EXPECT_TRUE(Delivered().empty());
    item->msgName = "RewardMsg";
    item->gameObject().SendMessage("OnClick");
    // The 5 is the first argument of Init; the 12 only goes to the label.
    EXPECT_EQ(Delivered(), std::vector<std::string>{"RewardMsg:5:0"});
}

TEST_F(MessageSendersTest, ACurrencyOfferAsksForItsOfferNumber) {
    auto* offer = Make<ui::CurrencyOfferItem>("Offer");
    // No message name is set here: the widget posts under its own, with type as the number.
    offer->type = 2;
    offer->gameObject().SendMessage("OnClick");
    EXPECT_EQ(Delivered(), std::vector<std::string>{"ExchangeOfferMsg:2:0"});
}

}  // namespace
}  // namespace ui_test
