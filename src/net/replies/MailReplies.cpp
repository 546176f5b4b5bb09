/*
 * Handles the mail and gift-code replies and passes their results to the company controller and
 * the screens. A mail list goes from OnMailList through ParseMailList to ReadMail, which uses the
 * version, language and attachment parsers. One malformed entry refuses the whole list, while a
 * mail meant for a later version is just left out. Claims and deletions take effect in the settled
 * steps, which receive the mail id, and not in the success steps. Install sets these hooks and
 * Uninstall empties them.
 */
#include "net/replies/MailReplies.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewUser.h"
#include "net/ReplyReader.h"
#include "net/WebApiHost.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"
#include "net/replies/ReplyScreens.h"
#include "services/util/StateIds.h"
#include "services/util/TextUtil.h"

namespace net {
namespace {

using services::TextUtil;

constexpr std::string_view kBadEntryLog = "Mail list: entry {0} is not a mail with all its fields; the list is refused";
constexpr std::string_view kBadVersionLog = "Mail list: mail {0} has the version text \"{1}\", not three decimals; skipped";
constexpr std::string_view kBadPieceLog = "Mail list: the attachment piece \"{0}\" is not name:count; dropped";
constexpr std::string_view kNoScreenLog = "Server reply ({0}): no settings screen takes it";

// The position decides the language number: ParseLanguages stores the text of index 0 under 1 and
// that of index 6 under 7. Reordering the keys would move texts to other languages.
constexpr std::array<std::string_view, 7> kLanguageKeys = {api::KeyLang1, api::KeyLang2, api::KeyLang3, api::KeyLang4,
                                                           api::KeyLang5, api::KeyLang6, api::KeyLang7};

struct AttachmentName {
    std::string_view name;
    int32_t kind;
};
// Links the names used in attachment texts to reward kinds. ParseAttachments drops a name that is
// not listed here without a log line.
constexpr std::array<AttachmentName, 4> kAttachmentNames = {{
    {api::NameDiamond, 3},
    {api::NameMoney, 2},
    {api::NameKind98, 98},
    {api::NameKind99, 99},
}};

// A decimal integer of digits only (no sign), as the parts of a version text are.
std::optional<int64_t> Digits(std::string_view text) {
    if (text.empty() || text.front() == '-') return std::nullopt;
    return ParseDecimalInt64(text);
}

// Has three outcomes: nothing for a malformed entry, an empty mail with skip set for one to leave
// out, and a filled mail otherwise. The caller has to check skip before it keeps the mail.
std::optional<config::MailMessage> ReadMail(const ReplyObject& entry, const SaveVersion& version, bool& skip) {
    skip = false;
    auto id = entry.Int(api::KeyId);
    auto title = entry.Text(api::KeyMailTitle);
    auto body = entry.Text(api::KeyMailBody);
    auto minVersion = entry.Text(api::KeyMailMinVersion);
    auto state = entry.Int(api::KeyMailState);
    auto attachments = entry.Text(api::KeyMailAttachments);
    auto sent = entry.Int64(api::KeyMailSendTime);
    auto expires = entry.Int64(api::KeyMailExpireTime);
    auto read = entry.Int(api::KeyMailRead);
    // This comes before the version check, so an incomplete mail refuses the list even if its
    // version would have left it out.
    if (!id || !title || !body || !minVersion || !state || !attachments || !sent || !expires || !read)
        return std::nullopt;

    // Nothing means that the version text could not be read, false that the save is older than the
    // mail asks for. Both skip the mail, but only the first is logged.
    std::optional<bool> reaches = MailReplies::ReachesVersion(*minVersion, version);
    if (!reaches) engine::Log::Warning(TextUtil::Format(kBadVersionLog, {*id, std::string_view(*minVersion)}));
    if (!reaches.value_or(false)) {
        skip = true;
        return config::MailMessage{};
    }
    config::MailMessage mail;
    mail.mailId = *id;
    mail.titles = MailReplies::ParseLanguages(*title);
    mail.contents = MailReplies::ParseLanguages(*body);
    mail.attachments = MailReplies::ParseAttachments(*attachments);
    mail.attachmentState = *state;
    mail.read = *read != 0;
    // Both mail times are taken as whole seconds, unlike the event times, which arrive in
    // milliseconds.
    mail.sentAt = engine::DateTime::FromUnixSecondsUtc(*sent);
    mail.expiresAt = engine::DateTime::FromUnixSecondsUtc(*expires);
    return mail;
}

model::CompanyController* Company() {
    ReplyHost* host = ServerReplyScreens::Host();
    return host ? host->Company() : nullptr;
}

bool OnMailList(const ReplyObject& reply) {
    const engine::Json* array = reply.Array(api::KeyMails);
    model::CompanyController* company = Company();
    if (array == nullptr || company == nullptr) return false;
    const model::PBViewUser& user = company->User();
    // The version that filters the mails comes from the user's record, so the same list can give
    // different mails for different saves.
    const SaveVersion version{user.saveSlotMainVersion, user.saveSlotSubVersion, user.saveSlotMinorVersion};
    std::optional<std::vector<config::MailMessage>> mails = MailReplies::ParseMailList(*array, version);
    // A refused list leaves the company's present mails as they are.
    if (!mails) return false;
    company->ReplaceMails(std::move(*mails));

    MailScreen* screen = ServerReplyScreens::Mail();
    // The company already holds the new mails here, so the screen can read them when told. The HUD
    // marks are refreshed only when no mail screen is open.
    if (screen && screen->IsOpen()) {
        screen->MailListArrived();
    } else if (ReplyHost* host = ServerReplyScreens::Host()) {
        host->RefreshHudMailMarks();
    }
    if (WebApiRequests::Host().CurrentStateId() == core::StateIds::kScene) WebApiRequests::RequestIntParams();
    return true;
}

void OnClaimSettled(int32_t mailId, bool succeeded) {
    // The reply names the mail it was sent for: that mail's attachments, granted once.
    bool collected = false;
    if (succeeded)
        if (model::CompanyController* company = Company()) collected = company->CollectMailAttachments(mailId);
    // The screen hears of failed claims too. The flag is true only if the reply succeeded, a
    // company exists and CollectMailAttachments returned true.
    if (MailScreen* screen = ServerReplyScreens::Mail()) screen->MailCollectSettled(mailId, collected);
}

void OnDeleteSettled(int32_t mailId, bool succeeded) {
    // After a failed deletion the mail stays and the screen is not told, unlike after a failed
    // claim.
    if (!succeeded) return;
    if (model::CompanyController* company = Company()) company->RemoveMail(company->FindMail(mailId));
    if (MailScreen* screen = ServerReplyScreens::Mail()) screen->MailDeleted(mailId);
}

SettingsScreen* SettingsOrLog(ApiReply kind) {
    SettingsScreen* screen = ServerReplyScreens::Settings();
    if (!screen) engine::Log::Warning(TextUtil::Format(kNoScreenLog, {WebApiResponseHandlers::NameOf(kind)}));
    return screen;
}

}  // namespace

// Compares the parts as numbers, and the first part that differs decides. A save at 1.10.0 reaches
// a minimum of 1.9.5 because 10 is greater than 9, which a comparison of texts would get wrong.
// Equal versions reach each other, and an empty minimum is reached by every save.
std::optional<bool> MailReplies::ReachesVersion(std::string_view minVersion, const SaveVersion& version) {
    if (minVersion.empty()) return true;
    const size_t first = minVersion.find('.');
    const size_t second = first == std::string_view::npos ? first : minVersion.find('.', first + 1);
    // Holds for texts with one dot or none. Further dots end up in the third part and are left for
    // Digits to judge.
    if (second == std::string_view::npos) return std::nullopt;
    auto major = Digits(minVersion.substr(0, first));
    auto minor = Digits(minVersion.substr(first + 1, second - first - 1));
    auto patch = Digits(minVersion.substr(second + 1));
    if (!major || !minor || !patch) return std::nullopt;
    if (version.major != *major) return version.major > *major;
    if (version.minor != *minor) return version.minor > *minor;
    return version.patch >= *patch;
}

// Bad pieces are dropped one by one and the rest is kept. If "a" is a known name and "z" is not,
// "a:5,z:2,b" gives a single item with count 5: "z" matches no kind, and "b" has no colon and is
// logged.
std::vector<config::RewardItem> MailReplies::ParseAttachments(std::string_view text) {
    std::vector<config::RewardItem> items;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        // The text moves on before the piece is checked, so that each continue below still makes
        // progress. A comma at the end leaves nothing and ends the loop, while two commas in a row
        // give an empty piece, which is logged.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const size_t colon = piece.find(':');
        std::optional<int64_t> count = colon == std::string_view::npos ? std::nullopt : ParseDecimalInt64(piece.substr(colon + 1));
        if (!count) {
            engine::Log::Warning(TextUtil::Format(kBadPieceLog, {piece}));
            continue;
        }
        // Keeps the cast to 32 bits below within range; zero and negative counts are dropped as
        // well, without a log line.
        if (*count < 1 || *count > INT32_MAX) continue;
        const std::string_view name = piece.substr(0, colon);
        for (const AttachmentName& known : kAttachmentNames) {
            if (known.name != name) continue;
            items.push_back({known.kind, static_cast<int32_t>(*count)});
            break;
        }
    }
    return items;
}

