// The mailbox, gift-code and real-name replies reach the company and the screens through
// the server client's reply handlers: the list is parsed with its filters and order, a
// claim grants the attachments of the mail it was sent for and only once, and a reply
// lacking a field changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/company/CompanyFixture.h"
#include "net/WebApiHost.h"
#include "net/support/NetFixture.h"
#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"
#include "net/replies/MailReplies.h"
#include "net/replies/ReplyScreens.h"
#include "net/replies/SaveReplies.h"

namespace company_test {
namespace {

// One object plays the reply host, the mail screen and the settings screen. Its callbacks append
// to a single list, so a test can check the order across the three roles, and an unexpected call
// shows up as an extra entry.
struct Screens : net::ReplyHost, net::MailScreen, net::SettingsScreen {
    model::CompanyController* company = nullptr;
    // Decides where a list reply is announced: to the mail screen while true, to the HUD marks
    // while false.
    bool open = true;
    std::vector<std::string> seen;
    model::CompanyController* Company() override { return company; }
    void RefreshHudMailMarks() override { seen.push_back("hud marks"); }
    void RealNameResult(int32_t result) override { seen.push_back("real name " + std::to_string(result)); }
    bool IsOpen() const override { return open; }
    void MailListArrived() override { seen.push_back("list"); }
    void MailReadAcknowledged() override { seen.push_back("read"); }
    // The flag is false both for a refused claim and for a repeated one, so the screen hears the
    // end of a claim in either case.
    void MailCollectSettled(int32_t id, bool collected) override {
        seen.push_back("collect " + std::to_string(id) + (collected ? " granted" : " not granted"));
    }
    void MailDeleted(int32_t id) override { seen.push_back("deleted " + std::to_string(id)); }
    void OnUseGiftCodeSuccess() override { seen.push_back("gift accepted"); }
    void OnUseGiftCodeFailed() override { seen.push_back("gift refused"); }
    void OnCouldSaveDone() override { seen.push_back("cloud stored"); }
    void SetBindingIdentifier(std::string_view id) override { seen.push_back("binding " + std::string(id)); }
    void OnBindChannelSuccess() override { seen.push_back("bound"); }
};

// One mail entry as the server writes it.
std::string Mail(int id, int64_t sent, int read, std::string attachments = "", std::string version = "",
                 int state = 1, std::string title = "T") {
    // Title, version and attachments go in unescaped, so a title that is itself JSON must arrive
    // with its quotes already escaped. The mail expires seven days after it was sent.
    return R"({"id":)" + std::to_string(id) + R"(,"title":")" + title + R"(","body":"B","minVersion":")" + version +
           R"(","state":)" + std::to_string(state) + R"(,"attachments":")" + attachments + R"(","sendTime":)" +
           std::to_string(sent) + R"(,"expireTime":)" + std::to_string(sent + 86400 * 7) + R"(,"read":)" +
           std::to_string(read) + "}";
}

std::string ListReply(const std::vector<std::string>& mails) {
    std::string body = R"({"code":200,"mails":[)";
    // The comma goes before every entry but the first; an empty list gives an empty array.
    for (size_t i = 0; i < mails.size(); ++i) body += (i ? "," : "") + mails[i];
    return body + "]}";
}

// The transport always succeeds here. Refusals are expressed by the "code" in the body, so a
// refused claim still arrives with HTTP status 200.
net::WebRequest Reply(std::string body) {
    net::WebRequest request;
    request.statusCode = 200;
    request.body = std::move(body);
    return request;
}

