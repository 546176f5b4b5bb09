/*
 * Runs the staff list: choosing and sorting employees, opening the detail, playing for training
 * books, and recruiting. Messages arrive through the table shared by RegisterHandlers and
 * UnRegisterHandlers; a handler does nothing while the frame is inactive, otherwise it changes the
 * frame's state and then tells the view by name, through ToView, what to redraw. Recruiting spans
 * several messages: TryRecruitMsg or ChooseRecruitTypeMsg pays and starts the progress, and
 * HireStaffMsg or CloseRecruitMsg settles the candidate held in recruitedCharacterId. While open,
 * the frame also listens to the employees' mood levels, and it must drop those subscriptions
 * before it goes away.
 */
#include "ui/screens/staff/StaffListFrame.h"

#include <algorithm>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "net/platform/AdManager.h"
#include "scene/AirportSceneManager.h"
#include "services/util/TextUtil.h"
#include "ui/common/StaffScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/staff/StaffDetailFrame.h"
#include "ui/screens/staff/StaffText.h"
#include "ui/screens/staff/StaffWorld.h"

namespace staff {

using services::TextUtil;
using ui::FrameIdTable;

namespace {
// Set by the first frame built and cleared when that same frame is destroyed; another frame built
// meanwhile does not replace it.
StaffListFrame* gInstance = nullptr;

using Handler = void (StaffListFrame::*)(const ui::GuiMessage&);
// One message name with its handler. The name is hashed when it is registered, so it has to match
// the sender's spelling exactly.
struct Entry {
    std::string_view name;
    Handler handler;
};

}  // namespace

// ---- rules --------------------------------------------------------------------------------

int32_t StaffListFrame::ExtraTrainGamesPerDay(int32_t vip) {
    // Games beyond the free ones: a fixed number for any VIP level above 0, otherwise the advert
    // plays the company controller allows.
    return vip > 0 ? kVipExtraTrainGames : model::CompanyController::GetAdvertTrainingPlays();
}

// Free games are used up first, then the extra ones, which cost an advert. If there were 1 free
// and 2 extra games, done 0 would give Free, 1 and 2 Advert (2 + 1 - 2 = 1 left), and 3 None (2 +
// 1 - 3 = 0).
StaffListFrame::TrainChance StaffListFrame::TrainGameChance(int32_t done, int32_t vip) {
    if (done < kFreeTrainGames) return TrainChance::Free;
    if (ExtraTrainGamesPerDay(vip) + kFreeTrainGames - done < 1) return TrainChance::None;
    return TrainChance::Advert;
}

// The two kinds of book are counted separately, so playing for one does not use up the games of
// the other. An unknown book counts as 0 games.
int32_t StaffListFrame::TrainGamesDone(const model::PBViewCompany& company, int32_t book) {
    if (book == 1) return company.trainBook1GamesDone;
    if (book == 2) return company.trainBook2GamesDone;
    return 0;
}

std::vector<model::PBViewEmployee*> StaffListFrame::KeptStaff(const model::PBViewCompany& company, bool select,
                                                              int32_t filter) {
    std::vector<model::PBViewEmployee*> kept;
    for (const auto& employee : company.allEmployees) {
        if (!employee) continue;
        const bool typeMatches = employee->type == filter;
        // In select mode the type must match exactly, and the "all" filter has no special meaning.
        // Otherwise kTypeFilterAll lets everyone through.
        if (select ? typeMatches : (filter == kTypeFilterAll || typeMatches)) kept.push_back(employee.get());
    }
    // The pointers still belong to the company's list, so the result must not be kept beyond a
    // change of that list.
    return kept;
}

void StaffListFrame::SortStaff(std::vector<model::PBViewEmployee*>& staff, int32_t type, bool flipped) {
    using E = model::PBViewEmployee;
    // The unflipped order differs by type: mood starts with the lowest, quality and level with the
    // highest, and assignment with those who are free. An unknown type returns early and leaves
    // the order as it came.
    int (*compare)(const E&, const E&) = nullptr;
    switch (type) {
        case 0: compare = flipped ? &E::CompareByMoodDesc : &E::CompareByMoodAsc; break;
        case 1: compare = flipped ? &E::CompareByQualityAsc : &E::CompareByQualityDesc; break;
        case 2: compare = flipped ? &E::CompareByLevelAsc : &E::CompareByLevelDesc; break;
        case 3: compare = flipped ? &E::CompareAssignedFirst : &E::CompareUnassignedFirst; break;
        default: return;
    }
    // An empty entry goes last whichever side of the comparison it is on.
    std::sort(staff.begin(), staff.end(), [compare](const E* a, const E* b) {
        // Two empty entries compare false both ways, which std::sort needs: an order that put each
        // before the other would be undefined behaviour. The pointers themselves must not be null,
        // which KeptStaff ensures for its result.
        if (a->characterId == 0 || b->characterId == 0) return a->characterId != 0 && b->characterId == 0;
        // The comparers return a negative, zero or positive number. Entries that compare equal may
        // change places, as std::sort does not keep their order.
        return compare(*a, *b) < 0;
    });
}

std::vector<const config::PeopleConfig*> StaffListFrame::NotGotPeople(const model::PBViewCompany& company,
                                                                      int32_t filter) {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    std::vector<const config::PeopleConfig*> candidates;
    // Pilots come first and attendants are appended, so with the "all" filter the list is grouped
    // by job. A filter that is none of the three gives an empty list.
    if (filter == 0 || filter == kTypeFilterAll) candidates = db.GetPilotsForList();
    if (filter == 1 || filter == kTypeFilterAll) {
        const std::vector<const config::PeopleConfig*> attendants = db.GetAttendantsForList();
        candidates.insert(candidates.end(), attendants.begin(), attendants.end());
    }
    // Drops null entries before their id is read, then everyone the company already employs.
    std::erase_if(candidates, [&company](const config::PeopleConfig* person) {
        return person == nullptr || company.FindEmployee(person->id) != nullptr;
    });
    return candidates;
}

// ---- life cycle ---------------------------------------------------------------------------

StaffListFrame* StaffListFrame::Instance() { return gInstance; }

StaffListFrame::StaffListFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    currentTab = 0;
    // Only the first frame takes the slot, and the destructor clears it only if it still points to
    // itself, so a later frame's end does not remove the first one.
    if (!gInstance) gInstance = this;
}

