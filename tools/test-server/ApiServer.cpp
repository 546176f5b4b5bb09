/*
 * Runs an HTTP server on the loopback address that plays the game's backend from memory. The
 * constructor registers one handler per path of the field table, binds the port and starts the
 * listening thread. A handler rebuilds the form fields in body order, checks the signature, logs
 * the request and then follows the mode set for its path: a deliberate failure, or the field,
 * signature and user checks followed by a normal reply. Handlers run on pool threads while the
 * owner changes modes, mails, counters and balances, so that shared state is guarded by one mutex.
 * The destructor wakes stalled handlers before it stops the server and joins the thread.
 */
#include "test-server/ApiServer.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <openssl/evp.h>
#include <sys/socket.h>

#include <httplib.h>

namespace test_server {

namespace {

using nlohmann::json;

constexpr size_t kMaxBodyBytes = size_t{1} << 20;

// The fields each path expects, in order (the signature not counted).
const std::map<std::string, std::vector<std::string>, std::less<>>& ExpectedFields() {
    // This table both registers the routes and supplies the check of each request's fields. A path
    // added here without a branch in NormalReply answers with a bare code 200, as /mail/read and
    // /mail/claim do.
    static const std::map<std::string, std::vector<std::string>, std::less<>> fields = {
        {"/user/login", {"channel", "account", "kind", "platform"}},
        {"/time/now", {"uid"}},
        {"/advert/switch", {"uid"}},
        {"/mail/list", {"uid", "channel"}},
        {"/mail/read", {"uid", "mailId"}},
        {"/mail/claim", {"uid", "mailId"}},
        {"/mail/delete", {"uid", "mailId"}},
        {"/gift/redeem", {"uid", "code"}},
        {"/params/float", {"uid", "platform"}},
        {"/params/int", {"uid", "platform"}},
        {"/event/info", {"uid"}},
        {"/event/counter/add", {"uid", "amount", "name"}},
        {"/event/counter/spend", {"uid", "amount", "name"}},
        {"/mana/spend", {"uid", "mana", "debt"}},
        {"/user/realname", {"uid", "id", "realName"}},
        {"/save/query", {"cloudAccount"}},
        {"/save/upload", {"player", "clock", "passengers", "cloudAccount"}},
        {"/save/debug", {"player", "clock", "passengers"}},
        {"/user/bind", {"uid", "channel", "account", "platform"}},
    };
    return fields;
}

// The one request that goes out without a signature.
bool SignedPath(std::string_view path) { return path != "/advert/switch"; }

// UTF-8 to the ASCII the signature is computed over: one "?" per UTF-16 unit of each
// character beyond ASCII (continuation bytes are skipped).
std::string ServerFold(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c >= 0xF0) out += "??";
        else if (c >= 0xC0) out += '?';
    }
    return out;
}

// Gives 32 lower-case hex digits, the high half of each byte first, so the byte 0x0A becomes "0a".
std::string Md5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// Reads a leading number, so "12abc" gives 12. Empty, non-numeric or out-of-range text makes stoi
// throw and gives 0, so a bad form value does not end the handler with an exception.
int ToInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// Numbers become texts and texts become numbers, all the way down.
json Mistyped(const json& value) {
    // {"code": 200, "msg": "x"} becomes {"code": "200", "msg": 7}. Keys, booleans and nulls stay
    // as they are, so the shape of the reply survives and only the types differ.
    if (value.is_object()) {
        json out = json::object();
        for (auto& [k, v] : value.items()) out[k] = Mistyped(v);
        return out;
    }
    if (value.is_array()) {
        json out = json::array();
        for (const json& v : value) out.push_back(Mistyped(v));
        return out;
    }
    if (value.is_number()) return value.dump();
    if (value.is_string()) return 7;
    return value;
}