class MailRepliesTest : public CompanyTest {
protected:
    // The same object is registered under its three roles. The save replies are installed as well
    // because the gift-code test also sends a cloud-upload reply.
    void SetUp() override {
        CompanyTest::SetUp();
        BuildConfig();
        host.localMode = true;
        host.stateId = 7;
        screens.company = &Controller();
        net::WebApiRequests::SetHost(&host);
        net::ServerReplyScreens::SetHost(&screens);
        net::ServerReplyScreens::SetMail(&screens);
        net::ServerReplyScreens::SetSettings(&screens);
        net::MailReplies::Install();
        net::SaveReplies::Install();
    }
    // The registries hold addresses of this fixture's members, so they are emptied before the
    // members are destroyed.
    void TearDown() override {
        net::MailReplies::Uninstall();
        net::SaveReplies::Uninstall();
        net::ServerReplyScreens::SetHost(nullptr);
        net::ServerReplyScreens::SetMail(nullptr);
        net::ServerReplyScreens::SetSettings(nullptr);
        net::WebApiRequests::SetHost(nullptr);
        CompanyTest::TearDown();
    }
    // Sets the player's version, which the list filter compares with a mail's minVersion.
    void SetVersion(int major, int minor, int patch) {
        User().saveSlotMainVersion = major;
        User().saveSlotSubVersion = minor;
        User().saveSlotMinorVersion = patch;
    }
    // Returns the ids in list order, so a comparison checks filtering and sorting together. The
    // cast is needed because this method is const while Controller() is called on a non-const
    // fixture; the list is only read.
    std::vector<int32_t> ListedIds() const {
        std::vector<int32_t> ids;
        for (const auto& mail : const_cast<MailRepliesTest*>(this)->Controller().mails) ids.push_back(mail.mailId);
        return ids;
    }
    void ListMails(const std::vector<std::string>& mails) {
        net::WebApiResponseHandlers::OnMailListReply(Reply(ListReply(mails)));
    }

    net_test::RecordingHost host;
    Screens screens;
};

