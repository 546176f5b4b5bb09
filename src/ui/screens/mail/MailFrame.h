#pragma once
// The mail screen (frame 14): the mails the server holds for the player, one mail's title,
// text and attachments, collecting the attachments and deleting a mail, each through the
// server. The frame asks for the list each time it opens; its view shows the company
// controller's mails.
//
// A collect request is bound to the mail it was sent for: its reply grants that mail's
// attachments (once; a mail already collected grants nothing), and while it is in flight
// the collect button takes no taps, so a second tap cannot send a second request.

#include <cstdint>
#include <string_view>

#include "config/SharedRecords.h"
#include "net/replies/ReplyScreens.h"
#include "ui/framework/frames/UiFrame.h"

namespace mail {

class MailFrame : public ui::UiFrame, public net::MailScreen {
public:
    // The names of the view's operations.
    static constexpr std::string_view kViewInitMailUI = "InitMailUI";
    static constexpr std::string_view kViewShowMailContent = "ShowMailContent";
    static constexpr std::string_view kViewHideMailContent = "HideMailContent";
    static constexpr std::string_view kViewOnMailAttachmentGot = "OnMailAttachmentGot";
    // The collect button of the shown mail as its state and the frame allow (no argument).
    static constexpr std::string_view kViewRefreshCollectButton = "RefreshCollectButton";

    // The UI messages the frame handles.
    static constexpr std::string_view kCloseMsg = "CloseMsg";
    static constexpr std::string_view kBackToListMsg = "BackToMailListMsg";
    static constexpr std::string_view kCollectMsg = "GetMailAttachmentMsg";
    static constexpr std::string_view kDeleteMsg = "DeleteMailMsg";
    static constexpr std::string_view kClickMailMsg = "ClickMailMsg";

    static constexpr int32_t kNoMail = -1;

    explicit MailFrame(int32_t frameId);
    ~MailFrame() override;

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // Opens the mail: selects it, marks it read and shows its content.
    void ShowMailContent(int32_t mailId);

    // ---- the server's replies ----
    bool IsOpen() const override { return isActive; }
    void MailListArrived() override;
    void MailReadAcknowledged() override;
    void MailCollectSettled(int32_t mailId, bool collected) override;
    void MailDeleted(int32_t mailId) override;

    // ---- what the view shows ----
    int32_t SelectedMailId() const { return selectedMailId; }
    // The mail shown, while it is still in the list.
    const config::MailMessage* SelectedMail() const;
    // The mail whose collect request waits for its reply (kNoMail when none).
    int32_t CollectingMailId() const { return collectingMailId_; }
    // The collect button takes taps: the shown mail has attachments still to collect
    // and no collect request of the frame is in flight.
    bool CanCollect() const;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void BackToMailListMsg(const ui::GuiMessage& message);
    void GetMailAttachmentMsg(const ui::GuiMessage& message);
    void DeleteMailMsg(const ui::GuiMessage& message);
    void ClickMailMsg(const ui::GuiMessage& message);

    void ClearSelection();
    void SendToView(std::string_view method, const engine::MessageArg& arg = {});

    int32_t selectedMailId = kNoMail;
    int32_t collectingMailId_ = kNoMail;
};

}  // namespace mail
