// The loopback game server as a program, for trying the game's online paths by hand:
// it listens on 127.0.0.1, prints the two settings to start the game with, and then one
// line per request it answers, until it is stopped (Ctrl-C).
//
//   airport-test-server [--port N] [--server-time SECONDS]

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "test-server/ApiServer.h"

namespace {

constexpr std::string_view kUsage =
    "usage: airport-test-server [--port N] [--server-time SECONDS]\n"
    "  --port N               listen on 127.0.0.1:N (default: a free port)\n"
    "  --server-time SECONDS  answer this server time (seconds since 1970) instead of the machine's\n";

std::atomic<bool> gStop{false};

void OnSignal(int) { gStop = true; }

bool ParseNumber(const char* text, long long& out) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end != nullptr && *end == '\0';
}

void PrintRequest(const test_server::SeenRequest& seen) {
    const char* signature = !seen.signed_ ? "unsigned" : seen.signatureOk ? "signature ok" : "bad signature";
    std::printf("POST %s (%s)\n", seen.path.c_str(), signature);
}

}  // namespace

int main(int argc, char** argv) {
    long long port = 0;
    long long serverTime = -1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--port" && ParseNumber(value, port) && port >= 0 && port <= 65535) {
            ++i;
        } else if (arg == "--server-time" && ParseNumber(value, serverTime)) {
            ++i;
        } else {
            std::fputs(kUsage.data(), arg == "--help" ? stdout : stderr);
            return arg == "--help" ? 0 : 2;
        }
    }

    test_server::ApiServer server(static_cast<int>(port));
    if (server.Port() == 0) {
        std::fprintf(stderr, "airport-test-server: cannot listen on 127.0.0.1:%lld\n", port);
        return 1;
    }
    if (serverTime >= 0) server.SetServerTime(serverTime);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("Loopback game server on %s\n", server.BaseUrl().c_str());
    std::printf("Start the game with: AIRPORT_SERVER_URL=%s AIRPORT_SERVER_SECRET=%s\n", server.BaseUrl().c_str(),
                std::string(test_server::kTestSecret).c_str());
    std::fflush(stdout);

    size_t printed = 0;
    while (!gStop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::vector<test_server::SeenRequest> seen = server.Seen();
        for (; printed < seen.size(); ++printed) PrintRequest(seen[printed]);
        std::fflush(stdout);
    }
    return 0;
}
