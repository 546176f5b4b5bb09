#pragma once
// One row of the kitchen lines page: a production line as a belt that carries each
// produced unit into a cart, with the line's recipe, level, time per unit, waiting limit,
// progress bar and upgrade price, and its upgrade, change-recipe and harvest buttons.
// Production is the company controller's; the row animates what it reports. Every
// harvest path harvests all of the company's lines:
//   confirm x1 | advert x2 | 20 diamonds x2 (whatever the count)

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/FoodItems.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct FoodConfig;
}
namespace engine {
class GameObject;
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine
namespace model {
struct KitchenLine;
}
namespace ui {
class PriceInfo;
}

namespace kitchen {

class KitchenLineItem : public ui::TemplateItem, public ui::BeltRider {
public:
    static constexpr const char* kTypeName = "KitchenLineItem";
    static constexpr int32_t kDoubleHarvestPrice = 20;
    static constexpr int kBoxes = 5;
    static constexpr float kBeltSpeed = -0.25f;
    static constexpr engine::Color kNoRecipeColor{1, 0, 0, 1};
    static constexpr engine::Color kRecipeColor{0.227f, 0.18f, 0.157f, 1};

    engine::Ref<engine::Label> lb_name, lb_lv, lb_productName, lb_productSpeed, lb_tmpStorageLimit, lb_warning,
        lb_storageCount;
    engine::Ref<engine::Sprite> sp_productIcon, sp_productionBar;
    engine::Ref<ui::PriceInfo> price_upgrade;
    engine::Ref<engine::GameObject> maxLevel, warningGroup;
    engine::Ref<engine::TextureWidget> tx_line;
    std::vector<engine::Ref<ui::BeltProductItem>> info_productOnBelta;
    std::array<engine::Ref<engine::GameObject>, kBoxes> boxesOnCart;
    std::array<engine::Vec3, kBoxes> iconTrans{}, countTrans{};
    float beltSpeed = kBeltSpeed;

    int32_t lineId = 0;
    const config::FoodConfig* currentProductCfg = nullptr;
    int32_t icon_size = 40;
    int32_t foodOnBeltCount = 0;
    int32_t foodOnBox = 0;
    bool bMovingBelt = false;
    float uvRectX = 0;
    // The fill step shown (0 to 4).
    int32_t fillStep = 0;

    void Init(const model::KitchenLine& line);
    void Refresh();
    void RefreshLevelInfo();
    void RefreshFoodCount();
    void RefreshCornor();
    void pendingSetBeltaMove();
    void MoveLineBelt(bool moving) { bMovingBelt = moving; }
    void OnClickUpgrade();
    bool OnConfirmUpgrade();
    void OnClickChange();
    void OnClickHarvest();
    void ShowHarvestDlg();
    void RefreshFoodCountAfterHarvest();
    void ShowOneProductOnBelt(int32_t foodId);
    void OnFoodLeaveBelt() override;
    void RefreshCashPrice();
    // The line shown; null when the company no longer has it.
    model::KitchenLine* MyData() const;

    // Harvests every line of the company with the factor, then tells the frame.
    static void HarvestAll(int32_t factor);
    static void OnConfirmHarvest() { HarvestAll(1); }
    static void DoHarvestByAd() { HarvestAll(2); }
    static void OnConfirmHarvestByAd(int32_t lineId);
    static void OnConfirmHarvestByMana();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Resolve();
    engine::Task FitIconWhenReady(int32_t foodId);
    bool resolved_ = false;
    float pendingBelt_ = -1;
    int32_t shownLevel_ = 0;
    std::vector<std::string> labelPaths_;
};

}  // namespace kitchen
