#pragma once
// The screens the mailbox, gift-code and cloud-save replies report to, as small
// interfaces that the screens implement and register while they exist, and the host
// through which the replies reach the running game. The server client sits below the
// screens, so it knows them only through these.

#include <cstdint>
#include <string_view>

namespace model {
class CompanyController;
}

namespace net {

// The mail frame's side of the mailbox replies.
class MailScreen {
public:
    virtual ~MailScreen() = default;
    // The frame is shown (the list reply then rebuilds its list, not the HUD's marks).
    virtual bool IsOpen() const = 0;
    // A new list is in the company controller's mails.
    virtual void MailListArrived() = 0;
    virtual void MailReadAcknowledged() = 0;
    // The claim request for `mailId` ended: `collected` when the server answered 200 and
    // the attachments were granted now; false also when it failed, so the collect button
    // can take taps again.
    virtual void MailCollectSettled(int32_t mailId, bool collected) = 0;
    // The server deleted `mailId`; the mail has left the company controller's list.
    virtual void MailDeleted(int32_t mailId) = 0;
};

// The settings screen's side of the gift-code and cloud-save replies. The settings screen
// registers it (ServerReplyScreens::SetSettings); without one the replies only log.
class SettingsScreen {
public:
    virtual ~SettingsScreen() = default;
    // The gift code was accepted (reply code 200): a toast, 100 diamonds, their fly-in.
    virtual void OnUseGiftCodeSuccess() = 0;
    // The gift code was refused (reply code 500): a toast.
    virtual void OnUseGiftCodeFailed() = 0;
    // The cloud upload was stored: the stored dialog.
    virtual void OnCouldSaveDone() = 0;
    // The channel being bound answered with this account id (kept for the bind's success).
    virtual void SetBindingIdentifier(std::string_view /*id*/) {}
    // The server bound the guest account (reply code 200).
    virtual void OnBindChannelSuccess() {}
};

// What the replies reach of the running game; the start-up fills it.
class ReplyHost {
public:
    virtual ~ReplyHost() = default;
    // Null while no game runs: a list reply then changes nothing.
    virtual model::CompanyController* Company() = 0;
    // The main HUD's unread mark, when the HUD is open.
    virtual void RefreshHudMailMarks() {}
    // The main HUD's timed-event buttons, when the HUD is open.
    virtual void RefreshHudEventButtons() {}
    // The real-name frame's result operation.
    virtual void RealNameResult(int32_t /*result*/) {}
};

// The registered screens and host (not owned); null when none.
class ServerReplyScreens {
public:
    static void SetMail(MailScreen* screen);
    static MailScreen* Mail();
    static void SetSettings(SettingsScreen* screen);
    static SettingsScreen* Settings();
    static void SetHost(ReplyHost* host);
    static ReplyHost* Host();
};

}  // namespace net
