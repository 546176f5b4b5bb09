#include "engine/net/SocketClient.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/net/CoroutineRunner.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/scene/Scheduler.h"

namespace engine::net {

namespace {

// Frees a socket on the next frame: it may be dropped from inside one of its own events.
void DropLater(std::unique_ptr<WebSocketClient> socket) {
    if (!socket) return;
    Scheduler::Instance().AddClosure({}, 0, true, [dropped = std::shared_ptr<WebSocketClient>(std::move(socket))] {});
}

}  // namespace

SocketClient::SocketClient() = default;

SocketClient::~SocketClient() { *alive_ = false; }

void SocketClient::Connect(const std::string& url, const std::string& headerValue) {
    // The old socket's events must not reach this client once it is replaced; it is
    // destroyed after the new one is in place.
    std::unique_ptr<WebSocketClient> old = std::move(socket_);
    url_ = url;
    headerValue_ = headerValue;
    socket_ = std::make_unique<WebSocketClient>();
    WebSocketClient* socket = socket_.get();
    // Events of a socket this client no longer holds, or after the client is gone, are
    // ignored.
    const auto Holds = [this](const std::weak_ptr<bool>& alive, const WebSocketClient* held) {
        return !alive.expired() && held == socket_.get();
    };
    socket->onOpen = [this, socket, alive = std::weak_ptr<bool>(alive_), Holds] {
        if (Holds(alive, socket)) OnOpened();
    };
    socket->onMessage = [this, socket, alive = std::weak_ptr<bool>(alive_), Holds](const std::string& text) {
        if (Holds(alive, socket)) OnMessage(text);
    };
    socket->onClose = [this, socket, alive = std::weak_ptr<bool>(alive_), Holds](int code, const std::string& reason) {
        if (Holds(alive, socket)) OnClosed(code, reason);
    };
    socket->onError = [this, socket, alive = std::weak_ptr<bool>(alive_), Holds](const std::string& reason) {
        if (Holds(alive, socket)) OnError(reason);
    };
    WebSocketOptions options;
    options.headerName = std::string(kHeaderName);
    options.headerValue = headerValue.empty() ? std::string(kDefaultHeaderValue) : headerValue;
    // The web requests' proxy carries the socket too, with the same credentials.
    if (const HttpProxy& proxy = HttpClient::Shared().Proxy(); proxy.IsSet()) {
        options.proxyUrl = proxy.url;
        options.proxyUser = proxy.user;
        options.proxyPassword = proxy.password;
    }
    socket->Connect(url, options);
    DropLater(std::move(old));
}

void SocketClient::Close() {
    if (socket_) socket_->Close();
}

void SocketClient::Subscribe(SocketMessageType type, SocketListener* listener) {
    if (listener) listeners_[type].push_back(listener);
}

void SocketClient::Unsubscribe(SocketMessageType type, SocketListener* listener) {
    const auto entry = listeners_.find(type);
    if (entry == listeners_.end()) return;
    auto& list = entry->second;
    if (const auto it = std::find(list.begin(), list.end(), listener); it != list.end()) list.erase(it);
    if (list.empty()) listeners_.erase(entry);
}

void SocketClient::OnOpened() { Log::Info("Socket: open to " + LoggableUrl(url_)); }

void SocketClient::OnMessage(const std::string& text) {
    // Messages may carry account data: only their size is logged.
    Log::Debug("Socket: message of " + std::to_string(text.size()) + " bytes");
    const nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
    const char* problem = nullptr;
    if (message.is_discarded()) problem = "not JSON";
    else if (!message.is_object() || !message.contains(kTypeKey)) problem = "no message type";
    else if (const nlohmann::json& t = message[std::string(kTypeKey)];
             !t.is_number_integer() || t.get<int64_t>() < INT32_MIN || t.get<int64_t>() > INT32_MAX)
        problem = "the message type is not a 32-bit integer";
    if (problem) {
        Log::Error(std::string("Socket: message dropped: ") + problem);
        return;
    }
    const auto type = static_cast<SocketMessageType>(message[std::string(kTypeKey)].get<int32_t>());
    const auto entry = listeners_.find(type);
    if (entry == listeners_.end()) return;
    // A listener may unsubscribe while it is called.
    const std::vector<SocketListener*> listeners = entry->second;
    for (SocketListener* listener : listeners) listener->Receive(type, text);
}

void SocketClient::OnClosed(int code, const std::string& reason) {
    Log::Info("Socket: closed (" + std::to_string(code) + ") " + reason);
    DropLater(std::move(socket_));
}

void SocketClient::OnError(const std::string& reason) {
    Log::Warning("Socket: error, reconnecting in 2 s: " + reason);
    DropLater(std::move(socket_));
    CoroutineRunner::Ensure().RunAfter(kReconnectSeconds, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (const auto live = alive.lock(); live && *live) Connect(url_, headerValue_);
    });
}

}  // namespace engine::net
