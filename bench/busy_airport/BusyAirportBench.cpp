// What a player pays for a busy airport: the whole game (the service hub, the company
// controller and its records, the airport scene, the HUD, saves into a temporary
// folder) in the busy_airport level, with 0 (the empty airport), 1,000 and 5,000
// passengers of 12 flights, drawn every frame at 1280 x 720 on SDL's software canvas
// and on the recording canvas (which rasterises nothing, so it gives the drawing code's
// own cost). A warm-up at the game's fast speed spreads the crowd over the queues,
// services, seats and shops (as in scene_passengers); then the game runs at normal
// speed and every measured frame is a simulation step, a draw on each canvas and the
// end of the frame's input. Times are this thread's CPU time (the machine is shared:
// waiting for a core is not the game's cost), but for the 99th percentiles, which are
// wall-clock time (a save's fsync waits for the disk). Each run reports, per measured frame:
//
//   sim_ms, sim_median_ms      the step: hub, model, scene, passengers, HUD, saves
//   draw_soft_ms, draw_soft_median_ms   the draw on the software canvas
//   draw_rec_ms                the draw on the recording canvas
//   frame_ms, frame_median_ms  simulation + software draw, what a window pays
//   frame_p99_ms, save_frame_p99_ms     99th percentile (wall clock) of the frames
//                              without and with a save (a snapshot handed to the save
//                              writer, or an fsync on the game's thread, during the step)
//   frame_cpu_p99_ms, save_frame_cpu_p99_ms   the same in this thread's CPU time: where
//                              the wall-clock figure is high and this one is not, the
//                              frame waited for a core or the disk, not for its own work
//   frame_cpu_median_ms, save_frame_cpu_median_ms   the medians in CPU time: what a save
//                              adds to a frame's own work, which the few dozen save
//                              frames' 99th percentile tells only through the noise
//   ns_per_passenger_frame     frame_ms per passenger
//   instr_per_passenger_frame  user-space instructions of the step and the software draw
//                              per passenger and frame (-1 without a hardware counter)
//   allocs_per_frame           heap allocations of the step and both draws; of these
//   draw_allocs_per_frame      those of the two draws
//   bytes_written_per_frame, fsyncs_per_frame, renames_per_frame   what reached write(2),
//                              fsync(2) and rename(2) from this process (the atomic file
//                              writer's calls, on any thread), counted by the shim below
//   main_fsyncs_per_frame      the fsyncs of these made on the game's thread
//   walking, queued, served    the crowd at the start of the measured frames
//
// BusyScaling then gives the per-passenger cost at 5,000 over that at 1,000, the empty
// airport's frame taken off both (target at most 1.3), and the drawing of 1,000 passengers over the drawing of the empty airport
// (target at most 2).
// Under callgrind only the measured frames are instrumented, each run dumped on its own
// ("busy-0", "busy-1000", "busy-5000"):
//   AIRPORT_BENCH_WARMUP=600 AIRPORT_BENCH_FRAMES=30 valgrind --tool=callgrind --instr-atstart=no ./busy_airport_bench
// AIRPORT_BENCH_WARMUP (fast frames per 1,000 passengers, default 600: the crowd has
// reached the check-in queues and the first services, some 20 % queued or served) and
// AIRPORT_BENCH_FRAMES (measured frames, default 300) change the frame counts;
// AIRPORT_BENCH_SCREENSHOT=DIR writes the last software frame of each run as a PNG.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define AIRPORT_CALLGRIND 1
#endif

#include "app/GameRegistration.h"
#include "config/ConfigDatabase.h"
#include "core/GameEntry.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/QueuedDialogs.h"
#include "core/states/GameStates.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/input/RawInput.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/CanvasTexture.h"
#include "engine/render/RecordingCanvas.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/view3d/Camera.h"
#include "engine/view3d/MeshRenderer.h"
#include "engine/view3d/SceneRenderer.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBFlight.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirportSceneManager.h"
#include "scene/camera/CameraRig.h"
#include "scene/passengers/Passenger.h"
#include "services/clock/GameClock.h"
#include "services/saves/SaveFiles.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "services/util/StateParam.h"
#include "support/AirportCrowd.h"
#include "support/CountingAllocator.h"
#include "support/InstructionCounter.h"
#include "support/WholeGameTeardown.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"

