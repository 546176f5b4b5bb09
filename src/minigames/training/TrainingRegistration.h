#pragma once
// Puts the training games in place at start: their frames for their ids and the
// behaviour types their templates and the classroom level name.

namespace training {

void RegisterTrainingGames();

}  // namespace training
