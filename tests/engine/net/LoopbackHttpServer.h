#pragma once
// A small HTTP server on 127.0.0.1 (a free port) for the HTTP client's tests and
// benchmark. Routes:
//   POST /echo      the form fields as a JSON object (fields read by the server's parser)
//   POST /raw       {"contentType", "test" (the X-Test header), "body"} as the server saw them
//   GET  /status/N  status N with the body "status N"
//   GET  /stall     answers only when released (at the latest when the server stops)
//   GET  /cut       announces 100 bytes, sends 10, then drops the connection
//   GET  /big       4096 bytes
//   GET  /slow      "slow" after 100 ms
//   GET  /flaky     drops the connection the first FlakyFailures() times, then {"ok":true}
//   GET  /query     the query parameters as a JSON object (decoded by the server's parser)

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <sys/socket.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace testing_support {

class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        server_.new_task_queue = [] { return new httplib::ThreadPool(64); };
        server_.set_keep_alive_timeout(1);
        // Headers and body go out in two writes; without this, Nagle's rule holds the
        // second one back until the client's delayed acknowledgement.
        server_.set_tcp_nodelay(true);
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            nlohmann::json fields = nlohmann::json::object();
            for (const auto& [name, value] : req.params) fields[name] = value;
            res.set_content(fields.dump(), "application/json");
        });
        server_.Post("/raw", [](const httplib::Request& req, httplib::Response& res) {
            nlohmann::json seen = {{"contentType", req.get_header_value("Content-Type")},
                                   {"test", req.get_header_value("X-Test")},
                                   {"body", req.body}};
            res.set_content(seen.dump(), "application/json");
        });
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(60), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;  // drops the connection mid-reply
                sink.write("0123456789", 10);
                return true;
            });
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            res.set_content("slow", "text/plain");
        });
        server_.Get("/flaky", [this](const httplib::Request&, httplib::Response& res) {
            if (flakyCalls_++ < flakyFailures_) {
                res.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
            }
            res.set_content(R"({"ok":true,"note":"flaky"})", "application/json");
        });
        server_.Get("/query", [](const httplib::Request& req, httplib::Response& res) {
            nlohmann::json fields = nlohmann::json::object();
            for (const auto& [name, value] : req.params) fields[name] = value;
            res.set_content(fields.dump(), "application/json");
        });
        server_.set_post_routing_handler([this](const httplib::Request&, httplib::Response&) { ++served_; });
        // The library listens with a backlog of 5, so a burst of connections would wait
        // for SYN retries; the listening socket is caught here and given a real backlog.
        server_.set_socket_options([this](socket_t sock) {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
            listenSocket_ = sock;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (listenSocket_ >= 0) ::listen(listenSocket_, 256);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The socket already listens; this only waits for the accept loop (bounded).
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackHttpServer() {
        Release();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    // Lets every stalled request answer.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Served() const { return served_; }
    // How many /flaky requests fail before one answers; and how many came.
    void SetFlakyFailures(int failures) { flakyFailures_ = failures; }
    int FlakyCalls() const { return flakyCalls_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    socket_t listenSocket_ = -1;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::atomic<int> served_{0};
    std::atomic<int> flakyFailures_{0};
    std::atomic<int> flakyCalls_{0};
};

}  // namespace testing_support
