/*
 * The constructor opens the listening socket and starts one thread, which takes connections in
 * turn: it reads a head, stores it and replies before it accepts the next. Tests send requests to
 * Url() and read Heads() from their own thread, so the list is shared under a mutex. The
 * destructor sets a flag, waits for the thread and then closes the listening socket.
 */
#pragma once
// A stand-in web proxy on 127.0.0.1 (a free port) for the clients' proxy tests. It keeps
// the head of every request it gets (request line and headers) and answers a plain
// request with 200 "proxied", a tunnel request (CONNECT) with 403; it forwards nothing.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

class RecordingProxy {
public:
    RecordingProxy() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listen_, 16);
        // Port 0 leaves the choice to the system, so the real number is read back after bind.
        socklen_t length = sizeof(address);
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Run(); });
    }

    ~RecordingProxy() {
        stopping_ = true;
        // Joined before the close, so Run never polls a closed descriptor; an idle loop sees the
        // flag within its 50 ms poll.
        if (thread_.joinable()) thread_.join();
        ::close(listen_);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<std::string> Heads() const {
        std::lock_guard lock(mutex_);
        return heads_;
    }

private:
    void Run() {
        while (!stopping_) {
            pollfd waiting{listen_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int connection = ::accept(listen_, nullptr, nullptr);
            if (connection < 0) continue;
            Serve(connection);
            ::close(connection);
        }
    }

    void Serve(int connection) {
        std::string head;
        char buffer[1024];
        // The blank line can arrive split over two reads, so the whole head is searched again. A
        // peer silent for two seconds also ends the loop, and what came so far is still stored and
        // answered.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
            pollfd waiting{connection, POLLIN, 0};
            if (::poll(&waiting, 1, 2000) <= 0) break;
            const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
            if (got <= 0) break;
            head.append(buffer, static_cast<size_t>(got));
        }
        {
            // Stored before the reply goes out, so a client that has its answer finds its request
            // in Heads().
            std::lock_guard lock(mutex_);
            heads_.push_back(head);
        }
        const std::string reply =
            head.rfind("CONNECT ", 0) == 0
                ? "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
                : "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 7\r\nConnection: close\r\n\r\nproxied";
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> heads_;
};

}  // namespace testing_support
