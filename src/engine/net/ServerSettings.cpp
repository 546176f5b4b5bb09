/*
 * Settles the server, socket and proxy settings from the environment first and the settings file
 * second, then blanks addresses of the wrong form. Load picks the file in the data folder and
 * LoadFrom merges the two sources, reading the file at most once. An empty string means "not set"
 * throughout, so problems show up as log warnings and empty fields, not as a returned error.
 */
#include "engine/net/ServerSettings.h"

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/net/Url.h"

namespace engine::net {

namespace {

// getenv gives null for an unset variable, which must not reach the std::string constructor. A
// variable set to an empty text gives the same result as an unset one, so the file can still
// supply that value.
std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The settings file's values; empty texts for what it lacks or cannot give.
ServerSettings FromFile(const std::string& path) {
    ServerSettings settings;
    // Having no settings file is a normal case and gives no warning.
    if (!Files::Exists(path)) return settings;
    auto text = Files::ReadText(path);
    // A file that cannot be read skips the parser and ends in the same warning as broken JSON or a
    // top-level array.
    auto parsed = text ? json::Parse(*text) : std::nullopt;
    if (!parsed || !json::IsObject(*parsed)) {
        Log::Warning("Server settings: the settings file is not a JSON object; ignored");
        return settings;
    }
    settings.baseUrl = json::GetString(*parsed, ServerSettings::kUrlKey);
    settings.secret = json::GetString(*parsed, ServerSettings::kSecretKey);
    settings.socketUrl = json::GetString(*parsed, ServerSettings::kSocketUrlKey);
    settings.socketToken = json::GetString(*parsed, ServerSettings::kSocketTokenKey);
    settings.proxy.url = json::GetString(*parsed, ServerSettings::kProxyUrlKey);
    settings.proxy.user = json::GetString(*parsed, ServerSettings::kProxyUserKey);
    settings.proxy.password = json::GetString(*parsed, ServerSettings::kProxyPasswordKey);
    return settings;
}

}  // namespace

ServerSettings ServerSettings::Load() { return LoadFrom(Files::Combine(Files::DataDir(), kSettingsFile)); }

ServerSettings ServerSettings::LoadFrom(const std::string& settingsPath) {
    ServerSettings settings;
    settings.baseUrl = FromEnvironment(kUrlVariable);
    settings.secret = FromEnvironment(kSecretVariable);
    settings.socketUrl = FromEnvironment(kSocketUrlVariable);
    settings.socketToken = FromEnvironment(kSocketTokenVariable);
    settings.proxy.url = FromEnvironment(kProxyUrlVariable);
    // The proxy's credentials come with its address, from the same place.
    if (settings.proxy.IsSet()) {
        settings.proxy.user = FromEnvironment(kProxyUserVariable);
        settings.proxy.password = FromEnvironment(kProxyPasswordVariable);
    }
    // The file is opened only when the environment left at least one of these five values empty.
    if (!settings.HasBaseUrl() || !settings.HasSecret() || settings.socketUrl.empty() ||
        settings.socketToken.empty() || !settings.proxy.IsSet()) {
        ServerSettings file = FromFile(settingsPath);
        if (!settings.HasBaseUrl()) settings.baseUrl = std::move(file.baseUrl);
        if (!settings.HasSecret()) settings.secret = std::move(file.secret);
        if (settings.socketUrl.empty()) settings.socketUrl = std::move(file.socketUrl);
        if (settings.socketToken.empty()) settings.socketToken = std::move(file.socketToken);
        // The proxy is taken over whole, so an address from the file never ends up with
        // credentials from the environment, or the other way round.
        if (!settings.proxy.IsSet()) settings.proxy = std::move(file.proxy);
    }
    // The address checks run after the merge. A malformed address from the environment has
    // therefore already kept the file's value out, and the setting ends up empty instead of
    // falling back to the file.
    if (settings.proxy.IsSet() && !IsHttpProxyUrl(settings.proxy.url)) {
        Log::Warning("Server settings: the proxy address is not an http://host address; treated as not set");
        // Resetting the whole struct drops the user and password along with the address.
        settings.proxy = {};
    }
    if (!settings.socketUrl.empty() && !IsWebSocketUrl(settings.socketUrl)) {
        Log::Warning("Server settings: the socket address is not a ws or wss address; treated as not set");
        settings.socketUrl.clear();
    }
    if (settings.HasBaseUrl() && !IsHttpUrl(settings.baseUrl)) {
        Log::Warning("Server settings: the server address is not an http or https address; treated as not set");
        settings.baseUrl.clear();
    }
    return settings;
}

void ServerSettings::LogStatus() const {
    Log::Info(std::string("Server settings: server address ") + (HasBaseUrl() ? "set" : "not set") +
              ", signing secret " + (HasSecret() ? "set" : "not set") + ", proxy " +
              (proxy.IsSet() ? "set" : "not set"));
}

}  // namespace engine::net
