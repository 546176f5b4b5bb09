// GUI messages: ids from names, delivery in posting order to handlers in registration
// order, messages posted by handlers in the same pump, unregistering, unique messages,
// and frame handlers that stay registered but do nothing while their frame is closed.

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/base/Log.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/framework/frames/PlaceholderFrame.h"

namespace {

using ui::GuiDataMessage;
using ui::GuiMessage;
using ui::GuiMessageDispatcher;
using ui::GUIMsgHandler;

struct Listener {
    std::string name;
    std::vector<std::string>* out = nullptr;
    GuiMessageDispatcher* dispatcher = nullptr;
    void OnMessage(const GuiMessage& m) {
        // AsData gives null for a plain GuiMessage, so that delivery is recorded as the bare name:
        // a data message with value 2 gives "a:2", while "Follow" gives just "f".
        const GuiDataMessage* data = m.AsData();
        out->push_back(name + (data ? ":" + std::to_string(data->intValue) : std::string()));
    }
    // Posts a follow-up the first time it hears a message.
    void PostOnce(const GuiMessage& m) {
        OnMessage(m);
        if (posted) return;
        // Set before posting and never cleared, so a listener that hears several messages still
        // adds a single follow-up to the queue.
        posted = true;
        dispatcher->PostMessage(std::make_unique<GuiMessage>("Follow"));
    }
    bool posted = false;
};

// The value serves as a tag: it ends up in the recorded string and shows which of several messages
// with the same name was delivered.
std::unique_ptr<GuiDataMessage> Data(std::string_view name, int32_t value) {
    auto m = std::make_unique<GuiDataMessage>(name);
    m->intValue = value;
    return m;
}

TEST(GuiMessageIds, NamesHashToStableNonNegativeIds) {
    // A fixed number pins the hash itself; comparing with HashName alone would still pass if the
    // algorithm changed.
    EXPECT_EQ(GuiMessage("abc").msgId, 157912019);
    EXPECT_EQ(GuiMessage("").msgId, 0);
    EXPECT_EQ(GuiMessage("ClosePlaceholder").msgId, services::TextUtil::HashName("ClosePlaceholder"));
    // Ids are held in a signed int32_t, so a hash using the top bit would come out negative. Names
    // of different lengths are tried against that.
    for (const char* name : {"OpenSetting", "ToggleHelp", "CloseHelp", "HelpItem", "ScreenFadeDone", "A much longer message name"})
        EXPECT_GE(GuiMessage(name).msgId, 0) << name;
}

TEST(GuiMessageDispatcherTest, DeliversInPostingOrderToHandlersInRegistrationOrder) {
    GuiMessageDispatcher d;
    std::vector<std::string> out;
    Listener a{"a", &out}, b{"b", &out};
    const int32_t x = GuiMessage("X").msgId, y = GuiMessage("Y").msgId;
    d.RegisterHandler(x, GUIMsgHandler::Bind(&a, &Listener::OnMessage));
    d.RegisterHandler(x, GUIMsgHandler::Bind(&b, &Listener::OnMessage));
    d.RegisterHandler(y, GUIMsgHandler::Bind(&b, &Listener::OnMessage));
    // Y is posted first although its handler was registered last, so the expected order can only
    // come from the queue and not from the order of registration.
    d.PostMessage(Data("Y", 1));
    d.PostMessage(Data("X", 2));
    d.PostMessage(nullptr);  // ignored
    EXPECT_TRUE(out.empty());  // nothing before the pump
    d.Update();
    // Y runs its single handler, giving "b:1"; X then runs its whole chain, a before b, before the
    // pump ends.
    EXPECT_EQ(out, (std::vector<std::string>{"b:1", "a:2", "b:2"}));
    d.Update();  // an empty queue returns at once
    EXPECT_EQ(out.size(), 3u);
}

TEST(GuiMessageDispatcherTest, AMessagePostedByAHandlerIsDeliveredInTheSamePumpAfterTheWaitingOnes) {
    GuiMessageDispatcher d;
    std::vector<std::string> out;
    Listener poster{"p", &out, &d}, follower{"f", &out};
    d.RegisterHandler(GuiMessage("X").msgId, GUIMsgHandler::Bind(&poster, &Listener::PostOnce));
    d.RegisterHandler(GuiMessage("Follow").msgId, GUIMsgHandler::Bind(&follower, &Listener::OnMessage));
    d.PostMessage(Data("X", 1));
    d.PostMessage(Data("X", 2));
    d.Update();
    // The queue starts as X1, X2. Handling X1 appends Follow behind X2; handling X2 posts nothing
    // because `posted` is already set. Follow then goes out in the same Update, leaving the queue
    // empty.
    EXPECT_EQ(out, (std::vector<std::string>{"p:1", "p:2", "f"}));
    EXPECT_EQ(d.QueuedCount(), 0u);
}

TEST(GuiMessageDispatcherTest, AHandlerAddedDuringDeliveryHearsOnlyLaterMessages) {
    GuiMessageDispatcher d;
    std::vector<std::string> out;
    Listener late{"late", &out};
    struct Adder {
        GuiMessageDispatcher* d;
        Listener* late;
        // Registers under the id of the message being delivered, so the chain grows while it is
        // being run.
        void Add(const GuiMessage& m) { d->RegisterHandler(m.msgId, GUIMsgHandler::Bind(late, &Listener::OnMessage)); }
    } adder{&d, &late};
    const int32_t x = GuiMessage("X").msgId;
    d.RegisterHandler(x, GUIMsgHandler::Bind(&adder, &Adder::Add));
    d.PostMessage(Data("X", 1));
    d.Update();
    EXPECT_TRUE(out.empty());
    d.PostMessage(Data("X", 2));
    d.Update();
    // The second X runs the adder again, which registers `late` once more, yet only one "late:2"
    // appears: the copy added during this delivery has to wait for a later message, like the first
    // one did.
    EXPECT_EQ(out, std::vector<std::string>{"late:2"});
}

TEST(GuiMessageDispatcherTest, UnregisteringRemovesOneEqualHandlerAndThenTheChain) {
    GuiMessageDispatcher d;
    std::vector<std::string> out;
    Listener a{"a", &out}, b{"b", &out};
    const int32_t x = GuiMessage("X").msgId;
    const GUIMsgHandler ha = GUIMsgHandler::Bind(&a, &Listener::OnMessage);
    d.RegisterHandler(x, ha);
    d.RegisterHandler(x, ha);  // twice: runs twice
    d.RegisterHandler(x, GUIMsgHandler::Bind(&b, &Listener::OnMessage));
    // Equality covers both the object and the method; unregistering relies on this to find the
    // right entry, even from a freshly bound handler.
    EXPECT_FALSE(GUIMsgHandler::Bind(&a, &Listener::OnMessage) == GUIMsgHandler::Bind(&a, &Listener::PostOnce));
    EXPECT_FALSE(ha == GUIMsgHandler::Bind(&b, &Listener::OnMessage));

    d.UnregisterHandler(x, ha);
    // The chain was a, a, b. One call takes out a single a and leaves a, b, so each registration
    // needs its own unregistration.
    EXPECT_EQ(d.HandlerCount(x), 2u);
    d.UnregisterHandler(x, GUIMsgHandler::Bind(&a, &Listener::PostOnce));  // not in the chain
    EXPECT_EQ(d.HandlerCount(x), 2u);
    d.UnregisterHandler(x, ha);
    d.UnregisterHandler(x, GUIMsgHandler::Bind(&b, &Listener::OnMessage));
    // Removing the last handler drops the chain for the id as well, so ChainCount returns to zero
    // instead of counting an empty chain.
    EXPECT_EQ(d.ChainCount(), 0u);

    // The capture has to exist before the message is posted and pumped, or the warning would be
    // missed.
    engine::LogCapture capture;
    d.PostMessage(Data("X", 1));
    d.Update();
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(capture.Contains(std::to_string(x)));  // the no-handler warning names the id
    d.RegisterHandler(x, GUIMsgHandler());               // an empty handler is refused
    EXPECT_EQ(d.ChainCount(), 0u);
}

TEST(GuiMessageDispatcherTest, AUniqueMessageWaitsInTheQueueOnlyOnce) {
    GuiMessageDispatcher d;
    std::vector<std::string> out;
    Listener a{"a", &out};
    d.RegisterHandler(GuiMessage("PowerOut").msgId, GUIMsgHandler::Bind(&a, &Listener::OnMessage));
    d.RegisterHandler(GuiMessage("Other").msgId, GUIMsgHandler::Bind(&a, &Listener::OnMessage));
    for (int i = 1; i <= 3; ++i) {
        auto m = Data("PowerOut", i);
        m->unique = true;
        d.PostMessage(std::move(m));
    }
    d.PostMessage(Data("Other", 9));  // other messages are not held back
    d.Update();
    // The first waiting message wins: value 1 is delivered, and 2 and 3 are dropped rather than
    // replacing it.
    EXPECT_EQ(out, (std::vector<std::string>{"a:1", "a:9"}));
    auto again = Data("PowerOut", 4);
    again->unique = true;
    d.PostMessage(std::move(again));  // the queue is free again
    d.Update();
    EXPECT_EQ(out.back(), "a:4");
}

TEST(GuiMessageDispatcherTest, ClearAllEmptiesQueueAndHandlers) {
    GuiMessageDispatcher d;
    std::vector<std::string> out;
    Listener a{"a", &out};
    d.RegisterHandler(GuiMessage("X").msgId, GUIMsgHandler::Bind(&a, &Listener::OnMessage));
    d.PostMessage(Data("X", 1));
    d.ClearAll();
    EXPECT_EQ(d.QueuedCount(), 0u);
    EXPECT_EQ(d.ChainCount(), 0u);
    d.Update();
    EXPECT_TRUE(out.empty());
}

using ui_testing::FrameworkTest;

TEST_F(FrameworkTest, FrameHandlersStayRegisteredButActOnlyWhileTheirFrameIsShown) {
    gui->Loader().RegisterTemplate(40, kProbeTemplate);
    ui::UiFrame* frame = gui->AddFrame(std::make_unique<ui::PlaceholderFrame>(40));
    const int32_t close = GuiMessage(ui::PlaceholderFrame::kCloseMessage).msgId;
    // The handler is already there before the frame has ever been opened, so adding the frame is
    // what registers it.
    EXPECT_EQ(gui->Dispatcher().HandlerCount(close), 1u);

    // The message's value names the frame meant to close, here 40, so one message name can serve
    // several frames.
    gui->Dispatcher().PostMessage(Data(ui::PlaceholderFrame::kCloseMessage, 40));
    Step();  // closed: the message changes nothing
    EXPECT_TRUE(gui->PendingClose().empty());

    gui->OpenFrame(40);
    Step();
    gui->Dispatcher().PostMessage(Data(ui::PlaceholderFrame::kCloseMessage, 41));  // another frame's close
    Step();
    EXPECT_TRUE(frame->IsActive());
    gui->Dispatcher().PostMessage(Data(ui::PlaceholderFrame::kCloseMessage, 40));
    Step();  // delivered this step, applied on the next
    EXPECT_EQ(gui->PendingClose(), std::vector<int32_t>{40});
    Step();
    EXPECT_FALSE(frame->IsActive());
}

// Both requests are made within one pump: the open is only pending when the close arrives and
// cancels it, so the second step finds nothing to activate.
TEST_F(FrameworkTest, AMessageThatOpensAndOneThatClosesInOneStepLeaveTheFrameClosed) {
    struct Remote {
        ui::GuiManager* gui;
        void Open(const GuiMessage&) { gui->OpenFrame(20); }
        void Close(const GuiMessage&) { gui->CloseFrame(20); }
    } remote{gui.get()};
    // Without a known frame 20 both requests would be ignored as an unknown id, and the checks
    // below would pass without testing anything.
    AddProbe(20);
    gui->Dispatcher().RegisterHandler(GuiMessage("Open").msgId, GUIMsgHandler::Bind(&remote, &Remote::Open));
    gui->Dispatcher().RegisterHandler(GuiMessage("Close").msgId, GUIMsgHandler::Bind(&remote, &Remote::Close));
    gui->Dispatcher().PostMessage(std::make_unique<GuiMessage>("Open"));
    gui->Dispatcher().PostMessage(std::make_unique<GuiMessage>("Close"));
    Step();
    Step();
    EXPECT_FALSE(gui->IsFrameOpen(20));
    EXPECT_EQ(log.Count("20:Active"), 0u);
}

TEST_F(FrameworkTest, TheSettingsMessageReachesEveryFrameAndOpensTheSettingsOnce) {
    AddProbe(ui::FrameIdTable::Setting);
    AddProbe(20);
    AddProbe(21);
    // One handler for each added frame, the settings frame included.
    EXPECT_EQ(gui->Dispatcher().HandlerCount(GuiMessage(ui::UiFrame::kOpenSettingMessage).msgId), 3u);
    gui->Dispatcher().PostMessage(std::make_unique<GuiMessage>(ui::UiFrame::kOpenSettingMessage));
    Step();
    // Each of the three handlers asks for the same frame, and the open hook runs on every request,
    // even when the opening is already pending. The requests come from the message pump, so the
    // frame becomes active only in the next step, and just once.
    EXPECT_EQ(log.Count("10:OpenRequested"), 3u);
    Step();
    EXPECT_EQ(gui->OpenFrames(), std::vector<int32_t>{ui::FrameIdTable::Setting});
    EXPECT_EQ(log.Count("10:Active"), 1u);
}

}  // namespace
