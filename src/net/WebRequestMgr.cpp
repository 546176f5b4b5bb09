/*
 * Turns a form or an address into an HTTP request and brings its outcome back through the caller's
 * callback. The three request methods check what they need first, then go on to Send, which uses
 * the shared HTTP client, or to FailWithoutSending, which makes up a network failure and posts it
 * to the main thread. Both ways wrap the callback in Counted, so the in-flight count covers unsent
 * requests too. The settings are loaded on first need and kept until they are replaced or dropped.
 */
#include "net/WebRequestMgr.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/net/Url.h"
#include "engine/scene/Engine.h"

namespace net {

namespace {
constexpr std::string_view kNoAddressLog =
    "Server requests: no server address is set (AIRPORT_SERVER_URL or serverUrl in settings.json); "
    "every request fails as a network failure";
constexpr std::string_view kNoSecretLog =
    "Server requests: no signing secret is set (AIRPORT_SERVER_SECRET or serverSecret in settings.json); "
    "every signed request fails as a network failure";
constexpr std::string_view kInsecureAddressLog =
    "Server requests: the server address is plain http to a host that is not this machine's loopback; "
    "every request is refused as a network failure and the game plays locally (use an https address)";
}  // namespace

WebRequestMgr& WebRequestMgr::Instance() {
    static WebRequestMgr runner;
    return runner;
}

// Loads at most once until ReloadSettings empties the optional, so the status and the
// insecure-address warning are logged once per load. Settings given through SetSettings skip this
// branch and log neither. The returned reference points into the optional: don't hold it across
// SetSettings or ReloadSettings.
const engine::net::ServerSettings& WebRequestMgr::Settings() {
    if (!settings_) {
        settings_ = engine::net::ServerSettings::Load();
        settings_->LogStatus();
        if (settings_->HasBaseUrl() && !engine::net::IsSecureOrLoopbackUrl(settings_->baseUrl))
            engine::Log::Warning(kInsecureAddressLog);
    }
    return *settings_;
}

bool WebRequestMgr::HasServer() {
    const engine::net::ServerSettings& settings = Settings();
    return settings.HasBaseUrl() && settings.HasSecret() && engine::net::IsSecureOrLoopbackUrl(settings.baseUrl);
}

void WebRequestMgr::SetSettings(engine::net::ServerSettings settings) {
    settings_ = std::move(settings);
    loggedNoAddress_ = false;
    loggedNoSecret_ = false;
}

void WebRequestMgr::ReloadSettings() {
    settings_.reset();
    // Cleared so that a setting still missing after the next load is logged again.
    loggedNoAddress_ = false;
    loggedNoSecret_ = false;
}

std::string WebRequestMgr::ServerUrl(std::string_view path) {
    const engine::net::ServerSettings& settings = Instance().Settings();
    // The empty result is no http address, so a request made with it ends as kNoAddressError and
    // callers need no check of their own.
    if (!settings.HasBaseUrl()) return {};
    return settings.baseUrl + std::string(path);
}

void WebRequestMgr::PostForm(const std::string& url, RequestForm form, WebRequestCallback done) {
    // The order of the checks decides which error is reported: with both address and secret
    // missing, only the address is named and logged.
    if (!engine::net::IsHttpUrl(url)) return FailWithoutSending(kNoAddressError, std::move(done));
    if (form.Refused()) return FailWithoutSending(kRefusedFormError, std::move(done));
    const engine::net::ServerSettings& settings = Settings();
    if (!settings.HasSecret()) return FailWithoutSending(kNoSecretError, std::move(done));
    // Signing has to come before Body() is encoded below, so that the text sent is the form as
    // Sign left it. A failed signing ends like a refused form.
    if (!form.Sign(settings.secret)) return FailWithoutSending(kRefusedFormError, std::move(done));
    engine::net::HttpRequest request;
    request.method = engine::net::HttpMethod::Post;
    request.url = url;
    request.body = form.Body().Encode();
    request.contentType = std::string(engine::net::HttpForm::kContentType);
    Send(std::move(request), std::move(done));
}

void WebRequestMgr::PostPlainForm(const std::string& url, const engine::net::HttpForm& form, WebRequestCallback done) {
    if (!engine::net::IsHttpUrl(url)) return FailWithoutSending(kNoAddressError, std::move(done));
    engine::net::HttpRequest request;
    request.method = engine::net::HttpMethod::Post;
    request.url = url;
    request.body = form.Encode();
    request.contentType = std::string(engine::net::HttpForm::kContentType);
    Send(std::move(request), std::move(done));
}

void WebRequestMgr::Get(const std::string& url, WebRequestCallback done) {
    if (!engine::net::IsHttpUrl(url)) return FailWithoutSending(kNoAddressError, std::move(done));
    engine::net::HttpRequest request;
    request.url = url;
    Send(std::move(request), std::move(done));
}

void WebRequestMgr::Send(engine::net::HttpRequest request, WebRequestCallback done) {
    // Read when the request is sent, so SetTimeoutSeconds affects later requests and not those
    // already in flight.
    request.timeoutSeconds = timeoutSeconds_;
    // No owner: the callback runs whatever happened to the screens meanwhile, so the
    // busy overlay is always closed by its reply handler.
    engine::net::HttpClient::Shared().Send(std::move(request), Counted(std::move(done)));
}

// Counts up at once, not when the callback runs, so each wrapped callback has to run exactly once;
// a second run would take the unsigned count below zero. An empty callback is still wrapped and
// counted.
WebRequestCallback WebRequestMgr::Counted(WebRequestCallback done) {
    ++inFlight_;
    return [this, done = std::move(done)](const WebRequest& result) {
        // Lowered before the callback runs, so it no longer sees its own request: with one request
        // in flight, InFlight() reads 0 inside its callback, and 1 if that callback has just
        // started another.
        --inFlight_;
        if (done) done(result);
    };
}

void WebRequestMgr::FailWithoutSending(std::string_view why, WebRequestCallback done) {
    // Compared by text, so a caller gets the log line by passing the class constants. Other
    // reasons, such as a refused form, write nothing here.
    if (why == kNoAddressError && !loggedNoAddress_) {
        loggedNoAddress_ = true;
        engine::Log::Warning(kNoAddressLog);
    } else if (why == kNoSecretError && !loggedNoSecret_) {
        loggedNoSecret_ = true;
        engine::Log::Warning(kNoSecretLog);
    }
    WebRequest result;
    result.networkError = true;
    result.error = std::string(why);
    WebRequestCallback counted = Counted(std::move(done));
    // Posted instead of called directly, so the caller finishes its own code before its callback
    // runs. The request counts as in flight until then.
    engine::Engine::Instance().PostToMainThread(
        [counted = std::move(counted), result = std::move(result)] { counted(result); });
}

}  // namespace net
