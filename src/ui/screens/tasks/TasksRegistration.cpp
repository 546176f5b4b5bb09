/*
 * Enters the task screens in the engine and UI registries: views by type name, frame classes by
 * frame id, and view templates under the frame table's names. It also installs two callbacks, one
 * that hands on an advert's reward and one that refreshes the accumulated counter. Both look up
 * their frame when they run, so they can be installed before any frame exists.
 */
#include "ui/screens/tasks/TasksRegistration.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Templates.h"
#include "net/platform/AdManager.h"
#include "ui/common/ScreenLinks.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/tasks/AccumulatedRewardView.h"
#include "ui/screens/tasks/ActivityFrame.h"
#include "ui/screens/tasks/ActivityWrapper.h"
#include "ui/screens/tasks/RewardClaimFrame.h"
#include "ui/screens/tasks/RewardClaimView.h"
#include "ui/screens/tasks/TaskRewardFrame.h"

namespace tasks {

namespace {

// Registers a view's own template under the frame table's name too, so "reward_claim_frame" also
// serves as "frame_reward_claim". The lookup happens at once, so the own template has to be loaded
// by then; a missing one is logged and the other screens still register.
void UseTemplate(std::string_view own, std::string_view frameTable) {
    const engine::Json* description = engine::Templates::Find(own);
    if (!description) {
        engine::Log::Warning("Task screens: template " + std::string(own) + " is missing; " + std::string(frameTable) +
                             " keeps its stand-in view");
        return;
    }
    engine::Templates::Register(std::string(frameTable), *description);
}

// The sign-in board's doubled day, the activity centre's doubled sign-in and its lottery
// advert spin share one placement: the open screen that asked for it takes the reward.
void OnSharedAdvertRewarded() {
    RewardClaimFrame* board = RewardClaimFrame::Instance();
    // Existing is not enough for the board: when closed, it lets the reward pass to the activity
    // centre. If that has no instance either, the call does nothing.
    if (board && board->IsActive()) {
        board->DoubleRewardAdDone();
        return;
    }
    if (ActivityFrame* activity = ActivityFrame::Instance()) activity->OnAdvertRewarded();
}

}  // namespace

void RegisterTaskScreens() {
    engine::BehaviourRegistry::Register<AccumulatedRewardView>(AccumulatedRewardView::kTypeName);
    engine::BehaviourRegistry::Register<RewardClaimView>(RewardClaimView::kTypeName);
    engine::BehaviourRegistry::Register<ActivityWrapper>(ActivityWrapper::kTypeName);
    ui::UiBuilder::SetFrameClass<TaskRewardFrame>(ui::FrameIdTable::TaskReward);
    ui::UiBuilder::SetFrameClass<RewardClaimFrame>(ui::FrameIdTable::RewardClaim);
    ui::UiBuilder::SetFrameClass<ActivityFrame>(ui::FrameIdTable::Activity);
    UseTemplate(AccumulatedRewardView::kTemplate, AccumulatedRewardView::kFrameTableTemplate);
    UseTemplate(RewardClaimView::kTemplate, RewardClaimView::kFrameTableTemplate);
    UseTemplate(ActivityWrapper::kTemplate, ActivityWrapper::kFrameTableTemplate);
    net::AdManager::SetRewardStep(net::AdPlacements::kRewardOrLottery, &OnSharedAdvertRewarded);
    // The frame drops the request itself while it is closed, so this checks only that it exists.
    ui::ScreenLinks::SetAccumulatedRewardRefresher([] {
        if (TaskRewardFrame* frame = TaskRewardFrame::Instance()) frame->RefreshAccumulateReward();
    });
}

}  // namespace tasks
