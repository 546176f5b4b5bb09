/*
 * Answers configuration questions from the live company, fetched anew from ModelServices wherever
 * it is needed, so a replaced player record is seen at once and no pointer outlives a call.
 */
#include "model/ModelCompanyQueries.h"

#include <algorithm>

#include "model/ModelServices.h"
#include "model/records/PBViewCompany.h"

namespace model {

int32_t ModelCompanyQueries::CompanyLevel() const {
    const PBViewCompany* company = ModelServices::LiveCompany();
    return company ? company->currentLevel : 0;
}

bool ModelCompanyQueries::IsFoodResearched(int32_t foodId) const {
    const PBViewCompany* company = ModelServices::LiveCompany();
    if (company == nullptr) return false;
    const auto& foods = company->foodsResearched;
    return std::find(foods.begin(), foods.end(), foodId) != foods.end();
}

int32_t ModelCompanyQueries::MainTaskProgress(const config::MainTaskConfig& /*task*/) const { return 0; }

std::optional<config::OwnedRouteFacts> ModelCompanyQueries::FindOwnedRoute(int32_t routeType) const {
    const PBViewCompany* company = ModelServices::LiveCompany();
    const PBRoute* route = company ? company->FindRoute(routeType) : nullptr;
    // Null covers both a missing company and a company without a route of this type; the caller
    // gets the same empty answer.
    if (route == nullptr) return std::nullopt;
    return route->Facts();
}

}  // namespace model
