// Compiled as C++17 (websocketpp does not build as C++20); see WsTransport.h.
#include "engine/net/WsTransport.h"

#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

#include <atomic>
#include <cctype>
#include <exception>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine::net::detail {

namespace {

using TlsConfig = websocketpp::config::asio_tls_client;
using PlainConfig = websocketpp::config::asio_client;

// Rounds to the nearest millisecond and gives at least 1: 2.5 becomes 2500, while 0.0002 rounds to
// 0 and is raised to 1.
long Milliseconds(double seconds) {
    long ms = static_cast<long>(seconds * 1000.0 + 0.5);
    return ms < 1 ? 1 : ms;
}

// Certificate chain and host name checked, no protocol older than TLS 1.2.
std::shared_ptr<asio::ssl::context> MakeTlsContext(const std::string& host) {
    auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
    context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                         asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                         asio::ssl::context::no_tlsv1_1);
    context->set_default_verify_paths();
    context->set_verify_mode(asio::ssl::verify_peer);
    // verify_peer alone accepts a valid certificate issued for another host; this callback ties it
    // to the host in the address.
    context->set_verify_callback(asio::ssl::host_name_verification(host));
    return context;
}

// One websocketpp client with one connection, for either the TLS or the plain configuration. Begin
// runs on the caller's thread; after it, the handlers, the ping timer and the work posted by Send
// and Close run on thread_, which is the only one inside run(). They capture `this`, so the object
// must not go before that thread has ended.
template <typename Config>
class Session final : public WsTransport {
public:
    using Client = websocketpp::client<Config>;
    using MessagePtr = typename Config::message_type::ptr;

    Session(WsSettings settings, WsEvents events) : settings_(std::move(settings)), events_(std::move(events)) {}

    ~Session() override {
        // stop() needs the io_service that init_asio creates, hence the flag. It makes run()
        // return, and without it the join could wait for as long as the connection lives.
        if (initialised_) client_.stop();
        if (thread_.joinable()) thread_.join();
    }

    // Sets the connection up and starts its thread; false (after `failed`) when it cannot.
    bool Begin() {
        // Some websocketpp calls here report through an error code and others throw; both ways end
        // in Fail, on the calling thread.
        try {
            // The library logs to the standard streams by default, so its channels are silenced
            // before anything else happens.
            client_.clear_access_channels(websocketpp::log::alevel::all);
            client_.clear_error_channels(websocketpp::log::elevel::all);
            client_.init_asio();
            initialised_ = true;
            client_.set_open_handshake_timeout(Milliseconds(settings_.openTimeoutSeconds));
            client_.set_open_handler([this](websocketpp::connection_hdl) { OnOpen(); });
            client_.set_message_handler([this](websocketpp::connection_hdl, MessagePtr message) {
                if (events_.message) events_.message(message->get_payload());
            });
            client_.set_close_handler([this](websocketpp::connection_hdl hdl) { OnClose(hdl); });
            client_.set_fail_handler([this](websocketpp::connection_hdl hdl) { OnFail(hdl); });
            // The plain client has no set_tls_init_handler, so this branch must not even be
            // compiled for it.
            if constexpr (std::is_same_v<Config, TlsConfig>) {
                std::string host = websocketpp::uri(settings_.url).get_host();
                client_.set_tls_init_handler([host](websocketpp::connection_hdl) { return MakeTlsContext(host); });
            }

            std::error_code ec;
            auto connection = client_.get_connection(settings_.url, ec);
            if (ec) return Fail(ec.message());
            if (!settings_.headerName.empty()) connection->append_header(settings_.headerName, settings_.headerValue);
            if (!settings_.proxyUrl.empty()) {
                // The proxy has to be set before its credentials, which websocketpp stores with
                // it; both must be in place before connect().
                connection->set_proxy(settings_.proxyUrl, ec);
                if (!ec && !settings_.proxyUser.empty())
                    connection->set_proxy_basic_auth(settings_.proxyUser, settings_.proxyPassword, ec);
                if (ec) return Fail("proxy: " + ec.message());
            }
            // Stored before the thread starts, so the worker can read it without a lock.
            hdl_ = connection->get_handle();
            // Only queues the work. No handler runs until the thread calls run().
            client_.connect(connection);
        } catch (const std::exception& e) {
            return Fail(e.what());
        }
        thread_ = std::thread([this] {
            try {
                // Returns when no work is left or after stop(). An exception leaving the thread
                // function would terminate the process, so it becomes a failure event instead.
                client_.run();
            } catch (const std::exception& e) {
                Fail(e.what());
            }
        });
        return true;
    }

