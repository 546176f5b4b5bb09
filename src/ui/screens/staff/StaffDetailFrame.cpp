/*
 * Shows one crew member in a window and carries out what the player asks for there. For raises,
 * bonuses, training, dismissal and cancelled job changes, a message handler opens a question, and
 * the confirmed action looks the employee up again before it changes the model, since time may
 * pass in between. Two fields carry the state: shownEmployee, the id Employee searches by, and
 * listNeedsRefresh, which notes changes until CloseMsg rebuilds the staff list. Speak puts a
 * spoken line before the closing steps, and ToView sends the view its refreshes.
 */
#include "ui/screens/staff/StaffDetailFrame.h"

#include <memory>
#include <utility>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "services/util/TextUtil.h"
#include "ui/common/StaffScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/staff/StaffListFrame.h"
#include "ui/screens/staff/StaffText.h"

namespace staff {

using services::TextUtil;
using ui::FrameIdTable;

namespace {
// Set by the first frame built and cleared only by that same one, so a second frame neither
// replaces nor empties it.
StaffDetailFrame* gInstance = nullptr;

using Handler = void (StaffDetailFrame::*)(const ui::GuiMessage&);
struct Entry {
    std::string_view name;
    Handler handler;
};

// Declining needs no work, so the cancel side is an empty function. The confirmed function may run
// long after the handler has returned, so callers capture this and no pointer to an employee.
void Confirm(const std::string& message, std::function<void()> confirmed) {
    ui::UIUtil::ShowCommonDialog(message, {}, ui::CommonDialogTexts::StandardConfirm(), ui::CommonDialogTexts::StandardCancel(),
                                 std::move(confirmed), [] {});
}

// The configured name comes first; the employee's own display name stands in when there's no
// config.
std::string NameOf(const model::PBViewEmployee& employee) {
    const config::PeopleConfig* person = employee.GetPeopleConfig();
    return person ? person->GetName() : employee.GetDisplayName();
}

// Kind 1 is for pilots, 2 for every other type. The number picks the books to spend and also ends
// the key of the training question.
int32_t BookOf(const model::PBViewEmployee& employee) { return employee.type == model::PBViewEmployee::kPilot ? 1 : 2; }

}  // namespace

StaffDetailFrame* StaffDetailFrame::Instance() { return gInstance; }

StaffDetailFrame::StaffDetailFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    displayMode = ui::FrameDisplayMode::window;
    if (!gInstance) gInstance = this;
}

StaffDetailFrame::~StaffDetailFrame() {
    if (gInstance == this) gInstance = nullptr;
}

// One list serves registering and unregistering, so a message added here is also taken out again.
// Each function that expands it gets its own static table.
#define STAFF_DETAIL_TABLE                                                         \
    static const Entry table[] = {                                                 \
        {kCloseMessage, &StaffDetailFrame::CloseMsg},                              \
        {"ClickStaffDetailMsg", &StaffDetailFrame::ClickStaffDetailMsg},           \
        {"SalaryStaffMsg", &StaffDetailFrame::SalaryStaffMsg},                     \
        {"BonusStaffMsg", &StaffDetailFrame::BonusStaffMsg},                       \
        {"TrainStaffMsg", &StaffDetailFrame::TrainStaffMsg},                       \
        {"FireStaffMsg", &StaffDetailFrame::FireStaffMsg},                         \
        {"CancelJobChangeMsg", &StaffDetailFrame::CancelJobChangeMsg},             \
        {"ClickLinkMsg", &StaffDetailFrame::ClickLinkMsg},                         \
        {"ClickStaffDetailInfoMsg", &StaffDetailFrame::ClickStaffDetailInfoMsg},   \
        {"ClickStaffDetailBgMsg", &StaffDetailFrame::ClickBgMsg},                  \
        {"PrevMsg", &StaffDetailFrame::PrevMsg},                                   \
        {"NextMsg", &StaffDetailFrame::NextMsg},                                   \
    }

void StaffDetailFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    STAFF_DETAIL_TABLE;
    for (const Entry& e : table)
        dispatcher->RegisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}

void StaffDetailFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    STAFF_DETAIL_TABLE;
    // The handler is built again from the same object and method rather than kept from
    // registration, so the two loops must go on hashing and binding alike.
    for (const Entry& e : table)
        dispatcher->UnregisterHandler(TextUtil::HashName(e.name), ui::GUIMsgHandler::Bind(this, e.handler));
}
#undef STAFF_DETAIL_TABLE

