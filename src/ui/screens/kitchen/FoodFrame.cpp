/*
 * Turns the kitchen screen's GUI messages into changes on the company and calls on the view. The
 * frame keeps what the player has selected, since many messages and view calls carry no id of
 * their own. A handler usually stores the selection, asks CompanyController to act, and then tells
 * the FoodWrapper on the root by method name what to redraw. Company events are passed to the view
 * in the same way, but only between Active and DeActive. Dialog callbacks get back to the frame
 * through Instance, because it may be gone by then.
 */
#include "ui/screens/kitchen/FoodFrame.h"

#include <algorithm>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "model/company/CompanyController.h"
#include "model/ModelServices.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "net/platform/AdManager.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/CommonDialogs.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/kitchen/FoodWrapper.h"
#include "ui/screens/kitchen/KitchenText.h"

namespace kitchen {

namespace {

using services::TextUtil;
using Handler = void (FoodFrame::*)(const ui::GuiMessage&);
// Ties a message name to the method that handles it. The name is hashed on registration, so it
// must match the sender's spelling exactly.
struct Entry {
    std::string_view name;
    Handler handler;
};

// The most recently constructed frame, or null. It is not owned here.
FoodFrame* live = nullptr;

model::CompanyController* Company() { return ui::UiServices::Company(); }

// A message without a data part counts as false.
bool FlagOf(const ui::GuiMessage& message) {
    const ui::GuiDataMessage* data = message.AsData();
    return data && data->flagValue;
}

}  // namespace

FoodFrame* FoodFrame::Instance() { return live; }

FoodFrame::FoodFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    hasHelpPanel = false;
    live = this;
}

// The event handlers capture this frame, so they have to go before it does. The pointer is cleared
// only if it still names this frame, as a newer one may have replaced it.
FoodFrame::~FoodFrame() {
    UnsubscribeCompanyEvents();
    if (live == this) live = nullptr;
}

// One list serves both registering and unregistering, so the two cannot drift apart. A new message
// needs a row here and a handler with the same signature.
#define FOOD_FRAME_TABLE                                                         \
    static const Entry table[] = {                                               \
        {"CloseMsg", &FoodFrame::CloseMsg},                                      \
        {"CloseFoodDetail", &FoodFrame::CloseFoodDetail},                        \
        {"ClickFoodItemMsg", &FoodFrame::ClickFoodItemMsg},                      \
        {"ResearchFoodMsg", &FoodFrame::ResearchFoodMsg},                        \
        {"SpeedUpResearchMsg", &FoodFrame::SpeedUpResearchMsg},                  \
        {"ClickRecipeFilterMsg", &FoodFrame::ClickRecipeFilterMsg},              \
        {"ClickStorageFilterMsg", &FoodFrame::ClickStorageFilterMsg},            \
        {"ClickStorageItemMsg", &FoodFrame::ClickStorageItemMsg},                \
        {"CloseUpgradeFoodStorageMsg", &FoodFrame::CloseUpgradeFoodStorageMsg},  \
        {"UpgradeFoodStorageMsg", &FoodFrame::UpgradeFoodStorageMsg},            \
        {"BuyStorageSlotMsg", &FoodFrame::BuyStorageSlotMsg},                    \
        {"ChangeLineRecipeMsg", &FoodFrame::ChangeLineRecipeMsg},                \
        {"Try2UpgradeKitchenLineMsg", &FoodFrame::Try2UpgradeKitchenLineMsg},    \
        {"CloseUpgradeKitchenLinePreviewMsg", &FoodFrame::CloseUpgradeKitchenLinePreviewMsg}, \
        {"ConfirmUpgradeKitchenLine", &FoodFrame::ConfirmUpgradeKitchenLine},    \
        {"CloseRecipes2ProduceMsg", &FoodFrame::CloseRecipes2ProduceMsg},        \
        {"ConfirmRecipe2ProduceMsg", &FoodFrame::ConfirmRecipe2ProduceMsg},      \
        {"ClickFoodRecipe2ProduceItem", &FoodFrame::ClickFoodRecipe2ProduceItem}, \
        {"BuyKitchenLineMsg", &FoodFrame::BuyKitchenLineMsg},                    \
        {"ClickRecipes2ProduceFilterMsg", &FoodFrame::ClickRecipes2ProduceFilterMsg}, \
        {"HarvestAllMsg", &FoodFrame::HarvestAllMsg},                            \
        {"ClickFoodInfoMsg", &FoodFrame::ClickFoodInfoMsg},                      \
        {"CloseFoodStorageMsg", &FoodFrame::CloseFoodStorageMsg},                \
        {"AssignStorageMsg", &FoodFrame::AssignStorageMsg},                      \
        {"HideAssignStorageMsg", &FoodFrame::HideAssignStorageMsg},              \
        {"ConfirmAssignStorageMsg", &FoodFrame::ConfirmAssignStorageMsg},        \
        {"DiscardStorageMsg", &FoodFrame::DiscardStorageMsg},                    \
        {"ClickRouteItem4FoodStorage", &FoodFrame::ClickRouteItem4FoodStorage},  \
        {"ArrangeStorageMsg", &FoodFrame::ArrangeStorageMsg},                    \
        {"ClickSpeedUpProductionMsg", &FoodFrame::ClickSpeedUpProductionMsg},    \
        {"CloseSpeedUpGroupMsg", &FoodFrame::CloseSpeedUpGroupMsg},              \
        {"ConfirmSpeedUpProductionMsg", &FoodFrame::ConfirmSpeedUpProductionMsg}, \
    }

void FoodFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    FOOD_FRAME_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

// Binds the same object and method again to say which handler to remove, walking the same rows as
// RegisterHandlers.
void FoodFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    FOOD_FRAME_TABLE;
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef FOOD_FRAME_TABLE

// Looked up on each call and not cached, so it follows the current root. It is null while there is
// no root or the root has no FoodWrapper.
FoodWrapper* FoodFrame::View() const {
    engine::GameObject* root = Root();
    return root ? root->GetComponent<FoodWrapper>() : nullptr;
}

// Calls are dropped while the frame has no root, so callers need not check for one.
void FoodFrame::SendToView(std::string_view method, const engine::MessageArg& arg) {
    if (Root()) SendToRoot(method, arg);
}

// ---- lifecycle -----------------------------------------------------------------------------

void FoodFrame::Active() {
    UiFrame::Active();
    SubscribeCompanyEvents();
    // Selections are reset before the view is activated, so nothing carries over from the last
    // visit. -1 means nothing chosen; for the storage selection 0 would not do, because it stands
    // for the upgrade panel.
    selectedFoodId = 0;
    chosenRecipeId = -1;
    chooserCategory = -1;
    recipeCategory = 1;
    storageCategory = 0;
    selectedStorageFoodId = -1;
    assignRouteTypes.clear();
    // The view shows the page kept in currentPage, with fresh filters.
    if (FoodWrapper* view = View()) view->OnFrameActivated();
}

void FoodFrame::OnActivated() {
    UiFrame::OnActivated();
    model::CompanyController* company = Company();
    // The company's low-storage mark is the cheap first test: below 1, the slots are not looked
    // at.
    if (!company || company->Company().foodLowStorage < 1) return;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    std::string names;
    bool any = false;
    for (const model::FoodStorageSlot& slot : company->Company().foodStorage) {
        // Locked slots, empty ones (food id 0) and foods that are not low are left out of the
        // message.
        if (!slot.unlocked || slot.foodId == 0 || !company->Storage().IsFoodStockLow(slot.foodId)) continue;
        const config::FoodConfig* food = db.GetFood(slot.foodId);
        // The separator goes in before every name but the first, so two low foods read as name,
        // separator, name, followed by the warning text.
        if (any) names += text::Get(text::kSeparator);
        names += food ? food->GetName() : std::to_string(slot.foodId);
        any = true;
    }
    // With nothing low any more, the mark is left as it is and the slots are looked at again on
    // the next activation.
    if (!any) return;
    model::CompanyServices::Ui().ShowNpcDialog(names + text::Get(text::kLowStorage), {});
    // Cleared once the warning has been shown, so that it does not come up at each opening until
    // the mark is raised again.
    company->SetFoodLowStorage(0);
}

