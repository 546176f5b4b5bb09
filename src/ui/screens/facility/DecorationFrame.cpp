/*
 * Runs the purchase and construction behind the build list. A tap arrives as a message,
 * BuildItemMsg turns it away while Building() holds, and otherwise the BuildItem coroutine checks,
 * charges, records and saves before it waits for the airport scene. Cash changes are watched
 * between Active and DeActive and passed to the view on the frame's root.
 */
#include "ui/screens/facility/DecorationFrame.h"

#include <string>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/WorldRecords.h"
#include "engine/base/Log.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirportSceneManager.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/facility/FacilityText.h"

namespace facility {

using services::TextUtil;

namespace {
DecorationFrame* gInstance = nullptr;

constexpr std::string_view kBuildRunningLog = "Build list: a build is under way; the tap on object {0} is ignored";

using Handler = void (DecorationFrame::*)(const ui::GuiMessage&);
struct Entry {
    std::string_view name;
    Handler handler;
};
}  // namespace

// The table is expanded inside member functions because the handlers are private and their
// addresses can't be taken at file level. Sharing it between both functions means that what is
// registered is also unregistered, with the same name hash and binding.
#define DECORATION_TABLE                                          \
    static const Entry table[] = {                                \
        {msg::kCloseBuildList, &DecorationFrame::CloseMsg},       \
        {msg::kBuildItem, &DecorationFrame::BuildItemMsg},        \
    }

DecorationFrame* DecorationFrame::Instance() { return gInstance; }

DecorationFrame::DecorationFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    isModal = false;
    // The first frame made stays the instance while it lives; a second one does not replace it,
    // and the destructor clears the pointer just for its owner.
    if (!gInstance) gInstance = this;
}

DecorationFrame::~DecorationFrame() {
    if (gInstance == this) gInstance = nullptr;
}

void DecorationFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    DECORATION_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void DecorationFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    DECORATION_TABLE;
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef DECORATION_TABLE

void DecorationFrame::Active() {
    UiFrame::Active();
    // A build that finished during the previous opening left this set, and Building() would then
    // refuse the taps of the new one.
    built_ = false;
    // The flag keeps a repeated Active from adding a second listener. It stays false when there is
    // no company, so a later Active can try again.
    if (model::CompanyController* controller = ui::UiServices::Company(); controller && !cashWatched_) {
        controller->Company().OnCashChange.Add(this, [this] { OnCashChange(); });
        cashWatched_ = true;
    }
}

void DecorationFrame::DeActive() {
    UiFrame::DeActive();
    if (!cashWatched_) return;
    // The listener was added with this frame as its key, so RemoveAll(this) takes it off without a
    // stored handle. The flag is cleared even if the company is gone by now.
    if (model::CompanyController* controller = ui::UiServices::Company()) controller->Company().OnCashChange.RemoveAll(this);
    cashWatched_ = false;
}

void DecorationFrame::OnCashChange() {
    if (isActive) SendToRoot(kViewCashChange);
}

void DecorationFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void DecorationFrame::BuildItemMsg(const ui::GuiMessage& message) {
    const int32_t objectType = ui::NumberOf(message);
    if (Building()) {
        engine::Log::Info(TextUtil::Format(kBuildRunningLog, {objectType}));
        return;
    }
    // Keeping the task in build_ is what lets Building() see a build in progress. The object type
    // is passed by value, so the coroutine does not depend on the message after it suspends.
    build_ = BuildItem(objectType);
}

// Refusals return before built_ is set, so the list stays open and takes the next tap. The level
// is worked out here again and not taken from the tapped entry: with a highest level of 2, level 3
// is looked up, and a missing row ends the build without a toast.
engine::Task DecorationFrame::BuildItem(int32_t objectType) {
    if (!isActive) co_return;
    model::CompanyController* controller = ui::UiServices::Company();
    if (!controller) co_return;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    model::PBViewCompany& company = controller->Company();
    const int32_t level = company.GetHighestObjectLevel(objectType) + 1;
    const config::ObjectConfig* object = db.GetObject(objectType);
    const config::ObjectLevelConfig* row = db.GetObjectLevel(objectType, level);
    if (!object || !row) co_return;
    // unlockLevel is a float, so the company level is converted for the comparison. A row at 12 is
    // open at level 12, while one at 12.5 is still refused there.
    if (row->unlockLevel > static_cast<float>(company.currentLevel)) {
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kBuildNeedsLevel), {row->unlockLevel, company.currentLevel}));
        co_return;
    }
    // An id of 0 or less means the level has no prerequisite. If the required level has no
    // configuration row, the toast is shown with an empty name.
    if (row->requiredObjectId > 0 && !company.FindObject(row->requiredObjectId, row->requiredObjectLevel)) {
        const config::ObjectLevelConfig* needed = db.GetObjectLevel(row->requiredObjectId, row->requiredObjectLevel);
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kBuildNeedsObject), {needed ? needed->GetName() : std::string()}));
        co_return;
    }
    // Short of coins the company offers a way to the rest.
    if (!controller->CanAfford(row->upgradeCost)) co_return;
    // Payment, record and save are done before the first suspension, so leaving the airport or
    // closing the game during the construction does not lose a level already paid for.
    controller->SpendCash(row->upgradeCost, config::CoinSpendReason::Building, false);
    controller->AddObject(objectType, level);
    model::ModelServices::Saves().SaveUser();

    // Without an airport scene there is nothing to wait for, and the build counts as finished at
    // once.
    if (scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance())
        co_await manager->PlayObjectBuild(objectType, level);
    // Must be set before the coroutine ends: from then on build_ reports done, and this flag alone
    // keeps Building() true until the list is next opened.
    built_ = true;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

}  // namespace facility
