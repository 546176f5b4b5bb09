/*
 * Answers the game's platform calls locally on a system without a phone side. An outgoing call is
 * logged, noted by a recorder if one is installed, and answered by messages that PostAnswers hands
 * to the scheduler; Deliver then routes each message to the callback registered under its
 * receiver's name. Adverts go through load, show and finish, with the list of loaded units as
 * their shared state. Work that may run later is tied to alive_, which the destructor releases.
 * The remaining code keeps install ids in the preferences, serves the clipboard and links, and
 * reads language and region from the environment.
 */
#include "engine/platform/Platform.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/net/Url.h"
#include "engine/platform/BridgeProtocol.h"
#include "engine/scene/Scheduler.h"

namespace engine::platform {

namespace {

// Gives 32 hex digits, the length IsInstallId demands; changing it makes ids stored earlier fail
// that check and be replaced.
constexpr size_t kInstallIdBytes = 16;

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    // RAND_bytes returns 1 only on success. Otherwise the whole buffer is filled from
    // random_device, keeping the low 8 bits of each value.
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) {
        std::random_device device;
        for (auto& b : raw) b = static_cast<unsigned char>(device());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes * 2);
    for (unsigned char b : raw) {
        // The high half comes first, so the byte 0x3f becomes "3f" and leading zeros are kept.
        text += kHex[b >> 4];
        text += kHex[b & 0x0f];
    }
    return text;
}