void StaffDetailFrame::Active() {
    // Opened by the route detail: its crew member is the one shown.
    if (const auto& fromRoute = ui::StaffScreenLinks::Shared().routeDetailStaffCharacter) {
        // The route's crew member counts only while the staff list isn't open, and an id of 0 or
        // less leaves shownEmployee alone. The choice comes before the base's Active, so it's
        // settled before anything that call sets off.
        ui::GuiManager* gui = Manager();
        if (gui && gui->IsFrameOpen(FrameIdTable::RouteDetail) && !gui->IsFrameOpen(FrameIdTable::StaffList))
            if (const int32_t id = fromRoute(); id > 0) shownEmployee = id;
    }
    UiFrame::Active();
}

void StaffDetailFrame::OnActivated() {
    // Over the route detail, whose panels reach higher than the staff list's.
    if (ui::GuiManager* gui = Manager(); gui && gui->IsFrameOpen(FrameIdTable::RouteDetail) && RootPanelDepth() == InitialRootDepth())
        RaisePanelDepths(kOverRouteDetailDepth);
    // The flag is cleared on each activation, so at closing it speaks only of changes made since
    // then.
    ToView(View::kRefresh);
    listNeedsRefresh = false;
}

// Searched for by id on each call and not stored, so an action confirmed in a dialog doesn't work
// on a pointer from before it. Null without a controller.
model::PBViewEmployee* StaffDetailFrame::Employee() const {
    model::CompanyController* controller = Controller();
    return controller ? controller->FindEmployee(shownEmployee) : nullptr;
}

// Calls made while the frame is inactive or has no root are dropped, not kept; the full refresh in
// OnActivated makes up for them.
void StaffDetailFrame::ToView(std::string_view call, const engine::MessageArg& arg) {
    if (isActive && Root()) SendToRoot(call, arg);
}

// Picks a random line for the person's type and the given context. As confirm may run before this
// returns or later from the dialog, callers change the model first and leave to confirm only what
// can wait.
void StaffDetailFrame::Speak(int32_t context, std::function<void()> confirm) const {
    const model::PBViewEmployee* employee = Employee();
    const config::PeopleConfig* person = employee ? employee->GetPeopleConfig() : nullptr;
    const config::NPCDialog* line = person ? config::ConfigDatabase::Shared().RandomNpcLine(person->type, context) : nullptr;
    if (!line) {
        // Nothing to say: what waits for the line runs at once.
        if (confirm) confirm();
        return;
    }
    ui::UIUtil::ShowNPCDialog(line->GetText(), employee->characterId, std::move(confirm), 0, true);
}

// Gives the id of the neighbour in the company's list, wrapping at both ends, or 0 without a
// controller or staff. With 5 employees, -1 from index 0 gives (-1 % 5 + 5) % 5 = 4, and 1 from
// index 4 gives 0. Adding count is needed because % keeps the minus sign in C++.
int32_t StaffDetailFrame::BrowseTarget(int32_t shown, int step) {
    const model::CompanyController* controller = Controller();
    if (!controller) return 0;
    const auto& staff = controller->Company().allEmployees;
    if (staff.empty()) return 0;
    const auto count = static_cast<int>(staff.size());
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (staff[static_cast<size_t>(i)] && staff[static_cast<size_t>(i)]->characterId == shown) index = i;
    int target = 0;
    // An id that isn't in the list is treated as if the first employee were shown: back goes to
    // the last, forward to the second, or to the first if there's just one.
    if (index < 0) target = step < 0 ? count - 1 : (count > 1 ? 1 : 0);
    else target = ((index + step) % count + count) % count;
    const auto& employee = staff[static_cast<size_t>(target)];
    return employee ? employee->characterId : 0;
}

// ---- messages -----------------------------------------------------------------------------

void StaffDetailFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    ui::GuiManager* gui = Manager();
    if (!gui) return;
    gui->CloseFrame(frameId);
    // The route's crew is refreshed only if the employee can still be found and the link has been
    // set.
    if (gui->IsFrameOpen(FrameIdTable::RouteDetail) && Employee())
        if (const auto& refresh = ui::StaffScreenLinks::Shared().refreshRouteCrew) refresh();
    // Bonus, training and dismissal set the flag, so closing after mere browsing spares the
    // rebuild.
    if (gui->IsFrameOpen(FrameIdTable::StaffList) && listNeedsRefresh)
        if (StaffListFrame* list = StaffListFrame::Instance()) list->RebuildStaffList();
}

void StaffDetailFrame::ClickStaffDetailMsg(const ui::GuiMessage&) {
    const model::PBViewEmployee* employee = isActive ? Employee() : nullptr;
    if (!employee) return;
    // The mood level is added to ChatBase to choose the context, so level 2 asks for a line of
    // ChatBase + 2. ChatDone then rolls for the reward.
    Speak(config::NpcContext::ChatBase + employee->GetMoodLevel(), [this] { ChatDone(); });
}

