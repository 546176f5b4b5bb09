// Compiled as C++17; see WsEchoServer.h.
#include "WsEchoServer.h"

#include <websocketpp/config/asio_no_tls.hpp>
#include <websocketpp/server.hpp>

#include <atomic>
#include <mutex>
#include <thread>

namespace testing_support {

using Server = websocketpp::server<websocketpp::config::asio>;

// Everything the server needs, kept out of the header. The handlers run on the network thread
// while tests read from their own, so the two tokens are guarded by the mutex and the counter is
// atomic.
struct WsEchoServer::Impl {
    Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::string lastToken;
    std::string lastSocketToken;
    std::atomic<int> opened{0};

    Impl() {
        server.clear_access_channels(websocketpp::log::alevel::all);
        server.clear_error_channels(websocketpp::log::elevel::all);
        server.init_asio();
        server.set_reuse_addr(true);
        // The header is read while the handshake is checked, before the answer goes out:
        // the open handler runs after it, so a client could be open before it had run.
        server.set_validate_handler([this](websocketpp::connection_hdl hdl) {
            auto con = server.get_con_from_hdl(hdl);
            std::lock_guard<std::mutex> lock(mutex);
            // A missing header gives an empty string, so each opening request overwrites both
            // values.
            lastToken = con->get_request_header("X-Test-Token");
            lastSocketToken = con->get_request_header("X-Socket-Token");
            return true;
        });
        // Counts finished handshakes and never goes down, so a reconnect shows as 2.
        server.set_open_handler([this](websocketpp::connection_hdl) { ++opened; });
        server.set_message_handler([this](websocketpp::connection_hdl hdl, Server::message_ptr message) {
            std::error_code ec;
            const std::string& text = message->get_payload();
            if (text == "close") {
                server.close(hdl, static_cast<websocketpp::close::status::value>(kCloseCode), "bye", ec);
            } else if (text == "drop") {
                // Closes the TCP socket underneath the WebSocket layer, which therefore sends no
                // close frame.
                server.get_con_from_hdl(hdl)->get_raw_socket().close(ec);
            } else {
                // Keeps the opcode, so text comes back as text. With ec passed in, a failed send
                // does not throw on the network thread.
                server.send(hdl, text, message->get_opcode(), ec);
            }
        });
        asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
        server.listen(endpoint);
        std::error_code ec;
        // Known only after listen, because port 0 lets the system choose.
        port = server.get_local_endpoint(ec).port();
        server.start_accept();
        // Started last, when the handlers and the port are in place.
        thread = std::thread([this] { server.run(); });
    }

    ~Impl() {
        // Makes run() return, so the join can finish; destroying a thread that is still joinable
        // would end the process.
        server.stop();
        if (thread.joinable()) thread.join();
    }
};

WsEchoServer::WsEchoServer() : impl_(std::make_unique<Impl>()) {}
// Defaulted here and not in the header, because unique_ptr needs the complete Impl to delete it.
WsEchoServer::~WsEchoServer() = default;
int WsEchoServer::Port() const { return impl_->port; }
std::string WsEchoServer::LastToken() const {
    // The copy for the caller is made while the lock is held.
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->lastToken;
}
std::string WsEchoServer::LastSocketToken() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->lastSocketToken;
}
int WsEchoServer::Opened() const { return impl_->opened; }

}  // namespace testing_support
