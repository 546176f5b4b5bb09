/*
 * Sends JSON requests through the shared HTTP client and retries those that got no reply. SendGet
 * and SendPost build the request and wrap the typed callback, then Attempt sends it and, after a
 * transport failure, schedules itself again with the same request and handlers. The alive_ pointer
 * is the owner token given to both the HTTP client and the scheduler, which ties pending work to
 * this object's lifetime.
 */
#include "engine/net/JsonWebClient.h"

#include "engine/base/Log.h"
#include "engine/net/HttpForm.h"
#include "engine/net/Url.h"
#include "engine/scene/Scheduler.h"

namespace engine::net {

JsonWebClient::JsonWebClient(HttpClient& http) : http_(http), alive_(std::make_shared<const char>('j')) {}

JsonWebClient::~JsonWebClient() { http_.CancelOwner(alive_); }

std::string JsonWebClient::QueryText(const QueryFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        // The still empty text marks the first field: (a, 1) and (b, 2) give "?a=1&b=2".
        text += text.empty() ? '?' : '&';
        text += FormEncode(name);
        text += '=';
        text += FormEncode(value);
    }
    return text;
}

void JsonWebClient::ReportBadReply(const std::string& what, const ErrorCallback& onError) {
    const std::string text = "reply is not the expected JSON: " + what;
    Log::Error(text);
    if (onError) onError(text);
}

void JsonWebClient::Attempt(HttpRequest request, BodyHandler onBody, ErrorCallback onError, int attempt) {
    const int number = attempt + 1;
    // The send consumes its request, so it gets a copy and the original moves into the callback
    // for a possible retry.
    HttpRequest sent = request;
    http_.Send(
        std::move(sent),
        [this, request = std::move(request), onBody = std::move(onBody), onError = std::move(onError),
         number](const HttpResult& result) mutable {
            if (result.Ok()) {
                onBody(result.body);
                return;
            }
            // The server did answer, so there is no retry; the reply body stands in when the
            // client gave no error text.
            if (result.httpError) {
                if (onError) onError(result.error.empty() ? result.body : result.error);
                return;
            }
            // Attempts 0, 1 and 2 carry numbers 1, 2 and 3, so the third failure falls through to
            // the final error.
            if (number < kMaxAttempts) {
                Scheduler::Instance().AddClosure(
                    alive_, kRetryDelaySeconds, false,
                    [this, request = std::move(request), onBody = std::move(onBody), onError = std::move(onError),
                     number]() mutable { Attempt(std::move(request), std::move(onBody), std::move(onError), number); });
                return;
            }
            const std::string text = std::string(kGiveUpPrefix) + LoggableUrl(request.url);
            Log::Error(text);
            if (onError) onError(text);
        },
        alive_);
}

}  // namespace engine::net