StaffListFrame::~StaffListFrame() {
    // The subscriptions capture this frame, so none may outlive it. DeActive removes them too, but
    // a frame may be destroyed without passing through there.
    UnwatchMoods();
    if (gInstance == this) gInstance = nullptr;
}

// The handler table is a member-access context, so it is built here.
#define STAFF_LIST_TABLE                                                                   \
    static const Entry table[] = {                                                         \
        {"CloseMsg", &StaffListFrame::CloseMsg},                                           \
        {StaffDetailFrame::kCloseMessage, &StaffListFrame::CloseStaffDetail},              \
        {"ChooseStaffFilterMsg", &StaffListFrame::ChooseStaffFilterMsg},                   \
        {"ClickStaffItemMsg", &StaffListFrame::ClickStaffItemMsg},                         \
        {"PlayTrainGameMsg", &StaffListFrame::PlayTrainGameMsg},                           \
        {"CloseRecruitMsg", &StaffListFrame::CloseRecruitMsg},                             \
        {"ChooseRecruitTypeMsg", &StaffListFrame::ChooseRecruitTypeMsg},                   \
        {"HireStaffMsg", &StaffListFrame::HireStaffMsg},                                   \
        {"AssignStaffMsg", &StaffListFrame::AssignStaffMsg},                               \
        {"StaffListIdleMsg", &StaffListFrame::StaffListIdleMsg},                           \
        {"ClickStaffInfoMsg", &StaffListFrame::ClickStaffInfoMsg},                         \
        {"TryRecruitMsg", &StaffListFrame::TryRecruitMsg},                                 \
        {"ClickRecruitBgMsg", &StaffListFrame::ClickRecruitBgMsg},                         \
        {"SwitchTrainAndRecruitMsg", &StaffListFrame::SwitchTrainAndRecruitMsg},           \
        {"ClickBgMsg", &StaffListFrame::ClickBgMsg},                                       \
        {"ClickStaffFilterSettingMsg", &StaffListFrame::ClickStaffFilterSettingMsg},       \
        {"ClickStaffSortTypeMsg", &StaffListFrame::ClickStaffSortTypeMsg},                 \
        {"ClickStaffSortOrderMsg", &StaffListFrame::ClickStaffSortOrderMsg},               \
        {"ClickStaffShowNotGotMsg", &StaffListFrame::ClickStaffShowNotGotMsg},             \
        {"ClickStaffShowJobMsg", &StaffListFrame::ClickStaffShowJobMsg},                   \
    }

