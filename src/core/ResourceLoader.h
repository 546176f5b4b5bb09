#pragma once
// The loaders of the service hub: built-in resources by key, level replacement with a
// completion callback, the local resource folders, and the file loader. Plain objects
// that the hub creates, starts and steps.

#include <functional>
#include <memory>
#include <string>

namespace core {

class ResourceLoader {
public:
    // The local resource folder: the data folder and a fixed sub-folder.
    static constexpr std::string_view kRootSuffix = "res";

    static const std::string& ResRootPath();

    void Start();
    void Tick() {}
    void Reset() {}

private:
    void InitPaths();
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

// Prepares the local resource and bundle folders at start.
class AssetBundleRegistrySet {
public:
    static constexpr std::string_view kBundleFolder = "bundles";
    static const std::string& BundleFolderPath();

    void Start();
    void Reset() {}
};

// Loads files by address; nothing is loaded that way yet.
class WwwFileLoader {
public:
    void Start() {}
    void Tick() {}
};

}  // namespace core
