#pragma once
// The phone side of the game, as a local stand-in: there is no Android side on the
// desktop, so the calls the game makes are answered here, each answer arriving as the
// same message a phone would send (BridgeProtocol.h), through the same dispatch, on a
// later frame. What it answers:
//   - the account login and the account channel's login: a per-install id kept in the
//     preferences (random, made once);
//   - the minors' play-time check: allowed (the login-done message with the account id);
//   - a rewarded advert: loads at once; showing it runs a simulated advert (see
//     SetAdvertPresenter) that ends in "granted" then "closed", or "closed" alone when
//     the player closes it early;
//   - device id, system language, app version, the clipboard and opening an address in
//     the browser (through the desktop's own, when the app installs it with SetDesktop;
//     else the clipboard stays in memory and the address is only logged), analytics
//     events (their name is logged).
// The log names outgoing and incoming function names only, never message contents.
// Everything here runs on the main thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace engine {
class Preferences;
}

namespace engine::platform {

using Entries = std::map<std::string, std::string>;

// One incoming message as its receiver sees it; its views are valid during the call only.
struct IncomingMessage {
    std::string_view method;
    std::string_view text;
    // Messages to the bridge method: the parsed JSON object and its function name.
    // Other methods carry a plain text, and `json` is null.
    const Json* json = nullptr;
    std::string_view function;
};

enum class SystemLanguage { ChineseSimplified, ChineseTraditional, Other };

enum class AdvertOutcome { Watched, ClosedEarly };

struct AdvertShowing {
    std::string unitId;
    std::string tag;
};

// Shows a simulated advert and calls `finish` once, on a later frame, when the player
// has watched it or closed it. Extra calls of `finish` are ignored.
using AdvertPresenter = std::function<void(const AdvertShowing&, std::function<void(AdvertOutcome)> finish)>;

// The desktop's clipboard and browser (the app fills them from SDL). openUrl returns
// false when the address could not be handed to the browser.
struct Desktop {
    std::function<void(const std::string&)> setClipboard;
    std::function<bool(const std::string&)> openUrl;
};

struct OutgoingCall {
    std::string function;
    Entries entries;
};

class PlatformRecorder;

class Platform {
public:
    // The process-wide platform, on the process-wide preferences.
    static Platform& Instance();

    // On the process-wide preferences, looked up at each use (tests swap them).
    Platform();
    // On these preferences, which must outlive the platform.
    explicit Platform(Preferences& preferences);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Always true here: there is no phone side.
    bool IsLocal() const { return true; }

    // ---- outgoing ----
    void Call(std::string_view function, const Entries& entries = {});
    // Calls that answer at once with yes or no (joining the player group).
    bool CallForResult(std::string_view function, const Entries& entries = {});

    // ---- incoming ----
    using Receiver = std::function<void(const IncomingMessage&)>;
    // The game's receiver for messages addressed to `name`; an empty function removes it.
    void SetReceiver(std::string_view name, Receiver receiver);
    // Hands a message to its receiver now. Bridge messages that are not a JSON object
    // with a function name are dropped with one log line; so are messages for a
    // receiver that is not registered.
    void Deliver(std::string_view receiver, std::string_view method, std::string_view text);

    // ---- device ----
    // A per-install identifier: random, made on first use and kept in the preferences.
    std::string DeviceUniqueId();
    SystemLanguage GetSystemLanguage() const { return systemLanguage_; }
    void SetSystemLanguage(SystemLanguage language) { systemLanguage_ = language; }
    const std::string& AppVersion() const { return appVersion_; }
    void SetAppVersion(std::string version) { appVersion_ = std::move(version); }
    const std::string& ClipboardText() const { return clipboard_; }
    // Kept here, and given to the desktop's clipboard when there is one.
    void SetClipboardText(std::string text);
    // Opens the address in the desktop's browser (no shell is involved); without a
    // desktop the address is only logged (without its query).
    void OpenUrl(const std::string& url);
    void SetDesktop(Desktop desktop) { desktop_ = std::move(desktop); }
    // Logs the event's name; the values are not logged (they may identify the player).
    void SendAnalyticsEvent(std::string_view eventId, const Entries& values = {});

    // ---- simulated adverts ----
    // A screen that shows the advert; none (the default, headless): the advert counts
    // as watched after kSimulatedAdvertSeconds of real time.
    void SetAdvertPresenter(AdvertPresenter presenter) { presenter_ = std::move(presenter); }

    static constexpr double kAnswerDelaySeconds = 0.2;
    static constexpr double kSimulatedAdvertSeconds = 1.0;
    static constexpr const char* kDefaultAppVersion = "1.0.0";
    // Preference key prefix of the per-install ids ("device", "account", "channel").
    static constexpr const char* kInstallIdKeyPrefix = "platform.installId.";

    // The language the environment's locale names (LC_ALL, LC_MESSAGES, LANG).
    static SystemLanguage LanguageFromEnvironment();
    // The two-letter region of that locale, upper case ("US" for en_US.UTF-8); empty
    // when it names none ("C", "POSIX", unset).
    static std::string RegionFromEnvironment();

private:
    friend class PlatformRecorder;
    struct Message {
        std::string receiver;
        std::string method;
        std::string text;
    };

    Preferences& Prefs();
    std::string InstallId(std::string_view purpose);
    void AnswerLocally(std::string_view function, const Entries& entries);
    void ShowAdvert(const Entries& entries);
    void FinishAdvert(const AdvertShowing& showing, AdvertOutcome outcome);
    // Delivers the messages, in order, after `seconds` of real time (next frame at 0).
    void PostAnswers(std::vector<Message> messages, double seconds);
    static Message BridgeMessage(std::string_view function, Json fields);
    static std::string Lookup(const Entries& entries, std::string_view key);

    Preferences* preferences_ = nullptr;  // null: the process-wide preferences
    std::shared_ptr<const char> alive_;
    std::map<std::string, Receiver, std::less<>> receivers_;
    std::vector<std::string> loadedAdverts_;
    AdvertPresenter presenter_;
    PlatformRecorder* recorder_ = nullptr;
    SystemLanguage systemLanguage_ = SystemLanguage::Other;
    std::string appVersion_ = kDefaultAppVersion;
    std::string clipboard_;
    Desktop desktop_;
};

// Test hook: while it lives, every outgoing call is recorded; with local answers off the
// stand-in stays silent and the test injects the answers itself. It must not outlive
// its platform.
class PlatformRecorder {
public:
    explicit PlatformRecorder(Platform& platform = Platform::Instance(), bool answerLocally = true);
    ~PlatformRecorder();
    PlatformRecorder(const PlatformRecorder&) = delete;
    PlatformRecorder& operator=(const PlatformRecorder&) = delete;

    const std::vector<OutgoingCall>& Calls() const { return calls_; }
    size_t Count(std::string_view function) const;
    void Clear() { calls_.clear(); }
    bool AnswersLocally() const { return answerLocally_; }

    // A message as the phone would send it to the bridge.
    void InjectBridgeMessage(std::string_view text);
    void Inject(std::string_view receiver, std::string_view method, std::string_view text);

private:
    friend class Platform;
    Platform& platform_;
    PlatformRecorder* previous_ = nullptr;
    bool answerLocally_;
    std::vector<OutgoingCall> calls_;
};

}  // namespace engine::platform
