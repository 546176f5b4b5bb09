// Saving a full game (20 routes, 40 flights, 60 staff, 600 reviews, the clock and 500
// passengers): serialising the three records, and serialising plus writing them
// atomically to slot 0 as the game does, beside a plain write() of the same bytes
// (with and without fsync), so the price of the temporary file, fsync and rename shows.
// Counters: the file sizes and the passenger file's bytes per passenger.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FullGame.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "services/saves/SaveFiles.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"
#include "support/CountingAllocator.h"

namespace {

struct BenchHost : services::SaveHost {
    saves_test::FullGame game = saves_test::MakeFullGame();
    bool HasCompanyController() const override { return true; }
    model::PBViewUser* UserRecord() override { return game.user.get(); }
    model::GameTime* GameTimeRecord() override { return game.time.get(); }
    model::PBPassengers* PassengerRecord() override { return game.passengers.get(); }
};

BenchHost& Host() {
    static BenchHost* host = [] {
        engine::Log::SetStderr(false);
        std::string dir = (std::filesystem::temp_directory_path() / "airport-save-bench-XXXXXX").string();
        if (mkdtemp(dir.data()) == nullptr) std::abort();
        engine::Files::SetDataDir(dir);
        auto* made = new BenchHost;
        services::SaveHooks hooks;
        hooks.host = made;
        services::SaveFiles::SetHooks(hooks);
        return made;
    }();
    return *host;
}

struct GameBytes {
    std::vector<uint8_t> user, time, passengers;
    int64_t Total() const { return int64_t(user.size() + time.size() + passengers.size()); }
};

GameBytes Serialise() {
    BenchHost& host = Host();
    return {services::SerializeUser(*host.game.user), services::SerializeGameTime(*host.game.time),
            services::SerializePassengers(*host.game.passengers)};
}

void ReportSizes(benchmark::State& state, const GameBytes& bytes) {
    state.counters["player_bytes"] = double(bytes.user.size());
    state.counters["passenger_bytes"] = double(bytes.passengers.size());
    state.counters["bytes_per_passenger"] = double(bytes.passengers.size()) / saves_test::FullGame::kPassengers;
    state.SetBytesProcessed(state.iterations() * bytes.Total());
}

void BM_SerialiseFullGame(benchmark::State& state) {
    GameBytes bytes;
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        bytes = Serialise();
        allocations += scope.Count();
        benchmark::DoNotOptimize(bytes);
    }
    ReportSizes(state, bytes);
    state.counters["allocs"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SerialiseFullGame)->Unit(benchmark::kMillisecond);

// What the game does: the three saves of slot 0, each serialised and written atomically.
void BM_SaveFullGameToSlot(benchmark::State& state) {
    Host();
    for (auto _ : state) {
        bool ok = services::SaveFiles::SaveUser(0) && services::SaveFiles::SaveGameTime(0) &&
                  services::SaveFiles::SavePassengers(0);
        if (!ok) state.SkipWithError("save failed");
    }
    ReportSizes(state, Serialise());
}
BENCHMARK(BM_SaveFullGameToSlot)->Unit(benchmark::kMillisecond);

void PlainWrite(const std::string& path, const std::vector<uint8_t>& bytes, bool sync) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    if (sync) ::fsync(fd);
    ::close(fd);
}

// The same bytes (already serialised) overwritten in place with one write() per file.
void BM_PlainWriteOfTheSameBytes(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    const GameBytes bytes = Serialise();
    const std::string dir = services::SavePaths::SlotDir(1);
    engine::Files::CreateDir(dir);
    for (auto _ : state) {
        PlainWrite(dir + "player.sav", bytes.user, sync);
        PlainWrite(dir + "clock.sav", bytes.time, sync);
        PlainWrite(dir + "passengers.sav", bytes.passengers, sync);
    }
    ReportSizes(state, bytes);
}
BENCHMARK(BM_PlainWriteOfTheSameBytes)->Arg(0)->Arg(1)->ArgName("fsync")->Unit(benchmark::kMillisecond);

// The atomic write alone, on bytes already serialised.
void BM_AtomicWriteOfTheSameBytes(benchmark::State& state) {
    const GameBytes bytes = Serialise();
    const std::string dir = services::SavePaths::SlotDir(2);
    engine::Files::CreateDir(dir);
    for (auto _ : state) {
        engine::Files::WriteAtomic(dir + "player.sav", bytes.user.data(), bytes.user.size());
        engine::Files::WriteAtomic(dir + "clock.sav", bytes.time.data(), bytes.time.size());
        engine::Files::WriteAtomic(dir + "passengers.sav", bytes.passengers.data(), bytes.passengers.size());
    }
    ReportSizes(state, bytes);
}
BENCHMARK(BM_AtomicWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