TEST_F(MailRepliesTest, TheListKeepsWhatReachesThePlayerInItsOrder) {
    struct Case {
        const char* name;
        std::string body;
        std::vector<int32_t> ids;
    };
    // In the first case the player is at 1.2.3, so mails 2 and 3 drop out and the rest come newest
    // first: 5, 4, 1. In the second, mail 30 is the newest but already read, so it goes last. Mail
    // 5 has an empty version and gets through in both cases that include it.
    const Case cases[] = {
        {"version 1.2.3 reaches 1.2.3, not 1.2.4 or 2.0.0",
         ListReply({Mail(1, 10, 0, "", "1.2.3"), Mail(2, 20, 0, "", "1.2.4"), Mail(3, 30, 0, "", "2.0.0"),
                    Mail(4, 40, 0, "", "0.9.9"), Mail(5, 50, 0, "", "")}),
         {5, 4, 1}},
        {"unread first, newer first", ListReply({Mail(10, 100, 0), Mail(20, 200, 0), Mail(30, 300, 1)}), {20, 10, 30}},
        {"a version that is not three decimals is skipped",
         ListReply({Mail(1, 10, 0, "", "1.2"), Mail(2, 20, 0, "", "1.x.3"), Mail(3, 30, 0, "", "-1.0.0"),
                    Mail(4, 40, 0, "", "1.2.3.4"), Mail(5, 50, 0)}),
         {5}},
        {"a reply without the array leaves the list", R"({"code":200})", {7}},
        {"an entry lacking a field leaves the list", R"({"code":200,"mails":[{"id":3,"title":"T"}]})", {7}},
        {"an entry of the wrong kind leaves the list", R"({"code":200,"mails":[3]})", {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetVersion(1, 2, 3);
        // Each case starts from a list holding just mail 7. A reply that must be ignored is then
        // recognised by 7 still being there, and one that is applied by 7 being gone.
        ListMails({Mail(7, 70, 0)});
        ASSERT_EQ(ListedIds(), std::vector<int32_t>{7});
        net::WebApiResponseHandlers::OnMailListReply(Reply(c.body));
        EXPECT_EQ(ListedIds(), c.ids);
    }
    // The version reaches the players at 1.3.0 and 2.0.0 too, not at 1.2.2.
    for (auto [major, minor, patch, reaches] : {std::tuple{1, 3, 0, true}, {2, 0, 0, true}, {1, 2, 2, false}}) {
        SCOPED_TRACE(std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch));
        SetVersion(major, minor, patch);
        ListMails({Mail(1, 10, 0, "", "1.2.3")});
        // Versions compare part by part from the left, and the first difference decides. 1.3.0
        // passes although its patch 0 is below 3, and 2.0.0 passes although its minor 0 is below
        // 2; 1.2.2 fails on the last part.
        EXPECT_EQ(ListedIds().size(), reaches ? 1u : 0u);
    }
}

TEST_F(MailRepliesTest, TitlesAndAttachmentsAreReadAsTheServerWritesThem) {
    // The raw string keeps the backslashes. Once the reply is parsed, the title is a plain string
    // whose content is again JSON, with one entry per language.
    const std::string json = R"({\"lang1\":\"One\",\"lang2\":\"Two\"})";
    ListMails({Mail(1, 10, 0, "money:5,diamond:0,gold:2", "", 1, "Plain title"),
               Mail(2, 20, 0, "money,diamond:two,diamond:3,kind98:1,kind99:2", "", 1, json)});
    const config::MailMessage* plain = Controller().FindMail(1);
    const config::MailMessage* languages = Controller().FindMail(2);
    // Stops the test here if either mail is missing, since both pointers are dereferenced below.
    ASSERT_TRUE(plain && languages);
    // A title that is not JSON is stored under key 0.
    EXPECT_EQ(plain->titles, (std::map<int32_t, std::string>{{0, "Plain title"}}));
    // Of the three pieces only money:5 survives; diamond:0 and gold:2 give no attachment.
    ASSERT_EQ(plain->attachments.size(), 1u);
    EXPECT_EQ(plain->attachments[0].kind, 2);
    EXPECT_EQ(plain->attachments[0].amount, 5);

    // A JSON title fills seven languages even though the text names two. A language it lacks, such
    // as 3, is present with an empty string, so at(3) does not throw.
    EXPECT_EQ(languages->titles.size(), 7u);
    EXPECT_EQ(languages->titles.at(1), "One");
    EXPECT_EQ(languages->titles.at(2), "Two");
    EXPECT_EQ(languages->titles.at(3), "");
    // The pieces without a colon or with a count that is not decimal are dropped.
    std::vector<std::pair<int32_t, int32_t>> items;
    // The names map to kinds: diamond to 3, while kind98 and kind99 carry their number in the
    // name.
    for (const config::RewardItem& item : languages->attachments) items.emplace_back(item.kind, item.amount);
    EXPECT_EQ(items, (std::vector<std::pair<int32_t, int32_t>>{{3, 3}, {98, 1}, {99, 2}}));
    EXPECT_EQ(plain->sentAt.ToUnixSeconds(), 10);
    // The open mail screen is told once for the whole reply, and the HUD marks are not refreshed
    // as well.
    EXPECT_EQ(screens.seen, std::vector<std::string>{"list"});
}

TEST_F(MailRepliesTest, AListReplyRefreshesTheHudWhileTheFrameIsClosed) {
    // With the frame closed the reply must take the other path: the HUD marks are refreshed and
    // the screen is not told of the list.
    screens.open = false;
    ListMails({Mail(1, 10, 0)});
    EXPECT_EQ(screens.seen, std::vector<std::string>{"hud marks"});
}

TEST_F(MailRepliesTest, AClaimGrantsTheAttachmentsOfItsOwnMailOnce) {
    ListMails({Mail(1, 10, 0, "money:500,diamond:7"), Mail(2, 20, 0, "money:9000")});
    // The balances are taken after the list has arrived, so the differences below come from the
    // claims alone.
    const int64_t cash = Company().cash;
    const int32_t mana = User().mana;
    // The earlier writes and the "list" entry are dropped, so the later checks see the effects of
    // the claims only.
    saves.writes.clear();
    screens.seen.clear();

    // The reply body names no mail. The id passed beside it is the one the request was sent for,
    // and it selects the attachments to grant.
    net::WebApiResponseHandlers::OnClaimMailAttachmentReply(Reply(R"({"code":200})"), 1);
    EXPECT_EQ(Company().cash, cash + 500);
    EXPECT_EQ(User().mana, mana + 7);
    // State 2 marks the attachments as taken. Mail 2 is the control: its state stays 1 and its
    // 9000 is not paid out.
    EXPECT_EQ(Controller().FindMail(1)->attachmentState, 2);
    EXPECT_EQ(Controller().FindMail(2)->attachmentState, 1);
    // The grant must also reach the saved user record; more than one write is acceptable.
    EXPECT_GE(saves.Count("user"), 1);

    // A second reply for the same mail (a second request, or one sent twice) grants nothing.
    net::WebApiResponseHandlers::OnClaimMailAttachmentReply(Reply(R"({"code":200})"), 1);
    // A refused claim grants nothing either, and still tells the screen it is over.
    net::WebApiResponseHandlers::OnClaimMailAttachmentReply(Reply(R"({"code":300,"msg":"no"})"), 2);
    // Checked after both extra replies: neither another 500 for mail 1 nor the 9000 of mail 2 has
    // been added.
    EXPECT_EQ(Company().cash, cash + 500);
    EXPECT_EQ(User().mana, mana + 7);
    EXPECT_EQ(Controller().FindMail(2)->attachmentState, 1);
    // The second claim of mail 1 is reported as not granted although the server answered 200,
    // because the mail's own state decides.
    EXPECT_EQ(screens.seen, (std::vector<std::string>{"collect 1 granted", "collect 1 not granted", "collect 2 not granted"}));
    // One message in total for the three claim replies.
    EXPECT_EQ(host.shown.size(), 1u);
}

TEST_F(MailRepliesTest, ADeleteRemovesTheMailItWasSentFor) {
    ListMails({Mail(1, 10, 0), Mail(2, 20, 0)});
    screens.seen.clear();
    // A refused delete names an existing mail, so the unchanged list proves that the code was
    // checked. Mail 2 is listed first because it was sent later.
    net::WebApiResponseHandlers::OnDeleteMailReply(Reply(R"({"code":300})"), 1);
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{2, 1}));
    net::WebApiResponseHandlers::OnDeleteMailReply(Reply(R"({"code":200})"), 1);
    EXPECT_EQ(ListedIds(), std::vector<int32_t>{2});
    // The refused delete leaves no entry, so the screen hears of the accepted one alone.
    EXPECT_EQ(screens.seen, std::vector<std::string>{"deleted 1"});
}

