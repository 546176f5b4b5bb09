#pragma once
// The behaviour where the engine enters the game: on creation it creates the service hub
// (once per process) and from then on forwards every frame, late step, focus change and
// pause to it. Failures of the launch or of a frame open the common dialog, whose
// confirm quits; a failure of the late step quits at once.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Task.h"

namespace core {

class GameEntry : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "GameEntry";
    static constexpr int kTargetFrameRate = 60;

    // Fields: "mainFont" and "thaiFont" (font names), "useOnlineServices" (bool).
    void Configure(const engine::Json& fields) override;

    // A behaviour that lives on an object of its own, named as its type, beside the entry
    // object for the whole run (the platform bridge, the account channels). Registered
    // with the behaviour registry before the first level; the launch makes the object
    // unless one of that name exists.
    static void AddStartBehaviour(std::string typeName);
    static void ClearStartBehaviours();

    // Asks the game server for its time; installed at start by the server client. With a
    // server, a resume in the scene or the world map sends it, and its reply resumes the
    // clock and credits the time away.
    static inline std::function<void()> serverTimeRequest;

    const std::string& MainFont() const { return mainFont_; }
    const std::string& ThaiFont() const { return thaiFont_; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Task Launch();
    static void MakeStartObjects();
    // Focus lost or paused: game time stops, the game is saved and the save writer is
    // waited for. Regained or resumed: in the scene and the world map the clock resumes
    // and the time away is credited (with a server, once its time has come back).
    void Suspend();
    void Resume();
    // Writes the player record, the clock and the passengers as they are now, once a game
    // is loaded (never from the login, whose records are not the player's yet): the clock
    // record is written each game minute but the player record only at some changes, and
    // a reload must find both as they were when the game stopped.
    static void SaveWholeGame();

    std::string mainFont_;
    std::string thaiFont_;
    bool useOnlineServices_ = false;
};

}  // namespace core
