#pragma once
// The runner of the game's server requests. It signs a RequestForm with the secret from
// the server settings, posts it and hands the finished request to the completion
// callback, on the main thread, in every outcome: a reply of any status, a network
// failure, a time-out (15 s, reported as a network failure), or a request that could
// not be sent at all (no server address, no signing secret, a refused form, plain
// http to an address that is not the loopback), which fails on a later frame like any
// other network failure. Nothing waits on the network.
//
// The runner is not a scene object: a level load does not touch it or the requests in
// flight, so every callback runs.
//
//   WebRequestMgr::Instance().PostForm(WebRequestMgr::ServerUrl(api::PathMailList), std::move(form),
//                                      [](const WebRequest& r) { ... r.networkError, r.statusCode, r.body });
//
// The secret, the signed bodies and the replies are never logged.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/net/ServerSettings.h"
#include "net/RequestForm.h"

namespace net {

// A finished request: its error flags, status code and reply text.
using WebRequest = engine::net::HttpResult;
using WebRequestCallback = std::function<void(const WebRequest&)>;

class WebRequestMgr {
public:
    static constexpr double kTimeoutSeconds = 15.0;
    // The error texts of requests that were not sent (for the log; never shown).
    static constexpr std::string_view kNoAddressError = "no server address is set";
    static constexpr std::string_view kNoSecretError = "no signing secret is set";
    static constexpr std::string_view kRefusedFormError = "the form was refused";

    // The process-wide runner, created on first use.
    static WebRequestMgr& Instance();

    // Signs the form and posts it to the address.
    void PostForm(const std::string& url, RequestForm form, WebRequestCallback done);
    // Posts a form without signature.
    void PostPlainForm(const std::string& url, const engine::net::HttpForm& form, WebRequestCallback done);
    void Get(const std::string& url, WebRequestCallback done);

    // The server's base address followed by the path (plain concatenation); empty when
    // no address is set.
    static std::string ServerUrl(std::string_view path);

    // The server settings, read on first use (environment, then the settings file).
    const engine::net::ServerSettings& Settings();
    // Replaces the settings (tests; a changed settings file). The one-time log lines of
    // missing settings may be written again.
    void SetSettings(engine::net::ServerSettings settings);
    // Reads the settings again at the next use.
    void ReloadSettings();
    // A server the game can talk to: an address its requests may go to (https, or plain
    // http on the loopback) and a signing secret. Without one the game plays locally.
    bool HasServer();

    // Time-out of each request; the default is kTimeoutSeconds.
    void SetTimeoutSeconds(double seconds) { timeoutSeconds_ = seconds > 0 ? seconds : kTimeoutSeconds; }
    double TimeoutSeconds() const { return timeoutSeconds_; }

    // Requests whose callback has not run yet.
    size_t InFlight() const { return inFlight_; }

    // Ends a request that is not sent: its callback gets a network failure on a later
    // frame. The reasons above are logged once each.
    void FailWithoutSending(std::string_view why, WebRequestCallback done);

private:
    WebRequestMgr() = default;
    void Send(engine::net::HttpRequest request, WebRequestCallback done);
    WebRequestCallback Counted(WebRequestCallback done);

    std::optional<engine::net::ServerSettings> settings_;
    double timeoutSeconds_ = kTimeoutSeconds;
    size_t inFlight_ = 0;
    bool loggedNoAddress_ = false;
    bool loggedNoSecret_ = false;
};

}  // namespace net