void FoodFrame::DeActive() {
    UiFrame::DeActive();
    // Events stop first, so no company change reaches the view while it is being shut down.
    UnsubscribeCompanyEvents();
    if (FoodWrapper* view = View()) view->OnFrameDeactivated();
    ui::ScreenLinks::AfterKitchenClosed();
}

// The flag keeps a repeated activation from adding the handlers twice, which would send each event
// to the view twice. It is set only when there is a company, so a later activation can still
// subscribe.
void FoodFrame::SubscribeCompanyEvents() {
    model::CompanyController* company = Company();
    if (!company || subscribed_) return;
    subscribed_ = true;
    model::PBViewCompany& record = company->Company();
    // The handlers are added under this frame as owner, which is what lets RemoveAll(this) find
    // them later.
    record.OnFoodStorageChange.Add(this, [this](int32_t foodId) { SendToView("RefreshFoodStorage", foodId); });
    record.OnFoodProduceOne.Add(this, [this](int32_t lineId) { SendToView("ShowFoodOnBelt", lineId); });
    record.OnCashChange.Add(this, [this] { SendToView("OnCashChange"); });
}

// Called from both DeActive and the destructor; the flag turns the second call into a no-op. If
// the company is already gone, there is no record left to remove from.
void FoodFrame::UnsubscribeCompanyEvents() {
    if (!subscribed_) return;
    subscribed_ = false;
    model::CompanyController* company = Company();
    if (!company) return;
    model::PBViewCompany& record = company->Company();
    record.OnFoodStorageChange.RemoveAll(this);
    record.OnFoodProduceOne.RemoveAll(this);
    record.OnCashChange.RemoveAll(this);
}

void FoodFrame::Update() {
    if (isActive)
        if (FoodWrapper* view = View()) view->Tick();
}

// ---- called from elsewhere ---------------------------------------------------------------------

void FoodFrame::Refresh() {
    if (!isActive) return;
    SendToView("InitPage1");
    SendToView("RefreshFoodInSearch");
    SendToView("CloseFoodDetail");
}

void FoodFrame::RefreshKitchenLines() {
    if (isActive) SendToView("RefreshKitchenLines");
}

void FoodFrame::RefreshKitchenLineFoodCount(int32_t lineId) {
    if (isActive) SendToView("RefreshKitchenLineFoodCount", lineId);
}

void FoodFrame::HideSpeedUpGroup() {
    if (isActive) SendToView("ShowSpeedUpGroup", false);
}

// Does not test isActive as the refreshes above do; only a missing root stops it. The line is the
// one held in adHarvestLineId.
void FoodFrame::HarvestLineByAdDone() { SendToView("RefreshFood2Harvest", adHarvestLineId); }

// Spends no diamonds itself: BuyStorageSlotMsg checks the balance and pays before calling.
void FoodFrame::AddStorageSlot() {
    if (model::CompanyController* company = Company()) company->UpgradeStorageGrid();
    SendToView("InitPage3");
    SendToView("RefreshUpgradeFoodStorage");
    ui::Toasts::ShowToast(text::Get(text::kSlotAddedToast));
    SendToView("HideUpgradeFoodStorage");
}

void FoodFrame::OnHarvestDone() { SendToView("OnHarvestDone"); }

// Runs when the player confirms the discard dialog, and acts on the selection as it is at that
// moment. Ids below 1 are refused, since -1 is no selection and 0 the upgrade panel. The view
// changes only if the company did clear the slot.
void FoodFrame::ConfirmDiscardStorage() {
    model::CompanyController* company = Company();
    if (!company || selectedStorageFoodId < 1 || !company->ClearStorageSlot(selectedStorageFoodId)) return;
    ui::Toasts::ShowToast(text::Get(text::kDiscardedToast));
    SendToView("ClearFoodStorage", selectedStorageFoodId);
    SendToView("HideStorageDetail");
}

