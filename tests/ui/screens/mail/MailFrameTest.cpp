// The mail frame and its view on a company built in code, without a server: what the
// buttons send with and without a mail open, what the detail shows for a mail with and
// without attachments, collected or not, and a collect that fails giving the button
// back. Requests without a server fail on a later frame, as a lost connection does.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "model/company/CompanyFixture.h"
#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"
#include "net/WebRequestMgr.h"
#include "net/replies/MailReplies.h"
#include "services/localization/Localization.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/MailListItem.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/mail/MailFrame.h"
#include "ui/screens/mail/MailWrapper.h"

namespace mail_testing {
namespace {

using mail::MailFrame;
using mail::MailWrapper;

// Drives the real mail frame by posting value messages and stepping engine frames, then reads the
// outcome from the view's objects, the company's records and the number of requests in flight. The
// fixture registers the shared behaviours, the mail wrapper and the frame's template before it
// opens anything; tests that need mails replace the company's list before Open. Timing matters,
// because a request stays out for one frame and then fails, so Drain steps until none is left.
// MailOf supplies the mails, with attachment state 1 for waiting and 2 for collected.
config::MailMessage MailOf(int32_t id, std::vector<config::RewardItem> attachments, int32_t state = 1, bool read = false) {
    config::MailMessage mail;
    mail.mailId = id;
    mail.titles[0] = "Mail " + std::to_string(id);
    mail.contents[0] = "Text";
    mail.attachments = std::move(attachments);
    mail.attachmentState = state;
    mail.read = read;
    // Each id gets its own send time, one second apart: mail 2 is sent a second after mail 1, so a
    // higher id is a newer mail.
    mail.sentAt = engine::DateTime::FromUnixSecondsUtc(1'700'000'000 + id);
    mail.expiresAt = mail.sentAt.AddDays(3);
    return mail;
}

class MailFrameTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        BuildConfig();
        engine::UiRoot::SetScreenSize(1280, 720);
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        MailWrapper::Register();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        // The template goes in under the same id the frame is constructed with on the next line;
        // the two have to match for the frame to get its view.
        gui->Loader().RegisterTemplate(ui::FrameIdTable::Mail, std::string(MailWrapper::kFrameTableTemplate));
        frame = static_cast<MailFrame*>(gui->AddFrame(std::make_unique<MailFrame>(ui::FrameIdTable::Mail)));
        // The request manager is shared by the whole process, so these empty settings would
        // outlast the test; TearDown reloads the usual ones.
        net::WebRequestMgr::Instance().SetSettings({});
        net::MailReplies::Install();
    }
    void TearDown() override {
        // Comes first because draining steps the GUI manager and lets outstanding requests end
        // while the reply handlers are still installed. After gui.reset() a Step would dereference
        // a null manager.
        Drain();
        net::MailReplies::Uninstall();
        gui.reset();
        net::WebRequestMgr::Instance().ReloadSettings();
        ui::UIUtil::ResetDialogs();
        // Cleared only after the manager and its frames are gone, so their destruction still finds
        // the company and host. Left set, both pointers would dangle into the next test.
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }
    // One test frame is an engine step followed by a manager update, in that order.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Instance().Step(1.0f / 60.0f);
            gui->Update();
        }
    }
    // Gives up after 20 frames, so a request that never ends makes a later check fail instead of
    // hanging the run.
    void Drain() {
        for (int i = 0; i < 20 && net::WebRequestMgr::Instance().InFlight() > 0; ++i) Step();
    }
    // Three frames let the opening take effect, then any request it sent runs out, so a test
    // starts counting from an idle request manager.
    void Open() {
        gui->OpenFrame(ui::FrameIdTable::Mail);
        Step(3);
        Drain();
    }
    MailWrapper& View() { return *frame->Root()->GetComponent<MailWrapper>(); }
    // The message handled on the next frame (a request it sends fails on the one after).
    void Post(std::string_view name, int32_t value = 0, int frames = 2) {
        ui::GuiManager::OfUiRoot()->Post(std::make_unique<ui::ValueMessage>(name, value));
        Step(frames);
    }
    size_t InFlight() const { return net::WebRequestMgr::Instance().InFlight(); }
    // A missing collider counts as not taking taps, the same as a disabled one.
    bool CollectTakesTaps() {
        auto* collider = View().bc_mailDetail_getAttachment.Get()->GetComponent<engine::BoxCollider>();
        return collider && collider->Enabled();
    }

    services::Localization texts;
    ui_test::TestHost host;
    std::unique_ptr<ui::GuiManager> gui;
    // Borrowed from gui, which owns the frame; not to be used after gui.reset().
    MailFrame* frame = nullptr;
};

TEST_F(MailFrameTest, WithNoMailOpenCollectAndDeleteSendNothing) {
    Open();
    EXPECT_TRUE(View().nomail.Get()->ActiveSelf());  // an empty list shows the no-mail sign
    for (std::string_view message : {MailFrame::kCollectMsg, MailFrame::kDeleteMsg}) {
        SCOPED_TRACE(message);
        Post(message);
        EXPECT_EQ(InFlight(), 0u);
    }
}