// Reports a fixed set of eight names, tickets1 to stage2, with 0 for those not stored. A counter
// under another name can be stored and read through Counter, but does not show in replies.
json CountersOf(const std::map<std::string, int>& counters) {
    json c = json::object();
    for (int i = 1; i <= 2; ++i)
        for (const char* prefix : {"tickets", "available", "used", "stage"}) {
            std::string name = prefix + std::to_string(i);
            auto it = counters.find(name);
            c[name] = it == counters.end() ? 0 : it->second;
        }
    return c;
}

}  // namespace

// Gives the first value under the name. An absent field and an empty one both read as empty text;
// Has tells them apart.
std::string SeenRequest::Field(std::string_view name) const {
    for (const auto& [n, v] : fields)
        if (n == name) return v;
    return {};
}

bool SeenRequest::Has(std::string_view name) const {
    return std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
}

// Keeps body order and repeats, and includes "sign" if it was sent.
std::vector<std::string> SeenRequest::Names() const {
    std::vector<std::string> names;
    for (const auto& f : fields) names.push_back(f.first);
    return names;
}

// The fields b=2 and a=1 give "a=1&b=2" followed directly by the secret, with no "&" between.
// "sign" is left out because it carries the result. Folding comes after joining, so names, values
// and secret are all folded alike.
std::string ServerSignature(const std::vector<std::pair<std::string, std::string>>& fields, std::string_view secret) {
    std::vector<std::pair<std::string, std::string>> sorted;
    for (const auto& f : fields)
        if (f.first != "sign") sorted.push_back(f);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    for (const auto& [name, value] : sorted) text += name + "=" + value + "&";
    if (!text.empty()) text.pop_back();
    text += secret;
    return Md5(ServerFold(text));
}

