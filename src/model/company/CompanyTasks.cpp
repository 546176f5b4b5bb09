// The seven-day sign-in table, and the follow-ups of the celebrations and offers that
// the task and reward rules complete.

#include <array>

#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"

namespace model {
namespace {

// Day index -> reward kind and amount.
constexpr std::array<config::RewardItem, CompanyController::kSignInDays> kSignInTable = {{
    {0, 500},
    {1, 5},
    {0, 1000},
    {1, 5},
    {0, 5000},
    {8, 5},
    {19, 12064},
}};

}  // namespace

void CompanyController::BuildSignInRewards() {
    signInRewards.clear();
    for (int32_t day = 0; day < kSignInDays; ++day) {
        SignInReward entry;
        entry.reward = kSignInTable[static_cast<size_t>(day)];
        entry.dayIndex = day;
        entry.isCurrent = day == 0;
        entry.isClaimed = false;
        signInRewards.push_back(entry);
    }
}

void CompanyController::RefreshSignInRewards(bool markCurrent) {
    bool currentFound = false;
    for (SignInReward& entry : signInRewards) {
        entry.isClaimed = user_->signInRewardGotDays >= entry.dayIndex + 1;
        if (!markCurrent) continue;
        entry.isCurrent = !entry.isClaimed && !currentFound;
        currentFound = currentFound || entry.isCurrent;
    }
}

// The main-task rules and the celebrations' follow-up screens are not part of this build
// yet; until they are, these do nothing.
void CompanyController::RebuildMainTasks() {}

void CompanyController::CheckMainTasks() {}

void CompanyController::OnNewRouteCelebrated() {}

void CompanyController::OnFoodResearchCelebrated() {}

void CompanyController::PlaySaveTimeCardAdvert() {
    CompanyServices::Game().ShowRewardedAd(companykeys::kSaveTimeCardAdvertPlacement);
}

}  // namespace model
