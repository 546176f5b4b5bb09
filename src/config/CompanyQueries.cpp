/*
 * Hands out the registered company through a plain pointer, or a shared object that answers zero,
 * false or none while that pointer is null.
 */
#include "config/CompanyQueries.h"

namespace config {
namespace {

// Answers for a game with no company yet.
class NoCompany final : public CompanyQueries {
public:
    int32_t CompanyLevel() const override { return 0; }
    bool IsFoodResearched(int32_t) const override { return false; }
    int32_t MainTaskProgress(const MainTaskConfig&) const override { return 0; }
    std::optional<OwnedRouteFacts> FindOwnedRoute(int32_t) const override { return std::nullopt; }
};

// Not owned: the registered object must stay alive until another one or null is set.
const CompanyQueries* gCurrent = nullptr;

}  // namespace

const CompanyQueries& CompanyQueries::Current() {
    static const NoCompany none;
    return gCurrent ? *gCurrent : none;
}

void CompanyQueries::SetCurrent(const CompanyQueries* company) { gCurrent = company; }

}  // namespace config
