#pragma once
// The kitchen screen (frame 23): research of in-flight recipes (page 0), the kitchen's
// production lines (page 1) and the food storage (page 2). The frame keeps the screen's
// selections, turns UI messages into the company controller's kitchen operations, and
// tells its view (FoodWrapper) what to redraw by the view operations' names. The page
// shown last is kept across openings; filters and selections start fresh.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/framework/frames/UiFrame.h"

namespace kitchen {

class FoodWrapper;

class FoodFrame : public ui::UiFrame {
public:
    static constexpr int32_t kStorageSlotDiamonds = 10;
    static constexpr int32_t kHelpDialogId = 1104;

    // The single live kitchen frame (null before it is built and after it goes).
    static FoodFrame* Instance();

    int32_t currentPage = 0;
    int32_t selectedFoodId = 0;
    int32_t recipeCategory = 1;
    int32_t storageCategory = 0;
    int32_t upgradeLineId = 0;
    int32_t recipeLineId = 0;
    int32_t chooserCategory = -1;
    int32_t chosenRecipeId = -1;
    int32_t adHarvestLineId = 0;
    int32_t selectedStorageFoodId = -1;
    std::vector<int32_t> assignRouteTypes;

    explicit FoodFrame(int32_t frameId);
    ~FoodFrame() override;

    void Active() override;
    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void Update() override;

    // ---- called from elsewhere ----
    void Refresh();
    void RefreshKitchenLines();
    void RefreshKitchenLineFoodCount(int32_t lineId);
    void HideSpeedUpGroup();
    // The harvest advert has paid out: every line harvested doubled.
    void HarvestLineByAdDone();
    // One more storage grid level (diamonds or an advert).
    void AddStorageSlot();
    void OnHarvestDone();
    void ConfirmDiscardStorage();

    FoodWrapper* View() const;

private:
    void SubscribeCompanyEvents();
    void UnsubscribeCompanyEvents();
    void SendToView(std::string_view method, const engine::MessageArg& arg = {});

    void CloseMsg(const ui::GuiMessage&);
    void CloseFoodDetail(const ui::GuiMessage&);
    void ClickFoodItemMsg(const ui::GuiMessage&);
    void ResearchFoodMsg(const ui::GuiMessage&);
    void SpeedUpResearchMsg(const ui::GuiMessage&);
    void ClickRecipeFilterMsg(const ui::GuiMessage&);
    void ClickStorageFilterMsg(const ui::GuiMessage&);
    void ClickStorageItemMsg(const ui::GuiMessage&);
    void CloseUpgradeFoodStorageMsg(const ui::GuiMessage&);
    void UpgradeFoodStorageMsg(const ui::GuiMessage&);
    void BuyStorageSlotMsg(const ui::GuiMessage&);
    void ChangeLineRecipeMsg(const ui::GuiMessage&);
    void Try2UpgradeKitchenLineMsg(const ui::GuiMessage&);
    void CloseUpgradeKitchenLinePreviewMsg(const ui::GuiMessage&);
    void ConfirmUpgradeKitchenLine(const ui::GuiMessage&);
    void CloseRecipes2ProduceMsg(const ui::GuiMessage&);
    void ConfirmRecipe2ProduceMsg(const ui::GuiMessage&);
    void ClickFoodRecipe2ProduceItem(const ui::GuiMessage&);
    void BuyKitchenLineMsg(const ui::GuiMessage&);
    void ClickRecipes2ProduceFilterMsg(const ui::GuiMessage&);
    void HarvestAllMsg(const ui::GuiMessage&);
    void ClickFoodInfoMsg(const ui::GuiMessage&);
    void CloseFoodStorageMsg(const ui::GuiMessage&);
    void AssignStorageMsg(const ui::GuiMessage&);
    void HideAssignStorageMsg(const ui::GuiMessage&);
    void ConfirmAssignStorageMsg(const ui::GuiMessage&);
    void DiscardStorageMsg(const ui::GuiMessage&);
    void ClickRouteItem4FoodStorage(const ui::GuiMessage&);
    void ArrangeStorageMsg(const ui::GuiMessage&);
    void ClickSpeedUpProductionMsg(const ui::GuiMessage&);
    void CloseSpeedUpGroupMsg(const ui::GuiMessage&);
    void ConfirmSpeedUpProductionMsg(const ui::GuiMessage&);

    bool subscribed_ = false;
};

}  // namespace kitchen
