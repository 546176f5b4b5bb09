/*
 * Draws the kitchen screen's three pages from the company's record and the config tables. Awake
 * resolves the widgets, Start or a reopening picks the page, and after that HandleMessage turns
 * operation names into calls that redraw one part each. Filters and selections are read from
 * FoodFrame at the time of the call, so the frame's fields have to be set before the matching
 * operation is sent. Recipe and storage grids are emptied and refilled from prefabs, while kitchen
 * lines reuse rows already placed in the scene. Tick renews the countdown texts, and OnCashChange
 * renews the prices on the open page.
 */
#include "ui/screens/kitchen/FoodWrapper.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "model/company/Kitchen.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "services/clock/GameClock.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/items/FoodItems.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/items/RouteServiceItem.h"
#include "ui/common/util/AtlasLookup.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/kitchen/FoodFrame.h"
#include "ui/screens/kitchen/KitchenLineItem.h"
#include "ui/screens/kitchen/KitchenText.h"

namespace kitchen {

namespace {

using ui::binding::Part;
using ui::binding::SetColor;
using ui::binding::SetText;
using ui::binding::Show;
using Widget = FoodWrapper::Widget;
using Member = Widget FoodWrapper::*;

// Pairs each widget's name with the member that holds it. Awake passes the list to BindAll, so a
// new widget member that should be bound this way needs an entry here as well as its declaration.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = FoodWrapper;
    // Built once, on the first call. It holds member pointers rather than widgets, so one table
    // serves any instance of the view.
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"foodGrid", &V::foodGrid},
        {"additionalGroup_common", &V::additionalGroup_common},
        {"additionalGroup_inResearch", &V::additionalGroup_inResearch},
        {"lb_inResearch_itemName", &V::lb_inResearch_itemName},
        {"lb_inResearch_timeLeft", &V::lb_inResearch_timeLeft},
        {"selectedItemDetail", &V::selectedItemDetail},
        {"lb_selectedName", &V::lb_selectedName},
        {"lb_selectedEffect", &V::lb_selectedEffect},
        {"lb_selectedAvailable4Routes", &V::lb_selectedAvailable4Routes},
        {"lb_selectedCost", &V::lb_selectedCost},
        {"lb_selectedDesc", &V::lb_selectedDesc},
        {"sp_selectedIcon", &V::sp_selectedIcon},
        {"selectedResearchPrice", &V::selectedResearchPrice},
        {"selectedDetailBtnGroup_toResearch", &V::selectedDetailBtnGroup_toResearch},
        {"selectedDetailBtnGroup_inResearch", &V::selectedDetailBtnGroup_inResearch},
        {"lb_selectedDetail_inResearch_timeLeft", &V::lb_selectedDetail_inResearch_timeLeft},
        {"lb_selectedDetailBtnGroup_warning", &V::lb_selectedDetailBtnGroup_warning},
        {"kitchenLineGrid", &V::kitchenLineGrid},
        {"price_newKitchenLine", &V::price_newKitchenLine},
        {"availableRecipes2ProduceGroup", &V::availableRecipes2ProduceGroup},
        {"availableRecipes2ProduceGrid", &V::availableRecipes2ProduceGrid},
        {"lb_noAvailableRecipe2Produce", &V::lb_noAvailableRecipe2Produce},
        {"upgradeKitchenLinePreview", &V::upgradeKitchenLinePreview},
        {"upgradeKitchenLinePreviewPrice", &V::upgradeKitchenLinePreviewPrice},
        {"upgradeKitchenLineBtn", &V::upgradeKitchenLineBtn},
        {"lb_upgradeKitchenLinePreview_lv_current", &V::lb_upgradeKitchenLinePreview_lv_current},
        {"lb_upgradeKitchenLinePreview_lv_next", &V::lb_upgradeKitchenLinePreview_lv_next},
        {"lb_upgradeKitchenLinePreview_effect1_current", &V::lb_upgradeKitchenLinePreview_effect1_current},
        {"lb_upgradeKitchenLinePreview_effect1_next", &V::lb_upgradeKitchenLinePreview_effect1_next},
        {"lb_upgradeKitchenLinePreview_effect2_current", &V::lb_upgradeKitchenLinePreview_effect2_current},
        {"lb_upgradeKitchenLinePreview_effect2_next", &V::lb_upgradeKitchenLinePreview_effect2_next},
        {"lb_speedUpProduction", &V::lb_speedUpProduction},
        {"speedUpGroup", &V::speedUpGroup},
        {"foodStorageGrid", &V::foodStorageGrid},
        {"lb_storageInfo", &V::lb_storageInfo},
        {"upgradeFoodStorageGroup", &V::upgradeFoodStorageGroup},
        {"lb_upgradeFoodStorageGridCount", &V::lb_upgradeFoodStorageGridCount},
        {"lb_upgradeFoodStorageCapacityCurrent", &V::lb_upgradeFoodStorageCapacityCurrent},
        {"lb_upgradeFoodStorageCapacityNext", &V::lb_upgradeFoodStorageCapacityNext},
        {"price_upgradeFoodStorage", &V::price_upgradeFoodStorage},
        {"sp_upgradeFoodStorageIcon", &V::sp_upgradeFoodStorageIcon},
        {"storageDetailGroup", &V::storageDetailGroup},
        {"sp_storageDetail_icon", &V::sp_storageDetail_icon},
        {"lb_storageDetail_name", &V::lb_storageDetail_name},
        {"lb_storageDetail_count", &V::lb_storageDetail_count},
        {"lb_storageDetail_effect", &V::lb_storageDetail_effect},
        {"grid_storageDetail_routes", &V::grid_storageDetail_routes},
        {"lb_notInUse", &V::lb_notInUse},
        {"storageAssignGroup", &V::storageAssignGroup},
        {"grid_storageAssign", &V::grid_storageAssign},
        {"sp_storageAssign_foodIcon", &V::sp_storageAssign_foodIcon},
        {"lb_storageAssign_foodName", &V::lb_storageAssign_foodName},
        {"lb_storageAssign_foodEffect", &V::lb_storageAssign_foodEffect},
    };
    return fields;
}

// Fetched afresh for each use and possibly null. The drawing methods test it and either return
// early or fall back to an empty state, such as no lines, level 0 or a capacity of "0".
model::CompanyController* Company() { return ui::UiServices::Company(); }
const config::ConfigDatabase& Db() { return config::ConfigDatabase::Shared(); }

