#pragma once
// The view of the kitchen screen: the three pages (recipes, kitchen lines, storage) with
// their page toggles, the recipe detail, the line's recipe chooser, the line upgrade
// preview, the production speed-up panel, the storage upgrade panel, the storage detail
// with the routes serving the food, and the route assignment panel. The frame asks for
// its operations by name; the view reads the frame's selections and the company record
// and changes no game state except a line's recipe (RefreshFood2Produce).
//
// Widgets are named in the template ("widgets": field -> child path; lists of paths for
// the toggles, pages, filters and line rows; "localizedLabels").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"
#include "ui/common/util/UiFormat.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class Toggle;
}  // namespace engine
namespace ui {
class FoodResearchItem;
class FoodStorageItem;
class PriceInfo;
class UIGrid;
}  // namespace ui

namespace kitchen {

class FoodFrame;
class KitchenLineItem;

class FoodWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "FoodWrapper";
    static constexpr std::string_view kRecipeNamePrefix = "Recipe";
    static constexpr std::string_view kChooserNamePrefix = "Choice";
    static constexpr std::string_view kStorageNamePrefix = "Slot";
    static constexpr std::string_view kRouteNamePrefix = "Route";
    static constexpr int kPages = 3;
    static constexpr engine::Color kHighlight{0.972549f, 0.427451f, 0.3019608f, 1};
    static constexpr engine::Color kToggleOn = ui::UiFormat::kTabSpriteChosen;
    static constexpr engine::Color kToggleOff = ui::UiFormat::kTabSpriteOther;
    static constexpr engine::Color kLockedFilter{0.5f, 0.5f, 0.5f, 1};

    using Widget = engine::Ref<engine::GameObject>;

    std::vector<engine::Ref<engine::Toggle>> choosetoggles;
    std::vector<Widget> tagPages, chooseSprite, chooseLabel;
    bool initializingToggle = true;
    int32_t openType = 0;

    // page 0
    Widget foodGrid, additionalGroup_common, additionalGroup_inResearch, lb_inResearch_itemName, lb_inResearch_timeLeft;
    Widget selectedItemDetail, lb_selectedName, lb_selectedEffect, lb_selectedAvailable4Routes, lb_selectedCost,
        lb_selectedDesc, sp_selectedIcon, selectedResearchPrice, selectedDetailBtnGroup_toResearch,
        selectedDetailBtnGroup_inResearch, lb_selectedDetail_inResearch_timeLeft, lb_selectedDetailBtnGroup_warning;
    std::vector<Widget> lb_filtersPage1;
    std::vector<ui::FoodResearchItem*> foodRecipeList;
    std::string foodItemPrefab;
    // page 1
    std::vector<Widget> allKitchenLines;
    Widget kitchenLineGrid, price_newKitchenLine, availableRecipes2ProduceGroup, availableRecipes2ProduceGrid,
        lb_noAvailableRecipe2Produce, upgradeKitchenLinePreview, upgradeKitchenLinePreviewPrice, upgradeKitchenLineBtn,
        lb_upgradeKitchenLinePreview_lv_current, lb_upgradeKitchenLinePreview_lv_next,
        lb_upgradeKitchenLinePreview_effect1_current, lb_upgradeKitchenLinePreview_effect1_next,
        lb_upgradeKitchenLinePreview_effect2_current, lb_upgradeKitchenLinePreview_effect2_next, lb_speedUpProduction,
        speedUpGroup;
    std::vector<Widget> lb_filtersPage2_Recipes2Produce;
    std::string recipe2ProducePrefab;
    // page 2
    Widget foodStorageGrid, lb_storageInfo, upgradeFoodStorageGroup, lb_upgradeFoodStorageGridCount,
        lb_upgradeFoodStorageCapacityCurrent, lb_upgradeFoodStorageCapacityNext, price_upgradeFoodStorage,
        sp_upgradeFoodStorageIcon, storageDetailGroup, sp_storageDetail_icon, lb_storageDetail_name,
        lb_storageDetail_count, lb_storageDetail_effect, grid_storageDetail_routes, lb_notInUse, storageAssignGroup,
        grid_storageAssign, sp_storageAssign_foodIcon, lb_storageAssign_foodName, lb_storageAssign_foodEffect;
    std::vector<Widget> lb_filtersPage3;
    std::vector<ui::FoodStorageItem*> foodStorageItems;
    std::string foodStorageItemPrefab, storageDetailRoutePrefab, storageAssignRoutePrefab;
    std::vector<Widget> lb_localizations;

    static void Register();

    // ---- pages ----
    void changeType(int32_t index, bool on);
    void RefreshPage();
    void ResetPage();
    void ChangePage(int32_t idx);
    // The frame opened: the toggles show its page (fresh filters); InitFrame's work.
    void OnFrameActivated();
    void OnFrameDeactivated() {}
    // The per-frame step (time labels), from the frame's Update.
    void Tick();

    void InitPage1();
    void RefreshFoodInSearch();
    void ShowFoodDetail();
    void CloseFoodDetail();
    void RefreshFliterColorPage1();

    void InitPage2();
    void RefreshNewKitchenLinePrice();
    void ShowFoodOnBelt(int32_t lineId);
    void RefreshKitchenLineFoodCount(int32_t lineId);
    void RefreshFood2Produce(int32_t lineId);
    void RefreshFood2Harvest(int32_t lineId);
    void OnHarvestDone();
    void HarvestAll();
    void RefreshKitchenLines();
    void ShowAvailableRecipe2Produce(int32_t category);
    void HideAvailableRecipe2Produce();
    void RefreshFilterAvailableRecipe2Produce();
    void ShowKitchenLineUpgradePreview();
    void CloseKitchenLineUpgradePreview();
    void UpgradeKitchenLine(int32_t lineId);
    void ShowSpeedUpGroup(bool shown);

    void InitPage3();
    void RefreshFoodStorage(int32_t foodId);
    void ClearFoodStorage(int32_t foodId);
    void RefreshFoodStorageCapacity();
    void ShowUpgradeFoodStorage();
    void HideUpgradeFoodStorage();
    void RefreshUpgradeFoodStorage();
    void RefreshFliterColorPage3();
    void ShowStorageDetail(int32_t foodId);
    void HideStorageDetail();
    void RefreshRoutesUseFoodStorage();
    void ShowStorageAssign();
    void HideStorageAssign();
    void OnCashChange();

    // The active line row of a line, or null.
    KitchenLineItem* Row(int32_t lineId) const;
    std::vector<KitchenLineItem*> ActiveRows() const;
    // The live children of a grid widget, in order.
    static std::vector<engine::GameObject*> Children(const Widget& grid);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void InitFrame();
    void ShowPageToggle(int32_t index, bool on);
    void AddFoodItem(int32_t foodId, bool researched);
    void AddRecipeItem(int32_t foodId);
    void AddFoodStorageItem(int32_t foodId, int32_t count, bool unlocked);
    void RefreshRoutes();
    void LayOut(const Widget& grid, float topInset);
    FoodFrame* Frame() const;

    // What the time labels show, so that they are written only when it changes.
    int64_t shownResearchLeft_ = -2;
    int32_t shownSpeedUpLeft_ = -2;
    std::vector<std::string> togglePaths_, pagePaths_, spritePaths_, captionPaths_, filter1Paths_, filter2Paths_,
        filter3Paths_, rowPaths_, labelPaths_;
};

}  // namespace kitchen
