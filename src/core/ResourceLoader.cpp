/*
 * Finds templates and texts by key, loads levels one at a time, and prepares the folders for
 * resource bundles. Found templates and texts are cached in the loader, so later requests for the
 * same key skip the engine. A level load is started by LoadLevel and finished by Tick, which polls
 * the engine and then tells the listener. The folder paths are file-wide, and
 * ResourceLoader::Start must run before AssetBundleRegistrySet::Start, which builds its path on
 * the root set there.
 */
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
// Both paths stay empty until the matching Start has run.
std::string gResRootPath;
std::string gBundleFolderPath;

constexpr std::string_view kLoadLevel = "Level loader: load {0}";
constexpr std::string_view kBusy = "Level loader: {0} refused, {1} is still loading";
constexpr std::string_view kNoName = "Level loader: no level name given";
constexpr std::string_view kNoListener = "Level loader: {0} refused, no listener";
constexpr std::string_view kLoaded = "Level loader: {0} in place after {1} s";
constexpr std::string_view kUnsafeKey = "Resource loader: {0} is not a plain relative path; nothing loaded";
constexpr std::string_view kMissing = "{0}: resource {1} of kind {2} not found";

// One extension per kind; templates and effects share one, sprites and textures another.
constexpr std::pair<ResKind, std::string_view> kExtensions[] = {
    {ResKind::prefab, ".json"}, {ResKind::sprite, ".png"}, {ResKind::texture, ".png"}, {ResKind::jpg, ".jpg"},
    {ResKind::audio, ".wav"},   {ResKind::vfx, ".json"},   {ResKind::json, ".json"},
};
}  // namespace

ResourceLoader::ResourceLoader() {
    for (const auto& [kind, extension] : kExtensions) extensions_.emplace(kind, std::string(extension));
}

const std::string& ResourceLoader::ResRootPath() { return gResRootPath; }

const std::string& ResourceLoader::ExtensionOf(ResKind kind) const {
    // Static, so the reference returned for a kind without an extension stays valid after the
    // call.
    static const std::string none;
    auto it = extensions_.find(kind);
    return it == extensions_.end() ? none : it->second;
}

bool ResourceLoader::IsSafeKey(std::string_view key) {
    // Keys are often built from table values: nothing outside the content folder is read.
    if (engine::Files::IsSafeRelativePath(std::string(key))) return true;
    engine::Log::Warning(services::TextUtil::Format(kUnsafeKey, {key}));
    return false;
}

// Only hits are cached: a key that was not found is looked up again next time, so a template that
// appears later is still picked up.
const ObjectTemplate* ResourceLoader::FindTemplate(std::string_view key) {
    if (auto it = templates_.find(key); it != templates_.end()) return &it->second;
    const engine::Json* description = engine::Templates::Find(key);
    if (!description) return nullptr;
    auto [it, added] = templates_.emplace(std::string(key), ObjectTemplate{std::string(key), description});
    return &it->second;
}

// The text is read once and then served from the cache, so a change to the source after the first
// hit is not seen. A failed load leaves no entry and is tried again on the next call.
const TextAsset* ResourceLoader::FindText(std::string_view key) {
    if (auto it = texts_.find(key); it != texts_.end()) return &it->second;
    std::optional<std::string> text = engine::Resources::LoadText(key);
    if (!text) return nullptr;
    auto [it, added] = texts_.emplace(std::string(key), TextAsset{std::string(key), std::move(*text)});
    return &it->second;
}

void ResourceLoader::LogMissing(const char* callerFile, std::string_view key, ResKind kind) {
    // The kind is logged as its enum number, and a null caller name becomes empty text.
    engine::Log::Error(services::TextUtil::Format(kMissing, {callerFile ? callerFile : "", key, static_cast<int32_t>(kind)}));
}

void ResourceLoader::Start() { InitPaths(); }

void ResourceLoader::InitPaths() {
    gResRootPath = engine::Files::DataDir() + std::string(kRootSuffix);
}

// A request is refused while another level is loading, when the name is empty or when there is no
// listener. A refusal is only logged: it is not queued, and the given listener is not called.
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
    // Held here until the load ends, so the listener stays alive even if the caller lets go of it.
    listener_ = std::move(listener);
    loading_ = true;
    engine::Levels::Load(levelName);
}

void LevelLoader::Tick() {
    // Does nothing until a load begun by LoadLevel is over, so the listener is told once per load.
    if (!loading_ || engine::Levels::IsLoading()) return;
    // Cleared before the listener runs, so its callback can already ask for the next level without
    // being refused as busy.
    loading_ = false;
    const double started = engine::Time::realtimeSinceStartup;
    // The scene view is emptied before the listener is called, so this does not wipe what the
    // callback sets up there.
    if (GameWorld* world = GameServices::World()) world->SceneView().Clear();
    engine::Log::Info(services::TextUtil::Format(kLoaded, {levelName_, engine::Time::realtimeSinceStartup - started}));
    // Moved into a local so that a LoadLevel call from the callback can store its own listener,
    // while this one lives until the callback returns.
    std::shared_ptr<LevelLoadListener> listener = std::move(listener_);
    if (listener && listener->OnLevelLoaded) listener->OnLevelLoaded(levelName_);
}

const std::string& AssetBundleRegistrySet::BundleFolderPath() { return gBundleFolderPath; }

void AssetBundleRegistrySet::Start() {
    gBundleFolderPath = engine::Files::Combine(ResourceLoader::ResRootPath(), std::string(kBundleFolder));
    // The root comes first because the bundle folder lies inside it. Folders that already exist
    // are left as they are.
    if (!engine::Files::DirExists(ResourceLoader::ResRootPath())) engine::Files::CreateDir(ResourceLoader::ResRootPath());
    if (!engine::Files::DirExists(gBundleFolderPath)) engine::Files::CreateDir(gBundleFolderPath);
    // try_emplace keeps a registry that is already there, so a second Start does not replace the
    // basic group.
    registries_.try_emplace(BundleGroup::eBasic, BundleRegistry{std::string(kBasicManifest)});
}

// Null for a group that was never registered; Start adds only the basic one.
const BundleRegistry* AssetBundleRegistrySet::Registry(BundleGroup group) const {
    auto it = registries_.find(group);
    return it == registries_.end() ? nullptr : &it->second;
}

}  // namespace core