// The file calls of this process pass through here on their way to the kernel, so the
// bench counts what the atomic file writer writes and syncs without a hook in it.
namespace {
std::atomic<int64_t> gBytesWritten{0};
std::atomic<int64_t> gFsyncs{0};
std::atomic<int64_t> gMainFsyncs{0};
std::atomic<int64_t> gRenames{0};
const pthread_t gMainThread = pthread_self();

void CountFsync() {
    gFsyncs.fetch_add(1, std::memory_order_relaxed);
    if (pthread_equal(pthread_self(), gMainThread)) gMainFsyncs.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    const auto written = static_cast<ssize_t>(syscall(SYS_write, fd, data, size));
    if (fd > 2 && written > 0) gBytesWritten.fetch_add(written, std::memory_order_relaxed);
    return written;
}
extern "C" int fsync(int fd) {
    CountFsync();
    return static_cast<int>(syscall(SYS_fsync, fd));
}
extern "C" int fdatasync(int fd) {
    CountFsync();
    return static_cast<int>(syscall(SYS_fdatasync, fd));
}
extern "C" int rename(const char* from, const char* to) {
    gRenames.fetch_add(1, std::memory_order_relaxed);
    return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace {

constexpr const char* kLevel = "busy_airport";
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int64_t kFrameTicks = engine::DateTime::kTicksPerSecond / 60;
// Extra routes of the company, each with one flight in check-in.
constexpr int kRoutes = 12;
constexpr int kFirstFlightId = 900;
// Normal-speed frames, drawn, between the fast warm-up and the measured frames.
constexpr int kSettleFrames = 300;
// Frames the game may take from the launch to the login, and from there to the airport.
constexpr int kBootFrames = 1800;

int EnvInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    const int n = std::atoi(value);
    return n >= 0 ? n : fallback;
}

// This thread's CPU time in milliseconds.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(at, v.size() - 1)];
}

// The whole game from its entry object to the airport of the busy level, with a crowd.
class BusyAirport {
public:
    explicit BusyAirport(int passengers) {
        dataDir_ = std::filesystem::temp_directory_path() / ("airport-bench-busy-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        engine::Files::SetContentDir(AIRPORT_DATA_DIR);
        engine::Files::SetDataDir(dataDir_.string());
        engine::Log::SetStderr(false);
        engine::Preferences::UseMemory();
        engine::Random::Shared().Seed(2024);
        now_ = engine::DateTime::Now().Ticks();
        engine::DateTime::SetClockSource([this] { return now_; });
        engine::RawInput::Instance().Reset();
        engine::RawInput::Instance().SetScreenSize(kWidth, kHeight);
        engine::Engine::Instance().Reset();
        engine::ObjectPool::Shared().Clear();
        scene::Passenger::ResetShared();
        scene::CameraRig::ResetShared();
        RegisterOnce();
        engine::SceneRenderer::Install();
        core::GameWorld::SetStateRegistrar(&core::RegisterStates);
        engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
        ok_ = FramesUntil([] { return AtLogin(); }, kBootFrames) && EnterBusyAirport() &&
              FramesUntil([] { return AtAirport(); }, kBootFrames);
        if (!ok_) return;
        AddFlights();
        // The level's own furnished facilities keep their containers.
        bench::ServeEveryRoute(Controller()->Company(), routeTypes_, bench::FurnishedFacilities::keep);
        bench::SpawnRoundRobin(flights_, passengers);
    }
    ~BusyAirport() {
        bench::TearDownWholeGame(dataDir_);
    }

    bool Ok() const { return ok_; }

    // One step of the game, as the window's loop runs it (without its drawing).
    void Step() {
        engine::Camera::SetScreenSize(kWidth, kHeight);
        engine::Engine::Instance().Step(kFrameSeconds);
        engine::RawInput::Instance().EndFrame();
        now_ += kFrameTicks;
    }
    static void Draw(engine::Canvas& canvas) {
        canvas.Clear(engine::Color::Black());
        engine::RenderHooks::Render(canvas);
    }

    static int Passengers() {
        const scene::AirportSceneManager* m = scene::AirportSceneManager::Instance();
        return m ? m->PassengerCount() : 0;
    }
    static void SetSpeed(int32_t speed) {
        core::GameServices::Timer().SetSpeed(speed);
        if (scene::AirportSceneManager* m = scene::AirportSceneManager::Instance()) m->AdjustPassengerSpeeds();
    }
    static bench::CrowdState State() { return bench::CountCrowd(); }

private:
    static void RegisterOnce() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        std::string error;
        if (engine::SdlFonts::Instance().Open(&error)) engine::SdlFonts::Instance().InstallMeasurer();
        engine::SceneRenderer::RegisterBehaviours();
        RegisterGameBehaviours(GameRegistration{.unattended = false});
    }

