#pragma once
// The configuration records' questions about the player's company, answered from the
// live company record. The game world (or a test) owns one and registers it with
// config::CompanyQueries::SetCurrent.

#include "config/CompanyQueries.h"

namespace model {

class ModelCompanyQueries : public config::CompanyQueries {
public:
    int32_t CompanyLevel() const override;
    bool IsFoodResearched(int32_t foodId) const override;
    // Task progress belongs to the task rules of the company controller; until those
    // register their own answer this reports none.
    int32_t MainTaskProgress(const config::MainTaskConfig& task) const override;
    std::optional<config::OwnedRouteFacts> FindOwnedRoute(int32_t routeType) const override;
};

}  // namespace model
