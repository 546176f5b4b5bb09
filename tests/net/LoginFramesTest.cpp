// The login-side frames in a frame manager: the login screen's notice, logos, version
// and login buttons; the loading screen's look by where the level load leads; the
// real-name entry refusing bad input with toasts and sending a good one.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/BridgeProtocol.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/WebApiGameHost.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiResponseHandlers.h"
#include "net/login/LoadingTipFrame.h"
#include "net/login/LoadingTipWrapper.h"
#include "net/login/LoginFrame.h"
#include "net/login/RealNameFrame.h"
#include "net/login/RealNameWrapper.h"
#include "net/support/LoginFrameFixture.h"
#include "ui/framework/frames/FrameIdTable.h"

namespace net_test {
namespace {

using ui::FrameIdTable;
namespace api = net::api;
namespace bridge = engine::platform::bridge;

// Runs the login-side frames inside a frame manager: a test opens a frame, posts a message text,
// steps the manager, and then reads scene objects, the recording host or the test server. Objects
// are found by path, and a missing frame, root or path can give null, which is why many lookups
// are asserted before use. A request reaches the server's records only after a drain, so the
// network tests drain first and count afterwards. Hooks such as factsSource and onTryLoginSuccess
// are static and outlive a test, so they have to be cleared again.
engine::GameObject* Child(ui::UiFrame* frame, std::string_view path) {
    return frame && frame->Root() ? frame->Root()->FindChild(path) : nullptr;
}

// Tests that expect an effect run Steps after this, because a message is handled when the manager
// steps and not inside the call.
void Post(std::string_view message) { ui::GuiManager::OfUiRoot()->Post(std::make_unique<ui::GuiMessage>(message)); }

TEST_F(LoginFrameTest, LoginScreenShowsItsLanguagesLogoVersionAndTexts) {
    // The recorder has to exist before the frame opens, since the platform call counted below is
    // made while opening.
    engine::platform::PlatformRecorder calls(engine::platform::Platform::Instance(), false);
    engine::platform::Platform::Instance().SetAppVersion("1.4.2");
    Open(FrameIdTable::Login);
    ui::UiFrame* frame = gui->GetFrame(FrameIdTable::Login);
    // The cast gives null both for a missing frame and for a frame of another type, so one
    // assertion covers both.
    ASSERT_NE(dynamic_cast<net::LoginFrame*>(frame), nullptr);
    EXPECT_EQ(net::LoginFrame::Instance(), frame);
    EXPECT_EQ(calls.Count(bridge::kLoginScreenShown), 1u);
    ASSERT_NE(Child(frame, "Logos/Logo2"), nullptr);
    EXPECT_FALSE(Child(frame, "Logos/Logo1")->ActiveSelf());
    EXPECT_TRUE(Child(frame, "Logos/Logo2")->ActiveSelf()) << "language 2 shows logo 2";
    EXPECT_FALSE(Child(frame, "Logos/Logo3")->ActiveSelf());
    EXPECT_EQ(Child(frame, "Version")->GetComponent<engine::Label>()->Text(), "1.4.2");
    EXPECT_EQ(Child(frame, "Logos/Logo2/Title")->GetComponent<engine::Label>()->Text(), texts.GetText("login.title"));
    EXPECT_EQ(Child(frame, "AgeButton/Label")->GetComponent<engine::Label>()->Text(), texts.GetText("login.ageButton"));
}

TEST_F(LoginFrameTest, AgeNoticeTogglesOnlyWhileTheFrameIsActive) {
    Post(net::LoginFrame::kShowAgeMessage);  // the frame is not open: nothing happens
    Steps(2);
    Open(FrameIdTable::Login);
    ui::UiFrame* frame = gui->GetFrame(FrameIdTable::Login);
    engine::GameObject* details = Child(frame, "AgeDetails");
    ASSERT_NE(details, nullptr);
    // Still hidden although the message was posted and stepped before opening, so a message sent
    // to a closed frame is dropped and not kept for later.
    EXPECT_FALSE(details->ActiveSelf());
    Post(net::LoginFrame::kShowAgeMessage);
    Steps(1);
    EXPECT_TRUE(details->ActiveSelf());
    Post(net::LoginFrame::kShowAgeMessage);
    Steps(1);
    EXPECT_FALSE(details->ActiveSelf());
}

TEST_F(LoginFrameTest, FailedLoginShowsTheLoginButtonsWhichLogInAgain) {
    Open(FrameIdTable::Login);
    ui::UiFrame* frame = gui->GetFrame(FrameIdTable::Login);
    engine::GameObject* buttons = Child(frame, "LoginButtons");
    ASSERT_NE(buttons, nullptr);
    EXPECT_FALSE(buttons->ActiveSelf());
    // This is a direct call and not a posted message, so the buttons must be visible without a
    // step in between.
    net::WebApiGameHost().NotifyLoginFrame();
    EXPECT_TRUE(buttons->ActiveSelf());
    Post(net::LoginFrame::kTapLoginMessage);
    Steps(1);
    ASSERT_TRUE(Drain());
    // Exactly one request: opening the frame and the failure notice send none, the tap sends the
    // only one.
    EXPECT_EQ(server.Seen(api::PathLogin).size(), 1u);
}

TEST_F(LoginFrameTest, AccountLoginGoesOnWithTheDeviceId) {
    Open(FrameIdTable::Login);
    std::string accountId;
    net::LoginFrame::onTryLoginSuccess = [&](const std::string& id) { accountId = id; };
    net::LoginFrame::Instance()->OnAccountLogin();
    // Clearing the hook drops its reference to the local accountId, and also sets up the second
    // half of the test, which needs no step installed.
    net::LoginFrame::onTryLoginSuccess = nullptr;
    EXPECT_EQ(accountId, std::to_string(net::LoginFrame::DeviceId()));
    EXPECT_GE(net::LoginFrame::DeviceId(), 0);
    // The capture starts after the first login, so the message found below can only come from the
    // second one.
    engine::LogCapture log;
    net::LoginFrame::Instance()->OnAccountLogin();  // no login step installed: logged, nothing else
    EXPECT_TRUE(log.Contains("no login step"));
}

// ChooseLook works from the facts alone, so the whole table runs without opening a frame.
TEST_F(LoginFrameTest, LoadingLookFollowsWhereTheLoadLeads) {
    using net::LoadingFacts;
    struct Case {
        const char* what;
        LoadingFacts facts;
        bool tip, dark, music;
    };
    // The airport rows differ only in the last number: {5, 2, 3} and {5, 2, 6} give tip, dark and
    // music, while {5, 2, 7} gives the tip alone. The two login rows differ only in the middle
    // number: 10 makes the screen dark, 2 leaves it light.
    const Case cases[] = {
        {"into the airport from the login", {5, 2, 3}, true, true, true},
        {"into the airport from a battle", {5, 2, 6}, true, true, true},
        {"into the airport from the world map", {5, 2, 7}, true, false, false},
        {"into a battle", {6, 2, 5}, true, true, false},
        {"into the login during the transition", {3, 10, 5}, false, true, false},
        {"into the login", {3, 2, 5}, false, false, false},
    };
    for (const Case& c : cases) {
        net::LoadingTipLook look = net::LoadingTipFrame::ChooseLook(c.facts);
        EXPECT_EQ(look.showTip, c.tip) << c.what;
        EXPECT_EQ(look.dark, c.dark) << c.what;
        EXPECT_EQ(look.playMusic, c.music) << c.what;
    }
}

TEST_F(LoginFrameTest, LoadingScreenPaintsItsLook) {
    struct Case {
        const char* what;
        net::LoadingFacts facts;
        engine::Color background;
        bool tipShown;
    };
    const Case cases[] = {
        {"from the login into the airport", {5, 2, 3}, engine::Color::Black(), true},
        {"from the world map into the airport", {5, 2, 7}, net::LoadingTipWrapper::kLightBackground, true},
        {"into the login", {3, 2, 5}, net::LoadingTipWrapper::kLightBackground, false},
    };
    for (const Case& c : cases) {
        // The hook holds a reference to this round's row, so it is installed anew for each row,
        // before the frame opens and needs the facts.
        net::LoadingTipFrame::factsSource = [&] { return c.facts; };
        Open(FrameIdTable::LoadingTip);
        ui::UiFrame* frame = gui->GetFrame(FrameIdTable::LoadingTip);
        ASSERT_TRUE(frame->IsModal());
        engine::GameObject* background = Child(frame, "Background");
        engine::GameObject* tip = Child(frame, "Tip");
        ASSERT_NE(background, nullptr) << c.what;
        engine::Color color = background->GetComponent<engine::Sprite>()->GetColor();
        // Colour channels are floats, so they are compared within a small tolerance and not for
        // equality.
        EXPECT_NEAR(color.r, c.background.r, 1e-5) << c.what;
        EXPECT_NEAR(color.g, c.background.g, 1e-5) << c.what;
        EXPECT_NEAR(color.b, c.background.b, 1e-5) << c.what;
        EXPECT_EQ(tip->ActiveSelf(), c.tipShown) << c.what;
        if (c.tipShown) {
            EXPECT_EQ(tip->GetComponent<engine::Label>()->Text(), texts.GetText("tip.loading.1")) << c.what;
        }
        // Closed and stepped before the next row, so that each row opens the frame afresh with its
        // own facts.
        gui->CloseFrame(FrameIdTable::LoadingTip);
        Steps(2);
    }
    // The last hook still refers to a row of the local table and must not outlive it.
    net::LoadingTipFrame::factsSource = nullptr;
}

// Adds the real-name frame to the manager for each test and fills it in as a player would: both
// inputs first, then the confirm message.
class RealNameFrameTest : public LoginFrameTest {
protected:
    void SetUp() override {
        LoginFrameTest::SetUp();
        frame = net::RealNameFrame::AddTo(*gui);
        ASSERT_NE(frame, nullptr);
        // A second AddTo must return the frame already there, so repeated calls cannot leave two
        // frames under one id.
        EXPECT_EQ(net::RealNameFrame::AddTo(*gui), frame) << "built once";
    }
    // Call this only with the frame open: the root and its wrapper are used without a null check.
    // The single step lets the posted confirmation be handled before the caller looks at the
    // result.
    void Enter(std::string name, std::string id) {
        auto* view = frame->Root()->GetComponent<net::RealNameWrapper>();
        view->nameInput.Get()->SetValue(std::move(name));
        view->idInput.Get()->SetValue(std::move(id));
        Post(net::RealNameFrame::kConfirmMessage);
        Steps(1);
    }
    net::RealNameFrame* frame = nullptr;
};

TEST_F(RealNameFrameTest, RefusalsToastAndSendNothing) {
    Open(net::RealNameFrame::kFrameId);
    ASSERT_NE(frame->Root(), nullptr);
    struct Case {
        const char* what;
        std::string name, id;
        std::string_view toast;
    };
    // Each row breaks one field and keeps the other valid, so the toast shows which check refused
    // it. The literal is split before "a" because a hex escape would otherwise take that letter as
    // another digit.
    const Case cases[] = {
        {"a one-character name", "\xe7\x8e\x8b", "11010519491231002X", net::RealNameFrame::kBadNameText},
        {"a name with a Latin letter", "\xe7\x8e\x8b" "a", "11010519491231002X", net::RealNameFrame::kBadNameText},
        {"a lower-case x", "\xe7\x8e\x8b\xe4\xba\x94", "11010519491231002x", net::RealNameFrame::kBadIdText},
        {"17 characters", "\xe7\x8e\x8b\xe4\xba\x94", "11010519491231002", net::RealNameFrame::kBadIdText},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so the count of one below means this row's toast only.
        host.shown.clear();
        Enter(c.name, c.id);
        ASSERT_EQ(host.shown.size(), 1u) << c.what;
        EXPECT_EQ(host.shown[0].kind, RecordingHost::Shown::Toast) << c.what;
        EXPECT_EQ(host.shown[0].text, host.Text(c.toast)) << c.what;
        // A refusal leaves the frame open, so the player can correct the entry.
        EXPECT_TRUE(gui->IsFrameOpen(net::RealNameFrame::kFrameId)) << c.what;
    }
    // Draining first gives a wrongly sent request time to arrive; without it the zero could simply
    // be too early.
    ASSERT_TRUE(Drain());
    EXPECT_EQ(server.SeenCount(), 0u);
}

TEST_F(RealNameFrameTest, AGoodEntryGoesToTheServerAndIsNeverLogged) {
    // At the lowest level used here, debug lines reach the capture too. Otherwise the checks for
    // absent personal data could pass just because such lines were filtered out. The level is
    // global, so it is set to Info again after the exchange.
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    Open(net::RealNameFrame::kFrameId);
    Enter("\xe7\x8e\x8b\xe4\xba\x94", "11010519491231002X");
    ASSERT_TRUE(Drain());
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    ASSERT_EQ(server.Seen(api::PathRealName).size(), 1u);
    const SeenRequest seen = server.Seen(api::PathRealName)[0];
    EXPECT_EQ(seen.Field(api::KeyId), "11010519491231002X");
    EXPECT_EQ(seen.Field(api::KeyRealName), "\xe7\x8e\x8b\xe4\xba\x94");
    EXPECT_TRUE(seen.signatureOk);
    EXPECT_TRUE(host.shown.empty()) << "a successful check shows nothing";
    EXPECT_FALSE(host.busy);
    EXPECT_FALSE(log.Contains("11010519491231002X"));
    // Searching for the first character alone also catches a name that was logged only in part.
    EXPECT_FALSE(log.Contains("\xe7\x8e\x8b"));
    EXPECT_FALSE(log.Contains("missing or of the wrong kind")) << "the result step took the reply";
}

TEST_F(RealNameFrameTest, ConfirmIsIgnoredWhileTheFrameIsClosed) {
    // The inputs are filled by hand because Enter would confirm at once. The entry is a valid one,
    // so only the closed frame can be what holds the request back.
    Open(net::RealNameFrame::kFrameId);
    auto* view = frame->Root()->GetComponent<net::RealNameWrapper>();
    view->nameInput.Get()->SetValue("\xe7\x8e\x8b\xe4\xba\x94");
    view->idInput.Get()->SetValue("11010519491231002X");
    gui->CloseFrame(net::RealNameFrame::kFrameId);
    Steps(2);
    Post(net::RealNameFrame::kConfirmMessage);
    Steps(1);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(server.SeenCount(), 0u);
    EXPECT_TRUE(host.shown.empty());
}

}  // namespace
}  // namespace net_test