void StaffDetailFrame::SalaryStaffMsg(const ui::GuiMessage&) {
    const model::PBViewEmployee* employee = isActive ? Employee() : nullptr;
    if (!employee) return;
    if (employee->IsMaxSalary()) {
        ui::UIUtil::ShowToast(Text(text::kMaxSalary));
        return;
    }
    Confirm(TextUtil::Format(Text(text::kRaiseConfirm), {NameOf(*employee), employee->GetRaiseAmount()}), [this] { RaiseSalary(); });
}

void StaffDetailFrame::BonusStaffMsg(const ui::GuiMessage&) {
    const model::PBViewEmployee* employee = isActive ? Employee() : nullptr;
    model::CompanyController* controller = Controller();
    if (!employee || !controller) return;
    // Drinks go first: one is offered whenever there is at least one, and diamonds only when there
    // are none. The means of payment is fixed when the question opens, so each has its own
    // confirmed function.
    if (controller->User().recoverSteminaDrink >= 1) {
        Confirm(TextUtil::Format(Text(text::kBonusDrinkConfirm), {NameOf(*employee)}), [this] { UseDrinkBonus(); });
        return;
    }
    Confirm(TextUtil::Format(Text(text::kBonusDiamondConfirm), {kBonusDiamonds, NameOf(*employee)}), [this] { UseDiamondBonus(); });
}

void StaffDetailFrame::TrainStaffMsg(const ui::GuiMessage&) {
    const model::PBViewEmployee* employee = isActive ? Employee() : nullptr;
    model::CompanyController* controller = Controller();
    if (!employee || !controller) return;
    if (employee->IsMaxLevel()) {
        ui::UIUtil::ShowToast(Text(text::kMaxLevel));
        return;
    }
    const int32_t cost = employee->GetTrainCost();
    const int32_t book = BookOf(*employee);
    if (!controller->HasTrainBooks(cost, book)) return;
    const std::string key = std::string(text::kTrainConfirmPrefix) + std::to_string(book);
    Confirm(TextUtil::Format(Text(key), {cost, NameOf(*employee)}), [this] { TrainEmployee(); });
}

void StaffDetailFrame::FireStaffMsg(const ui::GuiMessage&) {
    const model::PBViewEmployee* employee = isActive ? Employee() : nullptr;
    if (employee) Confirm(TextUtil::Format(Text(text::kFireConfirm), {NameOf(*employee)}), [this] { FireConfirmed(); });
}

void StaffDetailFrame::CancelJobChangeMsg(const ui::GuiMessage&) {
    const model::PBViewEmployee* employee = isActive ? Employee() : nullptr;
    if (employee)
        Confirm(TextUtil::Format(Text(text::kCancelChangeConfirm), {NameOf(*employee)}), [this] { CancelCrewChangeConfirmed(); });
}

void StaffDetailFrame::ClickLinkMsg(const ui::GuiMessage&) {
    const model::PBViewEmployee* employee = isActive ? Employee() : nullptr;
    const config::PeopleConfig* person = employee ? employee->GetPeopleConfig() : nullptr;
    // With a coupleId of 0 there's no link to show and the click does nothing.
    if (person && person->coupleId != 0) ToView(View::kShowLinkDetail);
}

void StaffDetailFrame::ClickStaffDetailInfoMsg(const ui::GuiMessage&) {
    if (isActive) ui::UIUtil::ShowNPCDialog(kInfoScenario, 0, {}, 0, true);
}

void StaffDetailFrame::ClickBgMsg(const ui::GuiMessage&) {
    if (isActive) ToView(View::kOnClickBg);
}

void StaffDetailFrame::PrevMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    // BrowseTarget only works out the id; storing it changes who is shown, so it has to come
    // before the refresh.
    shownEmployee = BrowseTarget(shownEmployee, -1);
    ToView(View::kRefresh);
}

void StaffDetailFrame::NextMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    shownEmployee = BrowseTarget(shownEmployee, 1);
    ToView(View::kRefresh);
}

// ---- confirmed actions --------------------------------------------------------------------

void StaffDetailFrame::ChatDone() {
    model::PBViewEmployee* employee = Employee();
    // The roll is made only once the chat is over; a miss ends here without a toast or a refresh.
    if (!employee || !services::TextUtil::RollPercent(kChatMoodChance)) return;
    employee->ChangeMood(1);
    ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kChatMoodUp), {NameOf(*employee), Text(text::kChatMoodUpLine)}));
    ToView(View::kRefresh);
}

