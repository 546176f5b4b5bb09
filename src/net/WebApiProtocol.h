#pragma once
// The texts the game and its server agree on: request paths, form field names, reply
// keys, counter-name prefixes, and the text keys of the messages the replies lead to.
// One constant is one text: where a form field and a reply key share a constant, the
// server uses the same name for both. The test server in tests/net speaks these same
// texts.

#include <string_view>

namespace net::api {

// ---- paths (appended to the server's base address as they stand) ----
inline constexpr std::string_view PathLogin = "/user/login";
inline constexpr std::string_view PathServerTime = "/time/now";
inline constexpr std::string_view PathAdSwitch = "/advert/switch";
inline constexpr std::string_view PathMailList = "/mail/list";
inline constexpr std::string_view PathMarkMailRead = "/mail/read";
inline constexpr std::string_view PathClaimMailAttachment = "/mail/claim";
inline constexpr std::string_view PathDeleteMail = "/mail/delete";
inline constexpr std::string_view PathGiftCode = "/gift/redeem";
inline constexpr std::string_view PathFloatParams = "/params/float";
inline constexpr std::string_view PathIntParams = "/params/int";
inline constexpr std::string_view PathEventInfo = "/event/info";
inline constexpr std::string_view PathEventCounterAdd = "/event/counter/add";
inline constexpr std::string_view PathEventCounterSpend = "/event/counter/spend";
inline constexpr std::string_view PathSpendMana = "/mana/spend";
inline constexpr std::string_view PathRealName = "/user/realname";
inline constexpr std::string_view PathCloudSaveQuery = "/save/query";
inline constexpr std::string_view PathCloudSaveUpload = "/save/upload";
inline constexpr std::string_view PathDebugSaveUpload = "/save/debug";
inline constexpr std::string_view PathBindChannel = "/user/bind";

// ---- form fields and reply keys ----
inline constexpr std::string_view KeyUserId = "uid";
inline constexpr std::string_view KeyCode = "code";
inline constexpr std::string_view KeyMessage = "msg";
inline constexpr std::string_view KeyChannel = "channel";
inline constexpr std::string_view KeyAccount = "account";
inline constexpr std::string_view KeyLoginKind = "kind";
inline constexpr std::string_view KeyPlatform = "platform";
inline constexpr std::string_view KeyMailId = "mailId";
inline constexpr std::string_view KeyCounterName = "name";
inline constexpr std::string_view KeyAmount = "amount";
inline constexpr std::string_view KeyManaSpent = "mana";
inline constexpr std::string_view KeyDebt = "debt";
inline constexpr std::string_view KeyId = "id";
inline constexpr std::string_view KeyRealName = "realName";
inline constexpr std::string_view KeyCloudAccount = "cloudAccount";
inline constexpr std::string_view KeySavePlayer = "player";
inline constexpr std::string_view KeySaveClock = "clock";
inline constexpr std::string_view KeySavePassengers = "passengers";
inline constexpr std::string_view KeyServerTime = "time";
// The signature field every signed form carries last.
inline constexpr std::string_view KeySignature = "sign";

// The fixed integer of the login form.
inline constexpr int LoginKind = 6;

// ---- values ----
inline constexpr std::string_view TextPlatformAndroid = "android";
inline constexpr std::string_view TextPlatformOther = "other";

// ---- timed-event counter prefixes (followed by the event index in decimal) ----
inline constexpr std::string_view PrefixTickets = "tickets";
inline constexpr std::string_view PrefixAvailable = "available";
inline constexpr std::string_view PrefixUsed = "used";
inline constexpr std::string_view PrefixStage = "stage";

// ---- reply keys of the reply families ----
// Login replies.
inline constexpr std::string_view KeyAccountId = "accountId";
inline constexpr std::string_view KeyCharId = "charId";
// Advert switch.
inline constexpr std::string_view KeyAdSwitch = "adSwitch";
inline constexpr std::string_view TextAdSwitchOn = "on";
// Parameter tables.
inline constexpr std::string_view KeyParams = "params";
// Mail list.
inline constexpr std::string_view KeyMails = "mails";
inline constexpr std::string_view KeyMailTitle = "title";
inline constexpr std::string_view KeyMailBody = "body";
inline constexpr std::string_view KeyMailMinVersion = "minVersion";
inline constexpr std::string_view KeyMailState = "state";
inline constexpr std::string_view KeyMailAttachments = "attachments";
inline constexpr std::string_view KeyMailSendTime = "sendTime";
inline constexpr std::string_view KeyMailExpireTime = "expireTime";
inline constexpr std::string_view KeyMailRead = "read";
// The language keys of a title or body given as a JSON object (language ids 1 to 7).
inline constexpr std::string_view KeyLang1 = "lang1";
inline constexpr std::string_view KeyLang2 = "lang2";
inline constexpr std::string_view KeyLang3 = "lang3";
inline constexpr std::string_view KeyLang4 = "lang4";
inline constexpr std::string_view KeyLang5 = "lang5";
inline constexpr std::string_view KeyLang6 = "lang6";
inline constexpr std::string_view KeyLang7 = "lang7";
// Attachment names: diamonds (reward kind 3), money (2), and the kinds 98 and 99.
inline constexpr std::string_view NameDiamond = "diamond";
inline constexpr std::string_view NameMoney = "money";
inline constexpr std::string_view NameKind98 = "kind98";
inline constexpr std::string_view NameKind99 = "kind99";
// Timed events and diamond spending.
inline constexpr std::string_view KeyCounters = "counters";
inline constexpr std::string_view KeyEventTimes = "times";
inline constexpr std::string_view KeyEventStart = "start";
inline constexpr std::string_view KeyEventEnd = "end";
inline constexpr std::string_view KeyEventSubType = "subType";
inline constexpr std::string_view KeyBalance = "balance";
inline constexpr std::string_view KeyBalanceMana = "mana";
inline constexpr std::string_view KeyBalanceMoney = "money";
// Real-name check.
inline constexpr std::string_view KeyRealNameResult = "result";

// ---- reply codes ----
inline constexpr int CodeSuccess = 200;
inline constexpr int CodeUnknownUser = 404;
inline constexpr int CodeGiftCodeRefused = 500;

// ---- text keys of the localisation file ----
inline constexpr std::string_view TextBusy = "net.busy";
inline constexpr std::string_view MsgNetworkError = "net.error.network";
inline constexpr std::string_view MsgStatusError = "net.error.status";
inline constexpr std::string_view MsgServerError = "net.error.server";
inline constexpr std::string_view MsgCloudQueryFailed = "net.error.cloudQuery";

}  // namespace net::api
