#pragma once
// The WebSocket connection itself (websocketpp on standalone asio), one connection on
// its own thread. Internal to WebSocketClient: this header is kept free of engine
// headers because websocketpp only builds as C++17, so its source file is compiled apart.

#include <functional>
#include <memory>
#include <string>

namespace engine::net::detail {

struct WsSettings {
    std::string url;           // ws:// or wss://
    std::string headerName;    // one header on the opening request; empty: none
    std::string headerValue;
    double pingSeconds = 0;    // keep-alive ping interval; 0: none
    double openTimeoutSeconds = 15;
    std::string proxyUrl;      // empty: direct
    std::string proxyUser;
    std::string proxyPassword;
};

// Called on the connection's own thread, in this order: opened once, then messages, then
// exactly one of closed (a close handshake) or failed (no connection, or it was lost).
struct WsEvents {
    std::function<void()> opened;
    std::function<void(std::string text)> message;
    std::function<void(int code, std::string reason)> closed;
    std::function<void(std::string reason)> failed;
};

class WsTransport {
public:
    // Starts connecting at once; failures (also a malformed address) come as `failed`.
    static std::unique_ptr<WsTransport> Start(const WsSettings& settings, WsEvents events);

    // Stops the thread at once, without a close handshake, and waits for it.
    virtual ~WsTransport() = default;
    virtual void Send(std::string text) = 0;
    // Starts the close handshake; `closed` follows.
    virtual void Close(int code, std::string reason) = 0;
};

}  // namespace engine::net::detail
