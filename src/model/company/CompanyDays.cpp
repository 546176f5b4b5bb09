// The two days that drive the company: the game day (its rollover pays wages, fuel and
// debt and opens a new finance entry) and the device's calendar day (its reset renews
// the daily allowances), and the time spent away.

#include "model/company/CompanyController.h"

namespace model {

void CompanyController::ResetDailyTasks() { user_->ResetDailyTasks(); }

void CompanyController::ClearCommercialTasks1() { user_->commersialType1TaskDone.clear(); }

void CompanyController::ClearCommercialTasks2() { user_->commersialType2TaskDone.clear(); }

// The game-day rollover, the real-day reset and the offline progress are not part of
// this build yet: the clock's day step, the scene's check time and the time away change
// nothing until they are.
void CompanyController::OnNewGameDay() {}

void CompanyController::CheckRealDayReset() {}

void CompanyController::OnOfflineTime(int32_t /*seconds*/) {}

}  // namespace model
