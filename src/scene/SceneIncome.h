#pragma once
// Money the scene earns for the company (pickups, tickets, shops), booked through the
// company controller with its income reason; without a controller it goes straight to
// the live company's cash.

#include <cstdint>

namespace scene {

struct SceneIncome {
    static void Add(int32_t amount, int32_t reason);
};

}  // namespace scene
