// Cost of the frame framework: building every frame at start (the template table, the
// three build groups, each frame measured from its view template), with the templates
// read from disk (cold) or already parsed (warm); and pumping 1,000 GUI messages through
// 36 handler chains of 36 handlers each, the way a message every frame handles reaches
// every built frame. Allocations are counted per iteration.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "support/CountingAllocator.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace {

void ReportAllocations(benchmark::State& state, int64_t allocations) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void PrepareEngine() {
    engine::Log::SetStderr(false);
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Files::SetContentDir(AIRPORT_DATA_DIR);
    engine::Engine::Instance().Reset();
}

void BuildAllFrames(benchmark::State& state, bool cold) {
    PrepareEngine();
    int64_t allocations = 0;
    size_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Instance().Reset();
        if (cold) engine::Templates::ClearCache();
        state.ResumeTiming();
        bench::AllocationScope scope;
        {
            ui::GuiManager gui;
            gui.Start();
            frames = gui.FrameCount();
            benchmark::DoNotOptimize(frames);
            allocations += scope.Count();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    ReportAllocations(state, allocations);
}

void BM_BuildAllFramesCold(benchmark::State& state) { BuildAllFrames(state, true); }
void BM_BuildAllFramesWarm(benchmark::State& state) { BuildAllFrames(state, false); }
BENCHMARK(BM_BuildAllFramesCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAllFramesWarm)->Unit(benchmark::kMillisecond);

// A frame-like listener: one handler per message name.
struct Listener {
    int64_t heard = 0;
    void OnMessage(const ui::GuiMessage& m) { heard += m.msgId & 1; }
};

void BM_Pump1000MessagesThrough36Chains(benchmark::State& state) {
    PrepareEngine();
    constexpr int kChains = 36;
    constexpr int kMessages = 1000;
    ui::GuiMessageDispatcher dispatcher;
    std::vector<Listener> listeners(kChains);
    std::vector<std::string> names;
    for (int i = 0; i < kChains; ++i) names.push_back("BenchMessage" + std::to_string(i));
    for (const std::string& name : names) {
        const int32_t id = ui::GuiMessage(name).msgId;
        for (Listener& l : listeners) dispatcher.RegisterHandler(id, ui::GUIMsgHandler::Bind(&l, &Listener::OnMessage));
    }
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        for (int m = 0; m < kMessages; ++m) {
            auto message = std::make_unique<ui::GuiDataMessage>(names[static_cast<size_t>(m % kChains)]);
            message->intValue = m;
            dispatcher.PostMessage(std::move(message));
        }
        dispatcher.Update();
        allocations += scope.Count();
    }
    int64_t heard = 0;
    for (const Listener& l : listeners) heard += l.heard;
    benchmark::DoNotOptimize(heard);
    state.counters["deliveries/iter"] = static_cast<double>(kMessages * kChains);
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_Pump1000MessagesThrough36Chains)->Unit(benchmark::kMicrosecond);

}  // namespace