    void Send(std::string text) override {
        // Posting keeps the use of the connection on the worker and returns to the caller at once.
        // With one thread in run(), texts go out in the order they were posted. An error in `ec`
        // raises no event; the end of a connection is reported by its close or fail handler.
        asio::post(client_.get_io_service(), [this, text = std::move(text)] {
            std::error_code ec;
            client_.send(hdl_, text, websocketpp::frame::opcode::text, ec);
        });
    }

    void Close(int code, std::string reason) override {
        asio::post(client_.get_io_service(), [this, code, reason = std::move(reason)] {
            std::error_code ec;
            client_.close(hdl_, static_cast<websocketpp::close::status::value>(code), reason, ec);
            if (!ec) return;
            // Not open yet (or already going): end it without a handshake.
            Fail("closed before the connection was open");
            // Ends run() with the connection attempt still pending; what that attempt might have
            // reported later is no longer wanted, as Fail has given the final event.
            client_.stop();
        });
    }

private:
    void OnOpen() {
        if (events_.opened) events_.opened();
        SchedulePing();
    }

    // The timer fires once, so each successful ping arms the next. With 30 seconds the first ping
    // goes out 30 seconds after opening. The chain ends on a cancelled timer, a finished
    // connection or a ping error.
    void SchedulePing() {
        if (settings_.pingSeconds <= 0) return;
        client_.set_timer(Milliseconds(settings_.pingSeconds), [this](const std::error_code& ec) {
            if (ec || finished_) return;
            std::error_code pingError;
            client_.ping(hdl_, std::string(), pingError);
            if (!pingError) SchedulePing();
        });
    }

    void OnClose(websocketpp::connection_hdl hdl) {
        auto connection = client_.get_con_from_hdl(hdl);
        // This code starts as 1006 (abnormal_close), which may not be sent in a frame, so finding
        // it here means that no close frame came. A server's 1000 is passed to `closed` as 1000.
        auto code = connection->get_remote_close_code();
        // No close frame from the other side: the connection was lost, not closed.
        if (code == websocketpp::close::status::abnormal_close) {
            Fail("connection lost");
            return;
        }
        if (finished_.exchange(true)) return;
        if (events_.closed) events_.closed(static_cast<int>(code), connection->get_remote_close_reason());
    }

    void OnFail(websocketpp::connection_hdl hdl) {
        std::error_code ec;
        auto connection = client_.get_con_from_hdl(hdl, ec);
        // The connection's own error code says why it failed; the fixed text serves when the
        // handle no longer leads to a connection.
        Fail(ec || !connection ? std::string("connection failed") : connection->get_ec().message());
    }

    bool Fail(const std::string& reason) {
        // The exchange lets just the first ending through: whichever of Fail and OnClose sets the
        // flag reports, and later ones stay silent. The result is false in both cases, so that
        // Begin can return it directly.
        if (finished_.exchange(true)) return false;
        if (events_.failed) events_.failed(reason);
        return false;
    }

    WsSettings settings_;
    WsEvents events_;
    Client client_;
    websocketpp::connection_hdl hdl_;
    std::atomic<bool> finished_{false};
    bool initialised_ = false;
    std::thread thread_;
};

template <typename Config>
std::unique_ptr<WsTransport> StartSession(const WsSettings& settings, WsEvents events) {
    auto session = std::make_unique<Session<Config>>(settings, std::move(events));
    // `failed` has been called by now; the session is destroyed here without a thread to join.
    if (!session->Begin()) return nullptr;
    return session;
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<WsTransport> WsTransport::Start(const WsSettings& settings, WsEvents events) {
    if (HasScheme(settings.url, "wss://")) return StartSession<TlsConfig>(settings, std::move(events));
    if (HasScheme(settings.url, "ws://")) return StartSession<PlainConfig>(settings, std::move(events));
    if (events.failed) events.failed("not a ws or wss address");
    return nullptr;
}

}  // namespace engine::net::detail