// ---- messages -------------------------------------------------------------------------------------

void FoodFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void FoodFrame::CloseFoodDetail(const ui::GuiMessage&) {
    if (isActive) SendToView("CloseFoodDetail");
}

void FoodFrame::ClickFoodItemMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // Stored before the call because ShowFoodDetail is sent without an id.
    selectedFoodId = ui::NumberOf(message);
    SendToView("ShowFoodDetail");
}

void FoodFrame::ResearchFoodMsg(const ui::GuiMessage&) {
    model::CompanyController* company = Company();
    if (!isActive || !company) return;
    // A city speciality is never researched here.
    const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(selectedFoodId);
    // The tests run left to right, so research is started only for a known food that is not a city
    // speciality. The detail panel stays open if the start fails, while the list is refreshed
    // either way.
    if (food && !food->IsCitySpecialty() && company->StartFoodResearch(selectedFoodId)) SendToView("CloseFoodDetail");
    SendToView("RefreshFoodInSearch");
}

void FoodFrame::SpeedUpResearchMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    if (model::CompanyController* company = Company())
        company->ShowSpeedUpDialog(model::CompanyController::kSpeedUpFoodResearch);
}

void FoodFrame::ClickRecipeFilterMsg(const ui::GuiMessage& message) {
    model::CompanyController* company = Company();
    if (!isActive || !company) return;
    const int32_t category = ui::NumberOf(message);
    // Each category has its own gate record, found at kFoodSlotBase plus the category, level 1. A
    // category with no record is open to all.
    const config::ObjectLevelConfig* gate =
        config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kFoodSlotBase + category, 1);
    const int32_t level = company->Company().currentLevel;
    // Reaching the level is enough: with an unlock level of 5, a level 4 company gets the toast
    // and a level 5 company passes. The return comes before recipeCategory is set, so a refused
    // tap leaves the old filter in place.
    if (gate && gate->unlockLevel > static_cast<float>(level)) {
        ui::Toasts::ShowToast(TextUtil::Format(text::Get(text::kCompanyLevelFormat), {gate->unlockLevel, level}));
        return;
    }
    recipeCategory = category;
    SendToView("InitPage1");
    SendToView("RefreshFliterColorPage1");
}

void FoodFrame::ClickStorageFilterMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    storageCategory = ui::NumberOf(message);
    SendToView("InitPage3");
    SendToView("RefreshFliterColorPage3");
}

void FoodFrame::ClickStorageItemMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    selectedStorageFoodId = ui::NumberOf(message);
    // Item 0 is no food: it opens the storage upgrade panel. Other numbers are taken as food ids.
    if (selectedStorageFoodId == 0) SendToView("ShowUpgradeFoodStorage");
    else SendToView("ShowStorageDetail", selectedStorageFoodId);
}

void FoodFrame::CloseUpgradeFoodStorageMsg(const ui::GuiMessage&) {
    if (isActive) SendToView("HideUpgradeFoodStorage");
}

void FoodFrame::UpgradeFoodStorageMsg(const ui::GuiMessage&) {
    model::CompanyController* company = Company();
    // The company does the upgrade inside this test, so a false result leaves the view untouched
    // and shows no toast.
    if (!isActive || !company || !company->UpgradeStorage()) return;
    ui::Toasts::ShowToast(text::Get(text::kUpgradeDoneToast));
    SendToView("RefreshUpgradeFoodStorage");
    SendToView("RefreshFoodStorageCapacity");
}

void FoodFrame::BuyStorageSlotMsg(const ui::GuiMessage&) {
    model::CompanyController* company = Company();
    // The balance is checked before anything is spent, and the slot is added only after payment.
    if (!isActive || !company || !company->HasDiamonds(kStorageSlotDiamonds)) return;
    company->SpendDiamonds(kStorageSlotDiamonds);
    AddStorageSlot();
}

