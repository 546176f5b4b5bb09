/*
 * Turns cloud-save, channel-bind and real-name replies into calls on the save files, the
 * registered settings screen or the reply host. Install hands one step per reply kind to the
 * response handlers, and the steps ask ServerReplyScreens for their receiver when the reply
 * arrives, so a screen may come and go between replies. A step returns false when a field it needs
 * cannot be read, and then changes nothing.
 */
#include "net/replies/SaveReplies.h"

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "net/ReplyReader.h"
#include "net/WebApiHost.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"
#include "net/replies/ReplyScreens.h"
#include "services/saves/SaveFiles.h"

namespace net {
namespace {

constexpr std::string_view kNoSettingsLog = "Cloud-save upload: stored, but no settings screen takes the reply";
constexpr std::string_view kNoSettingsForBindLog = "Channel bind: bound, but no settings screen takes the reply";

bool OnCloudSaveQuery(const ReplyObject& reply) {
    std::optional<std::string> player = reply.Text(api::KeySavePlayer);
    std::optional<std::string> clock = reply.Text(api::KeySaveClock);
    std::optional<std::string> passengers = reply.Text(api::KeySavePassengers);
    // The three parts make one save, so a reply with only one or two of them is refused before
    // anything is restored.
    if (!player || !clock || !passengers) return false;
    // A download that does not decode is refused there, with its dialog; the game stays as it was.
    services::SaveFiles::RestoreCloudSave(*player, *clock, *passengers);
    return true;
}

bool OnCloudSaveUpload(const ReplyObject&) {
    if (SettingsScreen* screen = ServerReplyScreens::Settings())
        screen->OnCouldSaveDone();
    else
        engine::Log::Warning(kNoSettingsLog);
    // The server has stored the save either way, so a missing screen is logged and the reply still
    // counts as handled.
    return true;
}

bool OnBindChannel(const ReplyObject&) {
    if (SettingsScreen* screen = ServerReplyScreens::Settings())
        screen->OnBindChannelSuccess();
    else
        engine::Log::Warning(kNoSettingsForBindLog);
    return true;
}

#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
bool OnDebugSaveUpload(const ReplyObject& reply) {
    std::optional<int64_t> number = reply.Int64(api::KeyServerTime);
    if (!number) return false;
    WebApiRequests::Host().ShowDialog(std::to_string(*number), {});
    return true;
}
#endif

bool OnRealNameCheck(const ReplyObject& reply) {
    std::optional<int32_t> result = reply.Int(api::KeyRealNameResult);
    if (!result) return false;
    // The result goes on unchanged; without a host it is dropped and the reply still succeeds.
    if (ReplyHost* host = ServerReplyScreens::Host()) host->RealNameResult(*result);
    return true;
}

}  // namespace

void SaveReplies::Install() {
    using H = WebApiResponseHandlers;
    H::SetSuccessStep(ApiReply::CloudSaveQuery, OnCloudSaveQuery);
    H::SetSuccessStep(ApiReply::CloudSaveUpload, OnCloudSaveUpload);
    H::SetSuccessStep(ApiReply::BindChannel, OnBindChannel);
#ifdef AIRPORT_SAVE_DEBUG_UPLOAD
    H::SetSuccessStep(ApiReply::DebugSaveUpload, OnDebugSaveUpload);
#endif
    H::SetSuccessStep(ApiReply::RealNameCheck, OnRealNameCheck);
}

void SaveReplies::Uninstall() {
    using H = WebApiResponseHandlers;
    // An empty step takes the old one out; DebugSaveUpload is cleared whether or not the macro had
    // its step installed.
    for (ApiReply kind : {ApiReply::CloudSaveQuery, ApiReply::CloudSaveUpload, ApiReply::BindChannel, ApiReply::DebugSaveUpload,
                          ApiReply::RealNameCheck})
        H::SetSuccessStep(kind, {});
}

}  // namespace net