TEST_F(MailRepliesTest, GiftCodesAndTheRealNameVerdictReachTheirScreens) {
    net::WebApiResponseHandlers::OnRedeemGiftCodeReply(Reply(R"({"code":200})"));
    net::WebApiResponseHandlers::OnRedeemGiftCodeReply(Reply(R"({"code":500,"msg":"used"})"));
    net::WebApiResponseHandlers::OnCloudSaveUploadReply(Reply(R"({"code":200})"));
    net::WebApiResponseHandlers::OnRealNameCheckReply(Reply(R"({"code":200,"result":1})"));
    // The four replies leave one entry each, in the order they were handled. The refused gift code
    // goes to the settings screen and raises no dialog, even though it carries a message.
    EXPECT_EQ(screens.seen,
              (std::vector<std::string>{"gift accepted", "gift refused", "cloud stored", "real name 1"}));
    // A verdict of 200 shows nothing; another code shows the server's message, with no action.
    EXPECT_TRUE(host.shown.empty());
    net::WebApiResponseHandlers::OnRealNameCheckReply(Reply(R"({"code":403,"msg":"not an adult"})"));
    // This reply has code 200 but no result, so neither a dialog nor a real-name entry may follow.
    net::WebApiResponseHandlers::OnRealNameCheckReply(Reply(R"({"code":200})"));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].kind, net_test::RecordingHost::Shown::Dialog);
    EXPECT_EQ(host.shown[0].text, "<not an adult>");
    EXPECT_FALSE(host.shown[0].confirm);
    // Still the four entries from above: the refused verdict and the one without a result both
    // bypass the real-name callback.
    EXPECT_EQ(screens.seen.size(), 4u);

    // A bind: the settings screen's success step on 200 only; otherwise the server's message.
    net::WebApiResponseHandlers::OnBindChannelReply(Reply(R"({"code":200})"));
    EXPECT_EQ(screens.seen.back(), "bound");
    net::WebApiResponseHandlers::OnBindChannelReply(Reply(R"({"code":409,"msg":"already bound"})"));
    // The accepted bind made five entries; the refused one adds a dialog but no entry.
    EXPECT_EQ(screens.seen.size(), 5u);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1].text, "<already bound>");
    // Removes the "bound" entry, so the list is back at four for the last check.
    screens.seen.pop_back();

    // Without a settings screen the replies change nothing and do not fail.
    net::ServerReplyScreens::SetSettings(nullptr);
    net::WebApiResponseHandlers::OnRedeemGiftCodeReply(Reply(R"({"code":200})"));
    net::WebApiResponseHandlers::OnRedeemGiftCodeReply(Reply(R"({"code":500})"));
    // Neither the accepted nor the refused code was recorded, which shows that the cleared screen
    // is no longer called.
    EXPECT_EQ(screens.seen.size(), 4u);
}

}  // namespace
}  // namespace company_test
