// Staff and crews: dismissing employees (at once, or at the next game day while they
// fly) and the item counts of training.

#include <algorithm>

#include "model/company/CompanyController.h"
#include "model/company/CompanyInternal.h"

namespace model {
namespace {

constexpr int32_t kDismissRequest = -1;

// The crew pair of the route that holds the employee: 0, 1, or -1 for none.
int32_t PairHolding(const PBRoute& route, const PBViewEmployee& employee) {
    if (route.pilot == &employee || route.hostress == &employee) return 0;
    if (route.pilot2 == &employee || route.hostress2 == &employee) return 1;
    return -1;
}

}  // namespace

bool CompanyController::FireEmployee(PBViewEmployee& employee) {
    PBViewCompany& company = Company();
    if (employee.routeId >= 0 && employee.IsOnActiveCrew()) {
        // The request names the pair the employee flies in.
        const PBRoute* route = FindRoute(employee.routeId);
        const int32_t pair = route ? std::max(PairHolding(*route, employee), 0) : 0;
        company.AddCrewChange(employee.characterId, kDismissRequest, pair);
        ModelServices::Saves().SaveUser();
        return false;
    }
    ClearCrewSlots(employee);
    std::erase_if(company.allEmployees, [&employee](const auto& listed) { return listed.get() == &employee; });
    ModelServices::Saves().SaveUser();
    return true;
}

void CompanyController::AddTrainBooks(int32_t amount, int32_t book) {
    PBViewCompany& company = Company();
    if (book == 1) company.trainBook1Count = company_internal::AddWithinCap(company.trainBook1Count, amount, kMaxItemCount);
    else if (book == 2) company.trainBook2Count = company_internal::AddWithinCap(company.trainBook2Count, amount, kMaxItemCount);
}

void CompanyController::AddStaminaDrinks(int32_t amount) {
    user_->recoverSteminaDrink = company_internal::AddWithinCap(user_->recoverSteminaDrink, amount, kMaxItemCount);
}

}  // namespace model
