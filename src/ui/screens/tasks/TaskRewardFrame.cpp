/*
 * Routes the panel's messages to their handlers and runs a facility upgrade as a coroutine that
 * spans frames. A task row's message starts the upgrade, and its task is kept in upgrade_ to hold
 * off further taps. The company is changed and saved first, then the building is played in the
 * scene, and the view is refreshed last.
 */
#include "ui/screens/tasks/TaskRewardFrame.h"

#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBContainerObject.h"
#include "scene/AirportSceneManager.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/tasks/FrameHandlers.h"

namespace tasks {

namespace {

using Entry = HandlerEntry<TaskRewardFrame>;

}  // namespace

TaskRewardFrame::TaskRewardFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    // The first frame built keeps the pointer; a later one leaves it alone, and the destructor
    // clears it only for its holder.
    if (!instance_) instance_ = this;
}

TaskRewardFrame::~TaskRewardFrame() {
    if (instance_ == this) instance_ = nullptr;
}

// One table serves both registering and unregistering, so the two can't drift apart. It is
// expanded inside the members because it names private handlers.
#define TASK_REWARD_TABLE                                                 \
    const Entry table[] = {                                               \
        {kCloseMsg, &TaskRewardFrame::CloseMsg},                          \
        {kTryGetAccumulateMsg, &TaskRewardFrame::TryGetAcculumateRewardMsg}, \
        {kTaskItemMsg, &TaskRewardFrame::TaskItemMsg},                    \
    }

void TaskRewardFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    TASK_REWARD_TABLE;
    RegisterTable(dispatcher, this, table);
}

void TaskRewardFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    TASK_REWARD_TABLE;
    UnregisterTable(dispatcher, this, table);
}
#undef TASK_REWARD_TABLE

void TaskRewardFrame::RefreshAccumulateReward() {
    if (isActive && Root()) SendToRoot(kViewRefreshAccumulate);
}

void TaskRewardFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void TaskRewardFrame::TryGetAcculumateRewardMsg(const ui::GuiMessage&) {}

void TaskRewardFrame::TaskItemMsg(const ui::GuiMessage& message) {
    // upgrade_ holds a single task, so a tap during a running build is dropped, not queued.
    if (!isActive || Upgrading()) return;
    upgrade_ = UpgradeFromTask(ui::NumberOf(message));
}

engine::Task TaskRewardFrame::UpgradeFromTask(int32_t objectType) {
    // Whether the panel is open is asked once: the build below takes frames.
    if (!isActive) co_return;
    model::CompanyController* company = ui::UiServices::Company();
    // Null stands for both a missing company and a refused build; either way nothing is saved or
    // played.
    model::PBContainerObject* built = company ? company->BuildNextObjectLevel(objectType) : nullptr;
    if (!built) co_return;
    const int32_t level = built->level;
    // Saved before the wait, so a game closed during the building scene has already stored the new
    // level.
    model::ModelServices::Saves().SaveUser();
    if (scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance())
        co_await manager->PlayObjectBuild(objectType, level);
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(ui::FrameIdTable::Decoration);
    // The rows show the task done now (and no build button once the list is gone).
    if (isActive && Root()) SendToRoot(kViewRefresh);
}

}  // namespace tasks
