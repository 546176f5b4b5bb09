#pragma once
// The names both sides of the phone bridge agree on: where incoming messages go, the
// function names of both directions and the keys of their texts. The game's bridge and
// the local stand-in (Platform) use these same constants.
//
// Outgoing: a function name and a map of texts (Platform::Call).
// Incoming: one JSON object per message, {"function": name, ...fields}, sent to the
// bridge receiver's message method; the account channel answers by calling methods of
// its receiver with a plain text.

#include <string_view>

namespace engine::platform::bridge {

// ---- where incoming messages are delivered ----
inline constexpr std::string_view kBridgeReceiver = "PlatformBridge";
inline constexpr std::string_view kBridgeMethod = "OnPlatformMessage";
inline constexpr std::string_view kChannelReceiver = "TencentAuthMgr";
inline constexpr std::string_view kChannelStatusMethod = "QQLoginStatus";              // text: the open id
inline constexpr std::string_view kChannelSessionFailMethod = "QQLoginFailSessionNotValid";  // text: error
inline constexpr std::string_view kChannelNoticeMethod = "FromAndroid";                // text: content

// ---- keys of outgoing entries and incoming fields ----
inline constexpr std::string_view kFunctionKey = "function";
inline constexpr std::string_view kIdKey = "id";
inline constexpr std::string_view kAccountKey = "account";
inline constexpr std::string_view kTagKey = "tag";
inline constexpr std::string_view kErrorCodeKey = "code";
inline constexpr std::string_view kMessageKey = "message";
inline constexpr std::string_view kGroupKey = "group";

// The id value the account login and the login screen send when they have no id yet.
inline constexpr std::string_view kIdPlaceholder = "0";

// ---- outgoing functions ----
inline constexpr std::string_view kAccountLogin = "login";                  // id = placeholder
inline constexpr std::string_view kPlayTimeCheck = "checkPlayTime";         // account = account id
inline constexpr std::string_view kLoginScreenShown = "loginScreenShown";   // id = placeholder
inline constexpr std::string_view kLoadRewardedAd = "loadRewardedAd";       // id = advert unit
inline constexpr std::string_view kShowRewardedAd = "showRewardedAd";       // id = advert unit, tag
// The account channel's own object: log in (no entries), join the player group.
inline constexpr std::string_view kChannelLogin = "channelLogin";
inline constexpr std::string_view kChannelJoinGroup = "channelJoinGroup";   // group = group key

// ---- incoming functions ----
inline constexpr std::string_view kAdRewardGranted = "adRewardGranted";     // id
inline constexpr std::string_view kAdLoadFailed = "adLoadFailed";           // id, code
inline constexpr std::string_view kAdClosed = "adClosed";                   // id
inline constexpr std::string_view kAdLoaded = "adLoaded";                   // id
inline constexpr std::string_view kAccountLoginDone = "accountLoginDone";   // id
inline constexpr std::string_view kLoginDone = "loginDone";                 // id (the play-time check allowed)
inline constexpr std::string_view kNotice = "notice";                       // message
inline constexpr std::string_view kKeepAlive = "keepAlive";                 // no fields; ignored

}  // namespace engine::platform::bridge
