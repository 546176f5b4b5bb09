#pragma once
// A JSON message client on the WebSocket client: it connects with one header on the
// opening request, reads each message's type from its JSON and hands the full text to
// the listeners of that type, in the order they subscribed. After an error it connects
// again two seconds later with the same address and header value, without limit; a clean
// close does not. The listeners stay through reconnects. Message texts go to the debug
// log only; the header value is never logged. Replies are not trusted: a message that is
// not a JSON object with an integer type is one error line and is dropped. When the
// shared HTTP client has a proxy, the socket connects through it too.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebSocketClient.h"

namespace engine::net {

enum class SocketMessageType : int32_t { none = 0, loginReq = 1, loginRes = 2, bonusNofity = 3 };

class SocketListener {
public:
    virtual ~SocketListener() = default;
    virtual void Receive(SocketMessageType type, const std::string& text) = 0;
};

class SocketClient {
public:
    static constexpr std::string_view kHeaderName = "X-Socket-Token";
    static constexpr std::string_view kDefaultHeaderValue = "guest";
    static constexpr std::string_view kTypeKey = "type";
    static constexpr float kReconnectSeconds = 2.0f;

    SocketClient();
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    // Opens a new socket to `url` (any earlier one is dropped); an empty header value
    // sends the default.
    void Connect(const std::string& url, const std::string& headerValue);
    // Closes the open socket with a clean close; no reconnect follows.
    void Close();
    bool HasSocket() const { return socket_ != nullptr; }
    // The open socket, or null.
    WebSocketClient* Socket() const { return socket_.get(); }
    bool IsOpen() const { return socket_ && socket_->IsOpen(); }
    const std::string& Url() const { return url_; }

    // A listener subscribed twice is called twice. Listeners are not owned.
    void Subscribe(SocketMessageType type, SocketListener* listener);
    // Removes one occurrence; a type left without listeners loses its entry.
    void Unsubscribe(SocketMessageType type, SocketListener* listener);
    size_t ListenerTypes() const { return listeners_.size(); }

    // The socket's events.
    void OnOpened();
    void OnMessage(const std::string& text);
    void OnClosed(int code, const std::string& reason);
    void OnError(const std::string& reason);

private:
    std::string url_;
    std::string headerValue_;
    std::unique_ptr<WebSocketClient> socket_;
    std::map<SocketMessageType, std::vector<SocketListener*>> listeners_;
    // Reconnects scheduled before this client went away do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::net
