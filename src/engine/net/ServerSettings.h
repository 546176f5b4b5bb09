#pragma once
// Where the game's server is and the secret its requests are signed with. Both are
// deployment settings, never built in: the environment variables AIRPORT_SERVER_URL and
// AIRPORT_SERVER_SECRET, or else "serverUrl" and "serverSecret" in settings.json in the
// data folder. The values are never written to the log, only whether each is set.
// The message socket's address and its opening-request header value are settings of
// the same kind (AIRPORT_SOCKET_URL / "socketUrl", AIRPORT_SOCKET_TOKEN / "socketToken"),
// and so is the web proxy that every HTTP request and the socket go through
// (AIRPORT_PROXY_URL / "proxyUrl", an http://host:port address, with AIRPORT_PROXY_USER /
// "proxyUser" and AIRPORT_PROXY_PASSWORD / "proxyPassword" for basic credentials).

#include <string>

#include "engine/net/HttpClient.h"

namespace engine::net {

struct ServerSettings {
    std::string baseUrl;  // an http or https address; empty when not set (requests to
                          // plain http are refused unless it is the loopback)
    std::string secret;   // empty when not set
    std::string socketUrl;    // a ws or wss address; empty when not set
    std::string socketToken;  // the socket's header value; empty when not set
    HttpProxy proxy;          // empty address when not set (requests go directly)

    bool HasBaseUrl() const { return !baseUrl.empty(); }
    bool HasSecret() const { return !secret.empty(); }

    // Reads the environment, then the settings file in the data folder for what the
    // environment leaves unset. A damaged file or an address that is not http(s) counts
    // as not set, with a warning that names the setting but not its value.
    static ServerSettings Load();
    // The same with another settings file (tests).
    static ServerSettings LoadFrom(const std::string& settingsPath);

    // One log line: "server address set, signing secret not set" and the like.
    void LogStatus() const;

    static constexpr const char* kUrlVariable = "AIRPORT_SERVER_URL";
    static constexpr const char* kSecretVariable = "AIRPORT_SERVER_SECRET";
    static constexpr const char* kSettingsFile = "settings.json";
    static constexpr const char* kUrlKey = "serverUrl";
    static constexpr const char* kSecretKey = "serverSecret";
    static constexpr const char* kSocketUrlVariable = "AIRPORT_SOCKET_URL";
    static constexpr const char* kSocketTokenVariable = "AIRPORT_SOCKET_TOKEN";
    static constexpr const char* kSocketUrlKey = "socketUrl";
    static constexpr const char* kSocketTokenKey = "socketToken";
    static constexpr const char* kProxyUrlVariable = "AIRPORT_PROXY_URL";
    static constexpr const char* kProxyUserVariable = "AIRPORT_PROXY_USER";
    static constexpr const char* kProxyPasswordVariable = "AIRPORT_PROXY_PASSWORD";
    static constexpr const char* kProxyUrlKey = "proxyUrl";
    static constexpr const char* kProxyUserKey = "proxyUser";
    static constexpr const char* kProxyPasswordKey = "proxyPassword";
};

}  // namespace engine::net
