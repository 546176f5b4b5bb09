#pragma once
// The saved passenger list as the airport scene uses it: where the list is (the company
// controller's, or a stand-in for a scene that runs without a game), adding and removing
// records, and writing the list at most once a frame however many passengers changed in
// it. Records that cannot be removed at once (a walk over the list is under way) are
// dropped at the end of the frame.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace model {
class CompanyController;
class PBFlight;
class PBPassengers;
struct PBPassengerInfo;
}  // namespace model

namespace scene {

class PassengerRecords {
public:
    // The company controller of the running game, or none.
    static model::CompanyController* Controller();
    // The list passengers are saved in: the controller's; without a game, the stand-in
    // (or one made when first needed).
    static model::PBPassengers& List();
    // A list for scenes without a company controller (tests, benchmarks); null forgets it
    // and any list made when none was set.
    static void SetStandIn(model::PBPassengers* list);

    // Adds the record under its id (a present id keeps its record) and returns the
    // list's copy, which the passenger then shares.
    static model::PBPassengerInfo* Add(const model::PBPassengerInfo& record);
    static model::PBPassengerInfo* Find(uint32_t id);
    static void Remove(uint32_t id);
    // Removes the record at the end of the frame.
    static void DropLater(uint32_t id);

    // The company's flight of that id, or none.
    static model::PBFlight* FindFlight(int32_t flightId);

    // The list is written at the end of the frame (once, however often it was asked).
    static void RequestSave();
    // Writes a requested save and drops the waiting records now.
    static void Flush();
    static bool SavePending() { return savePending_; }
    // Lists written since the start (tests and benchmarks count them).
    static int64_t SaveCount() { return saves_; }
    // Saves the player record of the current slot.
    static void SaveUser();

private:
    friend class PassengerSaveBatch;
    static void EnsureBatch();

    static inline bool savePending_ = false;
    static inline int64_t saves_ = 0;
    static inline std::vector<uint32_t> dropped_;
};

// Writes the waiting passenger save at the end of each frame, and once more when the
// scene ends or the game is paused or closed.
class PassengerSaveBatch : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "PassengerSaveBatch";

protected:
    void LateUpdate() override { PassengerRecords::Flush(); }
    void OnDestroy() override { PassengerRecords::Flush(); }
    void OnApplicationPause(bool paused) override {
        if (paused) PassengerRecords::Flush();
    }
    void OnApplicationQuit() override { PassengerRecords::Flush(); }
};

}  // namespace scene
