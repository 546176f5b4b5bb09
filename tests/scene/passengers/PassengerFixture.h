#pragma once
// A small airport for the passenger tests: the scene fixture's configuration, company
// and clock, an open walking grid, a stand-in passenger list, a character template with
// the real behaviours, and helpers that place passengers with a record and facilities
// of the seating kinds.

#include <string>
#include <vector>

#include "engine/pathfinding/PathGrid.h"
#include "model/ModelServices.h"
#include "model/records/PBPassengers.h"
#include "scene/SceneFixture.h"
#include "scene/passengers/Passenger.h"

namespace passenger_test {

// Counts the saves the scene asks for.
struct SaveCounter : model::ISaveSink {
    int users = 0;
    int passengers = 0;
    void SaveUser() override { ++users; }
    void SavePassengers() override { ++passengers; }
};

class PassengerTest : public scene_test::SceneTest {
protected:
    static constexpr const char* kCharacter = "test_passenger";
    static constexpr int kRoute = 20001;
    static constexpr int kGate = 1;
    static constexpr int kCity = 7;

    void SetUp() override;
    void TearDown() override;

    // An open 80 x 80 grid of 1-unit cells around the origin.
    engine::PathGrid& Grid();
    // A passenger of the test template at the point, with a record in the list.
    scene::Passenger& Spawn(engine::Vec3 at, model::PBFlight* flight, uint16_t need = 0,
                            std::vector<uint16_t> done = {}, int gender = 0);
    // A container of a type whose served routes are its parameter list.
    model::PBContainerObject& ServingContainer(int type = 10004);
    // Makes the facility route-bound to the test route through a container.
    void Serve(scene::Facility& facility, int type = 10004);
    // Steps frames until the condition holds (at most `frames`).
    bool StepUntil(const std::function<bool()>& condition, int frames);

    model::PBRoute& route() { return *route_; }
    model::PBFlight& Flight(int status = model::FlightStatus::CheckIn);

    model::PBPassengers records;
    SaveCounter saves;
    int64_t Cash();

private:
    model::PBRoute* route_ = nullptr;
    engine::Ref<engine::PathGrid> grid_;
};

// Seat and cabin layouts built in code.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vec3 local, float yaw = 0);

}  // namespace passenger_test
