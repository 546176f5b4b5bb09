/*
 * Drives a Platform through its calls and checks the phone-style messages that come back some
 * frames later, the local answers it gives and what it writes to the log. Most tests build a
 * Platform on some Preferences, hook the fixture's Inbox to the bridge and channel receivers with
 * Listen, make calls, step frames and then compare the recorded lines. A PlatformRecorder injects
 * incoming messages, or notes outgoing calls and can switch the local answers off. Answers are not
 * immediate, so a test that forgets to step frames sees an empty inbox.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/platform/BridgeProtocol.h"
#include "support/EngineFixture.h"

namespace {

namespace bridge = engine::platform::bridge;
using engine::platform::AdvertOutcome;
using engine::platform::AdvertShowing;
using engine::platform::IncomingMessage;
using engine::platform::Platform;
using engine::platform::PlatformRecorder;

// What a receiver got: "function id" for bridge messages, "method text" for the others.
struct Inbox {
    // One entry per message in order of arrival, so comparing the whole vector checks order and
    // count as well as content.
    std::vector<std::string> lines;
    // Filled for JSON messages alone; channel messages carry plain text and leave no entry here.
    std::vector<std::string> ids;

    // The returned function holds a pointer to this Inbox, so the Inbox must stay at its address
    // while a platform can still deliver. Emptying it with `inbox = {}` is fine, because that
    // assigns to the same object.
    Platform::Receiver Receiver() {
        return [this](const IncomingMessage& m) {
            if (m.json) {
                std::string id = engine::json::GetString(*m.json, bridge::kIdKey);
                ids.push_back(id);
                lines.push_back(std::string(m.function) + " " + id);
            } else {
                lines.push_back(std::string(m.method) + " " + std::string(m.text));
            }
        };
    }
};

class PlatformTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        prefsPath = engine::Files::Combine(TempDir(), "prefs.json");
    }
    // A platform whose bridge and channel messages land in `inbox`.
    void Listen(Platform& platform) {
        platform.SetReceiver(bridge::kBridgeReceiver, inbox.Receiver());
        platform.SetReceiver(bridge::kChannelReceiver, inbox.Receiver());
    }
    // The ids a fresh platform on these preferences answers: account login, channel login, device.
    std::vector<std::string> IdsOf(engine::Preferences& prefs) {
        // A new Platform on each call, so ids that match between two calls must have come from the
        // preferences and not from the object's own memory.
        Platform platform(prefs);
        Listen(platform);
        // Drops what an earlier call of this helper recorded, since the count below expects
        // exactly two messages.
        inbox = {};
        platform.Call(bridge::kAccountLogin, {{std::string(bridge::kIdKey), std::string(bridge::kIdPlaceholder)}});
        platform.Call(bridge::kChannelLogin);
        StepFrames(30);
        EXPECT_EQ(inbox.lines.size(), 2u);
        std::vector<std::string> ids = inbox.ids;
        for (const auto& line : inbox.lines) {
            // The channel answer is not JSON, so its id has to be cut from the recorded line
            // "method id". The + 1 skips the single space that Receiver puts between the two.
            if (line.rfind(std::string(bridge::kChannelStatusMethod), 0) == 0)
                ids.push_back(line.substr(bridge::kChannelStatusMethod.size() + 1));
        }
        // The device id is returned directly and needs no frames. It goes last, which fixes the
        // order as account, channel, device.
        ids.push_back(platform.DeviceUniqueId());
        return ids;
    }

    std::string prefsPath;
    Inbox inbox;
};

// Follows the three ids through a second platform, a second read of the same file and a wipe. They
// must stay equal until DeleteAll, after which each one has to differ.
TEST_F(PlatformTest, LoginsAnswerAPerInstallIdThatSurvivesRestartsButNotAPreferenceReset) {
    engine::LogCapture log;
    engine::Preferences prefs(prefsPath);
    std::vector<std::string> first = IdsOf(prefs);
    ASSERT_EQ(first.size(), 3u);
    for (const auto& id : first) EXPECT_EQ(id.size(), 32u) << id;
    EXPECT_NE(first[0], first[1]);

    EXPECT_EQ(IdsOf(prefs), first);           // a second platform on the same preferences
    // Nothing is saved explicitly before this and `prefs` is still alive, so the ids must already
    // be in the file by now.
    engine::Preferences reread(prefsPath);    // the next start of the game
    EXPECT_EQ(IdsOf(reread), first);

    reread.DeleteAll();
    std::vector<std::string> fresh = IdsOf(reread);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NE(fresh[i], first[i]);

    for (const auto& id : first) EXPECT_FALSE(log.Contains(id));
    // Shows that the capture did see the calls being answered; without it the absence of ids above
    // would also hold for an empty log.
    EXPECT_TRUE(log.Contains("answered locally"));
}

TEST_F(PlatformTest, ProcessWidePlatformFollowsThePreferencesInUse) {
    Platform& platform = Platform::Instance();
    std::string id = platform.DeviceUniqueId();
    EXPECT_EQ(engine::Preferences::Instance().GetString(std::string(Platform::kInstallIdKeyPrefix) + "device"), id);
    // The same Platform object is asked again after the store is swapped. It must look the id up
    // in the current preferences, as a cached id or a reference to the old store would break this.
    engine::Preferences::UseMemory();  // the old store is gone
    EXPECT_NE(platform.DeviceUniqueId(), id);
}

TEST_F(PlatformTest, AnswersArriveOnALaterFrameAsPhoneMessages) {
    engine::Preferences prefs;
    Platform platform(prefs);
    Listen(platform);
    platform.Call(bridge::kPlayTimeCheck, {{std::string(bridge::kAccountKey), "acct-7"}});
    // Gets no message back: the comparison at the end allows one line for the two calls, and that
    // one belongs to the play-time check.
    platform.Call(bridge::kLoginScreenShown, {{std::string(bridge::kIdKey), std::string(bridge::kIdPlaceholder)}});
    EXPECT_TRUE(inbox.lines.empty());
    // One frame is not enough for an answer, so callers can't count on a reply in the very next
    // frame.
    StepFrames(1);
    EXPECT_TRUE(inbox.lines.empty());
    StepFrames(30);
    // The play-time check passes: the login-done message for the account asked about.
    EXPECT_EQ(inbox.lines, std::vector<std::string>{std::string(bridge::kLoginDone) + " acct-7"});
}

TEST_F(PlatformTest, UnknownFunctionIsOnlyLogged) {
    engine::Preferences prefs;
    Platform platform(prefs);
    Listen(platform);
    engine::LogCapture log;
    platform.Call("launchRocket", {{"id", "secret-id-value"}});
    // False tells the caller that nothing handles this name, while the known function at the end
    // of the test gives true. An unknown name never produces a message, even after 120 frames.
    EXPECT_FALSE(platform.CallForResult("launchRocket"));
    StepFrames(120);
    EXPECT_TRUE(inbox.lines.empty());
    EXPECT_TRUE(log.Contains("no local answer for launchRocket"));
    EXPECT_FALSE(log.Contains("secret-id-value"));
    EXPECT_TRUE(platform.CallForResult(bridge::kChannelJoinGroup, {{std::string(bridge::kGroupKey), "g"}}));
}

TEST_F(PlatformTest, IncomingBridgeMessagesMustBeJsonObjectsWithAFunction) {
    engine::Preferences prefs;
    Platform platform(prefs);
    Listen(platform);
    PlatformRecorder recorder(platform);
    engine::LogCapture log;
    // Covers text that isn't JSON, empty text, an array, an object without "function", one whose
    // "function" is a number, and JSON cut off midway. Each must be dropped with exactly one
    // warning.
    for (const char* bad : {"not json", "", "[1,2]", R"({"id":"x"})", R"({"function":5,"id":"x"})", "{\"function\":"}) {
        SCOPED_TRACE(bad);
        // Emptied on each round so that the count below belongs to this input alone.
        log.Clear();
        recorder.InjectBridgeMessage(bad);
        EXPECT_TRUE(inbox.lines.empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    }
    // An unknown key such as "extra" does not make a message invalid.
    recorder.InjectBridgeMessage(R"({"function":"adLoaded","id":"unit-1","extra":[1]})");
    // Text for the channel receiver is passed on as it is; the JSON rule applies to the bridge
    // receiver.
    recorder.Inject(bridge::kChannelReceiver, bridge::kChannelStatusMethod, "not json is fine here");
    EXPECT_EQ(inbox.lines, (std::vector<std::string>{"adLoaded unit-1",
                                                     std::string(bridge::kChannelStatusMethod) + " not json is fine here"}));

    // Nobody listening under that name: dropped with a line.
    log.Clear();
    // The message itself is valid, so the receiver's name is the sole reason for dropping it. The
    // inbox stays at the two lines from before.
    recorder.Inject("NoSuchObject", bridge::kBridgeMethod, R"({"function":"adLoaded"})");
    EXPECT_TRUE(log.Contains("NoSuchObject"));
    EXPECT_EQ(inbox.lines.size(), 2u);
}

TEST_F(PlatformTest, LogNamesFunctionsButNeverMessageContents) {
    engine::Preferences prefs;
    Platform platform(prefs);
    Listen(platform);
    PlatformRecorder recorder(platform);
    engine::LogCapture log;
    // Debug lets the most detailed lines into the capture, so the privacy checks below cover them
    // too. The level is static state shared with other tests, hence the return to Info afterwards.
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    platform.Call(bridge::kPlayTimeCheck, {{std::string(bridge::kAccountKey), "private-account-42"}});
    StepFrames(30);
    // Checks the incoming direction; the call above covers the outgoing request and its answer.
    recorder.InjectBridgeMessage(R"({"function":"accountLoginDone","id":"private-id-43"})");
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    EXPECT_TRUE(log.Contains(std::string(bridge::kPlayTimeCheck)));
    EXPECT_TRUE(log.Contains(std::string(bridge::kLoginDone)));
    EXPECT_TRUE(log.Contains("accountLoginDone"));
    EXPECT_FALSE(log.Contains("private-account-42"));
    EXPECT_FALSE(log.Contains("private-id-43"));
}

TEST_F(PlatformTest, WatchedAdvertIsGrantedThenClosed) {
    engine::Preferences prefs;
    Platform platform(prefs);
    Listen(platform);
    const std::string unit = "unit-a";
    platform.Call(bridge::kLoadRewardedAd, {{std::string(bridge::kIdKey), unit}});
    StepFrames(30);
    ASSERT_EQ(inbox.lines, std::vector<std::string>{"adLoaded " + unit});
    inbox = {};
    platform.Call(bridge::kShowRewardedAd, {{std::string(bridge::kIdKey), unit}, {std::string(bridge::kTagKey), "t"}});
    // Counts 60 frames to a second and stops 10 frames short of the end: an advert of 2 seconds
    // would give 2 * 60 - 10 = 110. The 30 frames that follow carry it past the end.
    StepFrames(static_cast<int>(Platform::kSimulatedAdvertSeconds * 60) - 10);
    EXPECT_TRUE(inbox.lines.empty());  // still on screen
    StepFrames(30);
    EXPECT_EQ(inbox.lines, (std::vector<std::string>{"adRewardGranted " + unit, "adClosed " + unit}));

    // One load serves one showing: showing again without a load closes without reward.
    inbox = {};
    // The earlier showing used up the load, so this one must report adClosed without
    // adRewardGranted.
    platform.Call(bridge::kShowRewardedAd, {{std::string(bridge::kIdKey), unit}});
    StepFrames(120);
    EXPECT_EQ(inbox.lines, std::vector<std::string>{"adClosed " + unit});
}

// With a presenter installed, the timed showing is replaced by whatever the presenter reports
// through its callback, and that outcome alone decides whether a reward message precedes adClosed.
TEST_F(PlatformTest, AdvertScreenDecidesBetweenWatchedAndClosedEarly) {
    engine::Preferences prefs;
    Platform platform(prefs);
    Listen(platform);
    std::vector<AdvertShowing> shown;
    // Keeps the completion callback beyond the presenter's return, so the test can choose the
    // moment at which the advert ends.
    std::function<void(AdvertOutcome)> finish;
    platform.SetAdvertPresenter([&](const AdvertShowing& s, std::function<void(AdvertOutcome)> done) {
        shown.push_back(s);
        finish = std::move(done);
    });
    struct Case {
        AdvertOutcome outcome;
        std::vector<std::string> answers;
    };
    for (const Case& c : {Case{AdvertOutcome::ClosedEarly, {"adClosed u"}},
                          Case{AdvertOutcome::Watched, {"adRewardGranted u", "adClosed u"}}}) {
        inbox = {};
        shown.clear();
        platform.Call(bridge::kLoadRewardedAd, {{std::string(bridge::kIdKey), "u"}});
        StepFrames(30);
        // Removes the adLoaded answer, leaving just the messages of the showing to compare.
        inbox = {};
        platform.Call(bridge::kShowRewardedAd, {{std::string(bridge::kIdKey), "u"}, {std::string(bridge::kTagKey), "tg"}});
        // No frame has been stepped since the call, so the presenter must run inside Call. The
        // assert also guards the indexing below.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].unitId, "u");
        EXPECT_EQ(shown[0].tag, "tg");
        StepFrames(300);  // the screen waits for the player, however long
        EXPECT_TRUE(inbox.lines.empty());
        finish(c.outcome);
        // In the ClosedEarly case a second report that counted would add adRewardGranted, which
        // the expected single line rules out.
        finish(AdvertOutcome::Watched);  // a second report is ignored
        StepFrames(2);
        EXPECT_EQ(inbox.lines, c.answers);
    }
}

TEST_F(PlatformTest, RecorderCanSilenceTheStandIn) {
    engine::Preferences prefs;
    Platform platform(prefs);
    Listen(platform);
    {
        // Passing false stops the local answers for as long as this recorder lives; calls are
        // still noted with their entries.
        PlatformRecorder recorder(platform, false);
        platform.Call(bridge::kLoadRewardedAd, {{std::string(bridge::kIdKey), "u"}});
        platform.Call(bridge::kAccountLogin);
        StepFrames(60);
        EXPECT_TRUE(inbox.lines.empty());
        ASSERT_EQ(recorder.Calls().size(), 2u);
        EXPECT_EQ(recorder.Calls()[0].function, bridge::kLoadRewardedAd);
        EXPECT_EQ(recorder.Calls()[0].entries.at(std::string(bridge::kIdKey)), "u");
        EXPECT_EQ(recorder.Count(bridge::kAccountLogin), 1u);
    }
    platform.Call(bridge::kAccountLogin);  // answered again once the recorder is gone
    StepFrames(30);
    // Exactly one line: the calls made while answers were off are not delivered late.
    EXPECT_EQ(inbox.lines.size(), 1u);
}

TEST_F(PlatformTest, DeviceQueries) {
    engine::Preferences prefs;
    Platform platform(prefs);
    engine::LogCapture log;
    platform.SetClipboardText("copied id");
    EXPECT_EQ(platform.ClipboardText(), "copied id");
    EXPECT_EQ(platform.AppVersion(), Platform::kDefaultAppVersion);
    EXPECT_EQ(platform.DeviceUniqueId(), platform.DeviceUniqueId());
    // The log may name the page but must leave out the query part, where player data can travel.
    // The same goes for the parameters of an analytics event.
    platform.OpenUrl("https://store.example/app?ref=player-secret");
    platform.SendAnalyticsEvent("level_up", {{"player", "player-secret"}});
    EXPECT_TRUE(log.Contains("https://store.example/app"));
    EXPECT_TRUE(log.Contains("level_up"));
    EXPECT_FALSE(log.Contains("player-secret"));
}

TEST_F(PlatformTest, TheDesktopGetsTheClipboardAndTheAddressesWhenThereIsOne) {
    engine::Preferences prefs;
    Platform platform(prefs);
    std::vector<std::string> clipboard, opened;
    bool browserTakes = true;
    // Both hooks capture locals by reference, so changing browserTakes later alters what the
    // installed openUrl returns.
    platform.SetDesktop({.setClipboard = [&](const std::string& text) { clipboard.push_back(text); },
                         .openUrl = [&](const std::string& url) {
                             opened.push_back(url);
                             return browserTakes;
                         }});
    engine::LogCapture log;
    platform.SetClipboardText("user-7");
    EXPECT_EQ(clipboard, std::vector<std::string>{"user-7"});
    // The text can still be read back from the platform although the desktop hook received it.
    EXPECT_EQ(platform.ClipboardText(), "user-7");
    platform.OpenUrl("https://privacy.example/page?who=player-secret");
    // The hook is still called when it declines, so `opened` reaches 2; the false result changes
    // the log line to "did not take".
    browserTakes = false;
    platform.OpenUrl("https://privacy.example/other");
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(log.Contains("opened https://privacy.example/page"));
    EXPECT_TRUE(log.Contains("did not take https://privacy.example/other"));
    EXPECT_FALSE(log.Contains("player-secret"));
}

// Region decides for Chinese: CN and SG give simplified, TW and HK traditional. A script tag
// written with a hyphen, as in zh-Hant, must work too, and any locale here that is not Chinese
// gives Other.
TEST_F(PlatformTest, SystemLanguageFollowsTheLocale) {
    struct Case {
        const char* locale;
        engine::platform::SystemLanguage language;
    };
    using L = engine::platform::SystemLanguage;
    const char* saved = std::getenv("LC_ALL");
    // Copied before the loop, because setenv can invalidate the pointer getenv returned. Later
    // `saved` serves just to tell an unset variable from an empty one.
    std::string restore = saved ? saved : "";
    for (const Case& c : {Case{"zh_CN.UTF-8", L::ChineseSimplified}, Case{"zh_SG", L::ChineseSimplified},
                          Case{"zh_TW.UTF-8", L::ChineseTraditional}, Case{"zh_HK", L::ChineseTraditional},
                          Case{"zh-Hant", L::ChineseTraditional}, Case{"en_GB.UTF-8", L::Other},
                          Case{"fr_FR", L::Other}, Case{"C", L::Other}}) {
        // LC_ALL takes precedence over the other locale variables, so the result doesn't depend on
        // the machine's own settings.
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(Platform::LanguageFromEnvironment(), c.language) << c.locale;
    }
    if (saved) setenv("LC_ALL", restore.c_str(), 1);
    else unsetenv("LC_ALL");
}

}  // namespace