    bool FramesUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) Step();
        return condition();
    }
    static int StateId() {
        core::GameWorld* world = core::GameServices::World();
        return world ? world->Machine().GetCurrentStateId() : -1;
    }
    static bool AtLogin() { return StateId() == core::StateIds::kLogin && !core::StateMachine::isSwitching; }
    static bool AtAirport() {
        ui::GuiManager* gui = ui::GuiManager::OfUiRoot();
        return StateId() == core::StateIds::kScene && !core::StateMachine::isSwitching && gui &&
               gui->IsFrameOpen(ui::FrameIdTable::MainHud) && scene::AirportSceneManager::Instance();
    }
    static model::CompanyController* Controller() {
        core::GameWorld* world = core::GameServices::World();
        return world ? dynamic_cast<model::CompanyController*>(
                           world->Controllers().GetController(model::ControllerRegistry::kCompanyControllerId))
                     : nullptr;
    }

    // A new game, as the login starts one, whose airport is the busy level.
    static bool EnterBusyAirport() {
        core::GameWorld* world = core::GameServices::World();
        model::ControllerSetup::RegisterGameControllers(world->Controllers());
        model::CompanyController* controller = Controller();
        if (!controller) return false;
        controller->StartNewGame();
        core::StateMachine& machine = world->Machine();
        machine.PushNextState(core::StateIds::kScene);
        machine.SwitchTo(core::StateIds::kLevelLoad,
                         std::make_shared<core::LevelLoadParam>(std::string(kLevel), core::StateIds::kScene));
        return true;
    }

    // Routes the new company has not opened yet, each with a flight in check-in.
    void AddFlights() {
        model::PBViewCompany& company = Controller()->Company();
        int added = 0;
        for (const auto& open : config::ConfigDatabase::Shared().openRoutes()) {
            if (added == kRoutes) break;
            if (company.FindRoute(open->id)) continue;
            flights_.push_back(bench::AddCheckInRoute(company, open->id, kFirstFlightId + added, added + 1));
            routeTypes_.push_back(open->id);
            ++added;
        }
    }

    std::filesystem::path dataDir_;
    int64_t now_ = 0;
    bool ok_ = false;
    std::vector<model::PBFlight*> flights_;
    std::vector<int32_t> routeTypes_;
};

struct RunFigures {
    double frameMs = 0;
    double drawSoftMs = 0;
    int passengers = 0;
};
std::map<int, RunFigures>& Figures() {
    static std::map<int, RunFigures> figures;
    return figures;
}

