#pragma once
// A WebSocket message client (ws:// and wss://, with certificate and host checks). The
// connection runs on its own worker thread; its events (open, message, close, error)
// run on the main thread at the start of a frame, in the order they happened.
//
//   WebSocketClient socket;
//   socket.onMessage = [](const std::string& text) { ... };
//   socket.onError = [](const std::string& reason) { ... };   // lost or never opened
//   socket.Connect("wss://host/path", {.headerName = "X-Token", .headerValue = token});
//
// Call it on the main thread. Message texts are never logged.

#include <functional>
#include <memory>
#include <string>

namespace engine::net {

struct WebSocketOptions {
    std::string headerName;        // one header on the opening request; empty: none
    std::string headerValue;
    double pingSeconds = 30;       // keep-alive ping while open; 0: none
    double openTimeoutSeconds = 15;
    std::string proxyUrl;          // "http://host:port"; empty: direct
    std::string proxyUser;         // basic credentials for the proxy; empty: none
    std::string proxyPassword;
};

class WebSocketClient {
public:
    enum class State { Idle, Connecting, Open, Closing, Closed, Failed };

    WebSocketClient();
    // Drops the connection without a close handshake; no event runs after this.
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    std::function<void()> onOpen;
    std::function<void(const std::string& text)> onMessage;
    // The close handshake finished: the code and reason the other side sent.
    std::function<void(int code, const std::string& reason)> onClose;
    // Never opened, or lost without a close handshake. Ends the connection.
    std::function<void(const std::string& reason)> onError;

    // Drops any earlier connection (its events no longer arrive) and opens a new one.
    // A malformed address ends in onError on the next frame.
    void Connect(const std::string& url, const WebSocketOptions& options = {});
    // A text message; false when the connection is not open.
    bool Send(const std::string& text);
    // Starts the close handshake; onClose follows (onError when it was not open yet).
    void Close(int code = 1000, const std::string& reason = {});

    State GetState() const;
    bool IsOpen() const { return GetState() == State::Open; }

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine::net