// Each name is bound under its hash. UnRegisterHandlers builds the same pairs from the same macro,
// so a message added to the table is both registered and removed.
void StaffListFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    STAFF_LIST_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void StaffListFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    // The base class takes its own handlers out first and does so even for a null dispatcher; the
    // table is skipped in that case.
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    STAFF_LIST_TABLE;
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef STAFF_LIST_TABLE

void StaffListFrame::Active() {
    UiFrame::Active();
    // Subscribes to the employees there are at this moment. Someone hired while the list is open
    // is added by HireStaffMsg, which calls this again.
    WatchMoods();
    // These switches and the selection start afresh with each opening, and are reset before the
    // view is asked to rebuild the page. Filter and sorting are left alone and so carry over from
    // the last time.
    showNotGot = false;
    showJob = false;
    selectedStaffId = 0;
    ToView(View::kResetPage);
}

// The view is not refreshed from here; GrantTrainGameReward passes true instead, because there the
// book counts are already on screen.
void StaffListFrame::OnActivated() { GrantTutorialBooks(false); }

void StaffListFrame::DeActive() {
    UiFrame::DeActive();
    UnwatchMoods();
}

void StaffListFrame::WatchMoods() {
    // Old subscriptions go first. Without this, a second call, as after a hire, would subscribe
    // the same employee twice.
    UnwatchMoods();
    model::CompanyController* controller = Controller();
    if (!controller) return;
    for (const auto& employee : controller->Company().allEmployees) {
        if (!employee) continue;
        employee->OnMoodLevelChange.Add(this, [this] { OnStaffMoodChanged(); });
        // The id is kept rather than the pointer, because the record may be replaced or removed
        // before UnwatchMoods runs.
        watchedMoods_.push_back(employee->characterId);
    }
}

void StaffListFrame::UnwatchMoods() {
    // Removed from the records the controller holds now: a record replaced meanwhile
    // took its subscription along.
    if (model::CompanyController* controller = Controller())
        for (int32_t id : watchedMoods_)
            if (model::PBViewEmployee* employee = controller->FindEmployee(id)) employee->OnMoodLevelChange.RemoveAll(this);
    // Cleared even without a controller, so a later call does not search for old ids.
    watchedMoods_.clear();
}

void StaffListFrame::OnStaffMoodChanged() { ToView(View::kRefreshStaffMood); }

void StaffListFrame::ToView(std::string_view call, const engine::MessageArg& arg) {
    // A request made while the frame is inactive or has no root object is dropped, not queued.
    // State changed meanwhile has to be drawn at the next opening.
    if (isActive && Root()) SendToRoot(call, arg);
}

// ---- operations other screens call -------------------------------------------------------

void StaffListFrame::RefreshTrain() { ToView(View::kRefreshTrain); }

void StaffListFrame::RebuildStaffList() { ToView(View::kInitAllStaff); }

void StaffListFrame::StartTrainGame() {
    if (scene::AirportSceneManager* sceneManager = scene::AirportSceneManager::Instance())
        sceneManager->ShowPairMatchGame(true);
}