// A null row is a normal answer here: callers asking for level + 1 read it as "there is no further
// level" and hide the price.
const config::ObjectLevelConfig* Level(int32_t objectId, int32_t level) { return Db().GetObjectLevel(objectId, level); }

// Removes what a grid holds before it is refilled. The children are first copied to a separate
// list, because destroying one while walking the parent's own child list would change that list
// under the loop. The immediate form is used so that the old tiles are gone before new ones are
// added and arranged.
void DestroyChildren(const Widget& parent) {
    engine::GameObject* object = parent.Get();
    if (!object) return;
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : object->transform().Children()) old.push_back(&child->gameObject());
    for (engine::GameObject* child : old) engine::DestroyImmediate(child);
}

// Makes one tile or row under a grid, with scale and position reset so that the grid alone decides
// where it goes. Returns null if the grid is not bound or the prefab gives no object, so callers
// must test the result before asking for a component.
engine::GameObject* AddUnder(const std::string& prefab, const Widget& grid, std::string name) {
    engine::GameObject* parent = grid.Get();
    if (!parent) return nullptr;
    engine::GameObject* copy = engine::Templates::Instantiate(prefab, parent);
    if (!copy) return nullptr;
    copy->transform().SetLocalScale({1, 1, 1});
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->SetName(std::move(name));
    return copy;
}

// Switches the widget on as well as filling it, because the opposite branch in several callers
// hides it. A widget without a PriceInfo part is left exactly as it was.
void SetPrice(const Widget& widget, int32_t amount) {
    if (auto* price = Part<ui::PriceInfo>(widget)) {
        widget->SetActive(true);
        price->SetPrice(amount, ui::PriceInfo::kCoins, true);
    }
}

// Seconds since a tick of the game clock.
int64_t SecondsSince(int64_t tick) {
    // Uses the game clock when the host has one and the device's time otherwise. The division
    // drops fractions: a tick 1.9 seconds old gives 1. A tick in the future gives zero or a
    // negative number, which Tick has to allow for.
    services::GameClock* clock = ui::UiServices::Host().Clock();
    const int64_t now = clock ? clock->GetNow().Ticks() : engine::DateTime::Now().Ticks();
    return (now - tick) / engine::DateTime::kTicksPerSecond;
}

// Sets the sprite's name at once and leaves the sizing to the atlas callback.
void FitFoodIcon(engine::GameObject* owner, const Widget& sprite, const config::FoodConfig& food, int32_t box) {
    auto* icon = Part<engine::Sprite>(sprite);
    if (!icon || !owner) return;
    icon->SetSpriteName(food.GetSpriteName());
    // The callback may run after the panel has gone, so it captures this handle instead of the raw
    // pointer and asks it again before touching the sprite.
    engine::Ref<engine::Sprite> handle(icon);
    ui::AtlasLookup::GetFoodAtlas(food.id, handle, [handle, box](const engine::Atlas* atlas) {
        if (engine::Sprite* shown = handle.Get()) ui::FoodIcon::FitOrGeneric(*shown, atlas, box);
    });
}

}  // namespace

void FoodWrapper::Register() { engine::BehaviourRegistry::Register<FoodWrapper>(kTypeName); }

// Stores only names and paths; nothing is looked up in the scene until Awake. A prefab name absent
// from the fields keeps its present value, since that value is passed as the default.
void FoodWrapper::ConfigureFields(const engine::Json& fields) {
    foodItemPrefab = engine::json::GetString(fields, "foodItemPrefab", foodItemPrefab);
    recipe2ProducePrefab = engine::json::GetString(fields, "recipe2ProducePrefab", recipe2ProducePrefab);
    foodStorageItemPrefab = engine::json::GetString(fields, "foodStorageItemPrefab", foodStorageItemPrefab);
    storageDetailRoutePrefab = engine::json::GetString(fields, "storageDetailRoutePrefab", storageDetailRoutePrefab);
    storageAssignRoutePrefab = engine::json::GetString(fields, "storageAssignRoutePrefab", storageAssignRoutePrefab);
    togglePaths_ = ui::ObjectPath::ReadList(fields, "choosetoggles");
    pagePaths_ = ui::ObjectPath::ReadList(fields, "tagPages");
    spritePaths_ = ui::ObjectPath::ReadList(fields, "chooseSprite");
    captionPaths_ = ui::ObjectPath::ReadList(fields, "chooseLabel");
    filter1Paths_ = ui::ObjectPath::ReadList(fields, "lb_filtersPage1");
    filter2Paths_ = ui::ObjectPath::ReadList(fields, "lb_filtersPage2_Recipes2Produce");
    filter3Paths_ = ui::ObjectPath::ReadList(fields, "lb_filtersPage3");
    rowPaths_ = ui::ObjectPath::ReadList(fields, "allKitchenLines");
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void FoodWrapper::Awake() {
    choosetoggles.clear();
    foodStorageItems.clear();
    // Raised before any toggle handler is attached and lowered only by InitFrame, so value changes
    // in between do not make changeType open a page too early.
    initializingToggle = true;
    BindAll(*this, WidgetFields());
    engine::GameObject& root = gameObject();
    for (Widget& t : ui::ObjectPath::ResolveAll(root, togglePaths_)) {
        auto* toggle = Part<engine::Toggle>(t);
        // Added even when the part is missing, so that a toggle's position in the list stays equal
        // to its page number. Skipping a null would shift the later toggles onto the wrong pages,
        // which is why the loops over this list test each entry.
        choosetoggles.emplace_back(toggle);
        if (!toggle) continue;
        const auto index = static_cast<int32_t>(choosetoggles.size() - 1);
        // The index is captured by value: it is the page that this toggle opens, fixed for as long
        // as the handler lives.
        toggle->onChange.Add(this, [this, index](engine::Toggle* changed) { changeType(index, changed->Value()); });
    }
    tagPages = ui::ObjectPath::ResolveAll(root, pagePaths_);
    chooseSprite = ui::ObjectPath::ResolveAll(root, spritePaths_);
    chooseLabel = ui::ObjectPath::ResolveAll(root, captionPaths_);
    lb_filtersPage1 = ui::ObjectPath::ResolveAll(root, filter1Paths_);
    lb_filtersPage2_Recipes2Produce = ui::ObjectPath::ResolveAll(root, filter2Paths_);
    lb_filtersPage3 = ui::ObjectPath::ResolveAll(root, filter3Paths_);
    allKitchenLines = ui::ObjectPath::ResolveAll(root, rowPaths_);
    lb_localizations = ui::ObjectPath::ResolveAll(root, labelPaths_);
    // The text a label starts with serves as the lookup key and is then overwritten by the result.
    for (const Widget& object : lb_localizations)
        if (auto* label = Part<engine::Label>(object)) label->SetText(text::Get(label->Text()));
}

void FoodWrapper::Start() { InitFrame(); }

// Asked again on each use instead of being stored, because the frame can be gone while the view
// still exists. Callers handle null.
FoodFrame* FoodWrapper::Frame() const { return FoodFrame::Instance(); }

// ---- pages ---------------------------------------------------------------------------------

void FoodWrapper::InitFrame() {
    // Runs once, from Start. The page is taken from the frame, which keeps it across openings, and
    // clamped so that a stray number still gives a real page; without a frame it is page 0.
    FoodFrame* frame = Frame();
    const int32_t page = frame ? std::clamp(frame->currentPage, 0, kPages - 1) : 0;
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::Toggle* toggle = choosetoggles[i].Get()) toggle->SetValue(static_cast<int32_t>(i) == page);
    // The toggles above were set with the guard up, so changeType ignored them. ChangePage then
    // does the drawing a single time.
    initializingToggle = false;
    ChangePage(page);
}

