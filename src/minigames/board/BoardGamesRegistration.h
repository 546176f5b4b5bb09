#pragma once
// Puts the frame classes of the city board's four games (the prize wheel, the route
// promotion, the escape game and the card-pair game) in place of their stand-ins and
// registers their views; the wheel takes the shared advert placement's reward while it
// waits for one. Called once at start after the task screens (whose step for the shared
// placement it keeps for every reward that is not the wheel's).

namespace board {

void RegisterBoardGames();

}  // namespace board
