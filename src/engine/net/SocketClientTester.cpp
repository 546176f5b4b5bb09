/*
 * Runs a socket client for as long as its scene object lives and logs the login replies it
 * receives. Start creates and connects the client, while a task begun in OnEnable waits for that
 * client and then subscribes. Messages come back through Receive, which parses the text again for
 * its own fields.
 */
#include "engine/net/SocketClientTester.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/net/ServerSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"

namespace engine::net {
namespace {

// Polls once a second because the client does not exist until Start has run. With a client already
// there, as on a later enable, it subscribes without waiting.
Task SubscribeWhenConnected(SocketClientTester* tester) {
    while (!tester->Client()) co_await WaitSeconds{1.0f};
    tester->Client()->Subscribe(SocketMessageType::loginRes, tester);
}

}  // namespace

void SocketClientTester::Start() {
    gameObject().SetSurviveLevelLoad(true);
    const ServerSettings settings = ServerSettings::Load();
    client_ = std::make_unique<SocketClient>();
    client_->Connect(settings.socketUrl, settings.socketToken);
}

void SocketClientTester::OnEnable() { StartTask(SubscribeWhenConnected(this)); }

void SocketClientTester::OnDisable() {
    if (client_) client_->Unsubscribe(SocketMessageType::loginRes, this);
}

void SocketClientTester::OnDestroy() {
    // An open socket gets a clean close before the client is destroyed.
    if (client_ && client_->IsOpen()) client_->Close();
    client_.reset();
}

std::optional<LoginReplyMessage> SocketClientTester::ParseLoginReply(const std::string& text) {
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        LoginReplyMessage reply;
        // A missing type throws and rejects the reply, while the fields below fall back to
        // defaults when absent. A field present with an unconvertible type, such as a text for
        // code, still throws.
        reply.type = j.at("type").get<int32_t>();
        reply.message = j.value("message", std::string());
        reply.code = j.value("code", 0);
        reply.values = j.value("values", std::map<std::string, int32_t>{});
        return reply;
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string("Socket tester: login reply not understood: ") + e.what());
        return std::nullopt;
    }
}

void SocketClientTester::Receive(SocketMessageType type, const std::string& text) {
    Log::Debug("Socket tester: message of type " + std::to_string(int32_t(type)));
    if (type != SocketMessageType::loginRes) return;
    if (const auto reply = ParseLoginReply(text)) Log::Debug(std::string(kReplyLogPrefix) + reply->message);
}

}  // namespace engine::net
