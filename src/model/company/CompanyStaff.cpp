// Staff and crews: hiring, assigning pilots and attendants to the two crew pairs of a
// route (queued for the next game day while the employee flies), dismissing, and the
// crew screen's questions about the queued changes.
//
// An employee's `routeId` names the route whose crew slots hold it. Moving to another
// route leaves every slot of the old one, so no employee sits in the crews of two
// routes; within one route it may hold a slot of each pair.

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyInternal.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"

namespace model {
namespace {

// Keeps the employee list and the crew slots of the routes in step. Assigning has two paths: an
// employee on an active crew, or a caller that asks for it, gets a queued change in the company's
// list, and anyone else is moved at once through MoveToCrew. Dismissing follows the same split,
// with this value given in place of a route type. The company owns the employees while routes only
// point at them, so slots must be cleared before an employee is destroyed. The pending-change
// queries read the same queue.
constexpr int32_t kDismissRequest = -1;

// The crew pair of the route that holds the employee: 0, 1, or -1 for none.
int32_t PairHolding(const PBRoute& route, const PBViewEmployee& employee) {
    // Compares addresses, so the employee must be the object the company owns, not a copy. Someone
    // who holds a slot in both pairs is reported as pair 0.
    if (route.pilot == &employee || route.hostress == &employee) return 0;
    if (route.pilot2 == &employee || route.hostress2 == &employee) return 1;
    return -1;
}

// The job comes from the configuration, not from the employee list, so a character id is enough.
// An unknown id gives -1.
int32_t JobOf(int32_t characterId) {
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(characterId);
    return person ? person->type : -1;
}

}  // namespace

// ---- hiring and assigning ------------------------------------------------------------------

bool CompanyController::HireEmployee(int32_t characterId) {
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(characterId);
    // Both refusals come before anything is created, so a failed hire changes nothing. It also
    // keeps a character from being listed twice.
    if (person == nullptr || IsCharacterEmployed(characterId)) return false;
    auto employee = std::make_unique<PBViewEmployee>();
    employee->characterId = characterId;
    employee->eName = person->name;
    employee->maxMood = person->stemina;
    employee->type = person->type;
    employee->routeId = 0;
    employee->level = 1;
    // Asked for after maxMood, type and level are set, so the new employee starts with a full mood
    // for its own values.
    employee->curMood = employee->GetMaxMood();
    // Ownership passes to the company here; the local pointer is empty afterwards and must not be
    // used.
    Company().allEmployees.push_back(std::move(employee));
    ICompanyUi& ui = CompanyServices::Ui();
    if (ui.IsMainHudOpen()) ui.RefreshHudTaskBar();
    ui.RefreshCompanyLevel();
    return true;
}

// A null route means taking the employee out of the given pair. The change is immediate and
// nothing here checks whether the employee is flying; that choice is made by the callers.
void CompanyController::MoveToCrew(PBViewEmployee& employee, PBRoute* route, int32_t pair, bool pilotSlot) {
    PBRoute* current = FindRoute(employee.routeId);
    if (route != nullptr) {
        // Coming from another route, the employee gives up all its slots there. Within the same
        // route only the given pair is vacated before it is set again, so a slot in the other pair
        // is kept.
        if (current != nullptr && current != route) ClearCrewSlots(employee);
        else if (current != nullptr) pilotSlot ? current->RemovePilot(employee, pair) : current->RemoveAttendant(employee, pair);
        pilotSlot ? route->SetPilot(employee, pair) : route->SetAttendant(employee, pair);
        return;
    }
    // The stored route id leads to no route, so there is no slot to empty and only the id is
    // reset.
    if (current == nullptr) {
        employee.routeId = 0;
        return;
    }
    // Must come before the PairHolding test, which reads the slots as they are after the removal.
    // An employee in both pairs of route type 4 who leaves pair 1 is still found in pair 0 and
    // keeps routeId 4.
    pilotSlot ? current->RemovePilot(employee, pair) : current->RemoveAttendant(employee, pair);
    // Still in the route's other pair: it stays on the route.
    employee.routeId = PairHolding(*current, employee) >= 0 ? current->type : 0;
}

// The result is true whether the change was made or only queued, so it does not tell the caller
// which happened. A null route is queued as route type 0.
bool CompanyController::AssignPilot(PBViewEmployee& employee, PBRoute* route, int32_t pair, bool queue) {
    if (employee.IsOnActiveCrew() || queue) Company().AddCrewChange(employee.characterId, route ? route->type : 0, pair);
    else MoveToCrew(employee, route, pair, true);
    CheckMainTasks();
    return true;
}

// Here `force` selects the queue, just as `queue` does in AssignPilot; it does not force an
// immediate move.
bool CompanyController::AssignAttendant(PBViewEmployee& employee, PBRoute* route, int32_t pair, bool force) {
    if (employee.IsOnActiveCrew() || force) Company().AddCrewChange(employee.characterId, route ? route->type : 0, pair);
    else MoveToCrew(employee, route, pair, false);
    CheckMainTasks();
    return true;
}

// Bypasses the queue even for an employee on an active crew, for callers that need the change to
// take effect now.
void CompanyController::AssignCrewAtOnce(PBViewEmployee& employee, PBRoute* route, int32_t pair, bool pilot) {
    MoveToCrew(employee, route, pair, pilot);
    CheckMainTasks();
}

// ---- dismissing -------------------------------------------------------------------------------

bool CompanyController::FireEmployee(PBViewEmployee& employee) {
    PBViewCompany& company = Company();
    // In this branch false means the dismissal was queued and saved, not that it failed. The
    // employee stays in the list.
    if (employee.routeId >= 0 && employee.IsOnActiveCrew()) {
        // The request names the pair the employee flies in.
        const PBRoute* route = FindRoute(employee.routeId);
        // PairHolding can give -1, which is raised to 0 so that the request carries a valid pair
        // index; a route that is not found also gives 0.
        const int32_t pair = route ? std::max(PairHolding(*route, employee), 0) : 0;
        company.AddCrewChange(employee.characterId, kDismissRequest, pair);
        ModelServices::Saves().SaveUser();
        return false;
    }
    // Routes keep plain pointers to their crew, so the slots are cleared while the employee still
    // exists.
    ClearCrewSlots(employee);
    // Destroys the employee, so the reference passed in is dead from here on, for the caller too.
    std::erase_if(company.allEmployees, [&employee](const auto& listed) { return listed.get() == &employee; });
    ModelServices::Saves().SaveUser();
    return true;
}

// ---- queued changes ---------------------------------------------------------------------------

int32_t CompanyController::GetPendingPilotChange(const PBRoute& route, int32_t pair) const {
    // Pilots and attendants share one queue, so the job is what tells the two queries apart. The
    // first match wins, and 0 means nothing is queued for this pair.
    for (const CrewChangeInfo& request : Company().crewChangeInfo)
        if (request.crewIdx == pair && request.routeType == route.type && JobOf(request.characterId) == PBViewEmployee::kPilot)
            return request.characterId;
    return 0;
}

int32_t CompanyController::GetPendingAttendantChange(const PBRoute& route, int32_t pair) const {
    for (const CrewChangeInfo& request : Company().crewChangeInfo)
        if (request.crewIdx == pair && request.routeType == route.type &&
            JobOf(request.characterId) == PBViewEmployee::kAttendant)
            return request.characterId;
    return 0;
}

// ---- training books and drinks ------------------------------------------------------------------

void CompanyController::AddTrainBooks(int32_t amount, int32_t book) {
    // The amount may be negative, which is how UseTrainBooks spends books. A book number other
    // than 1 or 2 changes nothing.
    PBViewCompany& company = Company();
    if (book == 1) company.trainBook1Count = company_internal::AddWithinCap(company.trainBook1Count, amount, kMaxItemCount);
    else if (book == 2) company.trainBook2Count = company_internal::AddWithinCap(company.trainBook2Count, amount, kMaxItemCount);
}

void CompanyController::UseTrainingGamePlay(int32_t book) {
    if (book != 1 && book != 2) return;
    PBViewCompany& company = Company();
    // References to the chosen book's counters, so the updates below write straight into the
    // company.
    int32_t& times = book == 1 ? company.trainBook1GameTimes : company.trainBook2GameTimes;
    int32_t& done = book == 1 ? company.trainBook1GamesDone : company.trainBook2GamesDone;
    // Read before the counter drops: the cool-down starts only on the step from 1 to 0. Going from
    // 3 to 2 just counts the play.
    const bool lastPlay = times == 1;
    times = company_internal::SaturatingAdd(times, -1);
    done = company_internal::SaturatingAdd(done, 1);
    if (!lastPlay) return;
    (book == 1 ? company.trainBook1GameCoolDownStartTick : company.trainBook2GameCoolDownStartTick) = NowTicks();
    (book == 1 ? company.trainBook1GameCoolDownSeconds : company.trainBook2GameCoolDownSeconds) =
        kTrainingCoolDownSeconds;
}

void CompanyController::AddStaminaDrinks(int32_t amount) {
    user_->recoverSteminaDrink = company_internal::AddWithinCap(user_->recoverSteminaDrink, amount, kMaxItemCount);
}

bool CompanyController::HasTrainBooks(int32_t amount, int32_t book) {
    // Asking for no books, or for a book number other than 1 or 2, counts as having enough.
    if (amount == 0 || (book != 1 && book != 2)) return true;
    const int32_t held = book == 1 ? Company().trainBook1Count : Company().trainBook2Count;
    if (held >= amount) return true;
    // A shortage is reported to the player here, so this is not a silent query and should not be
    // used for mere display checks.
    CompanyServices::Ui().ShowToast(company_internal::Text(companykeys::kNoTrainBooksToast));
    ModelServices::Ui().PlaySound(companykeys::kNoDiamondsSound);
    return false;
}

// Does not check the stock itself; HasTrainBooks is the question to ask beforehand.
void CompanyController::UseTrainBooks(int32_t amount, int32_t book) {
    if (book == 1 || book == 2) AddTrainBooks(-amount, book);
}

}  // namespace model
