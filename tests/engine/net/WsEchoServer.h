#pragma once
// A WebSocket server on 127.0.0.1 (a free port) for the WebSocket client's tests. It
// echoes text messages, except: "close" closes with code 4000 and reason "bye", "drop"
// cuts the connection without a close frame. Kept free of engine and test headers:
// websocketpp builds only as C++17, so its source file is compiled apart.

#include <memory>
#include <string>

namespace testing_support {

class WsEchoServer {
public:
    WsEchoServer();
    ~WsEchoServer();
    WsEchoServer(const WsEchoServer&) = delete;
    WsEchoServer& operator=(const WsEchoServer&) = delete;

    int Port() const;
    // The value of the X-Test-Token header of the last opening request.
    std::string LastToken() const;
    // The same for the message socket's header, X-Socket-Token.
    std::string LastSocketToken() const;
    int Opened() const;

    static constexpr int kCloseCode = 4000;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testing_support