ApiServer::ApiServer(int port)
    : server_(std::make_unique<httplib::Server>()), serverTime_(static_cast<int64_t>(std::time(nullptr))) {
    // A stalled request occupies its pool thread until it is released, so the pool is large enough
    // to serve others meanwhile. The server takes ownership of the pool.
    server_->new_task_queue = [] { return new httplib::ThreadPool(64); };
    // One request per connection: no connection lingers when the server stops.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(kMaxBodyBytes);
    counters_ = {{"tickets1", 3}, {"available1", 0}, {"used1", 0}, {"stage1", 0},
                 {"tickets2", 5}, {"available2", 2}, {"used2", 1}, {"stage2", 1}};
    // The two windows mix number and text for start and end in opposite ways, so a client of
    // /event/info meets both forms for both fields.
    eventTimes_[1] = {{"start", "1700000000000"}, {"end", 1700086400000}, {"subType", 2}};
    eventTimes_[2] = {{"start", 1700000000000}, {"end", "1700172800000"}, {"subType", 5}};
    mana_ = 100;
    money_ = 5000;
    // Routes are in place before the listening thread starts, so no request can arrive ahead of
    // its handler.
    for (const auto& [path, fields] : ExpectedFields()) Route(path);
    int listenSocket = -1;
    // Captures a local by reference, which works because the callback runs during the bind calls
    // below, inside this constructor. It keeps the socket so that listen can be called on it again
    // with a longer queue.
    server_->set_socket_options([&listenSocket](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        listenSocket = sock;
    });
    // Port 0 asks the system for a free port, which port_ then holds for BaseUrl. A given port
    // that cannot be bound leaves 0.
    if (port == 0) port_ = server_->bind_to_any_port("127.0.0.1");
    else port_ = server_->bind_to_port("127.0.0.1", port) ? port : 0;
    // After a failed bind port_ is 0 and no thread is started, which is why the destructor tests
    // joinable.
    if (port_ <= 0) {
        port_ = 0;
        return;
    }
    // The library's backlog of 5 would make a burst of connections wait for retries.
    if (listenSocket >= 0) ::listen(listenSocket, 256);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits for the accept loop to run before the object is handed out, for at most 2000 sleeps of
    // 1 ms, roughly two seconds.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ApiServer::~ApiServer() {
    {
        // The flag is set under the mutex and announced before the server stops. Otherwise a
        // stalled handler would sleep on, and the join below would have to wait until its time
        // limit ran out.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string ApiServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void ApiServer::Route(const std::string& path) {
    // The body is read here rather than by the library, whose own cap on form bodies
    // (8 KiB) would refuse a cloud save's upload with status 413.
    server_->Post(path, [this, path](const httplib::Request&, httplib::Response& res,
                                     const httplib::ContentReader& content) {
        // Chunks are gathered here, and returning false from the receiver ends the reading once
        // the body has passed the limit.
        std::string body;
        content([&body](const char* data, size_t length) {
            body.append(data, length);
            return body.size() <= kMaxBodyBytes;
        });
        SeenRequest seen;
        seen.path = path;
        httplib::Params params;
        httplib::detail::parse_query_text(body, params);
        // Body order: the multimap keeps equal names apart, so walk the raw body.
        std::vector<std::string> order;
        // Empty parts are skipped: "a=1&&b=2" gives the names a and b. The last part sets end to
        // the body's size, so start moves one past it and the loop ends. Names are decoded so that
        // they match the keys in params.
        for (size_t start = 0; start <= body.size();) {
            size_t end = body.find('&', start);
            if (end == std::string::npos) end = body.size();
            std::string part = body.substr(start, end - start);
            std::string name = httplib::detail::decode_url(part.substr(0, part.find('=')), true);
            if (!part.empty()) order.push_back(name);
            start = end + 1;
        }
        // Counts how often each name has come up, so that its nth occurrence takes the nth value
        // stored under it. With "a=1&b=2&a=3" the second a skips one value, takes 3 and marks the
        // request as having a duplicate.
        std::map<std::string, size_t> used;
        for (const std::string& name : order) {
            auto range = params.equal_range(name);
            size_t skip = used[name]++;
            auto it = range.first;
            for (size_t k = 0; k < skip && it != range.second; ++k) ++it;
            if (it != range.second) seen.fields.emplace_back(name, it->second);
            if (skip > 0) seen.duplicateField = true;
        }
        seen.signed_ = seen.Has("sign");
        seen.signatureOk = seen.signed_ && seen.Field("sign") == ServerSignature(seen.fields, kTestSecret);

        // The mode is copied once, so a change made while this request is stalled affects later
        // requests only.
        ModeSetting mode = ModeOf(path);
        json reply;
        {
            // Logged before any stall, so a test can see a request that is still being held. The
            // lock must end with this block, since WaitForRelease and NormalReply take the same
            // mutex.
            std::lock_guard lock(mutex_);
            seen_.push_back(seen);
        }
        if (mode.mode == ServerMode::Stall) WaitForRelease();
        switch (mode.mode) {
            case ServerMode::HttpStatus:
                res.status = mode.status;
                res.set_content("status " + std::to_string(mode.status), "text/plain");
                return;
            case ServerMode::Cut:
                // Announces 200 bytes but sends 8; the next call, at offset 8, returns false, so
                // the transfer breaks off inside the body.
                res.set_content_provider(200, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset > 0) return false;
                    sink.write("{\"code\":", 8);
                    return true;
                });
                return;
            case ServerMode::Malformed:
                // Unlike the cut reply, this one arrives whole as HTTP, and only its JSON is
                // incomplete.
                res.set_content("{\"code\": 200,", "application/json");
                return;
            case ServerMode::ReplyCode:
                reply = {{"code", mode.code}};
                if (!mode.message.empty()) reply["msg"] = mode.message;
                res.set_content(reply.dump(), "application/json");
                return;
            case ServerMode::Body:
                res.set_content(mode.body, "application/json");
                return;
            // Stall, once released, and WrongTypes go on to the checks and the ordinary reply.
            default:
                break;
        }
        const auto& expected = ExpectedFields().at(path);
        std::vector<std::string> names;
        for (const auto& f : seen.fields)
            if (f.first != "sign") names.push_back(f.first);
        // Names, number and order must all match: /mana/spend with debt ahead of mana gets 400.
        // This comes before the signature check, so wrong fields answer 400 even when the
        // signature is bad too.
        if (seen.duplicateField || names != expected) {
            reply = {{"code", 400}, {"msg", "unexpected form fields"}};
        } else if (SignedPath(path) && !seen.signatureOk) {
            reply = {{"code", 401}, {"msg", "bad signature"}};
        } else if (SignedPath(path) == false && seen.signed_) {
            reply = {{"code", 400}, {"msg", "unexpected signature"}};
        } else if (strictUsers_ && seen.Has("uid") && !KnownUser(seen)) {
            reply = {{"code", 404}, {"msg", "unknown user"}};
        } else {
            reply = NormalReply(path, seen);
        }
        // Refusals from the checks above are mistyped as well, so code 401 goes out as the text
        // "401".
        if (mode.mode == ServerMode::WrongTypes) reply = Mistyped(reply);
        res.set_content(reply.dump(), "application/json");
    });
}

