#include "minigames/training/TrainingRegistration.h"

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
    TrainingArt::RegisterAtlases();
}

}  // namespace training
