#pragma once
// HTTP requests of the game (GET, form posts, raw-body posts), carried by libcurl on one
// worker thread. Each request ends in exactly one completion, unless cancelled; the
// completion runs on the main thread at the start of a frame. Nothing here waits on the
// network, and the client is not a scene object, so level loads do not touch it.
//
//   HttpClient::Shared().PostForm(url, form, [](const HttpResult& r) {
//       if (r.networkError) ...        // no complete reply (includes the time-out)
//       else if (r.httpError) ...      // status 400 or above
//       else Parse(r.body);
//   }, AliveTokenOf());                // no callback once the owner is gone
//
// Calls are made on the main thread. Bodies are never logged; addresses are logged
// without their query (LoggableUrl). Addresses must be https (certificate and host
// checked) unless they are the loopback (IsSecureOrLoopbackUrl); any other is refused
// as a network failure with a log line, and nothing is sent.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpForm.h"

namespace engine::net {

struct HttpResult {
    bool networkError = false;  // no complete reply: refused, unreachable, timed out, cut off
    bool httpError = false;     // a reply with status 400 or above
    int statusCode = 0;         // the reply's status; 0 when none was read
    std::string body;           // the reply text; empty after a network error
    std::string error;          // what went wrong, for the log; empty on success

    bool Ok() const { return !networkError && !httpError; }
};

enum class HttpMethod { Get, Post };

// One extra request header; an empty name means none.
struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;          // POST only
    std::string contentType;   // POST only
    HttpHeader header;
    double timeoutSeconds = 0; // 0 or less: the client's time-out
};

// The proxy a client sends every request through: "http://host:port", with basic
// credentials when a user is given. An empty address sends requests directly. The
// password is never logged.
struct HttpProxy {
    std::string url;
    std::string user;
    std::string password;

    bool IsSet() const { return !url.empty(); }
};

using HttpCallback = std::function<void(const HttpResult&)>;
// A request's owner: its callback is dropped once the owner's token is gone. An empty
// owner never expires.
using HttpOwner = std::weak_ptr<const char>;
using HttpRequestId = uint64_t;

class HttpClient {
public:
    // The process-wide client the game's server requests use.
    static HttpClient& Shared();

    HttpClient();
    // Aborts what is still in flight; those callbacks never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId Get(const std::string& url, HttpCallback done, HttpOwner owner = {});
    // A URL-encoded UTF-8 form body.
    HttpRequestId PostForm(const std::string& url, const HttpForm& form, HttpCallback done, HttpOwner owner = {});
    // A raw body (for example JSON) with its content type and one extra header.
    HttpRequestId PostRaw(const std::string& url, std::string body, std::string contentType, HttpHeader header,
                          HttpCallback done, HttpOwner owner = {});
    HttpRequestId Send(HttpRequest request, HttpCallback done, HttpOwner owner = {});

    // The request's callback will not run; a transfer still in flight is aborted.
    void Cancel(HttpRequestId id);
    // Cancel for every request of this owner.
    void CancelOwner(const HttpOwner& owner);

    // Time-out of requests that do not set their own; a request that takes longer ends
    // as a network failure.
    void SetDefaultTimeout(double seconds);
    double DefaultTimeout() const;
    static constexpr double kDefaultTimeoutSeconds = 15.0;

    // The proxy of every request started from now on; the shared client's proxy is the
    // game's one proxy setting, which the message socket follows too. An address that is
    // not "http://host..." is refused with a warning and leaves requests direct.
    void SetProxy(HttpProxy proxy);
    const HttpProxy& Proxy() const;

    // Replies larger than this end as a network failure instead of filling memory.
    void SetMaxReplyBytes(size_t bytes);
    static constexpr size_t kDefaultMaxReplyBytes = size_t{32} << 20;

    // Requests whose callback is still due (in flight or waiting for the main thread).
    size_t Pending() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine::net
