/*
 * Keeps which mail is open and which collect request is in flight, and turns the player's messages
 * and the server's replies into operations of the view. Both are held as ids, and the mail itself
 * is looked up in the company controller each time, so a replaced list leaves no stale pointer
 * here. Collecting and deleting only send requests; the outcome reaches the screen through the
 * reply methods. Replies update the ids even while the frame is closed, but the view is told only
 * while it is open.
 */
#include "ui/screens/mail/MailFrame.h"

#include "model/company/CompanyController.h"
#include "net/WebApiRequests.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace mail {

namespace {

using services::TextUtil;
using Handler = void (MailFrame::*)(const ui::GuiMessage&);
// Pairs a message name with the member function that handles it.
struct Entry {
    std::string_view name;
    Handler handler;
};

model::CompanyController* Company() { return ui::UiServices::Company(); }

}  // namespace

MailFrame::MailFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    hasHelpPanel = false;
    // From here on the server's replies about mail find this frame.
    net::ServerReplyScreens::SetMail(this);
}

MailFrame::~MailFrame() {
    // Clears the entry only if it still points here, so a frame that has since taken the place
    // stays registered.
    if (net::ServerReplyScreens::Mail() == this) net::ServerReplyScreens::SetMail(nullptr);
}

// The handler table is a member-access context, so it is built here.
#define MAIL_FRAME_TABLE                                          \
    static const Entry table[] = {                                \
        {kCloseMsg, &MailFrame::CloseMsg},                        \
        {kBackToListMsg, &MailFrame::BackToMailListMsg},          \
        {kCollectMsg, &MailFrame::GetMailAttachmentMsg},          \
        {kDeleteMsg, &MailFrame::DeleteMailMsg},                  \
        {kClickMailMsg, &MailFrame::ClickMailMsg},                \
    }

void MailFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    MAIL_FRAME_TABLE;
    // Names are hashed here and in UnRegisterHandlers from the same table, so each handler is
    // removed under the id it was added with.
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void MailFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    MAIL_FRAME_TABLE;
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef MAIL_FRAME_TABLE

void MailFrame::Active() {
    UiFrame::Active();
    // The frame opens on the list, whatever mail was open when it closed.
    ClearSelection();
    // The list held so far shows at once; the server's list replaces it when it comes.
    SendToView(kViewHideMailContent);
    SendToView(kViewInitMailUI);
    net::WebApiRequests::RequestMailList(true);
}

void MailFrame::DeActive() {
    UiFrame::DeActive();
    if (net::ReplyHost* host = net::ServerReplyScreens::Host()) host->RefreshHudMailMarks();
}

void MailFrame::SendToView(std::string_view method, const engine::MessageArg& arg) {
    // A reply can come after the frame has closed or before it has a view; the operation is then
    // dropped, and Active redraws the list at the next opening.
    if (isActive && Root()) SendToRoot(method, arg);
}

void MailFrame::ClearSelection() { selectedMailId = kNoMail; }

const config::MailMessage* MailFrame::SelectedMail() const {
    model::CompanyController* company = Company();
    return company && selectedMailId != kNoMail ? company->FindMail(selectedMailId) : nullptr;
}

// The last test covers a request for any mail, not just the shown one: while mail 7 is being
// collected, mail 9 cannot be collected either.
bool MailFrame::CanCollect() const {
    const config::MailMessage* shown = SelectedMail();
    return shown && !shown->attachments.empty() && shown->attachmentState != model::CompanyController::kMailCollected &&
           collectingMailId_ == kNoMail;
}

void MailFrame::ShowMailContent(int32_t mailId) {
    model::CompanyController* company = Company();
    config::MailMessage* shown = company ? company->FindMail(mailId) : nullptr;
    if (!shown) return;
    // The server learns of the first reading only.
    if (!shown->read) net::WebApiRequests::RequestMarkMailRead(mailId);
    // Comes after the test of the read flag above, which has to see the state from before this
    // opening.
    company->MarkMailRead(mailId);
    selectedMailId = mailId;
    SendToView(kViewShowMailContent, mailId);
}

// ---- messages ---------------------------------------------------------------------------

void MailFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void MailFrame::BackToMailListMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ClearSelection();
    SendToView(kViewHideMailContent);
    SendToView(kViewInitMailUI);
}

void MailFrame::GetMailAttachmentMsg(const ui::GuiMessage&) {
    if (!isActive || !CanCollect()) return;
    // Set before the view is refreshed, because the view reads this id to decide whether the
    // button takes taps.
    collectingMailId_ = selectedMailId;
    SendToView(kViewRefreshCollectButton);
    net::WebApiRequests::RequestClaimMailAttachment(collectingMailId_);
}

void MailFrame::DeleteMailMsg(const ui::GuiMessage&) {
    if (!isActive || selectedMailId == kNoMail) return;
    // The mail stays selected and listed until MailDeleted brings the reply.
    net::WebApiRequests::RequestDeleteMail(selectedMailId);
}

void MailFrame::ClickMailMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    ShowMailContent(ui::NumberOf(message));
}

// ---- replies ----------------------------------------------------------------------------

void MailFrame::MailListArrived() {
    SendToView(kViewInitMailUI);
    // The mail shown may have left the list.
    if (selectedMailId != kNoMail && !SelectedMail()) {
        ClearSelection();
        SendToView(kViewHideMailContent);
    }
}

void MailFrame::MailReadAcknowledged() { SendToView(kViewInitMailUI); }

void MailFrame::MailCollectSettled(int32_t mailId, bool collected) {
    // Frees the button first, since the refresh below reads this id; after a failed collect the
    // player can then try again.
    if (mailId == collectingMailId_) collectingMailId_ = kNoMail;
    // The player may have moved on: if mail 7 settles while 9 is open, only the list is redrawn,
    // and only on success.
    if (mailId != selectedMailId) {
        if (collected) SendToView(kViewInitMailUI);
        return;
    }
    SendToView(collected ? kViewOnMailAttachmentGot : kViewRefreshCollectButton);
    if (collected) SendToView(kViewInitMailUI);
}

void MailFrame::MailDeleted(int32_t mailId) {
    // Content is closed only if it belongs to the deleted mail; another mail opened meanwhile
    // stays on screen.
    if (mailId == selectedMailId) {
        ClearSelection();
        SendToView(kViewHideMailContent);
    }
    SendToView(kViewInitMailUI);
}

}  // namespace mail