void FoodFrame::ChangeLineRecipeMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // The line is remembered for ConfirmRecipe2ProduceMsg, which brings no line of its own. The
    // chooser opens on category 1 with nothing chosen, so a recipe picked for another line is not
    // reused.
    recipeLineId = ui::NumberOf(message);
    chooserCategory = 1;
    chosenRecipeId = -1;
    SendToView("ShowAvailableRecipe2Produce", 1);
    SendToView("RefreshFilterAvailableRecipe2Produce");
}

void FoodFrame::Try2UpgradeKitchenLineMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // Kept so that ConfirmUpgradeKitchenLine knows which line the preview was for.
    upgradeLineId = ui::NumberOf(message);
    SendToView("ShowKitchenLineUpgradePreview");
}

void FoodFrame::CloseUpgradeKitchenLinePreviewMsg(const ui::GuiMessage&) {
    if (isActive) SendToView("CloseKitchenLineUpgradePreview");
}

void FoodFrame::ConfirmUpgradeKitchenLine(const ui::GuiMessage&) {
    if (isActive) SendToView("UpgradeKitchenLine", upgradeLineId);
}

void FoodFrame::CloseRecipes2ProduceMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    chooserCategory = -1;
    chosenRecipeId = -1;
    SendToView("HideAvailableRecipe2Produce");
}

void FoodFrame::ConfirmRecipe2ProduceMsg(const ui::GuiMessage&) {
    model::CompanyController* company = Company();
    if (!isActive || !company) return;
    // Without a choice the chooser stays open and the player can still pick.
    if (chosenRecipeId == -1) {
        ui::Toasts::ShowToast(text::Get(text::kNoRecipeChosenToast));
        return;
    }
    // Only the line is passed on; the recipe stays in chosenRecipeId, which is not reset here but
    // when the chooser next opens. If the food cannot be stored, the line is not changed, yet the
    // chooser closes all the same.
    if (company->Storage().CanStoreFood(chosenRecipeId)) SendToView("RefreshFood2Produce", recipeLineId);
    chooserCategory = -1;
    SendToView("HideAvailableRecipe2Produce");
}

void FoodFrame::ClickFoodRecipe2ProduceItem(const ui::GuiMessage& message) {
    // Just remembers the pick; nothing reaches the line until the choice is confirmed.
    if (isActive) chosenRecipeId = ui::NumberOf(message);
}

void FoodFrame::BuyKitchenLineMsg(const ui::GuiMessage&) {
    model::CompanyController* company = Company();
    if (!isActive || !company) return;
    const int32_t count = company->GetKitchenLineCount();
    // Looks for the record of the next line: with 3 lines owned it asks for level 4. A missing
    // record means the limit has been reached.
    if (!config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kKitchenLinePurchase, count + 1)) {
        ui::Toasts::ShowToast(text::Get(text::kMaxLinesToast));
        return;
    }
    // A failed purchase ends here, with no toast from this method and no rebuild of the page.
    if (!company->BuyKitchenLine(0, true)) return;
    ui::Toasts::ShowToast(text::Get(text::kLineBoughtToast));
    SendToView("InitPage2");
    SendToView("RefreshNewKitchenLinePrice");
}

void FoodFrame::ClickRecipes2ProduceFilterMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // Changes the category alone; a recipe already picked stays chosen.
    chooserCategory = ui::NumberOf(message);
    SendToView("ShowAvailableRecipe2Produce", chooserCategory);
    SendToView("RefreshFilterAvailableRecipe2Produce");
}

void FoodFrame::HarvestAllMsg(const ui::GuiMessage&) {
    if (isActive) SendToView("HarvestAll");
}

void FoodFrame::ClickFoodInfoMsg(const ui::GuiMessage&) {
    if (isActive) model::CompanyServices::Ui().ShowNpcDialog(text::Get(text::kHelp), {});
}

void FoodFrame::CloseFoodStorageMsg(const ui::GuiMessage&) {
    if (isActive) SendToView("HideStorageDetail");
}