// Runs each time the frame opens. The popups are closed first, whether or not Start has run, so
// that nothing left open last time covers the page.
void FoodWrapper::OnFrameActivated() {
    HideAvailableRecipe2Produce();
    CloseFoodDetail();
    CloseKitchenLineUpgradePreview();
    ShowSpeedUpGroup(false);
    HideUpgradeFoodStorage();
    HideStorageDetail();
    HideStorageAssign();
    // Before the first start the toggles are set by InitFrame.
    if (initializingToggle) return;
    // On a later opening Start does not run again, so the page choice of InitFrame is repeated
    // here under the same guard. The page is redrawn even if it is the one shown last, because the
    // company's data may have changed since.
    FoodFrame* frame = Frame();
    const int32_t page = frame ? std::clamp(frame->currentPage, 0, kPages - 1) : 0;
    initializingToggle = true;
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::Toggle* toggle = choosetoggles[i].Get()) toggle->SetValue(static_cast<int32_t>(i) == page);
    initializingToggle = false;
    for (int32_t i = 0; i < kPages; ++i) ShowPageToggle(i, i == page);
    ChangePage(page);
}

// Labels and sprites are separate lists that may be shorter than the number of pages, so each is
// checked on its own. Only the upper bound is tested; the index must not be negative.
void FoodWrapper::ShowPageToggle(int32_t index, bool on) {
    if (index < static_cast<int32_t>(chooseLabel.size())) SetColor(chooseLabel[index], on ? kHighlight : engine::Color::White());
    if (index < static_cast<int32_t>(chooseSprite.size())) SetColor(chooseSprite[index], on ? kToggleOn : kToggleOff);
}

// Called for a toggle going off as well as for one going on. Moving from page 0 to page 1 reports
// (0, false) and (1, true): the first only repaints its tab, and the second repaints and opens the
// page, whichever comes first.
void FoodWrapper::changeType(int32_t index, bool on) {
    if (initializingToggle) return;
    ShowPageToggle(index, on);
    if (!on) return;
    openType = index;
    if (FoodFrame* frame = Frame()) frame->currentPage = index;
    RefreshPage();
}

void FoodWrapper::RefreshPage() {
    // Forces Tick to write both countdown texts again. The value must be one Tick cannot reach:
    // research time is held at 0 or above, and -1 already stands for "no speed-up running", so -2
    // differs from both.
    shownResearchLeft_ = -2;
    shownSpeedUpLeft_ = -2;
    // Visibility is set before the contents are built, so the grids are laid out with their page
    // already showing.
    for (size_t i = 0; i < tagPages.size(); ++i) Show(tagPages[i], static_cast<int32_t>(i) == openType);
    switch (openType) {
        case 0:
            InitPage1();
            RefreshFoodInSearch();
            break;
        case 1:
            InitPage2();
            RefreshNewKitchenLinePrice();
            break;
        // Page 2, the storage. ChangePage clamps the index, so nothing beyond the last page
        // arrives from there.
        default:
            InitPage3();
            RefreshFoodStorageCapacity();
            break;
    }
}

// The guard is down here, so setting toggles may already run changeType. The closing ChangePage
// settles on page 0 in any case, also when the first toggle was on before and had no change to
// report.
void FoodWrapper::ResetPage() {
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::Toggle* toggle = choosetoggles[i].Get()) toggle->SetValue(i == 0);
    for (int32_t i = 0; i < kPages; ++i) ShowPageToggle(i, i == 0);
    ChangePage(0);
}

// Opens a page by number: -1 becomes 0, and a number past the end becomes the last page. The
// clamped value is written back to the frame, which is how the page survives until the next
// opening. The toggles' own values are not touched, so callers that need them to agree set them
// first.
void FoodWrapper::ChangePage(int32_t idx) {
    openType = std::clamp(idx, 0, kPages - 1);
    if (FoodFrame* frame = Frame()) frame->currentPage = openType;
    for (int32_t i = 0; i < kPages; ++i) ShowPageToggle(i, i == openType);
    RefreshPage();
}

// Returns a separate list, so a caller may add or remove children while walking it. Objects
// already marked as destroyed are left out.
std::vector<engine::GameObject*> FoodWrapper::Children(const Widget& grid) {
    std::vector<engine::GameObject*> out;
    if (engine::GameObject* object = grid.Get())
        for (engine::Transform* child : object->transform().Children())
            if (!child->gameObject().IsDestroyed()) out.push_back(&child->gameObject());
    return out;
}

// Places a grid in its scrolling panel, returns the scroll to the start and arranges the cells. It
// has to be called after the tiles are added, since cells are positioned by the final arrange
// step. A grid whose parent has no panel is just arranged.
void FoodWrapper::LayOut(const Widget& gridObject, float topInset) {
    auto* grid = Part<ui::UIGrid>(gridObject);
    if (!grid) return;
    if (engine::GameObject* holder = grid->gameObject().Parent()) {
        if (auto* panel = holder->GetComponent<engine::Panel>()) {
            // The grid's y is the middle of the first row, hence the half cell. With the clip
            // centre at 0, a view 600 high, cells 100 high and an inset of 15, y is 0 + 300 - 50 -
            // 15 = 235, so the row's top edge sits at 285, 15 below the panel's top.
            if (grid->pivot == engine::Pivot::Top) {
                const engine::Vec3 p = grid->transform().LocalPosition();
                grid->transform().SetLocalPosition(
                    {p.x, panel->ClipCenter().y + panel->ViewSize().y * 0.5f - grid->cellHeight * 0.5f - topInset, p.z});
            }
            if (auto* scroll = holder->GetComponent<engine::ScrollView>()) scroll->ResetPosition();
            panel->ResetClipOffset();
        }
    }
    grid->ArrangeCells();
}

