#pragma once
// Typed JSON requests on the HTTP client: the reply body is mapped from JSON into the
// reply type with checked types and handed to the success callback. Only a missing reply
// (the transport failed) is retried: three attempts in all, one second apart on the
// engine's delayed calls. An HTTP error goes to the error callback at once. Callbacks are
// optional and run on the main thread.
//
// Reply and request types provide nlohmann-json's from_json / to_json. A query type
// provides `Fields()`: its (name, value) pairs in order; names and values are
// URL-encoded, so a value cannot add or change parameters.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"

namespace engine::net {

using QueryFields = std::vector<std::pair<std::string, std::string>>;

class JsonWebClient {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    static constexpr int kMaxAttempts = 3;
    static constexpr double kRetryDelaySeconds = 1.0;
    static constexpr std::string_view kContentType = "application/json; charset=utf-8";
    // Starts the text the error callback gets after the last transport failure.
    static constexpr std::string_view kGiveUpPrefix = "request failed after retries: ";

    explicit JsonWebClient(HttpClient& http = HttpClient::Shared());
    // Pending retries and replies are dropped.
    ~JsonWebClient();
    JsonWebClient(const JsonWebClient&) = delete;
    JsonWebClient& operator=(const JsonWebClient&) = delete;

    // The one extra header of every POST; empty name: none.
    void SetPostHeader(HttpHeader header) { postHeader_ = std::move(header); }

    template <typename Request, typename Reply>
    void PostJson(const std::string& url, const Request& request, std::function<void(const Reply&)> onSuccess,
                  ErrorCallback onError = {}) {
        SendPost<Reply>(url, nlohmann::json(request).dump(), std::move(onSuccess), std::move(onError), 0);
    }

    template <typename Reply>
    void GetJson(const std::string& url, std::function<void(const Reply&)> onSuccess, ErrorCallback onError = {}) {
        SendGet<Reply>(url, std::move(onSuccess), std::move(onError), 0);
    }

    // `query` null: no query text.
    template <typename Query, typename Reply>
    void GetJsonWithQuery(const std::string& url, const Query* query, std::function<void(const Reply&)> onSuccess) {
        SendGet<Reply>(url + QueryText(query ? query->Fields() : QueryFields{}), std::move(onSuccess), {}, 0);
    }

    template <typename Reply>
    void SendGet(const std::string& url, std::function<void(const Reply&)> onSuccess, ErrorCallback onError,
                 int attempt) {
        HttpRequest request;
        request.method = HttpMethod::Get;
        request.url = url;
        BodyHandler onBody = MapReply<Reply>(std::move(onSuccess), onError);
        Attempt(std::move(request), std::move(onBody), std::move(onError), attempt);
    }

    template <typename Reply>
    void SendPost(const std::string& url, std::string body, std::function<void(const Reply&)> onSuccess,
                  ErrorCallback onError, int attempt) {
        HttpRequest request;
        request.method = HttpMethod::Post;
        request.url = url;
        request.body = std::move(body);
        request.contentType = std::string(kContentType);
        request.header = postHeader_;
        BodyHandler onBody = MapReply<Reply>(std::move(onSuccess), onError);
        Attempt(std::move(request), std::move(onBody), std::move(onError), attempt);
    }

    // "?name=value&name=value", each part URL-encoded; empty for no fields.
    static std::string QueryText(const QueryFields& fields);

private:
    using BodyHandler = std::function<void(const std::string&)>;

    // A body that does not map onto the reply type goes to the error callback.
    template <typename Reply>
    static BodyHandler MapReply(std::function<void(const Reply&)> onSuccess, ErrorCallback onError) {
        return [onSuccess = std::move(onSuccess), onError = std::move(onError)](const std::string& body) {
            Reply reply{};
            try {
                nlohmann::json::parse(body).get_to(reply);
            } catch (const nlohmann::json::exception& e) {
                ReportBadReply(e.what(), onError);
                return;
            }
            if (onSuccess) onSuccess(reply);
        };
    }
    static void ReportBadReply(const std::string& what, const ErrorCallback& onError);

    // One attempt (the first is 0); transport failures are sent again while attempts
    // remain.
    void Attempt(HttpRequest request, BodyHandler onBody, ErrorCallback onError, int attempt);

    HttpClient& http_;
    HttpHeader postHeader_{"Accept", "application/json"};
    std::shared_ptr<const char> alive_;
};

}  // namespace engine::net
