/*
 * Holds the tables of what diamonds buy and carries out the purchases. Lookups return pointers
 * into static tables, and the buy functions use them to check the price, take the diamonds, grant
 * through the company controller and then show the result. The player's counts are read from the
 * controller's records on each call, so nothing about the player is stored here. The advert
 * functions work out one state first and then set the label and icon from it.
 */
#include "ui/common/ShopCatalogue.h"

#include <cstdint>

#include "config/BalanceTables.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/company/CompanyTextKeys.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui::shop {

namespace {
constexpr int32_t kCoinVfx = 1;
}  // namespace

// Columns follow ShopItem: id, price, amount, notice. The first row sells 4 books for 20 diamonds.
// An id added here also needs a case in OwnedCount and in BuyItem, or it would count as 0 and be
// paid for without a grant.
const std::array<ShopItem, 6>& Items() {
    static constexpr std::array<ShopItem, 6> items{{
        {kTrainBooks1, 20, 4, 4},
        {kTrainBooks2, 20, 4, 5},
        {kStaminaDrinks, 10, 10, 6},
        {kEnergy, 10, 40, 7},
        {kRemoteDice, 10, 2, 8},
        {kSaveTimeCard, 15, 1, 10},
    }};
    return items;
}

// Each pack costs 10 diamonds per multiplier step, so the larger packs give no discount: 50
// diamonds buy 5 units, 100 buy 10.
const std::array<CashPack, 3>& CashPacks() {
    static constexpr std::array<CashPack, 3> packs{{{10, 1}, {50, 5}, {100, 10}}};
    return packs;
}

// The pointer leads into the static table, so it stays valid and must not be freed.
const ShopItem* FindItem(int32_t id) {
    for (const ShopItem& item : Items())
        if (item.id == id) return &item;
    return nullptr;
}

const CashPack* FindCashPack(int32_t index) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int32_t>(CashPacks().size())) return nullptr;
    return &CashPacks()[static_cast<size_t>(index)];
}

int32_t CashPackCoins(const model::CompanyController& controller, const CashPack& pack) {
    // Multiplied in 64 bits, then capped: a unit of 300,000,000 times 10 is 3,000,000,000, which
    // does not fit and becomes 2,147,483,647.
    const int64_t coins = static_cast<int64_t>(controller.GetAdvertCoinReward()) * pack.multiplier;
    return coins > INT32_MAX ? INT32_MAX : static_cast<int32_t>(coins);
}

// Drinks and time cards are counted on the user record, the other items on the company record.
int32_t OwnedCount(const model::CompanyController& controller, int32_t itemId) {
    const model::PBViewCompany& company = controller.Company();
    const model::PBViewUser& user = controller.User();
    switch (itemId) {
        case kTrainBooks1: return company.trainBook1Count;
        case kTrainBooks2: return company.trainBook2Count;
        case kStaminaDrinks: return user.recoverSteminaDrink;
        case kEnergy: return company.energy;
        case kRemoteDice: return company.remoteDice;
        case kSaveTimeCard: return user.saveTimeCard;
        default: return 0;
    }
}

DiamondAdvertLine DiamondAdvertState(const model::CompanyController& controller) {
    // Tested before readiness, so with no chances left the line says so even if an advert could be
    // shown.
    if (controller.User().timesLeftForAdv2Mana < 1) return DiamondAdvertLine::OutOfChances;
    return controller.IsAdvertReady(model::companykeys::kDiamondAdvertPlacement) ? DiamondAdvertLine::Ready
                                                                                  : DiamondAdvertLine::Cooling;
}

void ShowDiamondAdvertLine(const model::CompanyController& controller, const engine::Ref<engine::GameObject>& label,
                           const engine::Ref<engine::GameObject>& icon, std::string_view outOfChancesKey) {
    // Leaves both widgets as they are, so their earlier state remains until the free diamonds are
    // taken.
    if (!controller.User().bTodayFreeManaGot) return;
    const DiamondAdvertLine line = DiamondAdvertState(controller);
    // Label and icon are never shown together. When the advert is ready the hidden label keeps its
    // old text.
    binding::Show(label, line != DiamondAdvertLine::Ready);
    binding::Show(icon, line == DiamondAdvertLine::Ready);
    if (line == DiamondAdvertLine::OutOfChances)
        binding::SetText(label, services::Localization::Shared().GetText(outOfChancesKey));
    else if (line == DiamondAdvertLine::Cooling)
        binding::SetText(label, controller.AdvertCooldownText(model::companykeys::kDiamondAdvertPlacement));
}

bool BuyItem(model::CompanyController& controller, int32_t itemId) {
    const ShopItem* item = FindItem(itemId);
    // The id is checked first, so an unknown one never reaches the diamond check and its shortage
    // reaction.
    if (!item || !controller.HasDiamonds(item->price)) return false;
    controller.SpendDiamonds(item->price);
    model::ICompanyUi& ui = model::CompanyServices::Ui();
    bool noticeShown = false;
    switch (item->id) {
        case kTrainBooks1: controller.AddTrainBooks(item->amount, 1); break;
        case kTrainBooks2: controller.AddTrainBooks(item->amount, 2); break;
        case kStaminaDrinks: controller.AddStaminaDrinks(item->amount); break;
        // Bought energy goes past the maximum.
        case kEnergy: controller.AddEnergy(item->amount, false); break;
        case kRemoteDice: controller.AddRemoteDice(item->amount); break;
        case kSaveTimeCard:
            // The card shows its own notice while the main HUD is open.
            noticeShown = ui.IsMainHudOpen();
            // AddTimeCard takes no count, so it is called once per card.
            for (int32_t i = 0; i < item->amount; ++i) controller.AddTimeCard();
            break;
        default: break;
    }
    // Skipped only for a time card bought with the main HUD open, which would otherwise be
    // announced twice.
    if (!noticeShown) ui.ShowUnlockNotification(item->notice, item->amount);
    return true;
}

bool BuyCashPack(model::CompanyController& controller, int32_t index) {
    const CashPack* pack = FindCashPack(index);
    if (!pack || !controller.HasDiamonds(pack->price)) return false;
    controller.SpendDiamonds(pack->price);
    // Worked out once, so the cash booked and the amount in the effect are the same, cap included.
    const int32_t coins = CashPackCoins(controller, *pack);
    controller.EarnCash(coins, config::CoinIncomeReason::CoinShop);
    model::CompanyServices::Ui().ShowGetRewardVfx(kCoinVfx, coins);
    return true;
}

}  // namespace ui::shop