void StaffListFrame::GrantTutorialBooks(bool refreshView) {
    model::CompanyController* controller = Controller();
    // The gift falls between two guides: the books guide must be done and the gift guide must not
    // be. In any other state nothing is given.
    if (!controller || world::IsGuideDone(config::ids::kStaffBooksGiftGuide) ||
        !world::IsGuideDone(config::ids::kStaffBooksGuide))
        return;
    // Both kinds get the same number, so the gift serves pilots and attendants alike. The gift
    // guide starts after the books have been added.
    controller->AddTrainBooks(kGiftBooks, 1);
    controller->AddTrainBooks(kGiftBooks, 2);
    world::StartGuide(config::ids::kStaffBooksGiftGuide);
    // Redraws the counts only on request, for callers whose view already shows them.
    if (refreshView) RefreshTrain();
}

void StaffListFrame::GrantTrainGameReward(int32_t wonBooks) {
    model::CompanyController* controller = Controller();
    if (!controller) return;
    if (wonBooks <= 0) {
        // A game without a win leads to a dialog instead of a reward. The gift check runs when the
        // dialog calls back, so its guide does not start before then.
        ui::UIUtil::ShowNPCDialog(kNoBooksScenario, 0, [this] { GrantTutorialBooks(true); }, 0, true);
        return;
    }
    model::CompanyServices::Ui().ShowUnlockNotification(trainBookType == 1 ? kBook1Notice : kBook2Notice, wonBooks);
    // trainBookType was set in PlayTrainGameMsg when the game was chosen; the reward itself brings
    // only a number.
    if (trainBookType == 1 || trainBookType == 2) controller->AddTrainBooks(wonBooks, trainBookType);
    // The counts are redrawn and the company saved after the books are added, so both include the
    // win.
    RefreshTrain();
    Save();
}

// ---- messages -----------------------------------------------------------------------------

void StaffListFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ui::GuiManager* gui = Manager();
    // The detail over the list closes with the same message: that close is its own.
    if (!gui || gui->IsFrameOpen(FrameIdTable::StaffDetail)) return;
    // The list closes before the main screen opens, so leaving the list leads back to the HUD.
    gui->CloseFrame(frameId);
    gui->OpenFrame(FrameIdTable::MainHud);
}

void StaffListFrame::CloseStaffDetail(const ui::GuiMessage&) {
    if (!isActive) return;
    // Training or a bonus in the detail may have changed level and mood, so stars and moods are
    // redrawn in place, without rebuilding the list.
    ToView(View::kRefreshStaffStars);
    ToView(View::kRefreshStaffMood);
}

void StaffListFrame::ChooseStaffFilterMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // Numbers outside the range are pulled to its ends: -1 becomes 0, and anything above
    // kTypeFilterAll becomes "all".
    typeFilter = std::clamp(NumberOf(message), 0, kTypeFilterAll);
    // The filter also decides whom TryRecruitMsg draws, so the recruit options and their price are
    // redrawn along with the list.
    ToView(View::kInitAllStaff);
    ToView(View::kRefreshRecruitOptions);
    ToView(View::kRefreshRecruitPrice);
}

void StaffListFrame::ClickStaffItemMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    ToView(View::kHideHints);
    selectedStaffId = NumberOf(message);
    model::CompanyController* controller = Controller();
    if (!controller) return;
    if (model::PBViewEmployee* employee = controller->FindEmployee(selectedStaffId)) {
        // The id is handed over before the frame opens, because the detail reads shownEmployee to
        // know whom to show; with 0 it would fall back on the route detail's choice.
        if (StaffDetailFrame* detail = StaffDetailFrame::Instance()) detail->shownEmployee = employee->characterId;
        if (ui::GuiManager* gui = Manager()) gui->OpenFrame(FrameIdTable::StaffDetail);
        return;
    }
    // The list can also show people who are not employed. For them a toast says so and the
    // selection is dropped, so AssignStaffMsg cannot use the id afterwards.
    if (const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(selectedStaffId))
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kNotHired), {person->GetName()}));
    selectedStaffId = 0;
    ToView(View::kInitAllStaff);
}

