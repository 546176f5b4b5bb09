// The player's rewards in the running game, by the mouse: after the tutorial the HUD's
// Tasks button opens the task panel, a completed task is claimed (its coins fly, the
// counter advances; the tenth claim pays 5 mana and hides the bar), the Events button
// opens the activity centre, today's sign-in is doubled by a (simulated) advert, and a
// login day is claimed. Slot 0 holds each change. Screenshots of the task panel, the
// reward popup, the activity centre and the sign-in board.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include "core/GameServices.h"
#include "config/PeopleRecords.h"
#include "core/GameWorld.h"
#include "engine/base/Files.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBViewUser.h"
#include "services/saves/SaveFiles.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"
#include "support/WholeGame.h"
#include "ui/common/items/TaskItem.h"
#include "ui/screens/tasks/AccumulatedRewardView.h"

namespace {

using ui::FrameIdTable;

class TasksFlowTest : public testing_support::WholeGameTest {
protected:
    static model::PBViewUser& User() { return *model::ModelServices::User(); }
    static model::CompanyController& Controller() {
        return *dynamic_cast<model::CompanyController*>(core::GameServices::World()->Controllers().GetController(
            model::ControllerRegistry::kCompanyControllerId));
    }
    static tasks::AccumulatedRewardView* Panel() {
        ui::UiFrame* frame = Gui().GetFrame(FrameIdTable::TaskReward);
        return frame && frame->Root() ? frame->Root()->GetComponent<tasks::AccumulatedRewardView>() : nullptr;
    }
    // The player record of slot 0 (an empty one when it cannot be read).
    static std::unique_ptr<model::PBViewUser> Saved() {
        EXPECT_TRUE(services::SaveFiles::Flush());
        auto bytes = engine::Files::ReadBytes(services::SavePaths::UserFile(0));
        if (!bytes) return std::make_unique<model::PBViewUser>();
        auto saved = services::DecodeUser(*bytes);
        EXPECT_EQ(saved.status, services::DecodeStatus::Decoded);
        return saved.record ? std::move(saved.record) : std::make_unique<model::PBViewUser>();
    }
    // The first row of the panel whose task is complete.
    static ui::TaskItem* CompletedRow() {
        for (ui::TaskItem* row : Panel()->Rows())
            if (row->completed && row->getRewardBtn->ActiveInHierarchy()) return row;
        return nullptr;
    }
    // A tap on the popup once it takes taps (after two seconds) closes it.
    void ClosePopup() {
        if (!Gui().IsFrameOpen(FrameIdTable::PendingClose)) return;
        Frames(130);
        engine::GameObject* dim = InFrame(FrameIdTable::PendingClose, "Dim");
        ASSERT_NE(dim, nullptr);
        MouseClick(*dim, 10);
        ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::PendingClose); }, 60));
        Frames(10);
    }
};