// Key 0 stands for text in no particular language, used when the text is not a JSON object: plain
// "Hello" gives only 0 with "Hello". An object gives keys 1 to 7 and no key 0, with an empty text
// where a language has none.
std::map<int32_t, std::string> MailReplies::ParseLanguages(const std::string& text) {
    std::map<int32_t, std::string> texts;
    std::optional<engine::Json> parsed = engine::json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        texts[0] = text;
        return texts;
    }
    for (size_t i = 0; i < kLanguageKeys.size(); ++i)
        texts[static_cast<int32_t>(i + 1)] = engine::json::ToText(engine::json::Member(*parsed, kLanguageKeys[i])).value_or("");
    return texts;
}

std::optional<std::vector<config::MailMessage>> MailReplies::ParseMailList(const engine::Json& array,
                                                                           const SaveVersion& version) {
    if (!array.is_array()) return std::nullopt;
    std::vector<config::MailMessage> mails;
    int index = 0;
    for (const engine::Json& value : array) {
        std::optional<ReplyObject> entry = ReplyObject::Of(value);
        bool skip = false;
        std::optional<config::MailMessage> mail = entry ? ReadMail(*entry, version, skip) : std::nullopt;
        if (!mail) {
            engine::Log::Warning(TextUtil::Format(kBadEntryLog, {index}));
            // The mails read so far are thrown away too, so the caller gets a full list or
            // nothing.
            return std::nullopt;
        }
        if (!skip) mails.push_back(std::move(*mail));
        // Skipped mails are counted as well, so the number in the log is the entry's position in
        // the server's array.
        ++index;
    }
    return mails;
}

