#pragma once
// The passengers inside the airport right now, saved beside the player record so that a
// reloaded game puts the same people back where they were.

#include <cstdint>
#include <map>
#include <vector>

namespace config {
class ConfigDatabase;
}

namespace model {

// The values of a passenger's current need (the airport scene's character needs).
struct CharacterNeed {
    static constexpr uint16_t cn_none = 0;
    static constexpr uint16_t cn_enterCheckInHall = 1;
    static constexpr uint16_t cn_CheckIn = 2;
    static constexpr uint16_t cn_WanderInCheckInHall = 3;
    static constexpr uint16_t cn_SecurityCheck = 10;
    static constexpr uint16_t cn_EnterWaitingHall = 11;
    static constexpr uint16_t cn_Wait4Boarding = 12;
    static constexpr uint16_t cn_shop = 15;
    static constexpr uint16_t cn_Boarding = 20;
    static constexpr uint16_t cn_GetOnPlane = 21;
    static constexpr uint16_t cn_leaveAirport = 30;

    static bool IsKnown(uint16_t need);
};

struct PBPassengerInfo {
    using IsSavedRecord = void;

    uint32_t id = 0;
    int32_t flightId = 0;
    uint16_t currentNeed = CharacterNeed::cn_none;
    std::vector<uint16_t> needsDone;
    float posX = 0;
    float posY = 0;
    int32_t surNameIdx = 0;
    int32_t preNameIdx = 0;
    int32_t professional = 0;
    int32_t age = 0;
    int32_t gender = 0;  // 1 takes a female given name
    uint16_t hat = 0;
    uint16_t bag = 0;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("id", r.id);
        v("flightId", r.flightId);
        v("currentNeed", r.currentNeed);
        v("needsDone", r.needsDone);
        v("posX", r.posX);
        v("posY", r.posY);
        v("surNameIdx", r.surNameIdx);
        v("preNameIdx", r.preNameIdx);
        v("professional", r.professional);
        v("age", r.age);
        v("gender", r.gender);
        v("hat", r.hat);
        v("bag", r.bag);
    }
};

class PBPassengers {
public:
    using IsSavedRecord = void;

    uint32_t lastId = 0;
    std::map<uint32_t, PBPassengerInfo> allInfo;

    // The next free id; the first is 1.
    uint32_t NextId();
    // Adds the passenger under its id unless that id is present; saves either way.
    void AddPassenger(const PBPassengerInfo& info);
    // Removes the passenger's entry when present; saves either way.
    void RemovePassenger(const PBPassengerInfo& info);
    // Entries that have not left the airport.
    int32_t CountInAirport() const;
    // Hands every entry to the airport scene; a failure shows the common dialog and ends
    // the walk.
    void RestoreAll() const;

    // Mends what a damaged save can hold: an id counter behind the saved ids, unknown
    // needs, flags outside 0/1 and name indices outside the name lists (when the
    // configuration is given). Each mended entry is logged.
    void RepairAfterLoad(const config::ConfigDatabase* config);

    template <typename Self, typename V>
    static void VisitFields(Self& r, V& v) {
        v("lastId", r.lastId);
        v("allInfo", r.allInfo);
    }
};

}  // namespace model
