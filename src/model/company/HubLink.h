#pragma once
// The service hub's game clock, for the registry when no clock was given to it. Only the
// hub's inline accessors are used, so this library does not link the game core.

namespace services {
class GameClock;
}

namespace model {

struct HubLink {
    // The hub's game clock; null before the hub exists.
    static services::GameClock* Clock();
};

}  // namespace model
