#pragma once
// What the shared dialogs, toasts, buttons and badges need of the game around them: the
// frame manager, the gameplay state's pause, the tutorial guide, the story dialogue
// frame, sound, the loading of templates and atlases, and a few facts of screens and
// data that the records do not hold. The game core implements UiHost and registers it
// at start (UiServices::SetHost); every operation has a default, so the common UI runs,
// and is tested, with none of it present.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Task.h"
#include "ui/common/dialogs/DialogCallbacks.h"

namespace engine {
class Atlas;
class Camera;
class Image;
class GameObject;
}  // namespace engine
namespace model {
class CompanyController;
class IModelUi;
}
namespace services {
class GameClock;
}
namespace audio {
class SoundManager;
}

namespace ui {

class GuiManager;

// The gameplay state's pause, as dialogs and the busy overlay use it.
class GameplayPause {
public:
    virtual ~GameplayPause() = default;
    // Sets the pause; resuming also records the resume time.
    virtual void SetPaused(bool paused) = 0;
    // Remembers whether the state was paused already (one flag for all dialogs), then
    // pauses.
    virtual void PauseForDialog() = 0;
    // Resumes unless the state was paused before the last PauseForDialog.
    virtual void ResumeAfterDialog() = 0;
};

// What the story dialogue frame plays: a scenario, or a single message when the
// scenario is 0.
struct NpcDialogueRequest {
    int32_t scenarioId = 0;
    std::string messageText;
    int32_t npcRoleId = 0;
    int32_t extraParam = 0;
    ProcessConfirm onDialogDone;
};

// One task of a commercial event, as its screen lists it.
struct EventTaskInfo {
    int32_t id = 0;
    int32_t kind = 0;
    int32_t target = 0;
};

class UiHost {
public:
    virtual ~UiHost() = default;

    // The frame manager, or null before the game world exists (default: the running one).
    virtual GuiManager* Gui();
    // The current game state when it is the gameplay state, else null.
    virtual GameplayPause* Gameplay() { return nullptr; }
    // The running company controller, or null without a game (list items read the
    // company through it).
    virtual model::CompanyController* Company() { return nullptr; }

    // The tutorial guide: a step runs (default: the frame manager's guide hook), and the
    // click on an object of this name.
    virtual bool IsGuideActive() const;
    virtual void ReportGuideClick(std::string_view /*objectName*/) {}

    // The story dialogue frame: takes the fields of the next dialogue, and restarts the
    // dialogue from them while the frame is open (default: the frame manager's dialogue
    // frame, when it is built).
    virtual void SetDialogueRequest(NpcDialogueRequest request);
    virtual void StartDialogue();

    // The current game state's id (services/util/StateIds.h), -1 without a game, and the
    // camera of that state when it is the airport scene or the world map (reward
    // effects convert world points with it); null otherwise.
    virtual int32_t CurrentStateId() const { return -1; }
    virtual engine::Camera* CurrentStateCamera() { return nullptr; }

    // The main HUD shows one of its offer panels (acceleration advert, advert shop).
    virtual bool IsHudOfferPanelShown() const { return false; }
    // The game clock the HUD's speed buttons and the advert flag reach; null without the
    // hub.
    virtual services::GameClock* Clock() { return nullptr; }
    // The main HUD moves on to the world map (nothing without a world).
    virtual void SwitchToWorldMap() {}
    // The same, entering the map focused on a route type or a city id.
    virtual void SwitchToWorldMapFocused(int32_t /*focusId*/) {}
    // The city map goes back to the airport (nothing without a world).
    virtual void SwitchToAirport() {}
    // The world map, when it is the current state, selects a city's label.
    virtual void SelectOnWorldMap(int32_t /*cityId*/) {}
    // The offline-income dialog the scene deferred until the HUD opens: true once, and
    // the deferral is cleared.
    virtual bool TakeDeferredOfflineDialog() { return false; }

    // The rewarded adverts: whether the placement's advert is loaded and can play, whether
    // any advert is loaded, and a request to load the placement's advert (defaults: no
    // advert, nothing loads).
    virtual bool IsAdReady(std::string_view /*placement*/) const { return false; }
    virtual bool HasLoadedAd() const { return false; }
    virtual void LoadAd(std::string_view /*placement*/) {}

    // Writes the player record to a local save slot (default: nothing is written).
    virtual void SavePlayerToSlot(int32_t /*slot*/) {}
    // The airport scene shows the character's animated portrait (nothing without a scene).
    virtual void ShowDepthPortrait(int32_t /*characterId*/) {}

    // Plays a short sound once (not looped, volume 1) when sound is on.
    virtual void PlaySound(std::string_view /*name*/) {}
    // Plays a music track when music is on.
    virtual void PlayMusic(std::string_view /*name*/) {}
    // The sound manager whose switches the settings screen turns; null without the hub.
    virtual audio::SoundManager* Sound() { return nullptr; }

    // Loads an object template by name; true once it can be copied. The default answers
    // at once from the built-in templates.
    virtual engine::ValueTask<bool> LoadTemplate(std::string name);
    // Loads a sprite atlas by name; null when there is none. The default answers at once
    // from the registered atlases.
    virtual engine::ValueTask<const engine::Atlas*> LoadAtlas(std::string name);
    // Loads a picture by resource path; null when there is none (the default: none, as
    // the game draws its art into atlases).
    virtual engine::ValueTask<std::shared_ptr<const engine::Image>> LoadTexture(std::string path);

    // Data the badges count that the saved records do not hold: unread mails, the task
    // lists of the two commercial events (1 and 2) and the player's progress for a task
    // kind (default: 1 for kind 501, today's adverts for 502, else 0).
    virtual int32_t UnreadMailCount() const { return 0; }
    virtual std::vector<EventTaskInfo> CommercialEventTasks(int32_t /*eventNumber*/) const { return {}; }
    virtual int32_t EventTaskProgress(int32_t kind) const;
};

class UiServices {
public:
    // The registered host, or the default one. Not owned; null restores the default.
    static UiHost& Host();
    static void SetHost(UiHost* host);
    // The host's company controller; a test may set one that wins over the host's
    // (null goes back to the host's).
    static model::CompanyController* Company();
    static void SetCompany(model::CompanyController* controller);
    // The main HUD's answers to the model's level-up, take-off and button calls; set by
    // the HUD when it registers, read by the game core. Not owned; null when no HUD.
    static model::IModelUi* HudParts();
    static void SetHudParts(model::IModelUi* parts);

    // The UI root object of the scene, found by its fixed name; null when there is none.
    static engine::GameObject* FindUiRoot();
    static constexpr std::string_view kUiRootName = "UI Root";
};

}  // namespace ui