// A stored id is used only when it still looks like one we made.
bool IsInstallId(const std::string& id) {
    // Upper-case digits fail too, in line with the lower-case table RandomHex writes with.
    return id.size() == kInstallIdBytes * 2 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

Platform& Platform::Instance() {
    static Platform platform;
    return platform;
}

// The value alive_ points to has no meaning; only whether the pointer still has an owner matters.
Platform::Platform() : alive_(std::make_shared<const char>(0)), systemLanguage_(LanguageFromEnvironment()) {
    Log::Info("Platform: no phone side on this system; platform calls are answered locally");
}

// Only the address is kept, so the preferences must outlive this platform.
Platform::Platform(Preferences& preferences) : Platform() { preferences_ = &preferences; }

Preferences& Platform::Prefs() { return preferences_ ? *preferences_ : Preferences::Instance(); }

// Released before the members are destroyed, because an advert's finish callback tests this
// pointer before it touches the platform.
Platform::~Platform() { alive_.reset(); }

// ---- outgoing ----

void Platform::Call(std::string_view function, const Entries& entries) {
    Log::Debug("Platform call: " + std::string(function));
    if (recorder_) {
        // The call is recorded before any answer is made. With answerLocally_ false it ends here,
        // and a test has to inject the answers itself.
        recorder_->calls_.push_back({std::string(function), entries});
        if (!recorder_->answerLocally_) return;
    }
    AnswerLocally(function, entries);
}

bool Platform::CallForResult(std::string_view function, const Entries& entries) {
    Log::Debug("Platform call: " + std::string(function));
    // Unlike in Call, answerLocally_ plays no part here: the caller needs a result at once, and it
    // is the same with or without a recorder.
    if (recorder_) recorder_->calls_.push_back({std::string(function), entries});
    if (function == bridge::kChannelJoinGroup) {
        Log::Info("Platform: joining the player group is not available locally; treated as done");
        return true;
    }
    Log::Warning("Platform: no local answer for " + std::string(function));
    return false;
}

void Platform::AnswerLocally(std::string_view function, const Entries& entries) {
    using namespace bridge;
    if (function == kAccountLogin) {
        Json fields = {{std::string(kIdKey), InstallId("account")}};
        PostAnswers({BridgeMessage(kAccountLoginDone, std::move(fields))}, kAnswerDelaySeconds);
    } else if (function == kPlayTimeCheck) {
        // No play-time limit here: the check passes for the account it was asked about.
        Json fields = {{std::string(kIdKey), Lookup(entries, kAccountKey)}};
        PostAnswers({BridgeMessage(kLoginDone, std::move(fields))}, kAnswerDelaySeconds);
    } else if (function == kLoadRewardedAd) {
        std::string unit = Lookup(entries, kIdKey);
        // A unit is listed once however often it is loaded, so two loads in a row still allow one
        // showing. It is listed at once, so a show call made before the adLoaded message arrives
        // already finds it.
        if (std::find(loadedAdverts_.begin(), loadedAdverts_.end(), unit) == loadedAdverts_.end())
            loadedAdverts_.push_back(unit);
        PostAnswers({BridgeMessage(kAdLoaded, {{std::string(kIdKey), unit}})}, kAnswerDelaySeconds);
    } else if (function == kShowRewardedAd) {
        ShowAdvert(entries);
    } else if (function == kChannelLogin) {
        PostAnswers({Message{std::string(kChannelReceiver), std::string(kChannelStatusMethod), InstallId("channel")}},
                    kAnswerDelaySeconds);
    } else if (function == kLoginScreenShown) {
        // Nothing to answer.
    } else {
        Log::Warning("Platform: no local answer for " + std::string(function));
    }
}

void Platform::ShowAdvert(const Entries& entries) {
    AdvertShowing showing{Lookup(entries, bridge::kIdKey), Lookup(entries, bridge::kTagKey)};
    auto loaded = std::find(loadedAdverts_.begin(), loadedAdverts_.end(), showing.unitId);
    if (loaded == loadedAdverts_.end()) {
        // A phone closes an advert it cannot show without granting anything.
        Log::Warning("Platform: advert shown before it was loaded; closed without reward");
        PostAnswers({BridgeMessage(bridge::kAdClosed, {{std::string(bridge::kIdKey), showing.unitId}})}, 0);
        return;
    }
    loadedAdverts_.erase(loaded);  // one load serves one showing

    // All copies of the callback share this flag, so only the first outcome counts: a presenter
    // that reports a close and then Watched grants no reward.
    auto finished = std::make_shared<bool>(false);
    std::weak_ptr<const char> alive = alive_;
    auto finish = [this, alive, finished, showing](AdvertOutcome outcome) {
        // alive is tested first because `this` may no longer exist when a presenter calls back
        // late.
        if (alive.expired() || *finished) return;
        *finished = true;
        FinishAdvert(showing, outcome);
    };
    // A presenter takes over the showing completely: no timer is started, and no answer is posted
    // until it calls finish.
    if (presenter_) {
        presenter_(showing, finish);
        return;
    }
    Scheduler::Instance().AddClosure(alive_, kSimulatedAdvertSeconds, true,
                                     [finish] { finish(AdvertOutcome::Watched); });
}

void Platform::FinishAdvert(const AdvertShowing& showing, AdvertOutcome outcome) {
    std::vector<Message> answers;
    // A watched advert gives adRewardGranted and then adClosed; any other outcome gives adClosed
    // alone. The reward goes first, so a game that ends the showing on adClosed has already
    // received it.
    if (outcome == AdvertOutcome::Watched)
        answers.push_back(BridgeMessage(bridge::kAdRewardGranted, {{std::string(bridge::kIdKey), showing.unitId}}));
    answers.push_back(BridgeMessage(bridge::kAdClosed, {{std::string(bridge::kIdKey), showing.unitId}}));
    PostAnswers(std::move(answers), 0);
}

void Platform::PostAnswers(std::vector<Message> messages, double seconds) {
    // One closure carries the whole batch, so its messages are delivered in list order. It owns
    // them, as the caller's vector is gone by the time it runs.
    Scheduler::Instance().AddClosure(alive_, seconds, true, [this, messages = std::move(messages)] {
        for (const auto& m : messages) Deliver(m.receiver, m.method, m.text);
    });
}

Platform::Message Platform::BridgeMessage(std::string_view function, Json fields) {
    // The name is written into the same object as the fields and replaces any "function" entry
    // there: id "7" with adLoaded becomes {"function":"adLoaded","id":"7"}.
    fields[std::string(bridge::kFunctionKey)] = std::string(function);
    return Message{std::string(bridge::kBridgeReceiver), std::string(bridge::kBridgeMethod), fields.dump()};
}

std::string Platform::Lookup(const Entries& entries, std::string_view key) {
    auto it = entries.find(std::string(key));
    // A missing key and an empty value look the same to callers, so a play-time check without an
    // account is answered with an empty id.
    return it == entries.end() ? std::string() : it->second;
}

// ---- incoming ----

void Platform::SetReceiver(std::string_view name, Receiver receiver) {
    // An empty receiver unregisters the name; for a name that was not registered this changes
    // nothing.
    if (!receiver) {
        auto it = receivers_.find(name);
        if (it != receivers_.end()) receivers_.erase(it);
        return;
    }
    receivers_[std::string(name)] = std::move(receiver);
}

void Platform::Deliver(std::string_view receiver, std::string_view method, std::string_view text) {
    auto it = receivers_.find(receiver);
    if (it == receivers_.end()) {
        Log::Warning("Platform message for " + std::string(receiver) + " dropped: no receiver");
        return;
    }
    IncomingMessage message;
    message.method = method;
    message.text = text;
    // Declared outside the branch because message.json points into it and must stay valid while
    // the receiver runs. A receiver that needs the object later has to copy it.
    std::optional<Json> parsed;
    // The method name alone decides whether the text is parsed; other methods get it as plain
    // text, with no check of its form.
    if (method == bridge::kBridgeMethod) {
        parsed = json::Parse(text);
        // Text that does not parse, a value that is not an object and a name that is not a string,
        // as in {"function":5}, all end in the same warning without reaching the receiver.
        const Json* function = parsed && json::IsObject(*parsed) ? &json::Member(*parsed, bridge::kFunctionKey) : nullptr;
        if (!function || !function->is_string()) {
            Log::Warning("Platform message for " + std::string(receiver) +
                         " dropped: not a JSON object with a function name");
            return;
        }
        message.json = &*parsed;
        message.function = function->get_ref<const std::string&>();
        Log::Debug("Platform message: " + std::string(message.function));
    } else {
        Log::Debug("Platform message: " + std::string(receiver) + "." + std::string(method));
    }
    // A copy: the receiver may replace itself while it runs.
    Receiver target = it->second;
    target(message);
}

// ---- device ----

std::string Platform::InstallId(std::string_view purpose) {
    // Each purpose has its own key, so the account, channel and device ids are independent of one
    // another.
    std::string key = kInstallIdKeyPrefix + std::string(purpose);
    Preferences& prefs = Prefs();
    std::string stored = prefs.GetString(key);
    // An empty or damaged value falls through and is overwritten, so the id changes only then;
    // otherwise repeated logins get the same one.
    if (IsInstallId(stored)) return stored;
    std::string id = RandomHex(kInstallIdBytes);
    prefs.SetString(key, id);
    return id;
}

std::string Platform::DeviceUniqueId() { return InstallId("device"); }

void Platform::SetClipboardText(std::string text) {
    // The text is kept here even when no desktop hook is set to pass it on.
    clipboard_ = std::move(text);
    if (desktop_.setClipboard) desktop_.setClipboard(clipboard_);
}

void Platform::OpenUrl(const std::string& url) {
    if (!desktop_.openUrl) {
        Log::Info("Platform: would open " + net::LoggableUrl(url));
        return;
    }
    if (desktop_.openUrl(url)) Log::Info("Platform: opened " + net::LoggableUrl(url) + " in the browser");
    else Log::Warning("Platform: the browser did not take " + net::LoggableUrl(url));
}

// Nothing is sent: only the event's name reaches the log, and its entries are ignored.
void Platform::SendAnalyticsEvent(std::string_view eventId, const Entries&) {
    Log::Info("Analytics event: " + std::string(eventId));
}

namespace {
// The first locale the environment sets (LC_ALL, LC_MESSAGES, LANG), or empty.
std::string EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty text counts as unset, so the search goes on to the next name.
        if (value && *value) return value;
    }
    return {};
}
}  // namespace