// Takes the mutex itself, so it must be called without the lock held.
bool ApiServer::KnownUser(const SeenRequest& seen) const {
    std::lock_guard lock(mutex_);
    return std::find(users_.begin(), users_.end(), seen.Field("uid")) != users_.end();
}

json ApiServer::NormalReply(const std::string& path, const SeenRequest& seen) {
    // Held for the whole reply, so a change and the values reported after it belong together.
    // Public methods such as Counter lock too and must not be called from here.
    std::lock_guard lock(mutex_);
    json ok = {{"code", 200}};
    if (path == "/user/login") {
        // Every login makes a new user, even for an account seen before; the account is echoed but
        // not looked up.
        int n = nextUser_++;
        std::string uid = "user-" + std::to_string(n);
        users_.push_back(uid);
        ok["uid"] = uid;
        ok["accountId"] = seen.Field("account");
        ok["charId"] = "char-" + std::to_string(n);
        ok["stats"] = {{"logins", n}, {"days", 1}};
    } else if (path == "/time/now" || path == "/save/debug") {
        ok["time"] = serverTime_.load();
    } else if (path == "/advert/switch") {
        ok["adSwitch"] = adSwitch_;
    } else if (path == "/mail/list") {
        ok["mails"] = mails_;
    } else if (path == "/mail/delete") {
        int id = ToInt(seen.Field("mailId"));
        // A mail without an id counts as -1, so a mailId that is unreadable and becomes 0 does not
        // remove it. Deleting an unknown id still answers 200.
        std::erase_if(mails_, [id](const json& m) { return m.value("id", -1) == id; });
    } else if (path == "/gift/redeem") {
        if (seen.Field("code") != "GIFT100") ok = {{"code", 500}, {"msg", "this gift code is not valid"}};
    } else if (path == "/params/float") {
        ok["params"] = {{"incomeFactor", 1.25}, {"adCooldown", 30.0}};
    } else if (path == "/params/int") {
        ok["params"] = {{"incomeFactor", 2}, {"adCooldown", 30}};
    } else if (path == "/event/info") {
        ok["counters"] = CountersOf(counters_);
        json times = json::object();
        for (const auto& [i, w] : eventTimes_) times["tickets" + std::to_string(i)] = w;
        ok["times"] = times;
    } else if (path == "/event/counter/add" || path == "/event/counter/spend") {
        int amount = ToInt(seen.Field("amount"));
        // A new name starts at 0, and no lower bound is applied. From the initial 5 in tickets2,
        // spending 3 leaves 2.
        counters_[seen.Field("name")] += path == "/event/counter/add" ? amount : -amount;
        ok["counters"] = CountersOf(counters_);
    } else if (path == "/mana/spend") {
        int spent = ToInt(seen.Field("mana"));
        // Each mana spent adds 100 money: from 100 and 5000, spending 30 leaves 70 and 8000. The
        // debt is only echoed.
        mana_ -= spent;
        money_ += spent * 100;
        ok["balance"] = {{"mana", mana_}, {"money", money_}, {"debt", ToInt(seen.Field("debt"))}};
    } else if (path == "/user/realname") {
        ok["result"] = 1;
    } else if (path == "/save/query") {
        auto it = cloudSaves_.find(seen.Field("cloudAccount"));
        // Returns a fresh object, so the prepared code 200 is dropped.
        if (it == cloudSaves_.end()) return {{"code", 300}, {"msg", "no cloud save for this account"}};
        ok.update(it->second);
    } else if (path == "/save/upload") {
        // Replaces the account's earlier save as a whole; /save/query merges these three texts
        // into its reply next to the code.
        cloudSaves_[seen.Field("cloudAccount")] = {
            {"player", seen.Field("player")}, {"clock", seen.Field("clock")}, {"passengers", seen.Field("passengers")}};
    }
    return ok;
}

