// 50 server requests in flight at once through the request catalogue, against the
// loopback server: every reply handler must run on the main thread, and the frame must
// stay short while the replies come in (the transport's work is on its worker).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/net/ServerSettings.h"
#include "engine/scene/Engine.h"
#include "net/WebApiHost.h"
#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"
#include "net/WebRequestMgr.h"
#include "test-server/ApiServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// A host that only counts: the replies' closing of the overlay marks each handled reply.
class CountingHost : public net::WebApiHost {
public:
    // Set back to zero at the start of a round, since the round's wait loop ends when it reaches
    // the number of requests. The other two counters keep adding up over the whole run.
    int closes = 0;
    int failures = 0;
    int offMainThread = 0;
    // Taken when the host is constructed, so the host must be created on the thread that later
    // steps the engine.
    std::thread::id mainThread = std::this_thread::get_id();

    void ShowBusy(std::string_view) override {}
    void CloseBusy() override {
        ++closes;
        if (std::this_thread::get_id() != mainThread) ++offMainThread;
    }
    // A dialog counts as a failure and its action is dropped, so nothing that waits for a button
    // press runs here.
    void ShowDialog(std::string_view, Action) override { ++failures; }
    void ShowToast(std::string_view) override { ++failures; }
    // The key stands in for the text, so no localization data has to be loaded.
    std::string Text(std::string_view key) const override { return std::string(key); }
    bool LocalMode() const override { return false; }
    int32_t LoginChannelId() const override { return 6; }
    std::string AccountId() const override { return "bench"; }
    int32_t PlatformNumber() const override { return 3; }
    bool IsAndroid() const override { return false; }
    int32_t CurrentStateId() const override { return 5; }
    void SaveCurrentSlot() override {}
    void ClearCompanyDataChanged() override {}
    void RemoveGameControllers() override {}
    void ResetSceneIfCurrent() override {}
    void CloseAllFrames() override {}
    void SwitchToLogin() override {}
    void NotifyLoginFrame() override {}
};

// The engine, the request host, the settings and the reply steps are shared by the whole process,
// while the server and host are locals. What is set here is therefore undone at the end, before
// those locals go away.
void BM_ConcurrentApiRequests(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Preferences::UseMemory();
    engine::Engine::Instance().Reset();
    test_server::ApiServer server;
    CountingHost host;
    net::WebApiRequests::SetHost(&host);
    engine::net::ServerSettings settings;
    settings.baseUrl = server.BaseUrl();
    settings.secret = std::string(test_server::kTestSecret);
    net::WebRequestMgr::Instance().SetSettings(settings);
    int successes = 0;
    // The step holds a reference to the local counter, so ClearSteps has to run before this
    // function returns.
    net::WebApiResponseHandlers::SetSuccessStep(net::ApiReply::MarkMailRead, [&](const net::ReplyObject&) {
        ++successes;
        return true;
    });
    const int kRequests = static_cast<int>(state.range(0));

    double worstFrameUs = 0, frameUsTotal = 0, issueUsTotal = 0, allDoneMsTotal = 0;
    int64_t frames = 0, rounds = 0, missing = 0;
    for (auto _ : state) {
        host.closes = 0;
        auto started = Clock::now();
        for (int i = 0; i < kRequests; ++i) net::WebApiRequests::RequestMarkMailRead(i);
        // Covers the issuing calls alone; no engine step has run yet in this round.
        issueUsTotal += std::chrono::duration<double, std::micro>(Clock::now() - started).count();
        // A reply that does not arrive costs the round at most about ten seconds instead of
        // hanging the bench.
        auto deadline = started + std::chrono::seconds(10);
        while (host.closes < kRequests && Clock::now() < deadline) {
            auto frameStart = Clock::now();
            engine::Engine::Instance().Step(1.0f / 60.0f);
            double us = std::chrono::duration<double, std::micro>(Clock::now() - frameStart).count();
            worstFrameUs = std::max(worstFrameUs, us);
            frameUsTotal += us;
            ++frames;
            // Outside the frame's timing, but part of the round's total, which is therefore only
            // as fine as one step plus this pause.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        allDoneMsTotal += std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        // Zero when the replies came in time; 50 requests with 47 closes at the deadline add 3.
        missing += kRequests - host.closes;
        ++rounds;
    }
    state.counters["issue_all_us"] = issueUsTotal / static_cast<double>(rounds);
    state.counters["all_done_ms"] = allDoneMsTotal / static_cast<double>(rounds);
    // Guarded because a round whose replies are already counted before the first check steps no
    // frame.
    state.counters["frame_mean_us"] = frames ? frameUsTotal / static_cast<double>(frames) : 0;
    state.counters["frame_worst_us"] = worstFrameUs;
    state.counters["off_main_thread"] = static_cast<double>(host.offMainThread);
    state.counters["missing_replies"] = static_cast<double>(missing);
    state.counters["failures_shown"] = static_cast<double>(host.failures);
    // A sum over the rounds, not a mean: 50 requests in 20 rounds can give 1000.
    state.counters["successes"] = static_cast<double>(successes);
    net::WebApiResponseHandlers::ClearSteps();
    net::WebApiRequests::SetHost(nullptr);
    net::WebRequestMgr::Instance().ReloadSettings();
    engine::Engine::Instance().Reset();
}
// The fixed count keeps the summed counters comparable from one run to the next.
BENCHMARK(BM_ConcurrentApiRequests)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