// ---- page 0: recipes ------------------------------------------------------------------------

void FoodWrapper::InitPage1() {
    // The tiles and the list of pointers to them go together. Were the list kept,
    // RefreshFoodInSearch would call into destroyed items.
    DestroyChildren(foodGrid);
    foodRecipeList.clear();
    FoodFrame* frame = Frame();
    model::CompanyController* company = Company();
    const int32_t category = frame ? frame->recipeCategory : 1;
    std::vector<const config::FoodConfig*> foods;
    for (const auto& [id, food] : Db().foods())
        if (food && food->category == category) foods.push_back(food);
    auto researched = [company](const config::FoodConfig* f) { return company && company->IsFoodResearched(f->id); };
    // Researched recipes come first, and within each group the lower id wins. If only 3 of the
    // foods 1, 2 and 3 is researched, the order is 3, 1, 2.
    std::stable_sort(foods.begin(), foods.end(), [&](const config::FoodConfig* a, const config::FoodConfig* b) {
        if (researched(a) != researched(b)) return researched(a);
        return a->id < b->id;
    });
    // City specialties are left out of this grid, whatever their category.
    for (const config::FoodConfig* food : foods)
        if (!food->IsCitySpecialty()) AddFoodItem(food->id, researched(food));
    LayOut(foodGrid, 15);
    RefreshFliterColorPage1();
}

// The tile joins foodRecipeList so that later research changes can refresh it in place. A prefab
// copy without the expected item part is not listed and so never refreshed.
void FoodWrapper::AddFoodItem(int32_t foodId, bool researched) {
    engine::GameObject* copy = AddUnder(foodItemPrefab, foodGrid, std::string(kRecipeNamePrefix) + std::to_string(foodId));
    auto* item = copy ? copy->GetComponent<ui::FoodResearchItem>() : nullptr;
    if (!item) return;
    foodRecipeList.push_back(item);
    item->Initialize(Db().GetFood(foodId), researched);
}

// The footer depends on newFoodId: zero or below means no research is running, and an id without a
// config row also hides it. Each listed tile is then asked to update its own state, so the grid
// need not be rebuilt when research starts or ends.
void FoodWrapper::RefreshFoodInSearch() {
    Show(additionalGroup_common, false);
    model::CompanyController* company = Company();
    const int32_t researching = company ? company->Company().newFoodId : 0;
    const config::FoodConfig* food = researching > 0 ? Db().GetFood(researching) : nullptr;
    Show(additionalGroup_inResearch, food != nullptr);
    if (food) SetText(lb_inResearch_itemName, food->GetName());
    for (ui::FoodResearchItem* item : foodRecipeList) item->RefreshResearchState();
}

// Fills the detail panel for the food in the frame's selectedFoodId. An unknown id or a missing
// company changes nothing, so the panel is not opened empty.
void FoodWrapper::ShowFoodDetail() {
    FoodFrame* frame = Frame();
    model::CompanyController* company = Company();
    const config::FoodConfig* food = frame ? Db().GetFood(frame->selectedFoodId) : nullptr;
    if (!food || !company) return;
    // Hidden first because the panel may still show the state of a food viewed earlier; only the
    // "being researched" case below turns it on again.
    Show(selectedDetailBtnGroup_inResearch, false);
    Show(selectedItemDetail, true);
    Show(selectedDetailBtnGroup_toResearch, true);
    // A city specialty takes the other branch even if the company would allow its research, so it
    // gets no price and no research button.
    if (!food->IsCitySpecialty() && company->CanResearchFood(food->id)) {
        SetPrice(selectedResearchPrice, food->upgradeCost);
        Show(lb_selectedDetailBtnGroup_warning, false);
    } else {
        Show(selectedResearchPrice, false);
        Show(selectedDetailBtnGroup_toResearch, false);
        Show(lb_selectedDetailBtnGroup_warning, true);
        // Three reasons rule research out, tested in this order: already researched, under way
        // now, or not available yet. While under way the warning text is emptied and the countdown
        // group takes its place, which Tick then fills.
        if (company->IsFoodResearched(food->id)) {
            SetText(lb_selectedDetailBtnGroup_warning, text::Get(text::kAlreadyResearched));
        } else if (company->IsResearchingFood(food->id)) {
            SetText(lb_selectedDetailBtnGroup_warning, {});
            Show(selectedDetailBtnGroup_inResearch, true);
        } else {
            SetText(lb_selectedDetailBtnGroup_warning, text::Get(text::kNotYetAvailable));
        }
    }
    SetText(lb_selectedName, food->GetName());
    SetText(lb_selectedDesc, food->GetDescription());
    // Number and unit are joined as two texts, so a produceTime of 12 reads "12" followed by the
    // localized seconds suffix.
    SetText(lb_selectedCost, services::TextUtil::Format("{0}", {food->produceTime}) + text::Get(text::kSecondsSuffix));
    SetText(lb_selectedEffect, "+" + std::to_string(food->effect));
    FitFoodIcon(&gameObject(), sp_selectedIcon, *food, ui::FoodIcon::kDefaultBox);
    if (food->IsCitySpecialty()) {
        if (const config::CityConfig* city = Db().GetCity(food->effectCity)) SetText(lb_selectedAvailable4Routes, city->GetName());
    } else {
        SetText(lb_selectedAvailable4Routes, {});
    }
}

void FoodWrapper::CloseFoodDetail() { Show(selectedItemDetail, false); }

void FoodWrapper::RefreshFliterColorPage1() {
    FoodFrame* frame = Frame();
    model::CompanyController* company = Company();
    const int32_t level = company ? company->Company().currentLevel : 0;
    for (size_t i = 0; i < lb_filtersPage1.size(); ++i) {
        // Categories start at 1 while the list starts at 0, so the first label stands for category
        // 1.
        const auto category = static_cast<int32_t>(i + 1);
        // The gate is the level 1 row of the object at kFoodSlotBase + category. With an
        // unlockLevel of 5, a company at level 4 sees the filter in the locked colour and one at
        // level 5 sees it white. Having no such row counts as open.
        const config::ObjectLevelConfig* gate = Level(config::ids::kFoodSlotBase + category, 1);
        engine::Color colour = gate && gate->unlockLevel > static_cast<float>(level) ? kLockedFilter : engine::Color::White();
        // Tested last so that the selected filter is highlighted even if its category is still
        // locked.
        if (frame && frame->recipeCategory == category) colour = kHighlight;
        SetColor(lb_filtersPage1[i], colour);
    }
}

