#pragma once
// The company controller the route screens work on: the running game's, or the one a
// test sets.

namespace model {
class CompanyController;
}

namespace routes::world {

model::CompanyController* Controller();
// A controller to use instead of the game's (null goes back to the game's).
void SetController(model::CompanyController* controller);

}  // namespace routes::world