void StaffListFrame::PlayTrainGameMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    if (!controller) return;
    const int32_t book = NumberOf(message);
    bool advert = false;
    if (book == 1 || book == 2) {
        // The chance is worked out from the games already done with this kind of book. None leaves
        // before anything changes, so trainBookType keeps its former value.
        switch (TrainGameChance(TrainGamesDone(controller->Company(), book), vipLevel)) {
            case TrainChance::None: ui::UIUtil::ShowToast(Text(text::kOutOfTrainChances)); return;
            case TrainChance::Advert: advert = true; break;
            case TrainChance::Free: break;
        }
    }
    // Stored before the game or the advert starts, because GrantTrainGameReward needs it after the
    // game has ended.
    trainBookType = book;
    if (!advert) {
        StartTrainGame();
        return;
    }
    // On this path the game does not start here; the request ends with showing the advert.
    net::AdManager::Instance().ShowRewardedAd(net::AdPlacements::kKitchenOrStaff);
}

void StaffListFrame::CloseRecruitMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // The candidate has already been drawn, so it is given up only on confirmation. Cancelling
    // does nothing, and the candidate can still be hired.
    ui::UIUtil::ShowCommonDialog(Text(text::kDiscardCandidate), {}, ui::CommonDialogTexts::StandardConfirm(),
                                 ui::CommonDialogTexts::StandardCancel(), [this] {
                                     recruitedCharacterId = 0;
                                     ToView(View::kCloseRecruit);
                                 }, [] {});
}

void StaffListFrame::ChooseRecruitTypeMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    model::CompanyController* controller = Controller();
    if (!controller) return;
    // 0 is a pilot and 1 an attendant; other numbers are pulled to the nearer of the two. The kind
    // is stored even if the cash then falls short.
    recruitKind = std::clamp(NumberOf(message), 0, 1);
    // The cash recruit is paid only when the cash covers it; otherwise the company's
    // shortage offer answers and nothing is charged.
    const int32_t price = controller->GetRecruitPrice();
    if (!controller->CanAfford(price)) return;
    controller->SpendCash(price, config::CoinSpendReason::Salaries, false);
    // Saved right after paying, before the view shows the progress.
    Save();
    ToView(View::kShowRecruitProgress);
}

void StaffListFrame::TryRecruitMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    const int32_t option = NumberOf(message);
    // An option out of range is ignored rather than pulled into range, since a draw is paid for
    // and must be the one chosen.
    if (option < 0 || option > kLastRecruitOption) return;
    recruitOption = option;
    // The list's filter sets the job drawn: 1 gives an attendant, 0 a pilot, and "all" lets an
    // even chance decide. The result stays in recruitKind, which HireStaffMsg needs again for a
    // duplicate.
    if (typeFilter == 1) recruitKind = model::PBViewEmployee::kAttendant;
    else if (typeFilter == 0) recruitKind = model::PBViewEmployee::kPilot;
    else recruitKind = TextUtil::RollPercent(50) ? model::PBViewEmployee::kPilot : model::PBViewEmployee::kAttendant;
    StartRecruit();
}

void StaffListFrame::StartRecruit() {
    model::CompanyController* controller = Controller();
    if (!controller) return;
    // Checked before Recruit, so nothing is paid when nobody of this kind and option is left to
    // hire.
    if (!controller->HasUnhiredCharacters(recruitKind, recruitOption)) {
        model::CompanyServices::Ui().ShowNpcDialog(Text(text::kNoCandidates), {});
        return;
    }
    // Pays and counts the draw; the view picks the person shown when its progress ends.
    if (!controller->Recruit(recruitKind, recruitOption, false, true)) return;
    ToView(View::kShowRecruitProgress);
}

