#include "ui/common/items/FoodItems.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewCompany.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/common/util/AtlasLookup.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui {

namespace {

namespace text {
constexpr std::string_view kEmptySlot = "item.food.empty_slot";
constexpr std::string_view kEmptyStorage = "item.food.empty_storage";
constexpr std::string_view kLockedSlot = "item.food.locked_slot";
constexpr std::string_view kUnit = "item.food.unit";
constexpr std::string_view kEffect = "item.food.effect";
constexpr std::string_view kNotSet = "item.food_slot.not_set";
}  // namespace text

// Written before the food's effect value.
constexpr std::string_view kEffectPrefix = "+";
// What a tile whose food atlas lacks the food's picture shows instead of an empty box.
constexpr std::string_view kFallbackAtlas = engine::art::kIconAtlas;
constexpr std::string_view kFallbackSprite = engine::art::kFood;
constexpr std::string_view kLockSprite = engine::art::kLock;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

using binding::SetText;

std::string CountText(int32_t count) { return std::to_string(count) + Text(text::kUnit); }

bool FoodFrameOpen() {
    const GuiManager* gui = UiServices::Host().Gui();
    return gui && gui->IsFrameOpen(FrameIdTable::Food);
}

int32_t StoredCount(int32_t foodId) {
    const model::CompanyController* controller = UiServices::Company();
    return controller ? controller->Company().GetFoodStock(foodId) : 0;
}

// The food's icon, or the generic food icon when its atlas lacks it; fitted into `box`.
void ShowFoodIcon(engine::Sprite& sprite, const engine::Atlas* atlas, int32_t box) {
    if (FoodIcon::Fit(sprite, atlas, box)) return;
    const engine::Atlas* fallback = engine::Atlases::Find(kFallbackAtlas);
    sprite.SetSpriteName(std::string(kFallbackSprite));
    FoodIcon::Fit(sprite, fallback, box);
}

}  // namespace

// ---- FoodIcon ----

bool FoodIcon::Fit(engine::Sprite& sprite, const engine::Atlas* atlas, int32_t box) {
    if (!atlas) return false;
    const engine::SpriteData* data = atlas->FindSprite(sprite.SpriteName());
    if (!data || data->width <= 0 || data->height <= 0) return false;
    sprite.SetAtlasName(atlas->Name());
    const float scale = static_cast<float>(box) / static_cast<float>(std::max(data->width, data->height));
    sprite.SetDimensions(static_cast<int>(std::floor(scale * static_cast<float>(data->width))),
                         static_cast<int>(std::floor(scale * static_cast<float>(data->height))));
    return true;
}

// ---- FoodStorageItem ----

void FoodStorageItem::ConfigureFields(const engine::Json& fields) {
    msgName = engine::json::GetString(fields, "msgName", msgName);
    iconBox = engine::json::GetInt(fields, "iconBox", iconBox);
}

void FoodStorageItem::Awake() { Resolve(); }

void FoodStorageItem::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    lb_name = Find<engine::Label>("lb_name");
    lb_count = Find<engine::Label>("lb_count");
    lb_effect = Find<engine::Label>("lb_effect");
    sp_icon = Find<engine::Sprite>("sp_icon");
    sp_bg = Find<engine::Sprite>("sp_bg");
}

int32_t FoodStorageItem::FoodId() const { return food ? food->id : 0; }

void FoodStorageItem::Initialize(int32_t foodId, int32_t count, bool unlocked) {
    Resolve();
    ++shown_;
    // A locked slot offers no food, whatever id it was given.
    food = unlocked ? config::ConfigDatabase::Shared().GetFood(foodId) : nullptr;
    if (engine::Sprite* icon = sp_icon.Get()) icon->SetSpriteName({});  // no picture of an earlier food
    if (!unlocked) {
        ShowCountGroup(false);
        SetText(lb_name, Text(text::kLockedSlot));
        SetText(lb_count, {});
        SetText(lb_effect, {});
        StartTask(SetIconWithAtlasCommon());
        return;
    }
    if (!food) {
        ShowCountGroup(false);
        SetText(lb_count, {});
        SetText(lb_effect, {});
        SetText(lb_name, Text(FoodFrameOpen() ? text::kEmptyStorage : text::kEmptySlot));
        return;
    }
    ShowCountGroup(true);
    SetText(lb_name, food->GetName());
    SetText(lb_count, CountText(count));
    if (engine::Sprite* icon = sp_icon.Get()) icon->SetSpriteName(food->GetSpriteName());
    SetText(lb_effect, std::string(kEffectPrefix) + std::to_string(food->effect) + Text(text::kEffect));
    FetchFoodIcon();
}

void FoodStorageItem::RefreshCount() {
    if (!food) return;
    SetText(lb_count, CountText(StoredCount(food->id)));
}