TEST_F(TasksFlowTest, ATaskClaimedADoubledSignInAndALoginDayBySlotZero) {
    BootToTheAirport(false);
    if (HasFatalFailure()) return;
    SkipGuides();
    UnfoldHud();
    // A company on its way: sign-in and lottery open, nine tasks claimed since the last bonus.
    User().bSignIn = true;
    User().bLottery = true;
    User().currentAccumulateMainTaskGot = 9;
    User().signInDays = 1;
    User().loginDayz = 1;
    User().loginDayRewardStatus = 0;
    Company().currentLevel = std::max(Company().currentLevel, 3);
    // The check-in desk's upgrade task reached: the desk stands at level 2.
    auto desks = Company().allObjects.find(10001);
    ASSERT_TRUE(desks != Company().allObjects.end() && !desks->second.empty());
    desks->second.front()->level = 2;
    Controller().RebuildMainTasks();
    // The HUD shows the company as it is when it opens.
    Gui().CloseFrame(FrameIdTable::MainHud);
    Frames(2);
    Gui().OpenFrame(FrameIdTable::MainHud);
    // With today's sign-in reward waiting (level 3, no guide), the HUD offers the sign-in
    // board as it shows; the player closes it for now.
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::RewardClaim); }, 30));
    Frames(10);
    Screenshot("tasks_sign_in_board");
    EXPECT_NE(InFrame(FrameIdTable::RewardClaim, "Day7"), nullptr);
    engine::GameObject* closeBoard = InFrame(FrameIdTable::RewardClaim, "Close");
    ASSERT_NE(closeBoard, nullptr);
    MouseClick(*closeBoard, 10);
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::RewardClaim); }, 30));
    Frames(10);
    UnfoldHud();
    Frames(60);  // the scene-click guard of the last click runs out

    engine::GameObject* tasksButton = InFrame(FrameIdTable::MainHud, "Tasks");
    ASSERT_NE(tasksButton, nullptr);
    ASSERT_TRUE(AnswersHitTest(*tasksButton)) << "board " << Gui().IsFrameOpen(FrameIdTable::RewardClaim) << " active "
                                               << tasksButton->ActiveInHierarchy() << " hud top "
                                               << Gui().IsTopFrame(FrameIdTable::MainHud);
    MouseClick(*tasksButton, 20);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::TaskReward) && Panel(); }, 30))
        << "open " << Gui().IsFrameOpen(FrameIdTable::TaskReward) << " panel " << (Panel() != nullptr) << " guiding "
        << Guides().IsGuiding();
    Frames(80);  // the bar grows to its width
    Screenshot("tasks_panel");
    ASSERT_FALSE(Panel()->Rows().empty());
    EXPECT_TRUE(Panel()->sp_progress->ActiveInHierarchy());
    ui::TaskItem* row = CompletedRow();
    if (!row) {
        for (ui::TaskItem* r : Panel()->Rows())
            std::cerr << "task " << r->task->id << " kind " << r->task->category << " param " << r->task->param
                      << " target " << r->task->target << " progress " << Controller().GetMainTaskProgress(*r->task) << "\n";
    }
    ASSERT_NE(row, nullptr) << "no completed task among " << Panel()->Rows().size();
    const int32_t taskId = row->task->id;
    const int32_t mana = User().mana;
    MouseClick(*row->getRewardBtn.Get(), 20);
    // The tenth claim: the counter starts again, 5 mana are paid, the bar hides.
    EXPECT_EQ(User().currentAccumulateMainTaskGot, 0);
    EXPECT_GE(User().mana, mana + 5);
    EXPECT_FALSE(Panel()->sp_progress->ActiveInHierarchy());
    if (Gui().IsFrameOpen(FrameIdTable::PendingClose)) Screenshot("tasks_reward_popup");
    {
        const auto saved = Saved();
        EXPECT_EQ(saved->currentAccumulateMainTaskGot, 0);
        EXPECT_NE(std::find(saved->mainTaskRewardGot.begin(), saved->mainTaskRewardGot.end(), taskId),
                  saved->mainTaskRewardGot.end());
    }
    ClosePopup();
    Gui().CloseFrame(FrameIdTable::TaskReward);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::MainHud); }, 60));
    Frames(30);

    // The activity centre: today's sign-in (day 1, 50 mana) doubled by the advert.
    MouseClick(*InFrame(FrameIdTable::MainHud, "Events"), 20);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::Activity); }, 30));
    Frames(10);
    ui::UiFrame* activity = Gui().GetFrame(FrameIdTable::Activity);
    engine::GameObject* signInTab = Named(*activity->Root(), "Tab0");
    ASSERT_NE(signInTab, nullptr);
    MouseClick(*signInTab, 10);
    Screenshot("tasks_activity_centre");
    MouseClick(*InFrame(FrameIdTable::Activity, "Claim"), 10);
    engine::GameObject* twice = InFrame(FrameIdTable::Activity, "Twice");
    ASSERT_NE(twice, nullptr);
    ASSERT_TRUE(twice->ActiveInHierarchy());
    const int32_t beforeSignIn = User().mana;
    MouseClick(*twice, 10);
    ASSERT_TRUE(FramesUntilInRealTime([] { return User().signinRewardGotStatus[1]; }, 30));
    Frames(10);
    EXPECT_EQ(User().mana, beforeSignIn + 100);
    EXPECT_TRUE(Saved()->signinRewardGotStatus[1]);

    // The first login day.
    engine::GameObject* loginDay = InFrame(FrameIdTable::Activity, "Login1");
    ASSERT_NE(loginDay, nullptr);
    MouseClick(*loginDay, 20);
    EXPECT_EQ(User().loginDayRewardStatus, 1);
    EXPECT_EQ(Saved()->loginDayRewardStatus, 1);
    ClosePopup();
    if (HasFatalFailure()) return;
    Frames(30);
    MouseClick(*InFrame(FrameIdTable::Activity, "Close"), 20);
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::Activity); }, 60));
    // Back on the HUD the same day, the board closed unclaimed is not offered again.
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::MainHud); }, 60));
    Frames(30);
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::RewardClaim));
}

}  // namespace