void StaffDetailFrame::RaiseSalary() {
    model::PBViewEmployee* employee = Employee();
    // The dialog may have waited: the salary is looked at again.
    if (!employee || employee->IsMaxSalary()) return;
    // The amount is read again, not carried over from the question. The mood ceiling goes up
    // before the refill, so a refill held to the ceiling is measured against the new one.
    employee->AddSalary(employee->GetRaiseAmount());
    employee->AddMaxMood(kSalaryRaiseMaxMood);
    employee->ChangeMood(model::PBViewEmployee::kRefillMood);
    const std::string name = NameOf(*employee);
    // The model has already changed by now; the toast, the refresh and the save come with the end
    // of the line, or at once if there is none. The name is captured as a copy, so the callback
    // needn't find the employee again.
    Speak(config::NpcContext::SalaryRaised, [this, name] {
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kRaised), {name}));
        ToView(View::kRefresh);
        Save();
    });
}

void StaffDetailFrame::UseDrinkBonus() {
    model::CompanyController* controller = Controller();
    // The employee is looked for before the payment, so a drink isn't spent with nobody to receive
    // it.
    if (!controller || !Employee()) return;
    // The last drink may have gone elsewhere while the question was open.
    if (controller->User().recoverSteminaDrink < 1) {
        ui::UIUtil::ShowToast(Text(text::kNoDrinks));
        return;
    }
    controller->UseStaminaDrinks(1);
    GiveBonus();
}

void StaffDetailFrame::UseDiamondBonus() {
    model::CompanyController* controller = Controller();
    // The balance is asked for last, after the employee is known to exist, and the price is taken
    // only if it suffices.
    if (!controller || !Employee() || !controller->HasDiamonds(kBonusDiamonds)) return;
    controller->SpendDiamonds(kBonusDiamonds);
    GiveBonus();
}

// The last step of both kinds of bonus; the caller has already taken the payment.
void StaffDetailFrame::GiveBonus() {
    model::PBViewEmployee* employee = Employee();
    if (!employee) return;
    employee->ChangeMood(model::PBViewEmployee::kRefillMood);
    listNeedsRefresh = true;
    const std::string name = NameOf(*employee);
    Speak(config::NpcContext::Bonus, [this, name] {
        ui::UIUtil::ShowToast(TextUtil::Format(Text(text::kBonusGiven), {name}));
        ToView(View::kRefreshTrainBook);
        ToView(View::kRefreshMood);
        Save();
    });
}

void StaffDetailFrame::TrainEmployee() {
    model::PBViewEmployee* employee = Employee();
    model::CompanyController* controller = Controller();
    if (!employee || !controller || employee->IsMaxLevel()) return;
    // Kind and cost are read before Train, which may change the cost, so the check and the
    // spending use the same figures.
    const int32_t book = BookOf(*employee);
    const int32_t cost = employee->GetTrainCost();
    if (!controller->HasTrainBooks(cost, book)) return;
    controller->UseTrainBooks(cost, book);
    employee->Train();
    // Training brings a raise as well, its amount read from the employee as trained.
    employee->AddSalary(employee->GetRaiseAmount());
    listNeedsRefresh = true;
    // Only the display waits for the spoken line. The save below runs as soon as Speak returns,
    // even if the line is still up.
    Speak(config::NpcContext::Trained, [this] {
        ui::GuiManager* gui = Manager();
        if (StaffListFrame* list = StaffListFrame::Instance(); list && gui && gui->IsFrameOpen(FrameIdTable::StaffList))
            list->RefreshTrain();
        ToView(View::kRefreshStars);
        ToView(View::kRefreshTrainBook);
    });
    Save();
}

void StaffDetailFrame::FireConfirmed() {
    model::PBViewEmployee* employee = Employee();
    model::CompanyController* controller = Controller();
    if (!employee || !controller) return;
    if (!controller->FireEmployee(*employee)) {
        // On duty: the leave waits for the next game day.
        ToView(View::kRefreshJobChange);
        return;
    }
    Save();
    // Set before the close message goes out, because CloseMsg handles that message and reads the
    // flag to decide on rebuilding the list.
    listNeedsRefresh = true;
    if (ui::GuiManager* gui = Manager()) gui->Dispatcher().PostMessage(std::make_unique<ui::GuiMessage>(kCloseMessage));
}

void StaffDetailFrame::CancelCrewChangeConfirmed() {
    model::CompanyController* controller = Controller();
    model::PBViewEmployee* employee = Employee();
    if (!controller || !employee) return;
    // The toast and the save follow only an actual removal. The view is refreshed either way, so
    // it also catches up when the change was already gone.
    if (controller->Company().RemoveCrewChange(employee->characterId)) {
        ui::UIUtil::ShowToast(Text(text::kChangeCancelled));
        Save();
    }
    ToView(View::kRefreshJobChange);
}

}  // namespace staff