void FoodFrame::AssignStorageMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // Emptied before the panel shows, so ticks made for another food do not carry over.
    assignRouteTypes.clear();
    SendToView("ShowStorageAssign");
}

void FoodFrame::HideAssignStorageMsg(const ui::GuiMessage&) {
    if (isActive) SendToView("HideStorageAssign");
}

void FoodFrame::ConfirmAssignStorageMsg(const ui::GuiMessage&) {
    model::CompanyController* company = Company();
    if (!isActive || !company) return;
    // The panel closes before the checks, so it goes away even when nothing gets assigned. An
    // empty list leaves all routes as they were.
    SendToView("HideStorageAssign");
    if (assignRouteTypes.empty()) return;
    const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(selectedStorageFoodId);
    // The category is used as an array index below, so anything outside 1 to kFoodSlots is turned
    // away first.
    if (!food || food->category < 1 || food->category > model::PBRoute::kFoodSlots) return;
    // Categories count from 1 and slots from 0, so category 2 uses foodIds[1].
    const size_t k = static_cast<size_t>(food->category - 1);
    // Ticks name route types, so every route of a ticked type gets the food, replacing what its
    // slot held. Say food 7 is in category 2 and type 3 is ticked: type 3 routes get 7 in
    // foodIds[1], other routes holding 7 there go to 0, and those holding another food keep it.
    for (const auto& route : company->Company().allRoutes) {
        const bool ticked =
            std::find(assignRouteTypes.begin(), assignRouteTypes.end(), route->type) != assignRouteTypes.end();
        if (ticked) route->foodIds[k] = food->id;
        else if (route->foodIds[k] == food->id) route->foodIds[k] = 0;
    }
    // Saved once, after all routes have been written.
    model::ModelServices::Saves().SaveUser();
    ui::Toasts::ShowToast(text::Get(text::kAssignedToast));
    SendToView("RefreshRoutesUseFoodStorage");
}

void FoodFrame::DiscardStorageMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(selectedStorageFoodId);
    const std::string name = food ? food->GetName() : std::string();
    // The callback captures nothing and asks Instance for the frame, because the frame may have
    // been destroyed by the time the player answers. A captured pointer could then dangle.
    ui::CommonDialogs::ShowCommonDialog(TextUtil::Format(text::Get(text::kDiscardFormat), {name}), [] {
        if (FoodFrame* frame = FoodFrame::Instance()) frame->ConfirmDiscardStorage();
    }, {});
}

void FoodFrame::ClickRouteItem4FoodStorage(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t type = ui::NumberOf(message);
    // A ticked route type is added to the list; otherwise the first matching entry is removed, and
    // a type that is not in the list is ignored.
    if (FlagOf(message)) {
        assignRouteTypes.push_back(type);
        return;
    }
    auto found = std::find(assignRouteTypes.begin(), assignRouteTypes.end(), type);
    if (found != assignRouteTypes.end()) assignRouteTypes.erase(found);
}

void FoodFrame::ArrangeStorageMsg(const ui::GuiMessage&) {
    model::CompanyController* company = Company();
    // The page is rebuilt only if the company reports that arranging succeeded.
    if (isActive && company && company->ArrangeStorage()) SendToView("InitPage3");
}

void FoodFrame::ClickSpeedUpProductionMsg(const ui::GuiMessage&) {
    model::CompanyController* company = Company();
    // The group does not open while a speed-up is already running.
    if (isActive && company && !company->IsFoodSpeedUpRunning()) SendToView("ShowSpeedUpGroup", true);
}

void FoodFrame::CloseSpeedUpGroupMsg(const ui::GuiMessage&) {
    if (isActive) SendToView("ShowSpeedUpGroup", false);
}

void FoodFrame::ConfirmSpeedUpProductionMsg(const ui::GuiMessage&) {
    // Only asks for the ad; no speed-up is applied here.
    if (isActive) net::AdManager::Instance().ShowRewardedAd(net::AdPlacements::kFoodSpeedUp);
}

}  // namespace kitchen