// ---- page 1: kitchen lines -----------------------------------------------------------------------

void FoodWrapper::InitPage2() {
    // Line i of the company is drawn in row i. Rows past the count are switched off, and this
    // matters beyond looks: Row and ActiveRows take the active flag as the sign that a row stands
    // for a real line.
    model::CompanyController* company = Company();
    const size_t count = company ? company->Company().kitchenLines.size() : 0;
    for (size_t i = 0; i < allKitchenLines.size(); ++i) {
        Show(allKitchenLines[i], i < count);
        if (i < count)
            if (auto* row = Part<KitchenLineItem>(allKitchenLines[i])) row->Init(company->Company().kitchenLines[i]);
    }
    // The rows never outnumber the pre-placed ones, so the page does not scroll.
    LayOut(kitchenLineGrid, 0);
}

void FoodWrapper::RefreshNewKitchenLinePrice() {
    model::CompanyController* company = Company();
    // The price of another line sits in the table under its ordinal: with 2 lines owned, the row
    // for level 3 is read. When there is none, no further line can be bought and the price is
    // hidden.
    const int32_t count = company ? company->GetKitchenLineCount() : 0;
    if (const config::ObjectLevelConfig* next = Level(config::ids::kKitchenLinePurchase, count + 1)) SetPrice(price_newKitchenLine, next->upgradeCost);
    else Show(price_newKitchenLine, false);
}

// Finds the shown row for a line, or null. Switched-off rows are skipped because they may still
// carry the id of a line they showed before.
KitchenLineItem* FoodWrapper::Row(int32_t lineId) const {
    // Asked for every produced unit: no list is made.
    for (const Widget& object : allKitchenLines)
        if (object && object->ActiveSelf())
            if (auto* row = object->GetComponent<KitchenLineItem>(); row && row->lineId == lineId) return row;
    return nullptr;
}

// Looks at each row's own flag, not at its parents', so rows count even while another page is
// open. That lets harvest and level updates reach them at any time.
std::vector<KitchenLineItem*> FoodWrapper::ActiveRows() const {
    std::vector<KitchenLineItem*> rows;
    for (const Widget& object : allKitchenLines)
        if (object && object->ActiveSelf())
            if (auto* row = object->GetComponent<KitchenLineItem>()) rows.push_back(row);
    return rows;
}

// Does nothing unless the lines page is open, so production in the background costs no belt
// drawing. The row may have no line data, hence the second check.
void FoodWrapper::ShowFoodOnBelt(int32_t lineId) {
    if (openType != 1) return;
    KitchenLineItem* row = Row(lineId);
    model::KitchenLine* line = row ? row->MyData() : nullptr;
    if (line) row->ShowOneProductOnBelt(line->foodId);
}

void FoodWrapper::RefreshKitchenLineFoodCount(int32_t lineId) {
    if (KitchenLineItem* row = Row(lineId)) row->RefreshFoodCountAfterHarvest();
}

// Changes the model, not just the picture: the line is switched to the frame's chosenRecipeId and
// then its row is redrawn, in that order so that the row reads the new food. If the line has no
// shown row, the switch is not made at all.
void FoodWrapper::RefreshFood2Produce(int32_t lineId) {
    KitchenLineItem* row = Row(lineId);
    FoodFrame* frame = Frame();
    model::CompanyController* company = Company();
    model::KitchenLine* line = row ? row->MyData() : nullptr;
    if (!line || !frame || !company) return;
    company->Line(*line).SwitchFood(frame->chosenRecipeId);
    row->Refresh();
}

void FoodWrapper::RefreshFood2Harvest(int32_t lineId) {
    // Every line is harvested doubled, whichever row asked.
    (void)lineId;
    KitchenLineItem::DoHarvestByAd();
}

// Updates the count on each shown row, then gives one toast for the whole harvest rather than one
// per line.
void FoodWrapper::OnHarvestDone() {
    for (KitchenLineItem* row : ActiveRows()) row->RefreshFoodCountAfterHarvest();
    ui::Toasts::ShowToast(text::Get(text::kHarvestDoneToast));
}

void FoodWrapper::HarvestAll() {
    for (KitchenLineItem* row : ActiveRows()) {
        // A line with nothing set to produce cannot start the harvest, so the first row that has a
        // product does. If no row has one, the call ends without effect.
        if (!row->currentProductCfg) continue;
        row->OnClickHarvest();
        // One dialog harvests every line.
        return;
    }
}

void FoodWrapper::RefreshKitchenLines() {
    for (KitchenLineItem* row : ActiveRows()) row->RefreshLevelInfo();
}

// Opens the recipe chooser for one category. The old tiles are removed before the early return, so
// a company without researched food sees only the notice and no leftovers.
void FoodWrapper::ShowAvailableRecipe2Produce(int32_t category) {
    Show(availableRecipes2ProduceGroup, true);
    DestroyChildren(availableRecipes2ProduceGrid);
    model::CompanyController* company = Company();
    const bool none = !company || company->Company().foodsResearched.empty();
    Show(lb_noAvailableRecipe2Produce, none);
    if (none) return;
    // Id 0 gets a tile in every category, ahead of the researched recipes. Those follow in the
    // order of the company's record, without sorting.
    AddRecipeItem(0);
    for (int32_t id : company->Company().foodsResearched)
        if (const config::FoodConfig* food = Db().GetFood(id); food && food->category == category) AddRecipeItem(id);
    LayOut(availableRecipes2ProduceGrid, 0);
}

void FoodWrapper::AddRecipeItem(int32_t foodId) {
    engine::GameObject* copy =
        AddUnder(recipe2ProducePrefab, availableRecipes2ProduceGrid, std::string(kChooserNamePrefix) + std::to_string(foodId));
    auto* item = copy ? copy->GetComponent<ui::FoodResearchItem>() : nullptr;
    if (!item) return;
    // The same item type serves the research page. Giving it another message name makes a click
    // here reach the frame's chooser handler, so it picks a recipe for a line instead of opening
    // the food's details.
    item->msgName = "ClickFoodRecipe2ProduceItem";
    item->ShowRecipe(Db().GetFood(foodId));
}

