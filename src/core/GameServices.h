#pragma once
// The static service hub: created once by the entry behaviour, it owns the long-lived
// managers and ticks them each frame in a fixed order:
//   the game clock (always); then, unless a state switch is under way, the scene input,
//   the game world, the resource loader, the level loader, the sound manager and the
//   file loader. After each frame the game world's late step runs.
// Every accessor but World() requires the hub to exist.

#include <memory>

namespace services {
class GameClock;
class InputManager;
class Localization;
class AccountChannelManager;
}  // namespace services
namespace audio {
class SoundManager;
}

namespace core {

class GameWorld;
class GameHooks;
class LevelLoader;
class ResourceLoader;
class AssetBundleRegistrySet;
class WwwFileLoader;

class GameServices {
public:
    // The steps of the per-frame order, as an observer sees them.
    enum class Step { Clock, SceneInput, World, Resources, Levels, Sound, Files, LateWorld, Saves };
    using StepObserver = void (*)(Step);

    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Makes the single instance (its constructor creates the loaders, the text table
    // and the sound manager). Returns the existing one when there is one.
    static GameServices& Create();
    // Builds the game world (which enters state 1) and starts every manager.
    void Initialize();
    void Tick();
    void LateTick();
    // Ends the hub; for tests and the end of the process.
    static void Shutdown();

    static GameServices* Instance() { return instance_; }
    static GameWorld* World() { return instance_ ? instance_->world_.get() : nullptr; }
    static services::InputManager& SceneInput() { return *instance_->sceneInput_; }
    static core::LevelLoader& LevelLoader() { return *instance_->levelLoader_; }
    static ResourceLoader& Resources() { return *instance_->resources_; }
    static AssetBundleRegistrySet& Bundles() { return *instance_->bundles_; }
    static WwwFileLoader& FileLoader() { return *instance_->fileLoader_; }
    static services::Localization& Texts() { return *instance_->texts_; }
    static services::GameClock& Timer() { return *instance_->timer_; }
    static audio::SoundManager& Sound() { return *instance_->sound_; }
    static services::AccountChannelManager& Account() { return *instance_->account_; }

    // Sees each step of the per-frame order as it runs (diagnostics and tests).
    static void SetStepObserver(StepObserver observer) { observer_ = observer; }

private:
    GameServices();
    static void Observe(Step step) {
        if (observer_) observer_(step);
    }

    static inline GameServices* instance_ = nullptr;
    static inline StepObserver observer_ = nullptr;

    // What the model and the save files ask of the running game.
    std::unique_ptr<GameHooks> hooks_;
    std::unique_ptr<AssetBundleRegistrySet> bundles_;
    std::unique_ptr<GameWorld> world_;
    std::unique_ptr<services::InputManager> sceneInput_;
    std::unique_ptr<core::LevelLoader> levelLoader_;
    std::unique_ptr<ResourceLoader> resources_;
    std::unique_ptr<services::Localization> texts_;
    std::unique_ptr<WwwFileLoader> fileLoader_;
    std::unique_ptr<services::GameClock> timer_;
    std::unique_ptr<audio::SoundManager> sound_;
    services::AccountChannelManager* account_ = nullptr;
};

}  // namespace core