void Busy(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    std::string error;
    auto software = engine::SdlCanvas::CreateOffscreen(kWidth, kHeight, &error);
    if (!software) {
        state.SkipWithError(("no software canvas: " + error).c_str());
        return;
    }
    engine::CanvasTexture::InvalidateAll();
    engine::RecordingCanvas recording(kWidth, kHeight);
    recording.SetRecording(false);
    BusyAirport airport(crowd);
    if (!airport.Ok()) {
        state.SkipWithError("the game did not reach the busy airport");
        return;
    }
    // Five times the crowd takes five times as long to reach the same stage.
    const int warmup = EnvInt("AIRPORT_BENCH_WARMUP", 600) * std::max(crowd, 1000) / 1000;
    BusyAirport::SetSpeed(services::GameClock::kSpeedFast);
    for (int i = 0; i < warmup; ++i) airport.Step();
    BusyAirport::SetSpeed(services::GameClock::kSpeedNormal);
    // At normal speed, drawn: both canvases reach their steady state (textures made,
    // buffers grown, the lines on screen in the text cache).
    for (int i = 0; i < kSettleFrames; ++i) {
        airport.Step();
        BusyAirport::Draw(*software);
        BusyAirport::Draw(recording);
    }
    const int inScene = BusyAirport::Passengers();
    const bench::CrowdState before = BusyAirport::State();

    std::vector<double> simMs, softMs, recMs, frameMs, saveFrameMs, quietFrameMs, saveFrameCpuMs, quietFrameCpuMs;
    const auto frames = static_cast<size_t>(state.max_iterations);
    for (auto* v : {&simMs, &softMs, &recMs, &frameMs, &saveFrameMs, &quietFrameMs, &saveFrameCpuMs, &quietFrameCpuMs})
        v->reserve(frames);
    bench::InstructionCounter instructions;
    int64_t counted = instructions.Available() ? 0 : -1;
    const int64_t bytesBefore = gBytesWritten.load(), fsyncsBefore = gFsyncs.load(), renamesBefore = gRenames.load();
    const int64_t mainFsyncsBefore = gMainFsyncs.load();
    bench::AllocationScope allocations;
    int64_t drawAllocations = 0;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
#ifdef AIRPORT_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
    bench::WatchAllocations(true);
    for (auto _ : state) {
        const int64_t fsyncs = gMainFsyncs.load(std::memory_order_relaxed);
        const int64_t snapshots = services::SaveFiles::SnapshotsTaken();
        instructions.Start();
        const auto wall0 = Clock::now();
        const double t0 = ThreadCpuMs();
        airport.Step();
        const double t1 = ThreadCpuMs();
        const int64_t drawStart = bench::AllocationCount();
        BusyAirport::Draw(*software);
        const double t2 = ThreadCpuMs();
        const auto wall2 = Clock::now();
        if (counted >= 0) counted += instructions.Stop();
        BusyAirport::Draw(recording);
        const double t3 = ThreadCpuMs();
        drawAllocations += bench::AllocationCount() - drawStart;
        simMs.push_back(t1 - t0);
        softMs.push_back(t2 - t1);
        recMs.push_back(t3 - t2);
        frameMs.push_back(t2 - t0);
        const bool saved = gMainFsyncs.load(std::memory_order_relaxed) != fsyncs ||
                           services::SaveFiles::SnapshotsTaken() != snapshots;
        (saved ? saveFrameMs : quietFrameMs).push_back(ms(wall0, wall2));
        (saved ? saveFrameCpuMs : quietFrameCpuMs).push_back(t2 - t0);
    }
    bench::WatchAllocations(false);
#ifdef AIRPORT_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
    const std::string dump = "busy-" + std::to_string(crowd);
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
#endif
    const double perFrame = frames > 0 ? 1.0 / static_cast<double>(frameMs.size()) : 0;
    const int64_t allocs = allocations.Count();
    if (const char* dir = std::getenv("AIRPORT_BENCH_SCREENSHOT")) {
        std::string written;
        engine::SavePng(software->ReadPixels(), std::string(dir) + "/busy-" + std::to_string(crowd) + ".png", &written);
    }
    state.counters["passengers"] = inScene;
    state.counters["walking"] = before.walking;
    state.counters["queued"] = before.queued;
    state.counters["served"] = before.served;
    state.counters["renderers"] = static_cast<double>(engine::MeshRenderer::All().size());
    state.counters["sim_ms"] = Mean(simMs);
    state.counters["sim_median_ms"] = Percentile(simMs, 0.5);
    state.counters["draw_soft_ms"] = Mean(softMs);
    state.counters["draw_soft_median_ms"] = Percentile(softMs, 0.5);
    state.counters["draw_rec_ms"] = Mean(recMs);
    state.counters["frame_ms"] = Mean(frameMs);
    state.counters["frame_median_ms"] = Percentile(frameMs, 0.5);
    state.counters["frame_p99_ms"] = Percentile(quietFrameMs, 0.99);
    state.counters["save_frame_p99_ms"] = Percentile(saveFrameMs, 0.99);
    state.counters["save_frames"] = static_cast<double>(saveFrameMs.size());
    state.counters["frame_cpu_p99_ms"] = Percentile(quietFrameCpuMs, 0.99);
    state.counters["save_frame_cpu_p99_ms"] = Percentile(saveFrameCpuMs, 0.99);
    state.counters["frame_cpu_median_ms"] = Percentile(quietFrameCpuMs, 0.5);
    state.counters["save_frame_cpu_median_ms"] = Percentile(saveFrameCpuMs, 0.5);
    state.counters["ns_per_passenger_frame"] = inScene > 0 ? Mean(frameMs) * 1e6 / inScene : 0;
    state.counters["instr_per_passenger_frame"] =
        counted >= 0 && inScene > 0 ? static_cast<double>(counted) * perFrame / inScene : -1.0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) * perFrame;
    state.counters["draw_allocs_per_frame"] = static_cast<double>(drawAllocations) * perFrame;
    state.counters["bytes_written_per_frame"] = static_cast<double>(gBytesWritten.load() - bytesBefore) * perFrame;
    state.counters["fsyncs_per_frame"] = static_cast<double>(gFsyncs.load() - fsyncsBefore) * perFrame;
    state.counters["main_fsyncs_per_frame"] = static_cast<double>(gMainFsyncs.load() - mainFsyncsBefore) * perFrame;
    state.counters["renames_per_frame"] = static_cast<double>(gRenames.load() - renamesBefore) * perFrame;
    Figures()[crowd] = {Mean(frameMs), Mean(softMs), inScene};
}

void BusyScaling(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Figures().size());
    const auto& f = Figures();
    auto empty = f.find(0), small = f.find(1000), large = f.find(5000);
    if (empty == f.end() || small == f.end() || large == f.end()) return;
    const auto perPassenger = [&](const RunFigures& r) {
        return r.passengers > 0 ? (r.frameMs - empty->second.frameMs) / r.passengers : 0.0;
    };
    if (perPassenger(small->second) > 0)
        state.counters["per_passenger_5000_over_1000"] = perPassenger(large->second) / perPassenger(small->second);
    if (empty->second.drawSoftMs > 0)
        state.counters["draw_1000_over_empty"] = small->second.drawSoftMs / empty->second.drawSoftMs;
}

}  // namespace

BENCHMARK(Busy)->Arg(0)->Arg(1000)->Arg(5000)->Iterations(EnvInt("AIRPORT_BENCH_FRAMES", 300))->Unit(benchmark::kMillisecond);
BENCHMARK(BusyScaling)->Iterations(1);
