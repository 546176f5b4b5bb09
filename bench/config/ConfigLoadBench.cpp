// Loading the game's full data set (the eighteen tables and the localisation file)
// against parsing the same bytes with nlohmann-json alone. Our target: the loader within
// 1.5x of the bare parse. The texts are held in memory for both, so disk reads are left
// out of the comparison.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/ConfigDatabase.h"
#include "config/ConfigTables.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "services/configjson/ConfigJsonLoader.h"

namespace {

const std::vector<std::pair<std::string, std::string>>& DataSet() {
    static const auto texts = [] {
        engine::Log::SetStderr(false);
        engine::Files::SetContentDir(AIRPORT_DATA_DIR);
        std::vector<std::pair<std::string, std::string>> all;
        for (std::string_view name :
             {config::ConfigTables::kPeople, config::ConfigTables::kUnlocks, config::ConfigTables::kAchievements,
              config::ConfigTables::kDailyTasks, config::ConfigTables::kMainTasks, config::ConfigTables::kCities,
              config::ConfigTables::kFoods, config::ConfigTables::kRoutes, config::ConfigTables::kAirplanes,
              config::ConfigTables::kObjects, config::ConfigTables::kObjectLevels, config::ConfigTables::kReviews,
              config::ConfigTables::kCompanyLevels, config::ConfigTables::kNames, config::ConfigTables::kScenarios,
              config::ConfigTables::kGuideSteps, config::ConfigTables::kNpcDialogs, config::ConfigTables::kSkills,
              services::ConfigJsonLoader::kLocalizationResource}) {
            std::string text = engine::Resources::LoadText(name).value_or("[]");
            all.emplace_back(std::string(name), text);
        }
        // Serve the loader from memory as well.
        for (const auto& [name, text] : all) engine::Resources::SetText(name, text);
        return all;
    }();
    return texts;
}

int64_t TotalBytes() {
    int64_t bytes = 0;
    for (const auto& [name, text] : DataSet()) bytes += int64_t(text.size());
    return bytes;
}

template <typename JsonType>
void BareParse(benchmark::State& state) {
    const auto& texts = DataSet();
    for (auto _ : state) {
        for (const auto& [name, text] : texts) {
            JsonType value = JsonType::parse(text, nullptr, false);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

void BM_BareParse(benchmark::State& state) { BareParse<nlohmann::json>(state); }
void BM_BareParseOrdered(benchmark::State& state) { BareParse<nlohmann::ordered_json>(state); }

// The eighteen tables into their records and the localisation file into its map.
void BM_LoadFullDataSet(benchmark::State& state) {
    DataSet();
    for (auto _ : state) {
        config::PBConf bundle;
        bundle.LoadAll();
        services::LocalizedEntryMap texts;
        services::ConfigJsonLoader::LoadLocalization(texts);
        benchmark::DoNotOptimize(bundle);
        benchmark::DoNotOptimize(texts);
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

// The same, then every lookup table of the database.
void BM_LoadAndIndexFullDataSet(benchmark::State& state) {
    DataSet();
    for (auto _ : state) {
        auto bundle = std::make_unique<config::PBConf>();
        bundle->LoadAll();
        services::LocalizedEntryMap texts;
        services::ConfigJsonLoader::LoadLocalization(texts);
        config::ConfigDatabase db;
        db.Build(std::move(bundle));
        benchmark::DoNotOptimize(db);
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

}  // namespace

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParseOrdered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullDataSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndIndexFullDataSet)->Unit(benchmark::kMillisecond);
