// The mailbox in the whole game, against the loopback server, by the mouse: the HUD's
// Mail button lists the server's mails (unread first, newer first), a mail opened shows
// its attachments, collecting them grants coins and diamonds once (a second tap while the
// request is out sends nothing) and saves, and a mail is deleted. Then the settings
// screen's server replies, through a stand-in for that screen: a gift code and a cloud
// save stored and fetched back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "OnlineGame.h"
#include "config/BalanceTables.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "net/WebApiProtocol.h"
#include "net/replies/ReplyScreens.h"
#include "services/saves/SaveFiles.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"
#include "ui/common/UiHost.h"
#include "ui/screens/mail/MailWrapper.h"

namespace {

using online_game::OnlineGame;
using test_server::ServerMode;
using ui::FrameIdTable;
namespace api = net::api;

nlohmann::json MailEntry(int id, int64_t sent, int read, std::string attachments, std::string title) {
    return {{"id", id},          {"title", title},           {"body", "Welcome aboard."}, {"minVersion", ""},
            {"state", 1},        {"attachments", attachments}, {"sendTime", sent},        {"expireTime", sent + 86400 * 30},
            {"read", read}};
}

class MailFlow : public OnlineGame {
protected:
    static model::CompanyController& Controller() { return *core::GameHooks::Company(); }
    static mail::MailWrapper* View() {
        ui::UiFrame* frame = Gui().GetFrame(FrameIdTable::Mail);
        engine::GameObject* root = frame ? frame->Root() : nullptr;
        return root ? root->GetComponent<mail::MailWrapper>() : nullptr;
    }
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        if (mail::MailWrapper* view = View())
            for (engine::GameObject* row : view->RowObjects()) names.push_back(row->Name());
        return names;
    }
    // The colour drawn a little inside the left edge of an object's widget.
    static engine::Rgba8 ColourInside(const engine::Image& image, engine::GameObject& object, float fromLeft) {
        engine::Widget* widget = AimedWidget(object);
        if (!widget) return {};
        const engine::Vec2 centre = ScreenCentre(*widget);
        const int x = static_cast<int>(centre.x - widget->Width() * 0.5f + fromLeft);
        const int y = kScreenHeight - static_cast<int>(centre.y);
        return image.At(x, y);
    }
    static bool Near(engine::Rgba8 drawn, engine::Color wanted) {
        const engine::Rgba8 w = engine::Rgba8::From(wanted);
        return std::abs(drawn.r - w.r) < 20 && std::abs(drawn.g - w.g) < 20 && std::abs(drawn.b - w.b) < 20;
    }
    static bool Near(engine::Color a, engine::Color b) { return Near(engine::Rgba8::From(a), b); }
};

TEST_F(MailFlow, TheMailboxListsOpensCollectsOnceAndDeletes) {
    // Sent one, three and two days ago.
    const int64_t now = engine::DateTime::UnixSecondsNow();
    server.AddMail(MailEntry(11, now - 86400, 1, "", "Read long ago"));
    server.AddMail(MailEntry(12, now - 3 * 86400, 0, "", "A plain notice"));
    server.AddMail(MailEntry(13, now - 2 * 86400, 0, "money:500,diamond:20", "A gift for you"));
    BootWithServer(server.BaseUrl(), std::string(test_server::kTestSecret));
    if (HasFatalFailure()) return;
    SkipGuides();
    UnfoldHud();
    ASSERT_TRUE(UntilAnswered(api::PathMailList));

    engine::GameObject* button = InFrame(FrameIdTable::MainHud, "Mail");
    ASSERT_NE(button, nullptr);
    MouseClick(*button);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::Mail); }, 30));
    // The frame asks for the list again as it opens.
    ASSERT_TRUE(UntilAnswered(api::PathMailList, 2));
    Frames(5);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"MailRow13", "MailRow12", "MailRow11"}));
    EXPECT_FALSE(View()->nomail->ActiveInHierarchy());
    {
        engine::Image list = Screenshot("mail_list");
        // The rows are drawn in the list's colour, the header in the mailbox's.
        engine::GameObject* row = Named(*View()->mailGrid.Get(), "MailRow13");
        ASSERT_NE(row, nullptr);
        const engine::Rgba8 rowColour = ColourInside(list, *Named(*row, "Frame"), 120);
        EXPECT_TRUE(rowColour.b > rowColour.r + 30 && rowColour.b > 110 && rowColour.b < 190)
            << int(rowColour.r) << "," << int(rowColour.g) << "," << int(rowColour.b);
        engine::GameObject* header = InFrame(FrameIdTable::Mail, "Header");
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(Near(ColourInside(list, *header, 30), engine::Color::Rgb255(0xc7, 0x5a, 0x91)));
    }

    // The mail with attachments: opened, it is read on the server too.
    const int64_t cash = Company().cash;
    const int32_t mana = Controller().User().mana;
    MouseClick(*Named(*View()->mailGrid.Get(), "MailRow13"));
    ASSERT_TRUE(View()->mailDetailGroup->ActiveInHierarchy());
    ASSERT_TRUE(UntilAnswered(api::PathMarkMailRead));
    EXPECT_EQ(server.Seen(api::PathMarkMailRead).front().Field(api::KeyMailId), "13");
    EXPECT_TRUE(Controller().FindMail(13)->read);
    engine::GameObject* collect = InFrame(FrameIdTable::Mail, "Collect");
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(collect->ActiveInHierarchy());
    {
        engine::Image open = Screenshot("mail_open");
        EXPECT_TRUE(Near(ColourInside(open, *collect, 12), {0.29f, 0.4f, 0.88f, 1}));
        EXPECT_EQ(View()->attachmentGrid->transform().Children().size(), 2u);
    }

    // Two taps while the server holds the first request back: one request.
    server.SetMode(api::PathClaimMailAttachment, ServerMode::Stall);
    MouseClick(*collect);
    ASSERT_TRUE(FramesUntilInRealTime([&] { return server.Seen(api::PathClaimMailAttachment).size() == 1; }, 20));
    MouseClick(*collect);
    Frames(10);
    server.ClearModes();
    server.Release();
    ASSERT_TRUE(UntilAnswered(api::PathClaimMailAttachment));
    EXPECT_EQ(server.Seen(api::PathClaimMailAttachment).size(), 1u);
    EXPECT_EQ(server.Seen(api::PathClaimMailAttachment).front().Field(api::KeyMailId), "13");
    EXPECT_EQ(Company().cash, cash + 500);
    EXPECT_EQ(Controller().User().mana, mana + 20);
    EXPECT_EQ(Controller().FindMail(13)->attachmentState, 2);
    // Grey, with the collected text, and no longer under the mouse.
    Frames(2);
    EXPECT_FALSE(AnswersHitTest(*collect));
    auto* collectSprite = collect->GetComponent<engine::Sprite>();
    ASSERT_NE(collectSprite, nullptr);
    EXPECT_TRUE(Near(collectSprite->GetColor(), mail::MailWrapper::kCollectedColor));
    // The player record of slot 0 holds the new balance.
    ASSERT_TRUE(services::SaveFiles::Flush());
    auto bytes = engine::Files::ReadBytes(services::SavePaths::UserFile(0));
    ASSERT_TRUE(bytes);
    auto saved = services::DecodeUser(*bytes);
    ASSERT_EQ(saved.status, services::DecodeStatus::Decoded);
    EXPECT_EQ(saved.record->mana, mana + 20);

    // Back to the list; the plain notice has no collect button and is deleted.
    MouseClick(*InFrame(FrameIdTable::Mail, "Back"));
    EXPECT_FALSE(View()->mailDetailGroup->ActiveInHierarchy());
    MouseClick(*Named(*View()->mailGrid.Get(), "MailRow12"));
    ASSERT_TRUE(View()->mailDetailGroup->ActiveInHierarchy());
    ASSERT_TRUE(UntilAnswered(api::PathMarkMailRead, 2));
    EXPECT_FALSE(collect->ActiveInHierarchy());
    EXPECT_EQ(View()->sp_mailDetail_bg->GetComponent<engine::Widget>()->Height(), mail::MailWrapper::kShortBackdrop);
    MouseClick(*InFrame(FrameIdTable::Mail, "Delete"));
    ASSERT_TRUE(UntilAnswered(api::PathDeleteMail));
    Frames(2);
    EXPECT_EQ(server.Seen(api::PathDeleteMail).front().Field(api::KeyMailId), "12");
    EXPECT_FALSE(View()->mailDetailGroup->ActiveInHierarchy());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"MailRow13", "MailRow11"}));
    EXPECT_EQ(Controller().FindMail(12), nullptr);

    MouseClick(*InFrame(FrameIdTable::Mail, "Close"));
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::Mail));
}