void FoodStorageItem::ShowCountGroup(bool shown) {
    engine::Label* count = lb_count.Get();
    if (!count) return;
    engine::GameObject* group = count->gameObject().Parent();
    // A count placed straight on the tile has no group of its own: hiding its parent would
    // hide the whole tile, so the label alone goes.
    if (!group || group == &gameObject()) {
        count->SetEnabled(shown);
        return;
    }
    group->SetActive(shown);
}

void FoodStorageItem::FetchFoodIcon() { StartTask(FitWhenReady(food->id, shown_)); }

engine::Task FoodStorageItem::FitWhenReady(int32_t foodId, uint32_t shown) {
    const engine::Atlas* atlas = co_await AtlasLookup::GetFoodAtlas(foodId);
    if (shown != shown_) co_return;  // the tile shows something else by now
    if (engine::Sprite* icon = sp_icon.Get()) ShowFoodIcon(*icon, atlas, iconBox);
}

engine::Task FoodStorageItem::SetIconWithAtlasCommon() {
    const uint32_t shown = shown_;
    const engine::Atlas* atlas = co_await AtlasLookup::GetCommonAtlas();
    if (shown != shown_) co_return;
    engine::Sprite* icon = sp_icon.Get();
    if (!icon) co_return;
    icon->SetSpriteName(std::string(kLockSprite));
    FoodIcon::Fit(*icon, atlas, iconBox);
}

void FoodStorageItem::ShowSelected() {
    if (engine::Sprite* bg = sp_bg.Get()) bg->SetColor(kSelectedColor);
}

void FoodStorageItem::ShowUnselected() {
    if (engine::Sprite* bg = sp_bg.Get()) bg->SetColor(kUnselectedColor);
}

void FoodStorageItem::OnClick() {
    if (engine::GameObject* parent = gameObject().Parent())
        for (engine::Transform* child : parent->transform().Children())
            for (FoodStorageItem* sibling : child->gameObject().GetComponents<FoodStorageItem>()) sibling->ShowUnselected();
    ShowSelected();
    ClickMessages::PostInt(msgName, FoodId());
}

bool FoodStorageItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<FoodStorageItem> table{
        {engine::ui_events::kOnClick, &FoodStorageItem::OnClick},
        {"RefreshCount", &FoodStorageItem::RefreshCount},
        {"ShowSelected", &FoodStorageItem::ShowSelected},
        {"ShowUnselected", &FoodStorageItem::ShowUnselected},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- FoodSlotItem ----

void FoodSlotItem::ConfigureFields(const engine::Json& fields) {
    idx = engine::json::GetInt(fields, "idx", idx);
    category = engine::json::GetInt(fields, "category", category);
    msgName = engine::json::GetString(fields, "msgName", msgName);
}

void FoodSlotItem::Awake() { Resolve(); }

void FoodSlotItem::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    lb_name = Find<engine::Label>("lb_name");
    lb_category = Find<engine::Label>("lb_category");
    lb_NotSet = Find<engine::Label>("lb_NotSet");
    sp_icon = Find<engine::Sprite>("sp_icon");
    SetText(lb_NotSet, Text(text::kNotSet));
}

void FoodSlotItem::Init(int32_t newFoodId) {
    Resolve();
    // The name stays hidden: the slot shows the food by its picture; the text is kept
    // for whoever reads it.
    if (engine::Label* name = lb_name.Get()) name->SetEnabled(false);
    foodId = newFoodId;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    if (const config::ObjectLevelConfig* caption = db.GetObjectLevel(category, 1)) SetText(lb_category, caption->GetName());
    engine::GameObject* notSet = lb_NotSet ? &lb_NotSet->gameObject() : nullptr;
    engine::Sprite* icon = sp_icon.Get();
    const config::FoodConfig* food = db.GetFood(foodId);
    if (!food) {
        SetText(lb_name, {});
        if (icon) icon->SetEnabled(false);
        if (notSet) notSet->SetActive(true);
        return;
    }
    if (icon) {
        icon->SetEnabled(true);
        icon->SetSpriteName(food->GetSpriteName());
        StartTask(SetAtlasWhenReady(foodId));
    }
    SetText(lb_name, food->GetName());
    if (notSet) notSet->SetActive(false);
}

// No fitting here: the slot's icon keeps the template's size.
engine::Task FoodSlotItem::SetAtlasWhenReady(int32_t shownFood) {
    const engine::Atlas* atlas = co_await AtlasLookup::GetFoodAtlas(shownFood);
    engine::Sprite* icon = sp_icon.Get();
    if (shownFood != foodId || !icon) co_return;
    if (atlas && atlas->FindSprite(icon->SpriteName())) {
        icon->SetAtlasName(atlas->Name());
        co_return;
    }
    icon->Set(std::string(kFallbackAtlas), std::string(kFallbackSprite));
}

void FoodSlotItem::OnClick() {
    if (!msgName.empty()) ClickMessages::PostInt(msgName, idx);
}

bool FoodSlotItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<FoodSlotItem> table{
        {engine::ui_events::kOnClick, &FoodSlotItem::OnClick},
        {"Init", &FoodSlotItem::Init},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
