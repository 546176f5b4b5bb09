#pragma once
// State 5: the airport scene with its HUD, where the player plays. Entering sets up the
// scene camera and builds the airport objects from the player's placed objects and the
// configuration (once per run). Right after the login it waits a short start delay,
// resumes the game clock and opens the main HUD once the scene has caught up with the
// saved passengers; back from the world map it opens the HUD at once.

#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "services/states/GameState.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace model {
class CompanyController;
}

namespace core {

class SceneState : public GameState {
public:
    static constexpr float kStartDelay = 0.5f;
    // The airport camera object (its camera is the scene camera) and its optional child
    // with the second camera.
    static constexpr std::string_view kSceneRootName = "AirportCamera";
    static constexpr std::string_view kSecondCameraName = "OverlayCamera";
    static constexpr std::string_view kSceneMusic = "music_airport";
    static constexpr int32_t kLoginFrameId = 8;
    static constexpr int32_t kMainHudFrameId = 5;
    static constexpr int32_t kResourceBarFrameId = 9;
    static constexpr int32_t kSettingsFrameId = 10;
    // The text the first information line gets when the airport is entered.
    static constexpr std::string_view kEmptyInfoText = "";
    // The advert preloaded when the main HUD shows.
    static constexpr std::string_view kHudAdPlacement = "adv_main_hud";

    // The login flow sets it when it loaded a saved game.
    static inline bool saveLoaded = false;
    // The company controller sets it when the offline-benefit dialog is due; the main
    // HUD shows the dialog and clears it.
    static inline bool offlineDialogPending = false;

    SceneState();

    engine::Task Enter(std::shared_ptr<StateParam> param) override;
    void Tick() override;
    void Exit() override;
    void Reset() override;

    // Builds the airport objects once per run (nothing after the scene manager is
    // initialised): every level row of every object with levels, built or as its
    // placeholder, then the airplanes of boarding flights, then the camera's focus.
    static engine::Task InitSceneObjects();
    void ShowMainHud();

    bool applyCheckTimeOnEnter = false;
    float StartDelay() const { return startDelay_; }
    bool HudShown() const { return hudShown_; }
    engine::Camera* SceneCamera() const { return sceneCamera_.Get(); }
    // The point the camera focused on after the last build.
    static engine::Vec3 LastFocusPoint() { return lastFocus_; }

private:
    void SetupSceneCamera();
    void AfterLoginStart();
    bool EnteredFromLogin() const;
    model::CompanyController* Controller() const;

    float startDelay_ = kStartDelay;
    bool afterLoginDone_ = false;
    bool hudShown_ = false;
    engine::Ref<engine::GameObject> sceneRoot_;
    engine::Ref<engine::Camera> sceneCamera_;
    static inline engine::Vec3 lastFocus_;
};

}  // namespace core
