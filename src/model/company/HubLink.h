#pragma once
// The service hub's game clock, for the registry when no clock was given to it. The hub
// hands its clock over here while it exists, so this library does not reach the game core.

namespace services {
class GameClock;
}

namespace model {

struct HubLink {
    // The hub's game clock; null before the hub exists.
    static services::GameClock* Clock();
    // The hub gives its clock when it is made and null when it goes.
    static void SetClock(services::GameClock* clock);
};

}  // namespace model
