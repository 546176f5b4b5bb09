// Cost of playing effects through the sound manager: 100 and 1,000 PlaySound calls over
// ten clips, spread evenly across 600 frames (ten seconds), on the silent backend with
// the fades and the backend stepped every frame. Every clip has played once before the
// measured frames, so they run in the steady state: the counters show the audio sources
// created there (0 when the pools reuse their sources) and the time per call, measured
// around the calls alone.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string_view>

#include "audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace {

constexpr int kFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr std::array<std::string_view, 10> kClips = {"ui_click",   "sfx_confirm", "sfx_hire",  "sfx_upgrade",
                                                    "sfx_new_flight", "sfx_level_up", "sfx_error", "sfx_celebrate",
                                                    "sfx_harvest", "toast_complete"};

// The silent backend, counting the sources made on it.
class CountingAudio : public engine::SilentAudio {
public:
    int64_t created = 0;
    engine::AudioSourceId CreateSource() override {
        ++created;
        return SilentAudio::CreateSource();
    }
};

void BM_PlaySoundAcrossFrames(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Engine::Instance().Reset();
    const int calls = static_cast<int>(state.range(0));
    auto owned = std::make_unique<CountingAudio>();
    CountingAudio& backend = *owned;
    engine::Audio::SetBackend(std::move(owned));
    audio::SoundManager sound;
    sound.Start();
    // Every clip loaded and its source made, then sounded out.
    for (std::string_view clip : kClips) sound.PlaySound(clip);
    backend.Update(10.0f);

    int64_t steadyCreated = 0;
    int64_t played = 0;
    std::chrono::steady_clock::duration callTime{};
    for (auto _ : state) {
        const int64_t before = backend.created;
        int issued = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            // The calls due by the end of this frame, spread evenly.
            const int due = static_cast<int>(static_cast<int64_t>(calls) * (frame + 1) / kFrames);
            if (issued < due) {
                const auto start = std::chrono::steady_clock::now();
                for (; issued < due; ++issued) sound.PlaySound(kClips[static_cast<size_t>(issued) % kClips.size()]);
                callTime += std::chrono::steady_clock::now() - start;
            }
            sound.Update(kFrameSeconds);
            backend.Update(kFrameSeconds);
        }
        steadyCreated += backend.created - before;
        played = static_cast<int64_t>(backend.PlayedClips().size());
        benchmark::DoNotOptimize(played);
    }
    state.SetItemsProcessed(state.iterations() * calls);
    state.counters["sources created"] = static_cast<double>(steadyCreated);
    // The calls alone, without the frames' fixed work.
    state.counters["ns per call"] = std::chrono::duration<double, std::nano>(callTime).count() /
                                    (static_cast<double>(state.iterations()) * calls);
    sound.Shutdown();
    engine::Engine::Instance().Reset();
    engine::Audio::SetBackend(nullptr);
}
BENCHMARK(BM_PlaySoundAcrossFrames)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