// What the settings screen does with its replies, as its Part says, standing in for it.
struct SettingsStandIn : net::SettingsScreen, services::CloudSaveReceiver {
    int refused = 0;
    int stored = 0;
    std::vector<services::CloudSave> offered;
    void OnUseGiftCodeSuccess() override {
        core::GameHooks::Company()->AddDiamonds(100, config::DiamondChangeReason::FreeClaim);
    }
    void OnUseGiftCodeFailed() override { ++refused; }
    void OnCouldSaveDone() override { ++stored; }
    bool DownloadCloudSaveCompleted(services::CloudSave save) override {
        offered.push_back(std::move(save));
        return true;
    }
};

TEST_F(MailFlow, GiftCodesAndCloudSavesReachTheSettingsScreen) {
    BootWithServer(server.BaseUrl(), std::string(test_server::kTestSecret));
    if (HasFatalFailure()) return;
    SkipGuides();
    SettingsStandIn settings;
    net::ServerReplyScreens::SetSettings(&settings);
    services::SaveFiles::Hooks().settingsReceiver = &settings;

    const int32_t mana = Controller().User().mana;
    net::WebApiRequests::RequestRedeemGiftCode("GIFT100");
    ASSERT_TRUE(UntilAnswered(api::PathGiftCode));
    EXPECT_EQ(Controller().User().mana, mana + 100);
    net::WebApiRequests::RequestRedeemGiftCode("NOT-A-CODE");
    ASSERT_TRUE(UntilAnswered(api::PathGiftCode, 2));
    EXPECT_EQ(settings.refused, 1);
    EXPECT_EQ(Controller().User().mana, mana + 100);

    ASSERT_TRUE(services::SaveFiles::UploadCloudSave("cloud-9"));
    ASSERT_TRUE(UntilAnswered(api::PathCloudSaveUpload));
    EXPECT_EQ(settings.stored, 1);

    // On the world map the fetched save goes to the settings screen.
    ui::UiServices::Host().SwitchToWorldMap();
    ASSERT_TRUE(FramesUntilInRealTime([] { return StateId() == core::StateIds::kWorldMap && !core::StateMachine::isSwitching; }));
    net::WebApiRequests::RequestCloudSaveQuery("cloud-9");
    ASSERT_TRUE(UntilAnswered(api::PathCloudSaveQuery));
    ASSERT_EQ(settings.offered.size(), 1u);
    EXPECT_EQ(settings.offered[0].user->mana, mana + 100);
    EXPECT_EQ(settings.offered[0].user->myCompany->cash, Company().cash);

    net::ServerReplyScreens::SetSettings(nullptr);
    services::SaveFiles::Hooks().settingsReceiver = nullptr;
}

}  // namespace