std::string Platform::RegionFromEnvironment() {
    // language[_REGION][.encoding][@modifier]
    const std::string locale = EnvironmentLocale();
    // "de_DE.UTF-8" is cut to "de_DE" and gives "DE". Without either mark the position is npos and
    // substr keeps the whole text.
    const size_t end = locale.find_first_of(".@");
    const std::string name = locale.substr(0, end);
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos) return {};
    std::string region = name.substr(underscore + 1);
    // Only two-letter regions pass: "es_419" and "zh_Hant_TW" (where "Hant_TW" is left) give an
    // empty result. The casts matter because isalpha is undefined for negative char values.
    if (region.size() != 2 || !std::isalpha(static_cast<unsigned char>(region[0])) ||
        !std::isalpha(static_cast<unsigned char>(region[1])))
        return {};
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return region;
}

SystemLanguage Platform::LanguageFromEnvironment() {
    std::string locale = EnvironmentLocale();
    std::transform(locale.begin(), locale.end(), locale.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Matches only at the very start of the locale, which has been lower-cased so that the plain
    // comparisons here and below work.
    if (locale.rfind("zh", 0) != 0) return SystemLanguage::Other;
    for (const char* traditional : {"tw", "hk", "mo", "hant"}) {
        // The marks may stand anywhere after the language: "zh_TW.UTF-8" is traditional, while
        // "zh_CN.UTF-8" and a bare "zh" fall through to simplified.
        if (locale.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
}

// ---- test hook ----

PlatformRecorder::PlatformRecorder(Platform& platform, bool answerLocally)
    : platform_(platform), previous_(platform.recorder_), answerLocally_(answerLocally) {
    // The recorder installed before was saved in previous_ first, so recorders can be nested; only
    // the innermost one sees calls.
    platform_.recorder_ = this;
}

PlatformRecorder::~PlatformRecorder() {
    // Nested recorders must end in reverse order of creation, since each holds a plain pointer to
    // the one before it.
    if (platform_.recorder_ == this) platform_.recorder_ = previous_;
}

size_t PlatformRecorder::Count(std::string_view function) const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const OutgoingCall& c) { return c.function == function; }));
}

void PlatformRecorder::InjectBridgeMessage(std::string_view text) {
    // Goes straight to Deliver without the scheduler, so a registered receiver has already run
    // when this returns.
    platform_.Deliver(bridge::kBridgeReceiver, bridge::kBridgeMethod, text);
}

void PlatformRecorder::Inject(std::string_view receiver, std::string_view method, std::string_view text) {
    platform_.Deliver(receiver, method, text);
}

}  // namespace engine::platform