void FoodWrapper::HideAvailableRecipe2Produce() { Show(availableRecipes2ProduceGroup, false); }

// Categories again start at 1, so the frame's initial chooserCategory of -1 highlights no filter.
void FoodWrapper::RefreshFilterAvailableRecipe2Produce() {
    FoodFrame* frame = Frame();
    for (size_t i = 0; i < lb_filtersPage2_Recipes2Produce.size(); ++i)
        SetColor(lb_filtersPage2_Recipes2Produce[i],
                 frame && frame->chooserCategory == static_cast<int32_t>(i + 1) ? kHighlight : engine::Color::White());
}

void FoodWrapper::ShowKitchenLineUpgradePreview() {
    FoodFrame* frame = Frame();
    model::CompanyController* company = Company();
    // The line comes from the frame's upgradeLineId, which must be set before this call. If it
    // matches no line, the preview stays as it is.
    model::KitchenLine* line = frame && company ? company->FindKitchenLine(frame->upgradeLineId) : nullptr;
    if (!line) return;
    Show(upgradeKitchenLinePreview, true);
    const config::ObjectLevelConfig* current = Level(config::ids::kKitchenLine, line->level);
    // Null at the highest level. The "next" texts then become empty and the price is hidden, while
    // the current values are still shown.
    const config::ObjectLevelConfig* next = Level(config::ids::kKitchenLine, line->level + 1);
    SetText(lb_upgradeKitchenLinePreview_lv_current, std::to_string(line->level));
    SetText(lb_upgradeKitchenLinePreview_lv_next, next ? std::to_string(line->level + 1) : std::string());
    // The conversion cuts decimals off rather than rounding: 12.9 is shown as 12.
    auto effect1 = [](const config::ObjectLevelConfig* row) { return row ? std::to_string(static_cast<int32_t>(row->attr2Value)) : std::string(); };
    // attr1Value is kept in hundredths of a second: 250 gives 250 * 0.01 = 2.5, followed by the
    // seconds suffix.
    auto effect2 = [](const config::ObjectLevelConfig* row) {
        return row ? services::TextUtil::Format("{0}", {row->attr1Value * 0.01f}) + text::Get(text::kSecondsSuffix) : std::string();
    };
    SetText(lb_upgradeKitchenLinePreview_effect1_current, effect1(current));
    SetText(lb_upgradeKitchenLinePreview_effect1_next, effect1(next));
    SetText(lb_upgradeKitchenLinePreview_effect2_current, effect2(current));
    SetText(lb_upgradeKitchenLinePreview_effect2_next, effect2(next));
    if (next) SetPrice(upgradeKitchenLinePreviewPrice, next->upgradeCost);
    else Show(upgradeKitchenLinePreviewPrice, false);
    // Only the button's colour is changed here. Whether the upgrade goes through is decided when
    // the row's OnConfirmUpgrade runs.
    const bool can = company->Line(*line).CanUpgrade();
    SetColor(upgradeKitchenLineBtn, can ? kToggleOn : kLockedFilter);
}

void FoodWrapper::CloseKitchenLineUpgradePreview() { Show(upgradeKitchenLinePreview, false); }

// The row carries out the upgrade and reports success. If it returns false, or the line has no
// shown row, the preview stays open.
void FoodWrapper::UpgradeKitchenLine(int32_t lineId) {
    if (KitchenLineItem* row = Row(lineId); row && row->OnConfirmUpgrade()) CloseKitchenLineUpgradePreview();
}

void FoodWrapper::ShowSpeedUpGroup(bool shown) { Show(speedUpGroup, shown); }

// ---- page 2: storage -------------------------------------------------------------------------------

void FoodWrapper::InitPage3() {
    // As on the recipe page, the tiles and their pointer list are cleared together;
    // RefreshFoodStorage walks that list later.
    DestroyChildren(foodStorageGrid);
    foodStorageItems.clear();
    FoodFrame* frame = Frame();
    model::CompanyController* company = Company();
    const int32_t category = frame ? frame->storageCategory : 0;
    if (company)
        for (const model::FoodStorageSlot& slot : company->Company().foodStorage) {
            // A slot whose food has no config row is treated as empty. Empty slots are drawn only
            // under filter 0, which shows everything; under a category filter only slots holding
            // food of that category remain.
            const config::FoodConfig* food = Db().GetFood(slot.foodId);
            if (food) {
                if (category == 0 || category == food->category) AddFoodStorageItem(slot.foodId, slot.count, slot.unlocked);
            } else if (category == 0) {
                AddFoodStorageItem(0, 0, slot.unlocked);
            }
        }
    LayOut(foodStorageGrid, 0);
}

// Named by position rather than food id, because many slots can share id 0. The number is the
// list's current size, so the tiles are numbered 0, 1, 2 and so on as long as each one is added.
void FoodWrapper::AddFoodStorageItem(int32_t foodId, int32_t count, bool unlocked) {
    engine::GameObject* copy = AddUnder(foodStorageItemPrefab, foodStorageGrid,
                                        std::string(kStorageNamePrefix) + std::to_string(foodStorageItems.size()));
    auto* item = copy ? copy->GetComponent<ui::FoodStorageItem>() : nullptr;
    if (!item) return;
    item->Initialize(foodId, count, unlocked);
    foodStorageItems.push_back(item);
}

// Takes the cheap way when the food already has a tile: counts are updated in place, and the grid
// and its scroll position stay untouched. Otherwise the grid is rebuilt, since a new food needs a
// tile. A food hidden by the current filter also leads to a rebuild.
void FoodWrapper::RefreshFoodStorage(int32_t foodId) {
    const bool shown = std::any_of(foodStorageItems.begin(), foodStorageItems.end(),
                                   [foodId](const ui::FoodStorageItem* item) { return item->FoodId() == foodId; });
    if (shown) {
        for (ui::FoodStorageItem* item : foodStorageItems) item->RefreshCount();
        return;
    }
    InitPage3();
    RefreshFoodStorageCapacity();
}

// The id is ignored. Clearing a food changes which slots hold something, so counts alone would not
// do and the whole grid is drawn again.
void FoodWrapper::ClearFoodStorage(int32_t) { InitPage3(); }

