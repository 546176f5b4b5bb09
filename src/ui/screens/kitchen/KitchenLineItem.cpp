/*
 * Drives one kitchen line's row: its labels, product icon, cart boxes, moving belt and its
 * upgrade, recipe and harvest clicks. The row keeps just the line's index and looks up the record
 * through the company when it needs it, so Init has to run before the row can show a line. Refresh
 * rebuilds the row from the record, while Update moves the belt and progress bar between
 * refreshes. A finished unit rides the belt first and raises the shown count when it leaves, so
 * that number is the row's own tally. Clicks post messages or open a dialog, and the harvest
 * callbacks work on the company rather than on the row.
 */
#include "ui/screens/kitchen/KitchenLineItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "model/company/CompanyController.h"
#include "model/company/Kitchen.h"
#include "model/records/PBViewCompany.h"
#include "net/platform/AdManager.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/HarvestFoodDialog.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/AtlasLookup.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/screens/kitchen/FoodFrame.h"
#include "ui/screens/kitchen/KitchenText.h"

namespace kitchen {

namespace {
using ui::binding::SetText;
model::CompanyController* Company() { return ui::UiServices::Company(); }
// Ties the harvest dialog to the placement that OnConfirmHarvestByAd requests, so changing just
// one of them stops the build.
static_assert(ui::HarvestFoodProductionDialog::kPlacement == net::AdPlacements::kKitchen);
std::string Number(float value) {
    std::string s = services::TextUtil::Format("{0}", {value});
    return s;
}
}  // namespace

void KitchenLineItem::ConfigureFields(const engine::Json& fields) {
    // Overwrites only the anchors that the template gives properly. A missing list, a short list
    // or an entry with fewer than two numbers leaves the old values in place, and surplus entries
    // are ignored. For example, [[10, 20], [30]] sets anchor 0 to (10, 20, 0) and leaves anchor 1
    // alone.
    auto readAnchors = [&](std::string_view key, std::array<engine::Vec3, kBoxes>& out) {
        const engine::Json& list = engine::json::Member(fields, key);
        if (!list.is_array()) return;
        for (size_t i = 0; i < out.size() && i < list.size(); ++i)
            if (list[i].is_array() && list[i].size() >= 2)
                out[i] = {list[i][0].get<float>(), list[i][1].get<float>(), 0};
    };
    readAnchors("iconTrans", iconTrans);
    readAnchors("countTrans", countTrans);
    beltSpeed = engine::json::GetFloat(fields, "beltSpeed", beltSpeed);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void KitchenLineItem::Awake() {
    Resolve();
    // The text already in each listed label serves as the key for its localized text, so the paths
    // must have been read by ConfigureFields before this runs.
    for (engine::Ref<engine::GameObject>& object : ui::ObjectPath::ResolveAll(gameObject(), labelPaths_))
        if (auto* label = ui::binding::Part<engine::Label>(object)) label->SetText(text::Get(label->Text()));
}

void KitchenLineItem::Resolve() {
    if (resolved_) return;
    // Both Awake and Init call Resolve, whichever comes first. The flag makes the second call do
    // nothing; without it the belt products would be appended to the list twice.
    resolved_ = true;
    lb_name = Find<engine::Label>("lb_name");
    lb_lv = Find<engine::Label>("lb_lv");
    lb_productName = Find<engine::Label>("lb_productName");
    lb_productSpeed = Find<engine::Label>("lb_productSpeed");
    lb_tmpStorageLimit = Find<engine::Label>("lb_tmpStorageLimit");
    lb_warning = Find<engine::Label>("lb_warning");
    lb_storageCount = Find<engine::Label>("lb_storageCount");
    sp_productIcon = Find<engine::Sprite>("sp_productIcon");
    sp_productionBar = Find<engine::Sprite>("sp_productionBar");
    price_upgrade = Find<ui::PriceInfo>("price_upgrade");
    maxLevel = Find<engine::GameObject>("maxLevel");
    warningGroup = Find<engine::GameObject>("warningGroup");
    tx_line = Find<engine::TextureWidget>("tx_line");
    for (int i = 0; i < kBoxes; ++i) boxesOnCart[i] = Find<engine::GameObject>("box" + std::to_string(i));
    if (engine::GameObject* belt = Find<engine::GameObject>("belt").Get())
        for (engine::Transform* child : belt->transform().Children())
            if (auto* product = child->gameObject().GetComponent<ui::BeltProductItem>())
                info_productOnBelta.emplace_back(product);
}

// Looks the record up afresh on each call instead of keeping a pointer. The result is null when
// there is no company or no line with this index, so callers test it first.
model::KitchenLine* KitchenLineItem::MyData() const {
    model::CompanyController* company = Company();
    return company ? company->FindKitchenLine(lineId) : nullptr;
}

void KitchenLineItem::Init(const model::KitchenLine& line) {
    Resolve();
    lineId = line.lineIdx;
    uvRectX = 0;
    Refresh();
}

void KitchenLineItem::Refresh() {
    model::KitchenLine* line = MyData();
    if (!line) return;
    SetText(lb_name, services::TextUtil::Format(text::Get(text::kLineFormat), {lineId}));
    // Makes the stored level differ from the line's, so that RefreshCornor, reached through
    // RefreshLevelInfo, writes the level caption again when the row is given another line.
    shownLevel_ = 0;
    currentProductCfg = config::ConfigDatabase::Shared().GetFood(line->foodId);
    RefreshLevelInfo();
    if (currentProductCfg) {
        SetText(lb_productName, text::Get(text::kRecipePrefix) + currentProductCfg->GetName());
        ui::binding::SetColor(lb_productName, kRecipeColor);
        if (engine::Sprite* icon = sp_productIcon.Get()) {
            icon->SetSpriteName(currentProductCfg->GetSpriteName());
            StartTask(FitIconWhenReady(currentProductCfg->id));
        }
    } else {
        SetText(lb_productName, text::Get(text::kNoRecipe));
        ui::binding::SetColor(lb_productName, kNoRecipeColor);
        SetText(lb_productSpeed, {});
        if (engine::Sprite* icon = sp_productIcon.Get()) icon->SetEnabled(false);
        if (engine::Sprite* bar = sp_productionBar.Get()) bar->SetFillAmount(0);
    }
    foodOnBox = line->producedCount;
    RefreshFoodCount();
    // Starts a 0.2 second countdown that Update runs down before it decides whether the belt
    // moves. Another Refresh in the meantime starts it again, and a negative value means nothing
    // is pending.
    pendingBelt_ = 0.2f;
}

engine::Task KitchenLineItem::FitIconWhenReady(int32_t foodId) {
    const engine::Atlas* atlas = co_await ui::AtlasLookup::GetFoodAtlas(foodId);
    engine::Sprite* icon = sp_productIcon.Get();
    // The recipe may have changed or the sprite gone while the atlas was loading, so both are
    // checked after the wait. A late result for an earlier food is dropped instead of resizing the
    // new icon.
    if (!icon || !currentProductCfg || currentProductCfg->id != foodId) co_return;
    icon->SetEnabled(true);
    ui::FoodIcon::FitOrGeneric(*icon, atlas, icon_size);
}

void KitchenLineItem::RefreshLevelInfo() {
    RefreshCornor();
    model::KitchenLine* line = MyData();
    model::CompanyController* company = Company();
    if (!line || !company) return;
    const model::KitchenLineRules rules = company->Line(*line);
    if (currentProductCfg) SetText(lb_productSpeed, Number(rules.GetProduceTime()) + text::Get(text::kSecondsSuffix));
    SetText(lb_tmpStorageLimit, std::to_string(rules.GetLineCapacity()));
    RefreshCashPrice();
}

void KitchenLineItem::RefreshCashPrice() {
    model::KitchenLine* line = MyData();
    if (!line) return;
    // A missing record for the next level means the line is at its maximum: a line at level 3
    // looks up level 4, and if there is none the price is hidden and the maximum mark shown.
    const config::ObjectLevelConfig* next =
        config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kKitchenLine, line->level + 1);
    if (ui::PriceInfo* price = price_upgrade.Get()) {
        price->gameObject().SetActive(next != nullptr);
        if (next) price->SetPrice(next->upgradeCost, ui::PriceInfo::kCoins, true);
    }
    if (engine::GameObject* max = maxLevel.Get()) max->SetActive(next == nullptr);
}

void KitchenLineItem::RefreshFoodCount() {
    SetText(lb_storageCount, std::to_string(foodOnBox));
    model::KitchenLine* line = MyData();
    model::CompanyController* company = Company();
    float fill = 0;
    if (line && company) fill = company->Line(*line).GetFillFraction();
    // Each 20 percent of fill moves the cart on one step: 0.5 gives 2.5, floored to 2, which shows
    // boxes 0 to 2. The clamp keeps a full line within the box and anchor arrays, and an empty
    // line still shows box 0.
    fillStep = std::clamp(static_cast<int32_t>(std::floor(fill * 100 / 20)), 0, kBoxes - 1);
    for (int i = 0; i < kBoxes; ++i)
        if (engine::GameObject* box = boxesOnCart[i].Get()) box->SetActive(i <= fillStep);
    if (engine::Label* count = lb_storageCount.Get()) count->transform().SetLocalPosition(countTrans[fillStep]);
    if (engine::Sprite* icon = sp_productIcon.Get()) icon->transform().SetLocalPosition(iconTrans[fillStep]);
    RefreshCornor();
}

void KitchenLineItem::RefreshCornor() {
    model::KitchenLine* line = MyData();
    model::CompanyController* company = Company();
    if (!line || !company) return;
    const bool full = currentProductCfg && company->Line(*line).IsFull();
    if (full) SetText(lb_warning, text::Get(text::kLineFull));
    if (engine::GameObject* warning = warningGroup.Get()) warning->SetActive(full);
    // The automatic doubled harvest of a full line belongs to VIP players, which this
    // game's player records do not have: a full line waits for the player.
    // Written when the level changes only: this runs for every unit that reaches the cart.
    if (line->level != shownLevel_) {
        shownLevel_ = line->level;
        SetText(lb_lv, std::to_string(line->level) + text::Get(text::kLevelSuffix));
    }
}

// With no recipe, the belt keeps running while units are still on it; OnFoodLeaveBelt then stops
// it after the last one.
void KitchenLineItem::pendingSetBeltaMove() {
    if (currentProductCfg) MoveLineBelt(true);
    else if (foodOnBeltCount == 0) MoveLineBelt(false);
}

void KitchenLineItem::Update() {
    if (pendingBelt_ >= 0) {
        pendingBelt_ -= engine::Time::deltaTime;
        if (pendingBelt_ < 0) pendingSetBeltaMove();
    }
    model::KitchenLine* line = currentProductCfg ? MyData() : nullptr;
    model::CompanyController* company = Company();
    if (line && company)
        if (engine::Sprite* bar = sp_productionBar.Get()) bar->SetFillAmount(company->Line(*line).GetProgressFraction());
    if (bMovingBelt) {
        uvRectX += engine::Time::deltaTime * beltSpeed;
        // Starts the texture offset again once it has scrolled to -1, so it doesn't keep growing
        // while the belt runs to that side.
        if (uvRectX <= -1) uvRectX = 0;
        if (engine::TextureWidget* belt = tx_line.Get()) belt->SetUvRect({uvRectX, 0, 1, 1});
    }
}

void KitchenLineItem::OnClickUpgrade() { ui::ClickMessages::PostInt("Try2UpgradeKitchenLineMsg", lineId); }

// Returns false and leaves the row untouched if the record is missing or the upgrade is refused.
// After a success only the level-dependent parts are redrawn, since recipe and count stay the
// same.
bool KitchenLineItem::OnConfirmUpgrade() {
    model::KitchenLine* line = MyData();
    model::CompanyController* company = Company();
    if (!line || !company || !company->Line(*line).Upgrade()) return false;
    ui::Toasts::ShowToast(text::Get(text::kUpgradeDoneToast));
    RefreshLevelInfo();
    return true;
}

void KitchenLineItem::OnClickChange() {
    if (!MyData()) return;
    ui::ClickMessages::PostInt("ChangeLineRecipeMsg", lineId);
    if (ui::UiServices::Host().IsGuideActive()) ui::UiServices::Host().ReportGuideClick("KitchenLineChange");
}

void KitchenLineItem::OnClickHarvest() {
    if (currentProductCfg) ShowHarvestDlg();
}

void KitchenLineItem::ShowHarvestDlg() {
    // The index is copied because the dialog can outlive the row. None of the callbacks captures
    // this, so they don't depend on the row still existing.
    const int32_t id = lineId;
    ui::HarvestFoodProductionDialog::ShowHarvestFoodProductionDialog(
        text::Get(text::kHarvestCaption), text::Get(text::kHarvestMessage), text::Get(text::kHarvestConfirm),
        text::Get(text::kHarvestDouble), std::to_string(kDoubleHarvestPrice), [] { OnConfirmHarvest(); },
        [id] { OnConfirmHarvestByAd(id); }, [] { OnConfirmHarvestByMana(); });
}

// Harvests every line of the company, not just one row's, and tells the frame once after the loop.
// With no frame open the harvest still takes place.
void KitchenLineItem::HarvestAll(int32_t factor) {
    model::CompanyController* company = Company();
    if (!company) return;
    for (model::KitchenLine& line : company->Company().kitchenLines) company->Line(line).Harvest(factor);
    if (FoodFrame* frame = FoodFrame::Instance()) frame->OnHarvestDone();
}

void KitchenLineItem::OnConfirmHarvestByAd(int32_t id) {
    // The line is noted on the frame before the ad starts, so it is already there when the ad
    // ends. Nothing is harvested in this method.
    if (FoodFrame* frame = FoodFrame::Instance()) frame->adHarvestLineId = id;
    net::AdManager::Instance().ShowRewardedAd(net::AdPlacements::kKitchen);
}

void KitchenLineItem::OnConfirmHarvestByMana() {
    model::CompanyController* company = Company();
    // Too few diamonds ends the call before anything is spent or harvested.
    if (!company || !company->HasDiamonds(kDoubleHarvestPrice)) return;
    company->SpendDiamonds(kDoubleHarvestPrice);
    DoHarvestByAd();
}

// Zeroes the shown count, but the boxes follow the fill read from the record, so the harvest must
// already have been applied to it.
void KitchenLineItem::RefreshFoodCountAfterHarvest() {
    foodOnBox = 0;
    RefreshFoodCount();
}

// Reuses an idle product from the belt's fixed set. A unit of a food other than the current recipe
// is ignored, and if all products are riding, the unit is logged and gets no ride.
void KitchenLineItem::ShowOneProductOnBelt(int32_t foodId) {
    if (!currentProductCfg || currentProductCfg->id != foodId) return;
    for (engine::Ref<ui::BeltProductItem>& product : info_productOnBelta) {
        ui::BeltProductItem* p = product.Get();
        if (!p || p->status != ui::BeltProductItem::kIdle) continue;
        p->StartRide(foodId, this);
        ++foodOnBeltCount;
        return;
    }
    engine::Log::Error("Kitchen line: no free belt product for the unit");
}

void KitchenLineItem::OnFoodLeaveBelt() {
    --foodOnBeltCount;
    // The count is held at zero or above, because pendingSetBeltaMove compares it with exactly 0
    // to stop the belt.
    if (foodOnBeltCount <= 0) {
        foodOnBeltCount = 0;
        if (!currentProductCfg) MoveLineBelt(false);
    }
    ++foodOnBox;
    RefreshFoodCount();
}

bool KitchenLineItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<KitchenLineItem> table{
        {"OnClickUpgrade", &KitchenLineItem::OnClickUpgrade},
        {"OnClickChange", &KitchenLineItem::OnClickChange},
        {"OnClickHarvest", &KitchenLineItem::OnClickHarvest},
    };
    // Names not in the table go on to the base class, whose answer is then returned.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace kitchen
