#pragma once
// What the HUD screens reach of the running game, each with a safe answer when that
// part is absent (a test, a screen shown on its own): the company controller, the game
// clock, the tutorial guides.

#include <cstdint>

namespace model {
class CompanyController;
}
namespace services {
class GameClock;
}
namespace core {
class GuideManager;
}

namespace hud::world {

model::CompanyController* Controller();
services::GameClock* Clock();
core::GuideManager* Guides();
// A guide step runs.
bool IsGuiding();
// Guides may start (the tutorial is on).
bool GuidesEnabled();
// A once-only guide is finished; true without guides.
bool IsGuideDone(int32_t guideId);
void StartGuide(int32_t guideId);
// The company's level; 0 without a company.
int32_t CompanyLevel();

}  // namespace hud::world
