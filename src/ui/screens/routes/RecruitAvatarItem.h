#pragma once
// A character offered in the staff shop for diamonds. A tap hires the character for a
// fixed diamond price, greets the player with one of the character's lines and saves;
// the diamonds are taken only once the hire is certain to succeed.

#include <cstdint>

namespace model {
class CompanyController;
}

namespace ui {

class RecruitAvatarItem {
public:
    static constexpr int32_t kDiamondCost = 150;
    static constexpr int32_t kGreetingContext = 1;

    // What a tap did.
    enum class HireResult { AlreadyHired, NotHireable, NoDiamonds, Hired };
    // The tap on the avatar of `peopleId`, on the given company.
    static HireResult Hire(model::CompanyController& controller, int32_t peopleId);
};

}  // namespace ui
