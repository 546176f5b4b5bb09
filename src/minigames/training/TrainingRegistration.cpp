/*
 * Connects the training games to the engine and the UI by name and by id. RegisterTrainingGames
 * registers the behaviour types under their type names, binds two frame classes to their frame
 * ids, and then has UseTemplate put the games' own templates under the names the frame table uses.
 * The template step reads descriptions already held by engine::Templates, so those have to be
 * loaded before the call.
 */
#include "minigames/training/TrainingRegistration.h"

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Templates.h"
#include "minigames/training/ExamGame.h"
#include "minigames/training/MatchedPatternEffect.h"
#include "minigames/training/PairGameFrame.h"
#include "minigames/training/PairGameView.h"
#include "minigames/training/PlateMatchGame.h"
#include "minigames/training/SlotMachineFrame.h"
#include "minigames/training/SlotMachinePanel.h"
#include "minigames/training/TrainingArt.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"

namespace training {

namespace {

// The frame table names each frame's stand-in template; the games' own views take their
// place under those names.
void UseTemplate(std::string_view own, std::string_view frameTable) {
    // Find sees just what is registered at this moment. A missing template costs a warning and the
    // early return, so the entry under the frame table's name stays untouched and the rest of the
    // registration goes on.
    const engine::Json* description = engine::Templates::Find(own);
    if (!description) {
        engine::Log::Warning("Training games: template " + std::string(own) + " is missing; " + std::string(frameTable) +
                             " keeps its stand-in view");
        return;
    }
    // From here a lookup of frame_slot_machine, for instance, gives the description found under
    // slot_machine_frame.
    engine::Templates::Register(std::string(frameTable), *description);
}

}  // namespace

void RegisterTrainingGames() {
    // The plate game's table and plates are rigid bodies and colliders.
    engine::PhysicsWorld::RegisterBehaviours();
    engine::BehaviourRegistry::Register<SlotMachinePanel>(SlotMachinePanel::kTypeName);
    engine::BehaviourRegistry::Register<ExamGame>(ExamGame::kTypeName);
    engine::BehaviourRegistry::Register<ExamPanel>(ExamPanel::kTypeName);
    engine::BehaviourRegistry::Register<TeacherPatrol>(TeacherPatrol::kTypeName);
    engine::BehaviourRegistry::Register<ExamHoldButton>(ExamHoldButton::kTypeName);
    engine::BehaviourRegistry::Register<PlateMatchGame>(PlateMatchGame::kTypeName);
    engine::BehaviourRegistry::Register<MatchPlate>(MatchPlate::kTypeName);
    engine::BehaviourRegistry::Register<PairGameView>(PairGameView::kTypeName);
    engine::BehaviourRegistry::Register<MatchedPatternEffect>(MatchedPatternEffect::kTypeName);
    ui::UiBuilder::SetFrameClass<SlotMachineFrame>(ui::FrameIdTable::SlotMachine);
    ui::UiBuilder::SetFrameClass<PairGameFrame>(ui::FrameIdTable::PairGame);
    UseTemplate("slot_machine_frame", "frame_slot_machine");
    UseTemplate("pair_game_frame", "frame_pair_game");
    TrainingArt::RegisterAtlases();
}

}  // namespace training
