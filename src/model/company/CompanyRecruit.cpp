// Recruiting: the scripted first hires, the random draws of the three recruit kinds with
// the rule that insists on a new character while one is left (and a pity count after
// draws of characters already employed), their prices, and what a duplicate hire gives
// instead.

#include <algorithm>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "engine/base/Random.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyInternal.h"
#include "model/company/CompanyServices.h"

namespace model {
namespace {

// The number of draws ending in an already employed character after which the next draw insists on
// a new one.
constexpr int32_t kPityDraws = 3;
constexpr int32_t kStaffForFreeChoice = 20;
// This limit is inclusive, a staff of 10 still being small, whereas the limit of 20 above is
// exclusive.
constexpr int32_t kSmallStaff = 10;
constexpr int32_t kInsistBelowLevel = 5;
// An insisting draw gives up redrawing after this many picks and takes one of the
// characters left instead.
constexpr int kMaxRedraws = 64;
constexpr int32_t kEnergyVfx = 3;
constexpr int32_t kDuplicateEnergy = 5;
constexpr int32_t kBook1Notice = 4;
constexpr int32_t kBook2Notice = 5;
// Indexed by recruit kind. Kind 0 is paid in cash through GetRecruitPrice, so its entry only keeps
// the index aligned.
constexpr int32_t kRecruitDiamonds[3] = {0, 10, 30};
constexpr int32_t kAdvertTrainingPlays = 3;

// The scripted candidate of the first routes; 0 when there is none.
int32_t ScriptedCandidate(bool attendant, size_t routes, int32_t sameJobStaff) {
    // The number of routes picks the entry. With three routes, a company that has just one
    // employee of this job gets the second entry, and otherwise the third. From four routes on
    // nothing is scripted.
    const auto& pick = attendant ? config::ids::kScriptedAttendants : config::ids::kScriptedPilots;
    switch (routes) {
        case 1: return pick[0];
        case 2: return pick[1];
        case 3: return sameJobStaff == 1 ? pick[1] : pick[2];
        default: return 0;
    }
}

}  // namespace

int32_t CompanyController::CountEmployeesOfQuality(int32_t quality) const {
    return static_cast<int32_t>(std::count_if(Company().allEmployees.begin(), Company().allEmployees.end(), [quality](const auto& e) {
        // An employee whose character has no people row has no known quality and is not counted.
        const config::PeopleConfig* person = e->GetPeopleConfig();
        return person != nullptr && person->quality == quality;
    }));
}

const config::PeopleConfig* CompanyController::PickRecruitCandidate(bool attendant, int32_t quality, bool freeDraw,
                                                                     bool refuseWhenAllEmployed) {
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    PBViewCompany& company = Company();
    // A scripted candidate is returned at once, whatever the quality asked for and whether or not
    // the character is already employed, and the pity count stays as it is. An id without a people
    // row falls through to the random draw.
    if (!freeDraw) {
        const int32_t sameJob = attendant ? company.GetAttendantCount() : company.GetPilotCount();
        const int32_t scripted = ScriptedCandidate(attendant, company.allRoutes.size(), sameJob);
        if (const config::PeopleConfig* person = scripted ? db.GetPerson(scripted) : nullptr) return person;
    }

    bool pity = false;
    // The count is used up as soon as it takes effect. After three draws of employed characters
    // the fourth insists on a new one and counting starts again from 0. Jobs and qualities share
    // this one count.
    if (quality >= 0 && user_->pseudoRandom_recruitTimes >= kPityDraws) {
        user_->pseudoRandom_recruitTimes = 0;
        pity = true;
    }
    // Comparing the two counts tells whether a character of this job and quality is still left to
    // hire; when they are equal, insisting would be pointless.
    const int32_t owned = attendant ? company.CountAttendantsOfQuality(quality, true) : company.CountPilotsOfQuality(quality, true);
    const int32_t total = db.CountSearchable(quality, attendant);
    if (owned == total && refuseWhenAllEmployed) return nullptr;

    const auto staff = static_cast<int32_t>(company.allEmployees.size());
    // With 25 employees, no free draw and no pity, an employed character may come up. With 15
    // employees the draw insists as long as someone is left.
    const bool mustBeNew = (freeDraw || staff < kStaffForFreeChoice || pity) && owned != total;
    const bool insist = staff <= kSmallStaff ? (mustBeNew || company.currentLevel < kInsistBelowLevel) : mustBeNew;
    const auto draw = [&] { return attendant ? db.RandomAttendant(quality) : db.RandomPilot(quality); };

    const config::PeopleConfig* pick = draw();
    if (insist && owned != total) {
        // The null test comes first because the id is read through the pick. The redraw limit ends
        // the loop even when the draws keep hitting employed characters.
        for (int redraw = 0; pick != nullptr && IsCharacterEmployed(pick->id) && redraw < kMaxRedraws; ++redraw) pick = draw();
        if (pick != nullptr && IsCharacterEmployed(pick->id)) {
            // The counts said someone is left, yet the draws found nobody: take one of the
            // characters of the same list who is not employed, if there is one.
            std::vector<const config::PeopleConfig*> left;
            for (const config::PeopleConfig* person : attendant ? db.GetAttendantsForList() : db.GetPilotsForList())
                if (person->quality == quality && person->bCanSearch && !IsCharacterEmployed(person->id)) left.push_back(person);
            // Below must not be asked for an empty range, so with nobody left the employed pick
            // stands and is counted below.
            if (!left.empty()) pick = left[static_cast<size_t>(engine::Random::Shared().Below(static_cast<int>(left.size())))];
        }
    }
    // Looks at the final pick, after any redraws. Drawing a new character leaves the count alone,
    // so the three draws need not follow one another. Negative qualities take no part, just as in
    // the pity test above.
    if (pick != nullptr && IsCharacterEmployed(pick->id) && quality >= 0)
        user_->pseudoRandom_recruitTimes = company_internal::SaturatingAdd(user_->pseudoRandom_recruitTimes, 1);
    return pick;
}

void CompanyController::CompensateDuplicateHire(int32_t kind, int32_t job) {
    ICompanyUi& ui = CompanyServices::Ui();
    if (kind == 0) {
        AddEnergy(kDuplicateEnergy, false);
        ui.ShowGetRewardVfx(kEnergyVfx, kDuplicateEnergy);
        return;
    }
    // Kind 0 has returned by now, so kind 1 gives one book and any other kind three. The job
    // selects the book: job 0 gives book 1, job 1 gives book 2.
    const int32_t books = kind == 1 ? 1 : 3;
    AddTrainBooks(books, job + 1);
    ui.ShowUnlockNotification(job == 0 ? kBook1Notice : kBook2Notice, books);
}

const config::PeopleConfig* CompanyController::Recruit(int32_t job, int32_t kind, bool free, bool firstDraw) {
    const bool attendant = job == PBViewEmployee::kAttendant;
    PBViewUser& player = *user_;
    // A call refused for lack of money returns before this runs, so it does not count towards
    // today's recruits.
    const auto counted = [&player] { player.recruitTimesToday = company_internal::SaturatingAdd(player.recruitTimesToday, 1); };
    if (kind == 0) {
        if (!free) {
            const int32_t price = GetRecruitPrice();
            if (!CanAfford(price)) return nullptr;
            SpendCash(price, config::CoinSpendReason::Purchase, false);
        }
        // The free flag decides only about payment. What skips the scripted candidates is
        // firstDraw, which is passed on as the free draw. The last argument keeps a paid draw from
        // being refused when everyone is employed.
        const config::PeopleConfig* pick = PickRecruitCandidate(attendant, 0, firstDraw, false);
        ModelServices::Saves().SaveUser();
        counted();
        return pick;
    }
    // This check also keeps the index into the diamond prices within the table.
    if (kind != 1 && kind != 2) {
        counted();
        return nullptr;
    }
    if (free) {
        const config::PeopleConfig* pick = PickRecruitCandidate(attendant, kind, firstDraw, false);
        counted();
        return pick;
    }
    const int32_t price = kRecruitDiamonds[kind];
    // The balance is checked before it is charged, and the charge comes before the draw, so a
    // refused call costs nothing and changes no pity count.
    if (!HasDiamonds(price)) return nullptr;
    SpendDiamonds(price);
    const config::PeopleConfig* pick = PickRecruitCandidate(attendant, kind, firstDraw, false);
    ModelServices::Saves().SaveUser();
    counted();
    return pick;
}

int32_t CompanyController::GetRecruitPrice() const {
    const PBViewCompany& company = Company();
    const auto staff = static_cast<int64_t>(company.allEmployees.size());
    // Level 5 with 8 employees costs (250 - 200) * 8 = 400, and level 6 costs 800. At level 4 or
    // below, recruiting is free with fewer than four routes; from four on, 8 employees make it 400
    // as well, so the step to level 5 does not raise the price.
    if (company.currentLevel > 4) return company_internal::ClampToInt32((static_cast<int64_t>(company.currentLevel) * 50 - 200) * staff);
    if (company.allRoutes.size() < 4) return 0;
    return company_internal::ClampToInt32(staff * 50);
}

bool CompanyController::HasUnhiredCharacters(int32_t job, int32_t quality) const {
    const bool attendant = job == PBViewEmployee::kAttendant;
    const int32_t owned = attendant ? Company().CountAttendantsOfQuality(quality, true) : Company().CountPilotsOfQuality(quality, true);
    // The same comparison as in PickRecruitCandidate, so both agree on whether anyone is left.
    return owned != config::ConfigDatabase::Shared().CountSearchable(quality, attendant);
}

void CompanyController::UseAdvertRecruit(int32_t option) {
    PBViewUser& player = *user_;
    // An option other than 0, 1 or 2 selects no counter and the call changes nothing.
    int32_t* left = option == 0 ? &player.timeslLeftForAdv2Recruit0
                    : option == 1 ? &player.timeslLeftForAdv2Recruit1
                    : option == 2 ? &player.timeslLeftForAdv2Recruit2
                                  : nullptr;
    if (left) *left = company_internal::AddNotBelowZero(*left, -1);
}

void CompanyController::PresentRecruitOffer(int32_t offerId) {
    PBViewUser& player = *user_;
    // A new offer replaces the previous one completely: id, used mark and appearance time change
    // together and are saved at once.
    player.discountChanceId = offerId;
    player.discountChanceUsed = false;
    player.discountChanceAppearTick = NowTicks();
    ModelServices::Saves().SaveUser();
}

int32_t CompanyController::GetAdvertTrainingPlays() { return kAdvertTrainingPlays; }

}  // namespace model