void StaffListFrame::HireStaffMsg(const ui::GuiMessage&) {
    if (!isActive || recruitedCharacterId <= 0) return;
    model::CompanyController* controller = Controller();
    if (!controller) return;
    const int32_t candidate = recruitedCharacterId;
    // Taken out of the frame before anything else happens, so a second press on the button finds 0
    // and cannot hire or compensate the same candidate twice.
    recruitedCharacterId = 0;
    // The person drawn may already work for the company. The compensation follows the option and
    // kind of the draw, so neither may change between draw and hire.
    if (controller->IsCharacterEmployed(candidate)) {
        controller->CompensateDuplicateHire(recruitOption, recruitKind);
        ToView(View::kCloseRecruit);
        return;
    }
    if (!controller->HireEmployee(candidate)) return;
    Save();
    ui::UIUtil::ShowToast(Text(text::kHired));
    ToView(View::kCloseRecruit);
    // The shared refresh messages after a hire have no receiver on this screen.
    WatchMoods();
    // The list is rebuilt after the hire so that the new employee appears in it; the company
    // already holds the record by then.
    ToView(View::kInitAllStaff);
    ui::UiServices::Host().PlaySound(kHireSound);
    // The greeting needs an employee record, so it is looked up once more before the line is
    // shown.
    if (controller->FindEmployee(candidate)) ui::UIUtil::ShowHiredLine(candidate);
}

void StaffListFrame::AssignStaffMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // 0 means that nothing is selected. The list then stays open so that a choice can still be
    // made.
    if (selectedStaffId < 1) {
        ui::UIUtil::ShowToast(Text(text::kChooseStaff));
        return;
    }
    // The route side supplies this callback. If none is set, the call is skipped and the list
    // still closes.
    if (const auto& assign = ui::StaffScreenLinks::Shared().assignFromStaffList) assign(selectedStaffId);
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

// Does nothing, but its entry in the table gives the message a receiver.
void StaffListFrame::StaffListIdleMsg(const ui::GuiMessage&) {}

void StaffListFrame::ClickStaffInfoMsg(const ui::GuiMessage&) {
    if (isActive) ui::UIUtil::ShowNPCDialog(kStaffInfoScenario, 0, {}, 0, true);
}

void StaffListFrame::ClickRecruitBgMsg(const ui::GuiMessage&) {
    if (isActive) ToView(View::kOnClickRecruitBg);
}

void StaffListFrame::SwitchTrainAndRecruitMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // Switches between 0 and 1; any value other than 1 turns into 1. The state changes before the
    // view is called, so the view finds the new one.
    recruitPanelOpen = recruitPanelOpen == 1 ? 0 : 1;
    ToView(View::kShowRecruitOptions);
    ToView(View::kHideHints);
}

void StaffListFrame::ClickBgMsg(const ui::GuiMessage&) {
    if (isActive) ToView(View::kClickBg);
}

void StaffListFrame::ClickStaffFilterSettingMsg(const ui::GuiMessage&) {
    if (isActive) ToView(View::kShowStaffSort);
}

void StaffListFrame::ClickStaffSortTypeMsg(const ui::GuiMessage& message) {
    if (!isActive) return;
    // Taken as it comes, without a range check; SortStaff leaves the list in its given order for a
    // type it does not know.
    sortType = NumberOf(message);
    ToView(View::kRefreshSortType);
}

void StaffListFrame::ClickStaffSortOrderMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // Means "opposite of the type's usual order", not "descending": flipped mood runs from high to
    // low, but flipped level from low to high.
    sortFlipped = !sortFlipped;
    ToView(View::kSwitchSortOrder);
}

void StaffListFrame::ClickStaffShowNotGotMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // Off at each opening, as Active resets it. The same holds for showJob below.
    showNotGot = !showNotGot;
    ToView(View::kShowNotGot);
}

void StaffListFrame::ClickStaffShowJobMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    showJob = !showJob;
    ToView(View::kShowJob);
}

}  // namespace staff
