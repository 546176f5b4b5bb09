#pragma once
// The company's kitchen rules: the food storage grid, where each slot holds one food kind
// in any quantity and departing flights take their meals, and the kitchen lines, each
// cooking one food a unit at a time into a small buffer that the player harvests into
// the storage. Both work on the saved records of the company (PBViewCompany's
// `foodStorage` and `kitchenLines`); the kitchen screens call harvest, switch and
// upgrade, the company controller advances production.

#include <cstdint>

namespace model {

class CompanyController;
class PBViewCompany;
struct KitchenLine;

class FoodStorage {
public:
    explicit FoodStorage(PBViewCompany& company) : company_(company) {}

    // Unlocks the first slots up to the storage grid level's slot count.
    void OpenStorageSlots();
    // The count in the first unlocked slot holding the food; 0 when none.
    int32_t GetFoodStock(int32_t foodId) const;
    // The first slot holding the food (locked or not) has fewer than 60; true when none.
    bool IsFoodStockLow(int32_t foodId) const;
    int32_t CountFreeStorageSlots() const;
    int32_t CountOpenStorageSlots() const;
    // True for food 0, or when an unlocked slot holds the food or is empty; otherwise
    // shows the storage-full toast.
    bool CanStoreFood(int32_t foodId) const;
    // Adds to the unlocked slot holding the food, else to the first empty unlocked slot;
    // false (with the storage-full toast) when there is none.
    bool AddFoodToStorage(int32_t foodId, int32_t amount);
    // Takes the whole amount or nothing; see PBViewCompany::TakeFoodFromStorage.
    int32_t TakeFoodFromStorage(int32_t foodId, int32_t amount);
    static bool IsStorageRefusing(int32_t /*foodId*/) { return false; }
    void NotifyFoodProduced(int32_t lineIdx);

private:
    PBViewCompany& company_;
};

class KitchenLineRules {
public:
    static constexpr int32_t kDefaultCapacity = 50;
    static constexpr float kDefaultProduceTime = 10;
    static constexpr float kMinProduceTime = 1;

    KitchenLineRules(KitchenLine& line, CompanyController& controller) : line_(line), controller_(controller) {}

    // 0.01 x the level row's first attribute.
    float GetSpeedUpFraction() const;
    int32_t GetLineCapacity() const;
    // Production seconds per unit: the food's time less the level's speed-up, halved
    // while a food-production speed-up runs, at least 1.
    float GetProduceTime() const;
    float GetProgressFraction() const;
    float GetFillFraction() const;
    bool IsFull() const;
    // Moves multiplier x the produced units into the storage (lost when it is full) and
    // returns that amount.
    int32_t Harvest(int32_t multiplier);
    void SwitchFood(int32_t foodId);
    void ProduceOne();
    bool CanUpgrade() const;
    bool Upgrade();

private:
    KitchenLine& line_;
    CompanyController& controller_;
};

}  // namespace model
