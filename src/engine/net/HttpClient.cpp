/*
 * Sends requests from the main thread to a worker that drives libcurl, and brings the results back
 * to callbacks on the main thread. Start records the callback in waiting, queues a Job and wakes
 * the worker; Run begins the job, drives curl and collects what has finished. Push queues the
 * results and posts Deliver, which matches them to waiting by id. A refused request skips the
 * worker and goes straight to Push. The two threads meet in the queues and the stopping flag,
 * which are under the mutex.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/net/Url.h"
#include "engine/scene/Engine.h"

namespace engine::net {

namespace {

// The worker wakes at least this often even when curl has nothing to say, so a
// stop request is never stuck behind a long poll.
constexpr int kPollMilliseconds = 250;

constexpr std::string_view kInsecureRefusal = "plain http to an address that is not the loopback; https is required";
constexpr std::string_view kRefusedLog = "HTTP request refused: ";

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

const char* MethodName(HttpMethod method) { return method == HttpMethod::Post ? "POST" : "GET"; }

// RFC 9110 token characters: what a header name may be made of.
bool IsHeaderName(const std::string& name) {
    if (name.empty()) return false;
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        // "X-Id" passes, while "X Id" and "X:Id" fail on the space and the colon, which are not in
        // the list.
        if (!alnum && std::string_view("!#$%&'*+-.^_`|~").find(ch) == std::string_view::npos) return false;
    }
    return true;
}

// A header value must not end the header line early (no CR, LF or NUL).
bool IsHeaderValue(const std::string& value) {
    // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
    // would stop before it and look for CR and LF alone.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

// Why a request cannot be sent at all; empty when it can.
std::string RefusalOf(const HttpRequest& request) {
    if (!IsHttpUrl(request.url)) return "not an http or https address";
    // Plain http could be read or changed on the way; only the loopback is exempt.
    if (!IsSecureOrLoopbackUrl(request.url)) return std::string(kInsecureRefusal);
    if (!request.header.name.empty() && (!IsHeaderName(request.header.name) || !IsHeaderValue(request.header.value)))
        return "malformed request header";
    if (!IsHeaderValue(request.contentType)) return "malformed content type";
    return {};
}

// Tells a given owner from the empty default by comparing control blocks. expired() could not: it
// is true for an empty token as well as for one whose object has died.
bool HasOwner(const HttpOwner& owner) {
    HttpOwner none;
    return owner.owner_before(none) || none.owner_before(owner);
}

bool SameOwner(const HttpOwner& a, const HttpOwner& b) { return !a.owner_before(b) && !b.owner_before(a); }

}  // namespace

struct HttpClient::State : std::enable_shared_from_this<HttpClient::State> {
    // What the main thread hands to the worker.
    struct Job {
        HttpRequestId id = 0;
        HttpRequest request;
        long timeoutMs = 0;
        size_t maxReplyBytes = 0;
        HttpProxy proxy;
    };
    // What the worker hands back.
    struct Finished {
        HttpRequestId id = 0;
        HttpResult result;
    };
    // Main-thread bookkeeping of a request whose callback is due.
    struct Waiting {
        HttpCallback done;
        HttpOwner owner;
        bool owned = false;
        HttpMethod method = HttpMethod::Get;
        std::string loggableUrl;
    };
    // One transfer on the worker.
    struct Transfer {
        HttpRequestId id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        std::string reply;
        size_t maxReplyBytes = 0;
        bool tooLarge = false;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    State() {
        InitCurlOnce();
        // Make sure the engine exists before this state, so it outlives the worker's
        // last post when both are process-wide.
        Engine::Instance();
        multi = curl_multi_init();
        // Started last, since Run uses multi at once. The worker needs weak_from_this only to push
        // a result, and that takes a job, which cannot arrive before construction is over.
        worker = std::thread([this] { Run(); });
    }

    ~State() { Shutdown(); }

    // Runs once; later calls return at the flag, so the client's destructor and this state's own
    // can both call it. The worker releases its transfers before the join returns, and only then
    // may the multi handle be freed. Clearing waiting drops the callbacks still due.
    void Shutdown() {
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
            stopping = true;
        }
        curl_multi_wakeup(multi);
        if (worker.joinable()) worker.join();
        curl_multi_cleanup(multi);
        multi = nullptr;
        waiting.clear();
    }

    // ---- main thread ----

    HttpRequestId Start(HttpRequest request, HttpCallback done, HttpOwner owner) {
        // The entry goes into waiting before anything is queued, so that Deliver finds it even for
        // a refused request.
        HttpRequestId id = nextId.fetch_add(1);
        Waiting entry;
        entry.done = std::move(done);
        entry.owned = HasOwner(owner);
        entry.owner = std::move(owner);
        entry.method = request.method;
        entry.loggableUrl = LoggableUrl(request.url);
        Log::Debug(std::string("HTTP ") + MethodName(request.method) + " " + entry.loggableUrl);
        waiting.emplace(id, std::move(entry));

        std::string refusal = RefusalOf(request);
        if (!refusal.empty()) {
            Log::Warning(std::string(kRefusedLog) + refusal);
            // Still answered on a later frame, like any other failure, so callers see one
            // order of events.
            HttpResult result;
            result.networkError = true;
            result.error = refusal;
            Push({Finished{id, std::move(result)}});
            return id;
        }
        Job job;
        job.id = id;
        double seconds = request.timeoutSeconds > 0 ? request.timeoutSeconds : defaultTimeout.load();
        // Adding 0.5 rounds to the nearest millisecond: 1.5 s gives 1500, while 0.0004 s gives
        // 0.9, cut to 0. curl reads a time-out of 0 as no limit, so the next line raises it to 1.
        job.timeoutMs = static_cast<long>(seconds * 1000.0 + 0.5);
        if (job.timeoutMs < 1) job.timeoutMs = 1;
        job.maxReplyBytes = maxReplyBytes.load();
        job.proxy = proxy;
        job.request = std::move(request);
        bool undelivered = false;
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            undelivered = !finished.empty();
        }
        // Ends the worker's poll early; otherwise a new job could wait up to 250 ms.
        curl_multi_wakeup(multi);
        // Results whose delivery was dropped with the engine's queue (Engine::Reset) go
        // out with the next frame instead of waiting for another reply.
        if (undelivered) PostDelivery();
        return id;
    }

    void Cancel(HttpRequestId id) {
        // Erasing the entry is what stops the callback: a result already finished then finds
        // nothing in waiting. The worker is told as well, so that it can drop a transfer still
        // running.
        if (waiting.erase(id) == 0) return;
        {
            std::lock_guard lock(mutex);
            cancels.push_back(id);
        }
        curl_multi_wakeup(multi);
    }

    void CancelOwner(const HttpOwner& owner) {
        if (!HasOwner(owner)) return;
        // Ids are gathered first because Cancel erases from waiting, which would break the loop
        // over it.
        std::vector<HttpRequestId> ids;
        for (const auto& [id, entry] : waiting) {
            if (entry.owned && SameOwner(entry.owner, owner)) ids.push_back(id);
        }
        for (HttpRequestId id : ids) Cancel(id);
    }

    // Runs the callbacks of everything finished so far.
    void Deliver() {
        std::vector<Finished> ready;
        {
            // Taking the whole queue in one swap lets the callbacks run without the mutex, so they
            // can call Start or Cancel, which lock it themselves.
            std::lock_guard lock(mutex);
            ready.swap(finished);
        }
        for (auto& item : ready) {
            auto it = waiting.find(item.id);
            if (it == waiting.end()) continue;  // cancelled
            // The entry leaves the map before its callback runs, so a callback that starts or
            // cancels requests cannot invalidate it, and the request no longer counts in Pending.
            Waiting entry = std::move(it->second);
            waiting.erase(it);
            LogOutcome(entry, item.result);
            // An empty owner also reports expired, so the owned flag is what keeps ownerless
            // callbacks running. The outcome has been logged by now even if the owner is gone.
            if (entry.owned && entry.owner.expired()) continue;
            if (!entry.done) continue;
            try {
                entry.done(item.result);
            } catch (const std::exception& e) {
                Log::Error(std::string("HTTP callback of ") + entry.loggableUrl + " failed: " + e.what());
            }
        }
    }

    static void LogOutcome(const Waiting& entry, const HttpResult& result) {
        std::string what = std::string("HTTP ") + MethodName(entry.method) + " " + entry.loggableUrl;
        if (result.networkError) Log::Warning(what + " failed: " + result.error);
        else if (result.httpError) Log::Warning(what + " answered status " + std::to_string(result.statusCode));
    }

    // Any thread: queue results and ask the main thread to run them.
    void Push(std::vector<Finished> results) {
        {
            std::lock_guard lock(mutex);
            for (auto& item : results) finished.push_back(std::move(item));
        }
        PostDelivery();
    }

    void PostDelivery() {
        // With a weak reference the posted call does nothing once the state is gone. Several posts
        // may be pending together; the first takes all results and the others find the queue
        // empty.
        std::weak_ptr<State> weak = weak_from_this();
        Engine::Instance().PostToMainThread([weak] {
            if (auto state = weak.lock()) state->Deliver();
        });
    }

    // ---- worker thread ----

    void Run() {
        std::vector<Job> newJobs;
        std::vector<HttpRequestId> newCancels;
        while (true) {
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                newJobs.swap(jobs);
                newCancels.swap(cancels);
            }
            // Jobs begin before cancels are applied, so a request started and cancelled within one
            // round is found by Abort. The other way round, it would run to its end for nothing.
            for (auto& job : newJobs) Begin(std::move(job));
            newJobs.clear();
            for (HttpRequestId id : newCancels) Abort(id);
            newCancels.clear();

            int running = 0;
            curl_multi_perform(multi, &running);
            std::vector<Finished> done = Collect();
            if (!done.empty()) Push(std::move(done));
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        for (auto& [id, transfer] : transfers) Release(*transfer);
        transfers.clear();
    }

    // curl calls this on the worker, perhaps many times per reply. The limit is tested before
    // appending: with a limit of 100 and 90 bytes held, 10 more fit exactly and 20 more are turned
    // down. The flag lets ResultOf tell this case from other write errors.
    static size_t OnReplyBytes(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        if (transfer->reply.size() + bytes > transfer->maxReplyBytes) {
            transfer->tooLarge = true;
            return 0;  // makes curl end the transfer with a write error
        }
        transfer->reply.append(data, bytes);
        return bytes;
    }

    // Builds a curl handle for the job and adds it to multi. The Transfer sits on the heap because
    // curl keeps raw pointers to it, its body and its buffers, and these must stay valid when the
    // unique_ptr moves into the map. Failing to make or add the handle is answered through Push.
    void Begin(Job job) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = job.id;
        transfer->maxReplyBytes = job.maxReplyBytes;
        transfer->body = std::move(job.request.body);
        CURL* easy = curl_easy_init();
        if (!easy) {
            HttpResult result;
            result.networkError = true;
            result.error = "could not create a transfer";
            Push({Finished{job.id, std::move(result)}});
            return;
        }
        transfer->easy = easy;
        const HttpRequest& request = job.request;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect comes back as a plain reply with its 3xx status. Following it could lead to
        // an address RefusalOf has not checked.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, job.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::OnReplyBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        if (job.proxy.IsSet()) {
            // Every request goes through the proxy, whatever the environment's no-proxy
            // list says; https goes through it as a tunnel, so certificates are still
            // checked end to end.
            curl_easy_setopt(easy, CURLOPT_PROXY, job.proxy.url.c_str());
            curl_easy_setopt(easy, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
            curl_easy_setopt(easy, CURLOPT_NOPROXY, "");
            if (!job.proxy.user.empty()) {
                curl_easy_setopt(easy, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
                curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, job.proxy.user.c_str());
                curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, job.proxy.password.c_str());
            }
        }

        // An empty "Expect:" stops curl from waiting for a 100-continue on larger bodies.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        if (request.method == HttpMethod::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
            // With the size given, curl does not look for a terminating NUL, so bodies with zero
            // bytes go out whole.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
            if (!request.contentType.empty()) {
                std::string line = "Content-Type: " + request.contentType;
                transfer->headers = curl_slist_append(transfer->headers, line.c_str());
            }
        } else {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        if (!request.header.name.empty()) {
            std::string line = request.header.name + ": " + request.header.value;
            transfer->headers = curl_slist_append(transfer->headers, line.c_str());
        }
        // curl keeps the list by pointer, so Release frees it only after the handle.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            Release(*transfer);
            HttpResult result;
            result.networkError = true;
            result.error = "could not start the transfer";
            Push({Finished{job.id, std::move(result)}});
            return;
        }
        transfers.emplace(job.id, std::move(transfer));
    }

    // Does nothing for an unknown id, which is normal: a cancel can arrive after Collect has
    // dropped the transfer, or for a request whose handle was never made.
    void Abort(HttpRequestId id) {
        auto it = transfers.find(id);
        if (it == transfers.end()) return;
        Release(*it->second);
        transfers.erase(it);
    }

    // The handle leaves multi before its cleanup, as curl requires, and the header list goes last
    // because the handle refers to it. With the pointers nulled, a second call does nothing.
    void Release(Transfer& transfer) {
        if (transfer.easy) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        if (transfer.headers) {
            curl_slist_free_all(transfer.headers);
            transfer.headers = nullptr;
        }
    }

    std::vector<Finished> Collect() {
        std::vector<Finished> done;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
            if (!transfer) continue;
            // The result is taken first: Abort frees the easy handle that ResultOf asks for the
            // status, and the message from curl is invalid once its handle leaves multi.
            done.push_back({transfer->id, ResultOf(*transfer, message->data.result)});
            Abort(transfer->id);
        }
        return done;
    }

    // A curl error yields no body, even if a status and part of the reply had arrived. A completed
    // reply keeps its body whatever the status: 404 sets httpError with "HTTP status 404", while
    // 302 counts as a success.
    static HttpResult ResultOf(Transfer& transfer, CURLcode code) {
        HttpResult result;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        result.statusCode = static_cast<int>(status);
        if (code != CURLE_OK) {
            result.networkError = true;
            // Checked before the code, which would only say that writing failed.
            if (transfer.tooLarge) result.error = "reply too large";
            else if (code == CURLE_OPERATION_TIMEDOUT) result.error = "timed out";
            else result.error = curl_easy_strerror(code);
            return result;
        }
        result.body = std::move(transfer.reply);
        if (status >= 400) {
            result.httpError = true;
            result.error = "HTTP status " + std::to_string(status);
        }
        return result;
    }

    // Main thread only.
    std::unordered_map<HttpRequestId, Waiting> waiting;
    // Worker only.
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    // Shared, under the mutex.
    std::mutex mutex;
    std::vector<Job> jobs;
    std::vector<HttpRequestId> cancels;
    std::vector<Finished> finished;
    bool stopping = false;

    std::atomic<HttpRequestId> nextId{1};
    std::atomic<double> defaultTimeout{HttpClient::kDefaultTimeoutSeconds};
    std::atomic<size_t> maxReplyBytes{HttpClient::kDefaultMaxReplyBytes};
    // Main thread only; each job takes a copy.
    HttpProxy proxy;
    // Driven by the worker alone while it runs; the main thread then calls only curl_multi_wakeup
    // on it, which curl allows from another thread.
    CURLM* multi = nullptr;
    std::thread worker;
};

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : state_(std::make_shared<State>()) {}

// Stops the worker explicitly, since dropping state_ need not destroy the state: when a callback
// destroys its client, the running delivery still holds a reference. Results left in that batch
// then find waiting empty.
HttpClient::~HttpClient() { state_->Shutdown(); }

HttpRequestId HttpClient::Get(const std::string& url, HttpCallback done, HttpOwner owner) {
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = url;
    return Send(std::move(request), std::move(done), std::move(owner));
}

HttpRequestId HttpClient::PostForm(const std::string& url, const HttpForm& form, HttpCallback done, HttpOwner owner) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = url;
    request.body = form.Encode();
    request.contentType = std::string(HttpForm::kContentType);
    return Send(std::move(request), std::move(done), std::move(owner));
}

HttpRequestId HttpClient::PostRaw(const std::string& url, std::string body, std::string contentType, HttpHeader header,
                                  HttpCallback done, HttpOwner owner) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = url;
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    request.header = std::move(header);
    return Send(std::move(request), std::move(done), std::move(owner));
}

HttpRequestId HttpClient::Send(HttpRequest request, HttpCallback done, HttpOwner owner) {
    return state_->Start(std::move(request), std::move(done), std::move(owner));
}

void HttpClient::Cancel(HttpRequestId id) { state_->Cancel(id); }

void HttpClient::CancelOwner(const HttpOwner& owner) { state_->CancelOwner(owner); }

void HttpClient::SetDefaultTimeout(double seconds) {
    if (seconds > 0) state_->defaultTimeout = seconds;
}

double HttpClient::DefaultTimeout() const { return state_->defaultTimeout; }

void HttpClient::SetProxy(HttpProxy proxy) {
    // A bad address clears an earlier proxy too instead of keeping it. An empty one skips the
    // check and turns the proxy off.
    if (proxy.IsSet() && !IsHttpProxyUrl(proxy.url)) {
        Log::Warning("HTTP proxy: the address is not an http://host address; requests go directly");
        proxy = {};
    }
    state_->proxy = std::move(proxy);
    Log::Info(std::string("HTTP proxy ") + (state_->proxy.IsSet() ? "set to " + LoggableUrl(state_->proxy.url) : "not set"));
}

const HttpProxy& HttpClient::Proxy() const { return state_->proxy; }

void HttpClient::SetMaxReplyBytes(size_t bytes) {
    if (bytes > 0) state_->maxReplyBytes = bytes;
}

// A refused request counts until its failure is delivered; a cancelled one stops counting at once.
size_t HttpClient::Pending() const { return state_->waiting.size(); }

}  // namespace engine::net
