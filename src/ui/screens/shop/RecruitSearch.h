#pragma once
// The three-second search of an advert recruit, as the shop and the recruiting offer
// show it: the result overlay with its progress bar and tweens, then the candidate's
// card in recruit-result mode.

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace shop {

struct RecruitSearch {
    using Object = engine::Ref<engine::GameObject>;
    static constexpr float kSeconds = 3;

    // ---- widgets ----
    Object recruitResultGroupGo, recruitInProgressGroup, pb_recruiting, recruitResult;
    std::vector<Object> ts_recruitInProgress;

    // ---- state ----
    bool recruiting = false;
    float recruitDuration = kSeconds;
    float recruitElapsed = 0;

    // The overlay and its progress shown from 0, the card hidden, the tweens replayed.
    void Start();
    // One frame of the search; when it ends, the card shows the person (when there is
    // one) and true is returned, once.
    bool Step(float deltaTime, int32_t personId);
    // The overlay hidden and the search stopped.
    void Close();
};

// After a recruit's hire: the save, the hired toast, the hire sound and the person's
// greeting line (spoken by that person).
void WelcomeHire(int32_t characterId);

}  // namespace shop