void MailReplies::Install() {
    using H = WebApiResponseHandlers;
    H::SetSuccessStep(ApiReply::MailList, OnMailList);
    H::SetSuccessStep(ApiReply::MarkMailRead, [](const ReplyObject&) {
        if (MailScreen* screen = ServerReplyScreens::Mail()) screen->MailReadAcknowledged();
        return true;
    });
    // The claim and delete replies carry nothing beyond their code: their work is done
    // when they have settled, with the mail id they were sent for.
    H::SetSuccessStep(ApiReply::ClaimMailAttachment, [](const ReplyObject&) { return true; });
    H::SetSuccessStep(ApiReply::DeleteMail, [](const ReplyObject&) { return true; });
    H::SetMailSettledStep(ApiReply::ClaimMailAttachment, OnClaimSettled);
    H::SetMailSettledStep(ApiReply::DeleteMail, OnDeleteSettled);
    H::SetSuccessStep(ApiReply::RedeemGiftCode, [](const ReplyObject&) {
        // Without a settings screen this leaves a warning, but the reply still counts as handled.
        if (SettingsScreen* screen = SettingsOrLog(ApiReply::RedeemGiftCode)) screen->OnUseGiftCodeSuccess();
        return true;
    });
    H::SetGiftCodeRefusedStep([] {
        if (SettingsScreen* screen = SettingsOrLog(ApiReply::RedeemGiftCode)) screen->OnUseGiftCodeFailed();
    });
}

void MailReplies::Uninstall() {
    using H = WebApiResponseHandlers;
    for (ApiReply kind : {ApiReply::MailList, ApiReply::MarkMailRead, ApiReply::ClaimMailAttachment, ApiReply::DeleteMail,
                          ApiReply::RedeemGiftCode})
        H::SetSuccessStep(kind, {});
    // The settled and refused steps are held apart from the success steps, so the loop above does
    // not clear them.
    H::SetMailSettledStep(ApiReply::ClaimMailAttachment, {});
    H::SetMailSettledStep(ApiReply::DeleteMail, {});
    H::SetGiftCodeRefusedStep({});
}

}  // namespace net
