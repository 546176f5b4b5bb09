/*
 * Carries WebSocket events from a connection's worker thread to the handlers on the main thread.
 * Connect takes a new generation number, builds four callbacks around it and hands them to
 * WsTransport; each callback only posts a task, and the task checks the number before it changes
 * the state and calls a handler. Shared is read and written by those tasks and by the client's own
 * methods, all on the main thread, so it needs no lock. Events still queued for a replaced
 * connection fail the check and vanish.
 */
#include "engine/net/WebSocketClient.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/net/Url.h"
#include "engine/net/WsTransport.h"
#include "engine/scene/Engine.h"

namespace engine::net {

// What the worker's events reach: the client (main thread only) and the number of the
// connection they belong to, so events of a dropped connection are ignored.
struct WebSocketClient::Shared {
    WebSocketClient* owner = nullptr;
    int generation = 0;
    State state = State::Idle;
    std::string loggableUrl;
    std::unique_ptr<detail::WsTransport> transport;
};

namespace {

using Shared = WebSocketClient::Shared;

// Runs `apply` on the main thread if the connection `generation` is still the current one.
template <typename Fn>
void PostEvent(const std::weak_ptr<Shared>& weak, int generation, Fn apply) {
    // The weak pointer is locked inside the posted task, not on the worker. A worker holding the
    // last reference would destroy the transport, whose destructor joins that same worker.
    Engine::Instance().PostToMainThread([weak, generation, apply = std::move(apply)]() mutable {
        auto shared = weak.lock();
        if (!shared || !shared->owner || shared->generation != generation) return;
        apply(*shared);
    });
}

// Handlers are copied before the call: a handler may destroy the client that holds it.
template <typename Handler, typename... Args>
void Invoke(const Handler& handler, Args&&... args) {
    Handler copy = handler;
    if (copy) copy(std::forward<Args>(args)...);
}

}  // namespace

WebSocketClient::WebSocketClient() : shared_(std::make_shared<Shared>()) {
    Engine::Instance();  // outlives this client's last post when both are process-wide
    shared_->owner = this;
}

WebSocketClient::~WebSocketClient() {
    shared_->owner = nullptr;
    // The number moves on before the transport goes, so whatever the worker posts while it is
    // being joined is already out of date.
    ++shared_->generation;
    shared_->transport.reset();
}

void WebSocketClient::Connect(const std::string& url, const WebSocketOptions& options) {
    int generation = ++shared_->generation;
    shared_->transport.reset();
    shared_->state = State::Connecting;
    shared_->loggableUrl = LoggableUrl(url);
    std::weak_ptr<Shared> weak = shared_;

    detail::WsEvents events;
    // The callbacks capture only the weak pointer and the number, never `this`, so they may
    // outlive the client.
    events.opened = [weak, generation] {
        PostEvent(weak, generation, [](Shared& s) {
            s.state = State::Open;
            Log::Info("WebSocket open: " + s.loggableUrl);
            Invoke(s.owner->onOpen);
        });
    };
    events.message = [weak, generation](std::string text) {
        PostEvent(weak, generation, [text = std::move(text)](Shared& s) { Invoke(s.owner->onMessage, text); });
    };
    events.closed = [weak, generation](int code, std::string reason) {
        PostEvent(weak, generation, [code, reason = std::move(reason)](Shared& s) {
            s.state = State::Closed;
            Log::Info("WebSocket closed: " + s.loggableUrl + ", code " + std::to_string(code));
            Invoke(s.owner->onClose, code, reason);
        });
    };
    events.failed = [weak, generation](std::string reason) {
        PostEvent(weak, generation, [reason = std::move(reason)](Shared& s) {
            s.state = State::Failed;
            Log::Warning("WebSocket error: " + s.loggableUrl + ": " + reason);
            Invoke(s.owner->onError, reason);
        });
    };

    if (!IsWebSocketUrl(url)) {
        // Posted like any other failure: the state stays Connecting until the task runs, and
        // onError is not called from inside Connect.
        events.failed("not a ws or wss address");
        return;
    }
    detail::WsSettings settings;
    settings.url = url;
    settings.headerName = options.headerName;
    settings.headerValue = options.headerValue;
    settings.pingSeconds = options.pingSeconds;
    settings.openTimeoutSeconds = options.openTimeoutSeconds;
    settings.proxyUrl = options.proxyUrl;
    settings.proxyUser = options.proxyUser;
    settings.proxyPassword = options.proxyPassword;
    // Null when the setup failed at once; the failure is then already posted, and until it runs
    // Send returns false and Close does nothing.
    shared_->transport = detail::WsTransport::Start(settings, std::move(events));
}

bool WebSocketClient::Send(const std::string& text) {
    // Open is set by the posted event, so a Send made before that task has run is refused even if
    // the handshake is done.
    if (shared_->state != State::Open || !shared_->transport) return false;
    shared_->transport->Send(text);
    return true;
}

void WebSocketClient::Close(int code, const std::string& reason) {
    if (!shared_->transport) return;
    if (shared_->state != State::Open && shared_->state != State::Connecting) return;
    shared_->state = State::Closing;
    shared_->transport->Close(code, reason);
}

WebSocketClient::State WebSocketClient::GetState() const { return shared_->state; }

}  // namespace engine::net
