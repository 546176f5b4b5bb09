#pragma once
// The whole game, headless, for the passenger tests that need it: the service hub with
// its real configuration, level and templates; a wall clock that moves with the frames
// (so game minutes come every 30 frames at normal speed); a new game entered the way the
// scene preview does; and a restart that saves, shuts the game down, starts it again and
// loads the slot the way the login does.

#include <functional>

#include "model/company/CompanyController.h"
#include "model/records/PBFlight.h"
#include "scene/AirportSceneManager.h"
#include "support/EngineFixture.h"

namespace passenger_test {

class GameTest : public testing_support::EngineTest {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Frames of 1/60 s; the wall clock moves with them.
    void Frames(int frames);
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    // A new game in the airport, with the first flight of its route switched on.
    void EnterNewGame();
    // Saves what is pending, ends the game, starts it again and loads slot 0 into the
    // airport.
    void Restart();

    model::CompanyController& Controller();
    scene::AirportSceneManager& Manager();
    model::PBFlight& FirstFlight();
    int StateId();

private:
    void StartGame();
    void WaitForLogin();
    void WaitForScene();

    int64_t wallTicks_ = 0;
};

}  // namespace passenger_test
