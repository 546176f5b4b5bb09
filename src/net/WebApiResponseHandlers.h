#pragma once
// One handler per server request. Every handler first closes the busy overlay, then
// sorts the outcome:
//   no complete reply (refused, unreachable, timed out, cut off, not sent)  network failure
//   an HTTP status other than 200 (500 included)                            status failure
//   a body that is not a JSON object with an integer code                   logged, nothing else
//   code 200                                                                the success step
//   code 404 (the server does not know the user id), other codes            the handler's rule
// and shows the handler's dialog or toast. Where a dialog names a code it is the reply's
// code (or, for a status failure, the HTTP status).
//
// The success steps belong to the reply families (login and time, mail, events,
// saves); each is installed with SetSuccessStep, reads everything it needs from the
// reply with checked reads and changes the game only when all of it is there.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "net/ReplyReader.h"
#include "net/WebRequestMgr.h"

namespace net {

enum class ApiReply {
    Login,
    LoginForMail,
    ServerTime,
    AdSwitch,
    MailList,
    MarkMailRead,
    ClaimMailAttachment,
    DeleteMail,
    RedeemGiftCode,
    FloatParams,
    IntParams,
    EventInfo,
    AddEventTickets,
    SpendEventTickets,
    AddEventCounter,
    SpendEventCounter,
    SpendMana,
    RealNameCheck,
    CloudSaveQuery,
    CloudSaveUpload,
    BindChannel,
    DebugSaveUpload,
};
inline constexpr size_t kApiReplyCount = static_cast<size_t>(ApiReply::DebugSaveUpload) + 1;

// The success branch of a reply (code 200) with the whole reply object. It returns
// false when the reply lacked a field it needs or held one of another kind; it then has
// changed nothing, and the handler logs it.
using SuccessStep = std::function<bool(const ReplyObject& reply)>;
// How a request about one mail (read, claim, delete) ended: its mail id, and whether the
// server answered 200.
using MailSettledStep = std::function<void(int32_t mailId, bool succeeded)>;

class WebApiResponseHandlers {
public:
    static void OnLoginReply(const WebRequest& request);
    static void OnLoginForMailReply(const WebRequest& request);
    static void OnServerTimeReply(const WebRequest& request);
    static void OnAdSwitchReply(const WebRequest& request);
    static void OnMailListReply(const WebRequest& request);
    // The mail requests' replies know the mail id the request was sent for.
    static void OnMarkMailReadReply(const WebRequest& request, int32_t mailId);
    static void OnClaimMailAttachmentReply(const WebRequest& request, int32_t mailId);
    static void OnDeleteMailReply(const WebRequest& request, int32_t mailId);
    static void OnRedeemGiftCodeReply(const WebRequest& request);
    static void OnFloatParamsReply(const WebRequest& request);
    static void OnIntParamsReply(const WebRequest& request);
    static void OnEventInfoReply(const WebRequest& request);
    static void OnAddEventTicketsReply(const WebRequest& request);
    static void OnSpendEventTicketsReply(const WebRequest& request);
    static void OnAddEventCounterReply(const WebRequest& request);
    static void OnSpendEventCounterReply(const WebRequest& request);
    static void OnSpendManaReply(const WebRequest& request);
    static void OnRealNameCheckReply(const WebRequest& request);
    static void OnCloudSaveQueryReply(const WebRequest& request);
    static void OnCloudSaveUploadReply(const WebRequest& request);
    static void OnBindChannelReply(const WebRequest& request);
#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
    static void OnDebugSaveUploadReply(const WebRequest& request);
#endif

    // The common frame for any reply kind (the handlers above call it); `mailId` is the
    // mail a mail request was sent for (-1 for the other requests).
    static void Handle(ApiReply kind, const WebRequest& request, int32_t mailId = -1);

    // Saves, drops the company's data-changed handlers, removes the game controllers,
    // resets the scene state when it is current, closes every frame and goes through a
    // level load back to the login state.
    static void ReturnToLogin();
    // The login frame shows its login buttons.
    static void NotifyLoginFrame();

    // Installs (or, with an empty step, removes) the success step of a reply kind.
    static void SetSuccessStep(ApiReply kind, SuccessStep step);
    // Installs (or removes) the step that learns how a mail request ended: after its
    // success step with true, and with false for every other outcome, before the failure
    // shows, so that a screen waiting for the reply can take taps again.
    static void SetMailSettledStep(ApiReply kind, MailSettledStep step);
    // The gift-code reply with code 500 (the code was refused).
    static void SetGiftCodeRefusedStep(std::function<void()> step);
    static void ClearSteps();

    static std::string_view NameOf(ApiReply kind);
};

}  // namespace net