// Capacity is attr1Value in the storage table's row for the current storage level, and "0" is
// shown if there is no company or no row.
void FoodWrapper::RefreshFoodStorageCapacity() {
    model::CompanyController* company = Company();
    const config::ObjectLevelConfig* row = company ? Level(config::ids::kFoodStorage, company->Company().foodStorageLevel) : nullptr;
    SetText(lb_storageInfo, text::Get(text::kCapacityPrefix) + (row ? services::TextUtil::Format("{0}", {row->attr1Value}) : std::string("0")));
}

void FoodWrapper::ShowUpgradeFoodStorage() {
    Show(upgradeFoodStorageGroup, true);
    RefreshUpgradeFoodStorage();
}

void FoodWrapper::HideUpgradeFoodStorage() { Show(upgradeFoodStorageGroup, false); }

// Also called from OnCashChange while the group may be hidden, so it only fills widgets and does
// not open the group itself.
void FoodWrapper::RefreshUpgradeFoodStorage() {
    model::CompanyController* company = Company();
    if (!company) return;
    const model::PBViewCompany& record = company->Company();
    SetText(lb_upgradeFoodStorageGridCount, std::to_string(company->Storage().CountOpenStorageSlots()));
    const config::ObjectLevelConfig* current = Level(config::ids::kFoodStorage, record.foodStorageLevel);
    const config::ObjectLevelConfig* next = Level(config::ids::kFoodStorage, record.foodStorageLevel + 1);
    SetText(lb_upgradeFoodStorageCapacityCurrent, current ? services::TextUtil::Format("{0}", {current->attr1Value}) : std::string());
    // Without a next row the storage is at its highest level: the next capacity is left blank and
    // no price is offered.
    if (next) {
        SetText(lb_upgradeFoodStorageCapacityNext, services::TextUtil::Format("{0}", {next->attr1Value}));
        SetPrice(price_upgradeFoodStorage, next->upgradeCost);
    } else {
        SetText(lb_upgradeFoodStorageCapacityNext, {});
        if (auto* price = Part<ui::PriceInfo>(price_upgradeFoodStorage)) price->HidePrice();
    }
}

// Unlike the two recipe filters, the index here is the category itself, because entry 0 is the
// "show everything" filter.
void FoodWrapper::RefreshFliterColorPage3() {
    FoodFrame* frame = Frame();
    for (size_t i = 0; i < lb_filtersPage3.size(); ++i)
        SetColor(lb_filtersPage3[i], frame && frame->storageCategory == static_cast<int32_t>(i) ? kHighlight : engine::Color::White());
}

// The texts use the id passed in, but the route list below reads the frame's
// selectedStorageFoodId. Set that field to the same food before calling, or the panel would name
// one food and list the routes of another.
void FoodWrapper::ShowStorageDetail(int32_t foodId) {
    const config::FoodConfig* food = Db().GetFood(foodId);
    model::CompanyController* company = Company();
    if (!food || !company) return;
    Show(storageDetailGroup, true);
    SetText(lb_storageDetail_name, food->GetName());
    SetText(lb_storageDetail_count, "x" + std::to_string(company->Company().GetFoodStock(foodId)));
    SetText(lb_storageDetail_effect, "+" + std::to_string(food->effect));
    FitFoodIcon(&gameObject(), sp_storageDetail_icon, *food, ui::FoodIcon::kDefaultBox);
    RefreshRoutesUseFoodStorage();
}

void FoodWrapper::RefreshRoutesUseFoodStorage() {
    DestroyChildren(grid_storageDetail_routes);
    FoodFrame* frame = Frame();
    model::CompanyController* company = Company();
    // Counts rows actually made, not routes found, so the "not in use" notice also appears when no
    // row could be created.
    int32_t listed = 0;
    if (frame && company)
        for (model::PBRoute* route : company->RoutesUsingFood(frame->selectedStorageFoodId)) {
            engine::GameObject* row = AddUnder(storageDetailRoutePrefab, grid_storageDetail_routes,
                                               std::string(kRouteNamePrefix) + std::to_string(route->type));
            if (!row) continue;
            ++listed;
            // The label may sit on the row itself or on a child, so both places are tried, the row
            // first.
            if (auto* label = row->GetComponent<engine::Label>()) label->SetText(route->GetDisplayName());
            else if (auto* inner = row->GetComponentInChildren<engine::Label>()) inner->SetText(route->GetDisplayName());
        }
    Show(lb_notInUse, listed == 0);
    if (listed == 0) SetText(lb_notInUse, text::Get(text::kNotInUse));
    // Arranges the cells only. LayOut is not used, so this list's position and scroll are left as
    // they are.
    if (auto* grid = Part<ui::UIGrid>(grid_storageDetail_routes)) grid->ArrangeCells();
}

void FoodWrapper::HideStorageDetail() { Show(storageDetailGroup, false); }

void FoodWrapper::ShowStorageAssign() {
    Show(storageAssignGroup, true);
    FoodFrame* frame = Frame();
    // The selection is -1 until a stored food is chosen, so ids below 1 skip the food's name,
    // effect and icon. The route list is built either way.
    if (frame && frame->selectedStorageFoodId >= 1)
        if (const config::FoodConfig* food = Db().GetFood(frame->selectedStorageFoodId)) {
            SetText(lb_storageAssign_foodName, food->GetName());
            SetText(lb_storageAssign_foodEffect, "+" + std::to_string(food->effect));
            FitFoodIcon(&gameObject(), sp_storageAssign_foodIcon, *food, ui::FoodIcon::kDefaultBox);
        }
    RefreshRoutes();
}

// Lists all of the company's routes, not just those using the food. Each item receives the address
// of the frame's assignRouteTypes instead of a copy, so the tiles work on one shared selection
// that belongs to the frame.
void FoodWrapper::RefreshRoutes() {
    DestroyChildren(grid_storageAssign);
    FoodFrame* frame = Frame();
    model::CompanyController* company = Company();
    if (!frame || !company) return;
    for (const auto& route : company->Company().allRoutes) {
        engine::GameObject* row =
            AddUnder(storageAssignRoutePrefab, grid_storageAssign, std::string(kRouteNamePrefix) + std::to_string(route->type));
        if (auto* item = row ? row->GetComponent<ui::RouteServiceItem>() : nullptr)
            item->Initialize(*route, frame->selectedStorageFoodId, &frame->assignRouteTypes);
    }
    LayOut(grid_storageAssign, 0);
}

void FoodWrapper::HideStorageAssign() { Show(storageAssignGroup, false); }

// ---- cash and timers --------------------------------------------------------------------------------

