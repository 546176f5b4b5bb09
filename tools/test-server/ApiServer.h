#pragma once
// A loopback stand-in for the game's server (127.0.0.1, a free port or a given one) that speaks the
// protocol of net/WebApiProtocol.h: every path of the request catalogue, form fields
// read from the URL-encoded body, the signature checked with the test secret (its own
// implementation of the rule, not the client's), and JSON replies with codes. It keeps
// mails, event counters and cloud saves in memory and records every request it saw.
//
// Each path can be told to misbehave (SetMode): answer an HTTP status, stall until
// released (or the server stops), cut the connection mid-reply, send malformed JSON,
// send well-formed JSON with wrongly typed fields, answer a given reply code, or send a
// given body. Requests are bounded (a small thread pool, bodies up to 1 MiB).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}

namespace test_server {

inline constexpr std::string_view kTestSecret = "loopback-test-secret";

enum class ServerMode {
    Normal,
    HttpStatus,   // answers `status` with a short text body
    Stall,        // answers only when released
    Cut,          // announces a body, sends part of it and drops the connection
    Malformed,    // "{\"code\": 200," (cut JSON)
    WrongTypes,   // every value of the normal reply as a text ("200" for the code)
    ReplyCode,    // {"code": code, "msg": message}
    Body,         // `body` as it stands, status 200
};

struct ModeSetting {
    ServerMode mode = ServerMode::Normal;
    int status = 500;
    int code = 0;
    std::string message;
    std::string body;
};

struct SeenRequest {
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;  // in body order, "sign" included
    bool signed_ = false;      // a signature field was present
    bool signatureOk = false;  // ... and matched the test secret
    bool duplicateField = false;

    // The field's value, or "" when absent.
    std::string Field(std::string_view name) const;
    bool Has(std::string_view name) const;
    // Field names in body order.
    std::vector<std::string> Names() const;
};

// The server's side of the signature rule, written apart from the client's.
std::string ServerSignature(const std::vector<std::pair<std::string, std::string>>& fields, std::string_view secret);

class ApiServer {
public:
    // Listens on 127.0.0.1 at `port`, or at a free port when it is 0 (see Port()).
    explicit ApiServer(int port = 0);
    ~ApiServer();
    ApiServer(const ApiServer&) = delete;
    ApiServer& operator=(const ApiServer&) = delete;

    std::string BaseUrl() const;
    // The port listened on; 0 when the port could not be taken.
    int Port() const { return port_; }

    void SetMode(std::string_view path, ModeSetting setting);
    void SetMode(std::string_view path, ServerMode mode) { SetMode(path, ModeSetting{mode}); }
    void SetAllModes(ModeSetting setting);
    void ClearModes();
    // Lets every stalled request answer (new ones stall again while the mode holds).
    void Release();
    // Replies with code 404 to every request whose user id was not handed out by a login.
    void SetStrictUsers(bool strict) { strictUsers_ = strict; }

    // ---- the server's records ----
    std::vector<SeenRequest> Seen() const;
    std::vector<SeenRequest> Seen(std::string_view path) const;
    size_t SeenCount() const;
    void ClearSeen();

    void AddMail(nlohmann::json mail);
    void SetCounter(const std::string& name, int value);
    int Counter(const std::string& name) const;
    void SetEventTime(int eventIndex, nlohmann::json window);
    void SetBalance(int mana, int money);
    void SetServerTime(int64_t seconds) { serverTime_ = seconds; }
    void SetAdSwitch(std::string text);
    std::map<std::string, nlohmann::json> CloudSaves() const;

private:
    struct Answer {
        int status = 200;
        std::string body;
    };

    void Route(const std::string& path);
    nlohmann::json NormalReply(const std::string& path, const SeenRequest& seen);
    ModeSetting ModeOf(const std::string& path) const;
    bool KnownUser(const SeenRequest& seen) const;
    void WaitForRelease();

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    uint64_t releaseGeneration_ = 0;
    bool stopping_ = false;
    std::map<std::string, ModeSetting, std::less<>> modes_;
    bool allModesSet_ = false;
    ModeSetting allModes_;
    std::vector<SeenRequest> seen_;
    std::vector<nlohmann::json> mails_;
    std::map<std::string, int> counters_;
    std::map<int, nlohmann::json> eventTimes_;
    std::map<std::string, nlohmann::json> cloudSaves_;
    std::vector<std::string> users_;
    int mana_ = 0, money_ = 0;
    std::string adSwitch_ = "on";
    std::atomic<int64_t> serverTime_;  // the machine's time unless set
    std::atomic<bool> strictUsers_{false};
    int nextUser_ = 1;
};

}  // namespace test_server
