/*
 * Checks how server, socket and proxy settings are put together from settings.json and environment
 * variables, and which addresses the URL helpers accept, shorten for the log or count as loopback.
 * The settings tests write the file or set variables and then call Load() again, since each
 * expectation is about a fresh load. Environment variables belong to the whole process, so the
 * fixture clears them around each test. The URL tests need no fixture: they pass strings straight
 * to the helpers.
 */
#include "engine/net/ServerSettings.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/Url.h"
#include "support/EngineFixture.h"

namespace {

using engine::net::ServerSettings;

class ServerSettingsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A variable already set in the shell that runs the tests would override the file and
        // change the results, so each one starts unset.
        unsetenv(ServerSettings::kUrlVariable);
        unsetenv(ServerSettings::kSecretVariable);
        unsetenv(ServerSettings::kSocketUrlVariable);
        unsetenv(ServerSettings::kSocketTokenVariable);
        unsetenv(ServerSettings::kProxyUrlVariable);
        unsetenv(ServerSettings::kProxyUserVariable);
        unsetenv(ServerSettings::kProxyPasswordVariable);
    }
    void TearDown() override {
        // What a test set with setenv would otherwise still be there for the next test in this
        // process.
        unsetenv(ServerSettings::kUrlVariable);
        unsetenv(ServerSettings::kSecretVariable);
        unsetenv(ServerSettings::kSocketUrlVariable);
        unsetenv(ServerSettings::kSocketTokenVariable);
        unsetenv(ServerSettings::kProxyUrlVariable);
        unsetenv(ServerSettings::kProxyUserVariable);
        unsetenv(ServerSettings::kProxyPasswordVariable);
        EngineTest::TearDown();
    }
    std::string SettingsPath() const { return engine::Files::Combine(engine::Files::DataDir(), "settings.json"); }
    // A failed ASSERT in a helper returns from the helper only; the test that called it is marked
    // as failed but runs on.
    void WriteSettings(const std::string& text) { ASSERT_TRUE(engine::Files::WriteText(SettingsPath(), text)); }
};

TEST_F(ServerSettingsTest, NothingSetMeansNoServer) {
    ServerSettings settings = ServerSettings::Load();
    EXPECT_FALSE(settings.HasBaseUrl());
    EXPECT_FALSE(settings.HasSecret());
    engine::LogCapture log;
    settings.LogStatus();
    EXPECT_TRUE(log.Contains("server address not set, signing secret not set"));
}

