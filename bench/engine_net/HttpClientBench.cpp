// 50 form posts in flight at once against a loopback server: every callback must run
// on the main thread, and the frame must stay short while the replies come in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "net/LoopbackHttpServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each round issues every post back to back, then steps frames until all callbacks have run or the
// deadline passes. The totals span all rounds and are averaged at the end.
void BM_ConcurrentPosts(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Preferences::UseMemory();
    engine::Engine::Instance().Reset();
    testing_support::LoopbackHttpServer server;
    engine::net::HttpClient client;
    const int kPosts = static_cast<int>(state.range(0));
    const auto mainThread = std::this_thread::get_id();

    double worstFrameUs = 0, frameUsTotal = 0, issueUsTotal = 0, roundTripMsTotal = 0;
    int64_t frames = 0, offMainThread = 0, failures = 0, rounds = 0;
    for (auto _ : state) {
        int done = 0;
        auto started = Clock::now();
        for (int i = 0; i < kPosts; ++i) {
            engine::net::HttpForm form;
            form.AddField("n", std::to_string(i));
            // The bytes c3 a9 are é in UTF-8, so the field holds a non-ASCII character, spaces and
            // an ampersand, which a form body must escape. The space after \xa9 also ends the hex
            // escape.
            form.AddField("text", "caf\xc3\xa9 & more");
            client.PostForm(server.Url("/echo"), form, [&](const engine::net::HttpResult& r) {
                ++done;
                if (std::this_thread::get_id() != mainThread) ++offMainThread;
                if (!r.Ok()) ++failures;
            });
        }
        issueUsTotal += std::chrono::duration<double, std::micro>(Clock::now() - started).count();
        // Counted from before the first post, so time spent issuing uses up part of the ten
        // seconds.
        auto deadline = started + std::chrono::seconds(10);
        while (done < kPosts && Clock::now() < deadline) {
            auto frameStart = Clock::now();
            engine::Engine::Instance().Step(1.0f / 60.0f);
            // Taken before the sleep below, so the pause counts in the round trip but not in the
            // frame time.
            double us = std::chrono::duration<double, std::micro>(Clock::now() - frameStart).count();
            worstFrameUs = std::max(worstFrameUs, us);
            frameUsTotal += us;
            ++frames;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        roundTripMsTotal += std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        // Posts still unanswered at the deadline count as failed: 48 of 50 done adds 2. Replies
        // that were not Ok raised done too, so none is counted twice.
        failures += kPosts - done;
        ++rounds;
    }
    state.counters["issue_all_us"] = issueUsTotal / static_cast<double>(rounds);
    state.counters["all_done_ms"] = roundTripMsTotal / static_cast<double>(rounds);
    // No frame runs if every callback has fired before the wait loop, hence the zero guard.
    state.counters["frame_mean_us"] = frames ? frameUsTotal / static_cast<double>(frames) : 0;
    state.counters["frame_worst_us"] = worstFrameUs;
    state.counters["off_main_thread"] = static_cast<double>(offMainThread);
    state.counters["failed"] = static_cast<double>(failures);
    engine::Engine::Instance().Reset();
}
BENCHMARK(BM_ConcurrentPosts)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
