#pragma once
// What the staff screens reach of the running game, each with a safe answer when that
// part is absent (a test, a screen shown on its own): the tutorial guides.

#include <cstdint>

namespace staff::world {

// A once-only guide is finished; true without guides.
bool IsGuideDone(int32_t guideId);
void StartGuide(int32_t guideId);

}  // namespace staff::world