ModeSetting ApiServer::ModeOf(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // A path's own setting wins over the one for all paths, whichever was set last. With neither,
    // a default ModeSetting applies.
    auto it = modes_.find(path);
    if (it != modes_.end()) return it->second;
    return allModesSet_ ? allModes_ : ModeSetting{};
}

void ApiServer::WaitForRelease() {
    std::unique_lock lock(mutex_);
    // Remembers the count on entry, so only a later Release ends the wait, and one Release frees
    // every request waiting at that moment. A plain flag would need resetting and could let later
    // requests through.
    uint64_t generation = releaseGeneration_;
    // Bounded: a forgotten release cannot keep a server thread for long.
    released_.wait_for(lock, std::chrono::seconds(30),
                       [&] { return stopping_ || releaseGeneration_ != generation; });
}

void ApiServer::SetMode(std::string_view path, ModeSetting setting) {
    std::lock_guard lock(mutex_);
    modes_[std::string(path)] = std::move(setting);
}

void ApiServer::SetAllModes(ModeSetting setting) {
    std::lock_guard lock(mutex_);
    allModesSet_ = true;
    allModes_ = std::move(setting);
}

void ApiServer::ClearModes() {
    // Requests already stalled keep waiting; they need Release.
    std::lock_guard lock(mutex_);
    modes_.clear();
    allModesSet_ = false;
}

void ApiServer::Release() {
    {
        // Counting up under the mutex keeps a handler from missing the wake-up between testing its
        // condition and falling asleep.
        std::lock_guard lock(mutex_);
        ++releaseGeneration_;
    }
    released_.notify_all();
}

std::vector<SeenRequest> ApiServer::Seen() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can go through it while handlers add more.
    return seen_;
}

std::vector<SeenRequest> ApiServer::Seen(std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::vector<SeenRequest> out;
    for (const auto& s : seen_)
        if (s.path == path) out.push_back(s);
    return out;
}

size_t ApiServer::SeenCount() const {
    std::lock_guard lock(mutex_);
    return seen_.size();
}

void ApiServer::ClearSeen() {
    // Empties the log only; users, mails, counters, saves and modes stay.
    std::lock_guard lock(mutex_);
    seen_.clear();
}

void ApiServer::AddMail(json mail) {
    std::lock_guard lock(mutex_);
    mails_.push_back(std::move(mail));
}

void ApiServer::SetCounter(const std::string& name, int value) {
    std::lock_guard lock(mutex_);
    counters_[name] = value;
}

int ApiServer::Counter(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = counters_.find(name);
    return it == counters_.end() ? 0 : it->second;
}

void ApiServer::SetEventTime(int eventIndex, json window) {
    std::lock_guard lock(mutex_);
    // A null window removes the event, so its "tickets<n>" key is missing from the times of
    // /event/info.
    if (window.is_null()) eventTimes_.erase(eventIndex);
    else eventTimes_[eventIndex] = std::move(window);
}

void ApiServer::SetBalance(int mana, int money) {
    std::lock_guard lock(mutex_);
    mana_ = mana;
    money_ = money;
}

void ApiServer::SetAdSwitch(std::string text) {
    std::lock_guard lock(mutex_);
    adSwitch_ = std::move(text);
}

std::map<std::string, json> ApiServer::CloudSaves() const {
    std::lock_guard lock(mutex_);
    return cloudSaves_;
}

}  // namespace test_server
