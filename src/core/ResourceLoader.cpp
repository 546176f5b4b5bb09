#include "core/ResourceLoader.h"

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "services/util/TextUtil.h"
#include "ui/common/SceneInputContext.h"

namespace core {

namespace {
std::string gResRootPath;
std::string gBundleFolderPath;

constexpr std::string_view kLoadLevel = "Level loader: load {0}";
constexpr std::string_view kBusy = "Level loader: {0} refused, {1} is still loading";
constexpr std::string_view kNoName = "Level loader: no level name given";
constexpr std::string_view kNoListener = "Level loader: {0} refused, no listener";
constexpr std::string_view kLoaded = "Level loader: {0} in place after {1} s";
}  // namespace

const std::string& ResourceLoader::ResRootPath() { return gResRootPath; }

void ResourceLoader::Start() { InitPaths(); }

void ResourceLoader::InitPaths() {
    gResRootPath = engine::Files::Combine(engine::Files::DataDir(), std::string(kRootSuffix));
}

void LevelLoader::LoadLevel(const std::string& levelName, std::shared_ptr<LevelLoadListener> listener) {
    engine::Log::Info(services::TextUtil::Format(kLoadLevel, {levelName}));
    if (loading_) {
        engine::Log::Warning(services::TextUtil::Format(kBusy, {levelName, levelName_}));
        return;
    }
    if (levelName.empty()) {
        engine::Log::Warning(kNoName);
        return;
    }
    if (!listener) {
        engine::Log::Warning(services::TextUtil::Format(kNoListener, {levelName}));
        return;
    }
    levelName_ = levelName;
    listener_ = std::move(listener);
    loading_ = true;
    engine::Levels::Load(levelName);
}

void LevelLoader::Tick() {
    if (!loading_ || engine::Levels::IsLoading()) return;
    loading_ = false;
    const double started = engine::Time::realtimeSinceStartup;
    if (GameWorld* world = GameServices::World()) world->SceneView().Clear();
    engine::Log::Info(services::TextUtil::Format(kLoaded, {levelName_, engine::Time::realtimeSinceStartup - started}));
    std::shared_ptr<LevelLoadListener> listener = std::move(listener_);
    if (listener && listener->OnLevelLoaded) listener->OnLevelLoaded(levelName_);
}

const std::string& AssetBundleRegistrySet::BundleFolderPath() { return gBundleFolderPath; }

void AssetBundleRegistrySet::Start() {
    gBundleFolderPath = engine::Files::Combine(ResourceLoader::ResRootPath(), std::string(kBundleFolder));
    if (!engine::Files::DirExists(ResourceLoader::ResRootPath())) engine::Files::CreateDir(ResourceLoader::ResRootPath());
    if (!engine::Files::DirExists(gBundleFolderPath)) engine::Files::CreateDir(gBundleFolderPath);
}

}  // namespace core
