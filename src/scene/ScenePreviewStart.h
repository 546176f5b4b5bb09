#pragma once
// A development start that shows the airport with a fresh company: once the game has
// reached the login state it starts a new game through the company controller and
// loads the airport into the scene state, as the login does after a new game. Placed
// in the scene preview level; built with the development tools only.

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace scene {

class ScenePreviewStart : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "ScenePreviewStart";

    // Starts a new game and asks the state machine for the airport scene. False while
    // the game has no world or is not waiting at the login.
    static bool EnterSceneWithNewGame();

    // Closes the HUD frames once the scene has opened them, so a screenshot shows the
    // whole airport (field "closeHud").
    bool closeHud = false;
    // Gives the new game's route its first crew and switches on its first flight, as the
    // first guide has the player do, so that its passengers come (field "firstFlight").
    bool firstFlight = false;
    // False when the company has no route, flight or crew for it.
    static bool SwitchOnFirstFlight();
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool entered_ = false;
};

}  // namespace scene