TEST_F(MailFrameTest, TheDetailShowsTheCollectButtonAsTheMailAllows) {
    // One mail for each state of the button: nothing attached, attachment waiting, attachment
    // collected. Only the third is already read.
    Controller().ReplaceMails({MailOf(1, {}), MailOf(2, {{2, 50}}), MailOf(3, {{3, 5}}, 2, true)});
    Open();
    EXPECT_FALSE(View().nomail.Get()->ActiveSelf());
    ASSERT_EQ(View().RowObjects().size(), 3u);
    // The expected taps and colour count only where button is true; the loop skips them for mail
    // 1, which has no button to look at.
    struct Case {
        int32_t id;
        bool button;
        int backdrop;
        bool taps;
        engine::Color colour;
    };
    const Case cases[] = {
        {1, false, MailWrapper::kShortBackdrop, false, {}},
        {2, true, MailWrapper::kTallBackdrop, true, MailWrapper::kCollectColor},
        {3, true, MailWrapper::kTallBackdrop, false, MailWrapper::kCollectedColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Post(MailFrame::kClickMailMsg, c.id);
        // Opening an unread mail can send a request; it is let run out here so that it does not
        // reach into the next case.
        Drain();
        ASSERT_TRUE(View().mailDetailGroup.Get()->ActiveSelf());
        EXPECT_EQ(View().mailDetail_getAttachment.Get()->ActiveSelf(), c.button);
        EXPECT_EQ(View().sp_mailDetail_bg.Get()->GetComponent<engine::Widget>()->Height(), c.backdrop);
        if (!c.button) continue;
        EXPECT_EQ(CollectTakesTaps(), c.taps);
        const engine::Color shown = View().sp_mailDetail_getAttachment.Get()->GetComponent<engine::Sprite>()->GetColor();
        EXPECT_FLOAT_EQ(shown.b, c.colour.b);
    }
    // Opening the collected mail asked nothing of the server: it was read already.
    Post(MailFrame::kClickMailMsg, 3);
    EXPECT_EQ(InFlight(), 0u);
}

TEST_F(MailFrameTest, ACollectThatFailsGrantsNothingAndGivesTheButtonBack) {
    // The mail is marked read so that opening it adds no request of its own, and the one counted
    // below is the collect.
    Controller().ReplaceMails({MailOf(5, {{2, 700}}, 1, true)});
    const int64_t cash = Company().cash;
    Open();
    Post(MailFrame::kClickMailMsg, 5);
    Drain();
    // One frame instead of the usual two: the message is handled and the request goes out, but has
    // not failed yet. With two frames the blocked state could not be seen.
    Post(MailFrame::kCollectMsg, 0, 1);
    EXPECT_EQ(InFlight(), 1u);
    EXPECT_EQ(frame->CollectingMailId(), 5);
    EXPECT_FALSE(CollectTakesTaps());
    // A second tap while it is out sends nothing.
    Post(MailFrame::kCollectMsg, 0, 0);
    // Updates the manager without stepping the engine, so the second tap is handled while the
    // first request is still out.
    gui->Update();
    EXPECT_EQ(InFlight(), 1u);
    Drain();
    EXPECT_EQ(frame->CollectingMailId(), MailFrame::kNoMail);
    EXPECT_TRUE(CollectTakesTaps());
    EXPECT_EQ(Company().cash, cash);
    EXPECT_EQ(Controller().FindMail(5)->attachmentState, 1);
}

TEST_F(MailFrameTest, ARowShowsItsMailsIconAndTitleColour) {
    // Mails 1 and 2 differ only in being read, 3 and 4 only in the attachment state. Mail 4 is
    // collected but unread, which shows that collecting alone does not grey the title.
    Controller().ReplaceMails({MailOf(1, {}, 1, true), MailOf(2, {}), MailOf(3, {{2, 1}}), MailOf(4, {{2, 1}}, 2)});
    Open();
    struct Case {
        int32_t id;
        std::string_view icon;
        bool grey;
    };
    const Case cases[] = {
        {1, ui::MailListItem::kOpenedIcon, true},
        {2, ui::MailListItem::kClosedIcon, false},
        {3, ui::MailListItem::kWaitingIcon, false},
        {4, ui::MailListItem::kCollectedIcon, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The row is looked up by its name, the prefix plus the mail id, so the check does not
        // depend on the order the list puts the mails in.
        engine::GameObject* row = nullptr;
        for (engine::GameObject* r : View().RowObjects())
            if (r->Name() == std::string(MailWrapper::kRowNamePrefix) + std::to_string(c.id)) row = r;
        ASSERT_NE(row, nullptr);
        auto* item = row->GetComponent<ui::MailListItem>();
        EXPECT_EQ(item->sp_icon.Get()->GetComponent<engine::Sprite>()->SpriteName(), c.icon);
        const engine::Color title = item->lb_title.Get()->GetComponent<engine::Label>()->GetColor();
        // The red channel tells the two title colours apart: 0.75 for grey, 1.0 for an unread
        // mail's title.
        EXPECT_FLOAT_EQ(title.r, c.grey ? 0.75f : 1.0f);
    }
}

}  // namespace
}  // namespace mail_testing
