#pragma once
// A scene behaviour that owns one socket client: when the scene starts it, it connects
// to the configured socket address with the configured header value (ServerSettings),
// listens for login replies and writes their text to the debug log. No level places it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/SocketClient.h"
#include "engine/scene/Behaviour.h"

namespace engine::net {

// A login reply: its text is what the tester logs.
struct LoginReplyMessage {
    int32_t type = int32_t(SocketMessageType::loginRes);
    std::string message;
    int32_t code = 0;
    std::map<std::string, int32_t> values;
};

class SocketClientTester : public Behaviour, public SocketListener {
public:
    static constexpr std::string_view kReplyLogPrefix = "Socket tester: login reply: ";

    SocketClient* Client() const { return client_.get(); }
    void Receive(SocketMessageType type, const std::string& text) override;

    // The reply's fields; none (and an error line) when the text does not fit.
    static std::optional<LoginReplyMessage> ParseLoginReply(const std::string& text);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<SocketClient> client_;
};

}  // namespace engine::net
