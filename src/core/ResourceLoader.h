#pragma once
// The loaders of the service hub: built-in resources by key, level replacement with a
// completion callback, the local resource folders, and the file loader. Plain objects
// that the hub creates, starts and steps.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/guides/GuideStep.h"
#include "engine/base/Json.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Task.h"

namespace core {

// The kind of a resource a caller asks for. It names the file extension of the kind; the
// built-in store finds an asset by its key and type alone.
enum class ResKind : int32_t { prefab = 0, sprite = 1, texture = 2, jpg = 3, audio = 4, vfx = 5, json = 6 };

// The asset types of the built-in store: object templates (instantiated with
// engine::Templates), UI atlases (engine::Atlas) and text assets.
struct ObjectTemplate {
    std::string name;
    const engine::Json* description = nullptr;
};
struct TextAsset {
    std::string name;
    std::string text;
};

class ResourceLoader {
public:
    // The local resource folder: the data folder followed by this text. It is the same
    // text that joins a parent's and a child's name in a guide's click path.
    static constexpr std::string_view kRootSuffix = GuideNames::kPathJoin;

    ResourceLoader();

    static const std::string& ResRootPath();

    void Start();
    void Tick() {}
    void Reset() {}

    // The asset of type T stored under `key`, or nothing (also when `key` holds an asset
    // of another type, and for a key that is not a plain relative path inside the
    // content folder). The built-in store answers at once: the task is complete when it
    // is returned. `kind` does not change the result.
    template <typename T>
    engine::ValueTask<const T*> LoadResAsync(std::string key, ResKind kind) {
        (void)kind;
        co_return Find<T>(key);
    }
    // The same, synchronously; a missing asset is logged with the caller's file.
    // (__builtin_FILE rather than std::source_location, which clang 14 lacks with
    // this standard library; both compilers fill it in at the call.)
    template <typename T>
    const T* LoadRes(std::string_view key, ResKind kind, const char* callerFile = __builtin_FILE()) {
        const T* asset = Find<T>(key);
        if (!asset) LogMissing(callerFile, key, kind);
        return asset;
    }

    // The file extension of a kind.
    const std::string& ExtensionOf(ResKind kind) const;

private:
    void InitPaths();
    template <typename T>
    const T* Find(std::string_view key) {
        if (!IsSafeKey(key)) return nullptr;
        if constexpr (std::is_same_v<T, ObjectTemplate>) return FindTemplate(key);
        else if constexpr (std::is_same_v<T, engine::Atlas>) return engine::Atlases::Find(key);
        else if constexpr (std::is_same_v<T, TextAsset>) return FindText(key);
        else static_assert(sizeof(T) == 0, "no built-in store holds this asset type");
    }
    static bool IsSafeKey(std::string_view key);
    const ObjectTemplate* FindTemplate(std::string_view key);
    const TextAsset* FindText(std::string_view key);
    static void LogMissing(const char* callerFile, std::string_view key, ResKind kind);

    std::map<ResKind, std::string> extensions_;
    std::map<std::string, ObjectTemplate, std::less<>> templates_;
    std::map<std::string, TextAsset, std::less<>> texts_;
};

// Tells a level-load requester that its level is in place.
struct LevelLoadListener {
    std::function<void(const std::string& levelName)> OnLevelLoaded;
};

class LevelLoader {
public:
    // Replaces the current level by the named one. Refused (with a warning) while a load
    // runs, for an empty name, or without a listener.
    void LoadLevel(const std::string& levelName, std::shared_ptr<LevelLoadListener> listener);
    // Reports the end of a load once the engine has the level in place.
    void Tick();
    // Drops the listener; a load under way still completes, silently.
    void Reset() { listener_.reset(); }
    void Start() {}

    bool IsLoading() const { return loading_; }
    const std::string& LevelName() const { return levelName_; }

private:
    std::shared_ptr<LevelLoadListener> listener_;
    bool loading_ = false;
    std::string levelName_;
};

// The groups of downloadable bundles, and the registry of one group.
enum class BundleGroup : int32_t { eBasic = 0, eBuilding = 1, eBattle = 2 };
struct BundleRegistry {
    std::string manifestName;
};

// Prepares the local resource and bundle folders at start and holds the bundle
// registries by group: one empty registry for the basic group. All content ships with
// the game, so no bundle is ever listed in them.
class AssetBundleRegistrySet {
public:
    static constexpr std::string_view kBundleFolder = "bundles";
    static constexpr std::string_view kBasicManifest = "basic.manifest";
    static const std::string& BundleFolderPath();

    void Start();
    void Reset() {}

    // The registry of a group, or null.
    const BundleRegistry* Registry(BundleGroup group) const;

private:
    std::map<BundleGroup, BundleRegistry> registries_;
};

// Loads files by address; nothing is loaded that way yet.
class WwwFileLoader {
public:
    void Start() {}
    void Tick() {}
};

}  // namespace core
