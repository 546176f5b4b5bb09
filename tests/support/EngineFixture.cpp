/*
 * Puts the engine's process-wide state into a known start before each test and clears it
 * afterwards; derived fixtures run this SetUp before their own steps and this TearDown after them.
 */
#include "support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"

namespace testing_support {

std::string ContentDir() {
#ifdef AIRPORT_DATA_DIR
    return AIRPORT_DATA_DIR;
#else
    return "data";
#endif
}

void EngineTest::SetUp() {
    namespace fs = std::filesystem;
    auto base = fs::temp_directory_path() / "airport-tests";
    fs::create_directories(base);
    std::string pattern = (base / "XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable buffer; on failure it returns
    // null and tempDir_ stays empty.
    if (char* made = mkdtemp(pattern.data())) tempDir_ = made;
    engine::Files::SetDataDir(tempDir_);
    engine::Files::SetContentDir(ContentDir());
    engine::Log::SetStderr(false);
    engine::Preferences::UseMemory();
    engine::Random::Shared().Seed(12345);
    engine::Random::Shared().ClearScript();
    engine::Engine::Instance().Reset();
}

void EngineTest::TearDown() {
    engine::Engine::Instance().Reset();
    engine::Resources::ClearOverrides();
    engine::Templates::ClearCache();
    std::error_code ec;
    // The error_code overload reports a failed removal in ec instead of throwing, so leftover
    // files do not fail the test.
    if (!tempDir_.empty()) std::filesystem::remove_all(tempDir_, ec);
}

void EngineTest::StepFrames(int frames, float dt) { engine::Engine::Instance().StepFrames(frames, dt); }

}  // namespace testing_support
