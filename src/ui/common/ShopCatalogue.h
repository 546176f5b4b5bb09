#pragma once
// What diamonds buy, one table for every screen that sells it (the shop and the HUD's
// advert panel): the six game items with their price, amount, grant and owned count,
// and the three cash packs. Buying checks the diamonds first (the company shows its own
// shortage reaction), then takes them and grants through the company controller.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
namespace model {
class CompanyController;
}

namespace ui::shop {

struct ShopItem {
    int32_t id = 0;
    int32_t price = 0;   // diamonds
    int32_t amount = 0;  // what one purchase grants
    int32_t notice = 0;  // the kind of the new-item notification
};

struct CashPack {
    int32_t price = 0;       // diamonds
    int32_t multiplier = 0;  // of the money pack unit
};

inline constexpr int32_t kTrainBooks1 = 1;
inline constexpr int32_t kTrainBooks2 = 2;
inline constexpr int32_t kStaminaDrinks = 3;
inline constexpr int32_t kEnergy = 4;
inline constexpr int32_t kRemoteDice = 5;
inline constexpr int32_t kSaveTimeCard = 6;

const std::array<ShopItem, 6>& Items();
const std::array<CashPack, 3>& CashPacks();
// The item of the id, or null for an id the table does not hold.
const ShopItem* FindItem(int32_t id);
// The pack at the index (0 to 2), or null.
const CashPack* FindCashPack(int32_t index);

// The coins of a pack: the money pack unit (a third of the routes' income, at least 100)
// times the pack's multiplier.
int32_t CashPackCoins(const model::CompanyController& controller, const CashPack& pack);
// How many of the item the player holds now (0 for an unknown id).
int32_t OwnedCount(const model::CompanyController& controller, int32_t itemId);

// What the free-diamond line shows once the day's free diamonds are taken: no advert
// left today, the advert ready, or its minute still running.
enum class DiamondAdvertLine { OutOfChances, Ready, Cooling };
DiamondAdvertLine DiamondAdvertState(const model::CompanyController& controller);
// Shows that state on a free-diamond line, once the day's free diamonds are taken: the
// advert icon while the advert is ready, else the label with the no-more-today text
// (its key) or the minute counting down. Nothing before the free diamonds are taken.
void ShowDiamondAdvertLine(const model::CompanyController& controller, const engine::Ref<engine::GameObject>& label,
                           const engine::Ref<engine::GameObject>& icon, std::string_view outOfChancesKey);

// One purchase of the item: false, changing nothing, for an unknown id or when the
// diamonds are short; otherwise the price is taken, the amount granted and the new-item
// notification shown.
bool BuyItem(model::CompanyController& controller, int32_t itemId);
// One cash pack: false, changing nothing, for an index without a pack or when the
// diamonds are short; otherwise the price is taken, the coins booked as bought cash and
// their reward effect shown.
bool BuyCashPack(model::CompanyController& controller, int32_t index);

}  // namespace ui::shop