void FoodWrapper::OnCashChange() {
    // Only the open page is updated. The others need nothing now, because RefreshPage rebuilds a
    // page when it is opened.
    if (openType == 2) {
        RefreshUpgradeFoodStorage();
    } else if (openType == 1) {
        RefreshNewKitchenLinePrice();
        for (KitchenLineItem* row : ActiveRows()) row->RefreshCashPrice();
        // The preview's price is checked only while the preview is switched on; opening it sets
        // the price anew anyway.
        if (upgradeKitchenLinePreview && upgradeKitchenLinePreview->ActiveSelf())
            if (auto* price = Part<ui::PriceInfo>(upgradeKitchenLinePreviewPrice)) price->RefreshAffordable();
    } else if (auto* price = Part<ui::PriceInfo>(selectedResearchPrice)) {
        price->RefreshAffordable();
    }
}

// Meant to be called often, so it compares numbers first and builds texts only on a change.
// Research time left is the total minus the elapsed seconds, never below 0: 600 seconds started 45
// seconds ago leaves 555, and one started 700 seconds ago leaves 0.
void FoodWrapper::Tick() {
    model::CompanyController* company = Company();
    if (!company) return;
    const model::PBViewCompany& record = company->Company();
    // The labels change once a second: their texts are made only then.
    const int64_t researchLeft = std::max<int64_t>(record.newFoodTotalSeconds - SecondsSince(record.newFoodStartTick), 0);
    // These flags look at the whole chain of parents, so a label on a hidden page or in a closed
    // panel costs no text work.
    const bool footer = additionalGroup_inResearch && additionalGroup_inResearch->ActiveInHierarchy();
    const bool detail = selectedDetailBtnGroup_inResearch && selectedDetailBtnGroup_inResearch->ActiveInHierarchy();
    // The footer and the detail panel show the same countdown, so one remembered value serves both
    // labels.
    if ((footer || detail) && researchLeft != shownResearchLeft_) {
        shownResearchLeft_ = researchLeft;
        const std::string left = ui::UiFormat::GetTimeStringV2(static_cast<int32_t>(researchLeft));
        if (footer) SetText(lb_inResearch_timeLeft, left);
        if (detail) SetText(lb_selectedDetail_inResearch_timeLeft, left);
    }
    if (openType != 1) return;
    // -1 stands for "not running", which makes the label show its normal caption instead of a
    // time. A running speed-up with 0 seconds left still shows a time.
    const int32_t speedUpLeft = company->IsFoodSpeedUpRunning() ? company->FoodSpeedUpSecondsLeft() : -1;
    if (speedUpLeft == shownSpeedUpLeft_) return;
    shownSpeedUpLeft_ = speedUpLeft;
    SetText(lb_speedUpProduction, speedUpLeft >= 0 ? ui::UiFormat::GetTimeStringV2(speedUpLeft) : text::Get(text::kSpeedUpCaption));
}

// The strings are the names senders use, so they must match exactly; renaming a method does not
// change its message, but renaming the string cuts off whoever sends it. A method that should be
// reachable by name needs an entry here.
bool FoodWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<FoodWrapper> table{
        {"InitPage1", &FoodWrapper::InitPage1},
        {"InitPage2", &FoodWrapper::InitPage2},
        {"InitPage3", &FoodWrapper::InitPage3},
        {"ResetPage", &FoodWrapper::ResetPage},
        {"ChangePage", &FoodWrapper::ChangePage},
        {"RefreshFoodInSearch", &FoodWrapper::RefreshFoodInSearch},
        {"ShowFoodDetail", &FoodWrapper::ShowFoodDetail},
        {"CloseFoodDetail", &FoodWrapper::CloseFoodDetail},
        {"RefreshFliterColorPage1", &FoodWrapper::RefreshFliterColorPage1},
        {"RefreshNewKitchenLinePrice", &FoodWrapper::RefreshNewKitchenLinePrice},
        {"ShowFoodOnBelt", &FoodWrapper::ShowFoodOnBelt},
        {"RefreshKitchenLineFoodCount", &FoodWrapper::RefreshKitchenLineFoodCount},
        {"RefreshFood2Produce", &FoodWrapper::RefreshFood2Produce},
        {"RefreshFood2Harvest", &FoodWrapper::RefreshFood2Harvest},
        {"OnHarvestDone", &FoodWrapper::OnHarvestDone},
        {"HarvestAll", &FoodWrapper::HarvestAll},
        {"RefreshKitchenLines", &FoodWrapper::RefreshKitchenLines},
        {"ShowAvailableRecipe2Produce", &FoodWrapper::ShowAvailableRecipe2Produce},
        {"HideAvailableRecipe2Produce", &FoodWrapper::HideAvailableRecipe2Produce},
        {"RefreshFilterAvailableRecipe2Produce", &FoodWrapper::RefreshFilterAvailableRecipe2Produce},
        {"ShowKitchenLineUpgradePreview", &FoodWrapper::ShowKitchenLineUpgradePreview},
        {"CloseKitchenLineUpgradePreview", &FoodWrapper::CloseKitchenLineUpgradePreview},
        {"UpgradeKitchenLine", &FoodWrapper::UpgradeKitchenLine},
        {"ShowSpeedUpGroup", &FoodWrapper::ShowSpeedUpGroup},
        {"RefreshFoodStorage", &FoodWrapper::RefreshFoodStorage},
        {"ClearFoodStorage", &FoodWrapper::ClearFoodStorage},
        {"RefreshFoodStorageCapacity", &FoodWrapper::RefreshFoodStorageCapacity},
        {"ShowUpgradeFoodStorage", &FoodWrapper::ShowUpgradeFoodStorage},
        {"HideUpgradeFoodStorage", &FoodWrapper::HideUpgradeFoodStorage},
        {"RefreshUpgradeFoodStorage", &FoodWrapper::RefreshUpgradeFoodStorage},
        {"RefreshFliterColorPage3", &FoodWrapper::RefreshFliterColorPage3},
        {"ShowStorageDetail", &FoodWrapper::ShowStorageDetail},
        {"HideStorageDetail", &FoodWrapper::HideStorageDetail},
        {"RefreshRoutesUseFoodStorage", &FoodWrapper::RefreshRoutesUseFoodStorage},
        {"ShowStorageAssign", &FoodWrapper::ShowStorageAssign},
        {"HideStorageAssign", &FoodWrapper::HideStorageAssign},
        {"OnCashChange", &FoodWrapper::OnCashChange},
    };
    // The base class sees a message only when the table has not handled it. The result tells the
    // sender whether anyone did.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace kitchen