TEST_F(ServerSettingsTest, FileFillsWhatTheEnvironmentLeavesOpen) {
    WriteSettings(R"({"serverUrl": "https://file.example/api", "serverSecret": "file-secret"})");
    ServerSettings fromFile = ServerSettings::Load();
    EXPECT_EQ(fromFile.baseUrl, "https://file.example/api");
    EXPECT_EQ(fromFile.secret, "file-secret");

    // Each value is settled on its own: the secret now comes from the environment while the
    // address still comes from the file. The last argument, 1, makes setenv replace an existing
    // value.
    setenv(ServerSettings::kSecretVariable, "env-secret", 1);
    ServerSettings mixed = ServerSettings::Load();
    EXPECT_EQ(mixed.baseUrl, "https://file.example/api");
    EXPECT_EQ(mixed.secret, "env-secret");

    setenv(ServerSettings::kUrlVariable, "http://127.0.0.1:8080", 1);
    EXPECT_EQ(ServerSettings::Load().baseUrl, "http://127.0.0.1:8080");
}

TEST_F(ServerSettingsTest, SocketAddressAndHeaderValueAreSettingsToo) {
    WriteSettings(R"({"socketUrl": "wss://file.example/ws", "socketToken": "file-token"})");
    EXPECT_EQ(ServerSettings::Load().socketUrl, "wss://file.example/ws");
    EXPECT_EQ(ServerSettings::Load().socketToken, "file-token");
    setenv(ServerSettings::kSocketTokenVariable, "env-token", 1);
    EXPECT_EQ(ServerSettings::Load().socketToken, "env-token");
    // Not a WebSocket address: treated as not set.
    setenv(ServerSettings::kSocketUrlVariable, "https://file.example/ws", 1);
    // The file still holds a valid wss address here, so the empty result shows that a refused
    // environment value does not fall back to the file.
    EXPECT_EQ(ServerSettings::Load().socketUrl, "");
}

TEST_F(ServerSettingsTest, TheProxyComesWithItsCredentialsFromOnePlace) {
    WriteSettings(R"({"proxyUrl": "http://file.proxy:3128", "proxyUser": "file-user", "proxyPassword": "file-pw"})");
    ServerSettings fromFile = ServerSettings::Load();
    EXPECT_EQ(fromFile.proxy.url, "http://file.proxy:3128");
    EXPECT_EQ(fromFile.proxy.user, "file-user");
    EXPECT_EQ(fromFile.proxy.password, "file-pw");

    // An address from the environment takes its credentials from there too, never the
    // file's for another proxy.
    setenv(ServerSettings::kProxyUrlVariable, "http://env.proxy:8080", 1);
    ServerSettings fromEnv = ServerSettings::Load();
    EXPECT_EQ(fromEnv.proxy.url, "http://env.proxy:8080");
    EXPECT_EQ(fromEnv.proxy.user, "");
    EXPECT_EQ(fromEnv.proxy.password, "");

    // Capturing starts before Load(), because the complaint about the address is logged while
    // loading and not by LogStatus().
    engine::LogCapture log;
    setenv(ServerSettings::kProxyUrlVariable, "socks5://env.proxy:1080", 1);
    ServerSettings refused = ServerSettings::Load();
    EXPECT_FALSE(refused.proxy.IsSet());
    EXPECT_EQ(refused.proxy.user, "");
    EXPECT_TRUE(log.Contains("proxy address is not an http://host address"));
    refused.LogStatus();
    EXPECT_TRUE(log.Contains("proxy not set"));
    // The log says that the address was refused but must not repeat it; the scheme is enough to
    // detect a leak.
    EXPECT_FALSE(log.Contains("socks5"));
}

TEST_F(ServerSettingsTest, BadInputCountsAsNotSetAndNoValueIsLogged) {
    struct Case {
        const char* name;
        const char* file;
        bool urlSet;
        bool secretSet;
    };
    // The element type is spelled out because a range-for cannot deduce it from nested braces.
    for (const Case& c : std::initializer_list<Case>{
             {"damaged file", R"({"serverUrl": "https://x.example", )", false, false},
             {"not an object", R"(["https://x.example"])", false, false},
             {"not an http address", R"({"serverUrl": "file:///etc/hidden-url", "serverSecret": "s3cr3t-value"})",
              false, true},
             {"wrong types", R"({"serverUrl": 12, "serverSecret": {"a": 1}})", false, false},
         }) {
        SCOPED_TRACE(c.name);
        WriteSettings(c.file);
        engine::LogCapture log;
        ServerSettings settings = ServerSettings::Load();
        // Called inside the capture so that the checks below cover the status line as well as what
        // loading logs.
        settings.LogStatus();
        EXPECT_EQ(settings.HasBaseUrl(), c.urlSet);
        EXPECT_EQ(settings.HasSecret(), c.secretSet);
        // These are pieces of the values in the table, and all three are looked for in every row,
        // whichever file was loaded.
        EXPECT_FALSE(log.Contains("s3cr3t-value"));
        EXPECT_FALSE(log.Contains("hidden-url"));
        EXPECT_FALSE(log.Contains("x.example"));
    }
}

TEST(Url, LoggableUrlDropsQueryFragmentAndCredentials) {
    using engine::net::LoggableUrl;
    EXPECT_EQ(LoggableUrl("https://h.example/a/b?token=1&sig=2"), "https://h.example/a/b");
    EXPECT_EQ(LoggableUrl("https://h.example/a#frag"), "https://h.example/a");
    EXPECT_EQ(LoggableUrl("https://user:pw@h.example:8443/a?x"), "https://h.example:8443/a");
    EXPECT_EQ(LoggableUrl("http://h.example?x=@y"), "http://h.example");
    EXPECT_EQ(LoggableUrl("ws://u@h/"), "ws://h/");
}

TEST(Url, AddressChecks) {
    using engine::net::IsHttpUrl;
    using engine::net::IsWebSocketUrl;
    EXPECT_TRUE(IsHttpUrl("http://127.0.0.1:80/x"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(IsHttpUrl("HTTPS://h.example"));
    // A scheme alone is not enough: here, and in the next line where the path starts at once, the
    // host is empty.
    EXPECT_FALSE(IsHttpUrl("https://"));
    EXPECT_FALSE(IsHttpUrl("https:///path"));
    EXPECT_FALSE(IsHttpUrl("ftp://h.example"));
    EXPECT_FALSE(IsHttpUrl("http://h.example/a b"));
    // A line break inside an address could end the request line early and turn the rest into a
    // header of its own.
    EXPECT_FALSE(IsHttpUrl("http://h.example/\r\nHost: x"));
    EXPECT_TRUE(IsWebSocketUrl("wss://h.example/socket"));
    EXPECT_FALSE(IsWebSocketUrl("https://h.example/socket"));
}

// Plain http goes only to this machine's loopback; https goes anywhere. The host is
// what the transport connects to: a user name, a longer name or a path that merely
// looks like the loopback does not make it one.
TEST(Url, PlainHttpOnlyToTheLoopback) {
    // The two answers differ only for https to another host, which is allowed without being
    // loopback. For plain http they must agree.
    struct Case {
        std::string_view url;
        bool loopback;
        bool allowed;
    };
    const Case cases[] = {
        {"https://game.example/api", false, true},
        {"HTTPS://game.example", false, true},
        {"https://127.0.0.1:8443/x", true, true},
        {"http://127.0.0.1:8080/x", true, true},
        {"http://127.0.0.1", true, true},
        {"http://127.255.0.9/x", true, true},
        {"http://localhost:80/x", true, true},
        {"http://LocalHost/x", true, true},
        {"http://[::1]:80/x", true, true},
        {"http://[::1]", true, true},
        {"http://user@127.0.0.1:8080/x", true, true},
        {"http://game.example/x", false, false},
        {"http://0.0.0.0:8080/x", false, false},
        {"http://10.0.0.1/x", false, false},
        {"http://128.0.0.1/x", false, false},
        {"http://127.0.0.1.game.example/x", false, false},
        {"http://localhost.game.example/x", false, false},
        {"http://127.0.0.1@game.example/x", false, false},
        {"http://127.0.0.1:80@game.example/x", false, false},
        {"http://game.example/127.0.0.1", false, false},
        {"http://game.example?h=127.0.0.1", false, false},
        {"http://127.0.0.01/x", false, false},
        {"http://127.0.0.256/x", false, false},
        {"http://127.0.0/x", false, false},
        {"http://[::2]/x", false, false},
        {"http://[::1]x/", false, false},
        {"ftp://127.0.0.1/x", false, false},
        {"https://", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::net::IsLoopbackUrl(c.url), c.loopback);
        EXPECT_EQ(engine::net::IsSecureOrLoopbackUrl(c.url), c.allowed);
    }
}

}  // namespace
