/*
 * Fills the food tiles from config and company records, then fits their icons once the matching
 * atlas has been awaited. A show call resolves the child widgets, writes the texts and sprite name
 * at once and starts a task for the atlas. In the research, storage and belt items a counter,
 * raised at each show or ride, tells a resumed task whether its request is still current; the slot
 * item compares food ids instead. Clicks come in by name through HandleMessage and go out as an
 * integer through ClickMessages. The belt item moves itself in Update and reports the end of a
 * ride to its line.
 */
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
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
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
constexpr std::string_view kLockedFood = "item.food.locked_food";
constexpr std::string_view kInResearch = "item.food.in_research";
}  // namespace text

// Written before the food's effect value.
constexpr std::string_view kEffectPrefix = "+";
// What a tile whose food atlas lacks the food's picture shows instead of an empty box.
constexpr std::string_view kFallbackAtlas = engine::art::kIconAtlas;
constexpr std::string_view kFallbackSprite = engine::art::kFood;
constexpr std::string_view kLockSprite = engine::art::kLock;

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

using binding::SetText;

// The unit is joined straight onto the number, so any space between them has to be part of the
// localized text.
std::string CountText(int32_t count) { return std::to_string(count) + Text(text::kUnit); }

// Decides which wording an empty storage tile gets; without a GUI manager the frame counts as
// closed.
bool FoodFrameOpen() {
    const GuiManager* gui = UiServices::Host().Gui();
    return gui && gui->IsFrameOpen(FrameIdTable::Food);
}

// Without a company controller the stock reads as 0, so a refreshed tile shows zero and not its
// earlier count.
int32_t StoredCount(int32_t foodId) {
    const model::CompanyController* controller = UiServices::Company();
    return controller ? controller->Company().GetFoodStock(foodId) : 0;
}

// The food's icon, or the generic food icon when its atlas lacks it; fitted into `box`.
void ShowFoodIcon(engine::Sprite& sprite, const engine::Atlas* atlas, int32_t box) { FoodIcon::FitOrGeneric(sprite, atlas, box); }

// Every tile of the kind under the same parent unselected, this one selected.
template <typename Tile>
void SelectAmongSiblings(Tile& tile) {
    // The loop reaches this tile as well, so ShowSelected has to come after it or the tile would
    // end up unselected. A tile without a parent has no siblings to reset and is simply selected.
    if (engine::GameObject* parent = tile.gameObject().Parent())
        for (engine::Transform* child : parent->transform().Children())
            for (Tile* sibling : child->gameObject().template GetComponents<Tile>()) sibling->ShowUnselected();
    tile.ShowSelected();
}

}  // namespace

// ---- FoodIcon ----

bool FoodIcon::Fit(engine::Sprite& sprite, const engine::Atlas* atlas, int32_t box) {
    if (!atlas) return false;
    // The lookup goes by the name the sprite carries now, so callers must set the sprite name
    // before fitting.
    const engine::SpriteData* data = atlas->FindSprite(sprite.SpriteName());
    // A picture without a size is refused here, because the scale below divides by its longer
    // side.
    if (!data || data->width <= 0 || data->height <= 0) return false;
    sprite.SetAtlasName(atlas->Name());
    // The longer side fills the box and smaller pictures are enlarged. With a box of 80, a 64x33
    // picture gets scale 1.25 and becomes 80x41, as 41.25 is rounded down.
    const float scale = static_cast<float>(box) / static_cast<float>(std::max(data->width, data->height));
    sprite.SetDimensions(static_cast<int>(std::floor(scale * static_cast<float>(data->width))),
                         static_cast<int>(std::floor(scale * static_cast<float>(data->height))));
    return true;
}

void FoodIcon::FitOrGeneric(engine::Sprite& sprite, const engine::Atlas* atlas, int32_t box) {
    if (Fit(sprite, atlas, box)) return;
    const engine::Atlas* fallback = engine::Atlases::Find(kFallbackAtlas);
    // The name is replaced before the second Fit, which would otherwise search the fallback atlas
    // for the food's own picture. It stays replaced even if that atlas is not found.
    sprite.SetSpriteName(std::string(kFallbackSprite));
    Fit(sprite, fallback, box);
}

// ---- FoodResearchItem ----

void FoodResearchItem::ConfigureFields(const engine::Json& fields) {
    msgName = engine::json::GetString(fields, "msgName", msgName);
    iconBox = engine::json::GetInt(fields, "iconBox", iconBox);
}

void FoodResearchItem::Awake() { Resolve(); }

void FoodResearchItem::Resolve() {
    // Both Awake and the show methods come through here, so a tile may be filled before it has
    // awoken, and the child lookup still runs once.
    if (resolved_) return;
    resolved_ = true;
    lb_name = Find<engine::Label>("lb_name");
    lb_inResearch = Find<engine::Label>("lb_inResearch");
    sp_icon = Find<engine::Sprite>("sp_icon");
    sp_bg = Find<engine::Sprite>("sp_bg");
    doneGroup = Find<engine::GameObject>("doneGroup");
}

// 0 stands for "no food" in the posted message.
int32_t FoodResearchItem::FoodId() const { return food ? food->id : 0; }

namespace {
const model::CompanyController* Controller() { return UiServices::Company(); }
void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
void ShowLabel(const engine::Ref<engine::Label>& label, bool shown) {
    if (engine::Label* l = label.Get()) l->gameObject().SetActive(shown);
}
}  // namespace

// Name and tint change immediately, while size and atlas follow in the task. Callers raise shown_
// first, so the task starts with the number of the current show.
void FoodResearchItem::SetIcon(const config::FoodConfig& cfg, engine::Color tint) {
    if (engine::Sprite* icon = sp_icon.Get()) {
        icon->SetSpriteName(cfg.GetSpriteName());
        icon->SetColor(tint);
    }
    StartTask(FitWhenReady(cfg.id, shown_));
}

engine::Task FoodResearchItem::FitWhenReady(int32_t foodId, uint32_t shown) {
    const engine::Atlas* atlas = co_await AtlasLookup::GetFoodAtlas(foodId);
    // If the tile showed one food as show 1 and another as show 2 before the first atlas came, the
    // first task finds 1 against 2 and stops. Otherwise it would look up the new sprite name in
    // the old food's atlas and could swap in the generic icon.
    if (shown != shown_) co_return;
    if (engine::Sprite* icon = sp_icon.Get()) ShowFoodIcon(*icon, atlas, iconBox);
}

bool FoodResearchItem::Reacts() const {
    // An empty tile reacts too, and its click posts 0. The same goes for a tile without a company
    // to ask, where nothing can be ruled out.
    if (!food) return true;
    const model::CompanyController* company = Controller();
    if (done || !company) return true;
    return company->CanResearchFood(food->id) || company->IsResearchingFood(food->id);
}

void FoodResearchItem::Initialize(const config::FoodConfig* cfg, bool isDone) {
    Resolve();
    // Raised ahead of the early return below, so that turning the tile empty also outdates an
    // atlas task still waiting.
    ++shown_;
    food = cfg;
    done = isDone;
    researchMode = true;
    ShowLabel(lb_inResearch, false);
    if (!food) {
        binding::SetColor(lb_name, engine::Color::White());
        // The tile may have shown a locked food before, which leaves the dark tint on the icon.
        binding::SetColor(sp_icon, engine::Color::White());
        SetText(lb_name, Text(text::kEmptySlot));
        ShowObject(doneGroup, false);
        return;
    }
    ShowObject(doneGroup, done);
    const model::CompanyController* company = Controller();
    // With no company both flags are false, so a food that is not done then gets the locked look.
    const bool researchable = company && company->CanResearchFood(food->id);
    const bool inResearch = company && company->IsResearchingFood(food->id);
    if (researchable || done || inResearch) {
        SetText(lb_name, food->GetName());
        SetIcon(*food, engine::Color::White());
        // A finished food keeps the in-research label hidden even if the company still lists it as
        // being researched.
        if (inResearch && !done) RefreshResearchState();
        return;
    }
    // A locked food keeps its name back: the label shows the locked text, and the picture is
    // tinted black at half opacity.
    SetText(lb_name, Text(text::kLockedFood));
    SetIcon(*food, kLockedTint);
}

void FoodResearchItem::ShowRecipe(const config::FoodConfig* cfg) {
    Resolve();
    ++shown_;
    food = cfg;
    // Outside research mode OnClick skips the Reacts check, so a recipe or count tile can be
    // clicked whatever its research state.
    researchMode = false;
    done = false;
    ShowObject(doneGroup, false);
    ShowLabel(lb_inResearch, false);
    binding::SetColor(lb_name, engine::Color::White());
    if (!food) {
        binding::SetColor(sp_icon, engine::Color::White());
        // Clears the picture of a recipe shown earlier, since no SetIcon call follows on this
        // path.
        if (engine::Sprite* icon = sp_icon.Get()) icon->SetSpriteName({});
        SetText(lb_name, Text(text::kEmptySlot));
        return;
    }
    SetText(lb_name, food->GetName());
    SetIcon(*food, engine::Color::White());
}

void FoodResearchItem::ShowHarvestCount(const config::FoodConfig* cfg, int32_t count) {
    Resolve();
    ++shown_;
    food = cfg;
    researchMode = false;
    // Replaces the configured box before SetIcon is called, because the fit reads iconBox when the
    // atlas arrives.
    iconBox = kCountBox;
    ShowObject(doneGroup, false);
    ShowLabel(lb_inResearch, false);
    // The bare number is written, without the unit text the storage tiles add. It appears even
    // when there is no food and hence no new icon.
    SetText(lb_name, std::to_string(count));
    if (food) SetIcon(*food, engine::Color::White());
}

// Asks the company anew and can be triggered by message, so the label can follow research that
// starts or stops while the tile is shown. Name, tint and doneGroup are left alone; changing those
// takes another Initialize.
void FoodResearchItem::RefreshResearchState() {
    const model::CompanyController* company = Controller();
    const bool inResearch = food && company && company->IsResearchingFood(food->id);
    ShowLabel(lb_inResearch, inResearch);
    if (inResearch) SetText(lb_inResearch, Text(text::kInResearch));
}

void FoodResearchItem::OnClick() {
    // Checked before anything else, so a locked tile neither takes the selection from its sibling
    // nor reports a guide click.
    if (researchMode && !Reacts()) return;
    SelectAmongSiblings(*this);
    ClickMessages::PostInt(msgName, FoodId());
    // The guide is told the name of the game object, so renaming a tile changes what is reported
    // here.
    if (UiServices::Host().IsGuideActive()) UiServices::Host().ReportGuideClick(gameObject().Name());
}

void FoodResearchItem::ShowSelected() { binding::SetColor(sp_bg, FoodStorageItem::kSelectedColor); }
void FoodResearchItem::ShowUnselected() { binding::SetColor(sp_bg, FoodStorageItem::kUnselectedColor); }

bool FoodResearchItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<FoodResearchItem> table{
        {engine::ui_events::kOnClick, &FoodResearchItem::OnClick},
        {"RefreshResearchState", &FoodResearchItem::RefreshResearchState},
    };
    // Names that are not in the table are passed on to the base class.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- BeltProductItem ----

namespace {
// Takes an array of two or more entries; a missing or non-numeric component becomes 0. [3, 4]
// gives (3, 4, 0), while [3] or a non-array gives the fallback.
engine::Vec3 ReadVec3(const engine::Json& fields, std::string_view key, engine::Vec3 fallback) {
    const engine::Json& v = engine::json::Member(fields, key);
    if (!v.is_array() || v.size() < 2) return fallback;
    auto at = [&](size_t i) { return i < v.size() && v[i].is_number() ? v[i].get<float>() : 0.0f; };
    return {at(0), at(1), at(2)};
}
}  // namespace

void BeltProductItem::ConfigureFields(const engine::Json& fields) {
    from = ReadVec3(fields, "from", from);
    to = ReadVec3(fields, "to", to);
    // The lower limit keeps the division in Update valid: a configured 0 or negative time becomes
    // 0.01 seconds.
    rideSeconds = std::max(engine::json::GetFloat(fields, "rideSeconds", rideSeconds), 0.01f);
    iconBox = engine::json::GetInt(fields, "iconBox", iconBox);
}

void BeltProductItem::Awake() {
    // StartRide calls this too. The guard makes sure the icon is hidden just the first time and
    // not in the middle of a later ride.
    if (resolved_) return;
    resolved_ = true;
    sp_icon = Find<engine::Sprite>("sp_icon");
    if (engine::Sprite* icon = sp_icon.Get()) icon->SetEnabled(false);
}

void BeltProductItem::StartRide(int32_t foodId, BeltRider* line) {
    Awake();
    const config::FoodConfig* cfg = config::ConfigDatabase::Shared().GetFood(foodId);
    // Outdates a task still waiting for the atlas of an earlier ride, which would otherwise set
    // that ride's line and food.
    ++ride_;
    if (engine::Sprite* icon = sp_icon.Get()) {
        if (cfg && foodId != iconFood_) icon->SetSpriteName(cfg->GetSpriteName());
        icon->SetEnabled(true);
    }
    // The icon of the previous ride's food is in place already: no atlas call again.
    if (foodId != iconFood_ || !line_) StartTask(FitWhenReady(foodId, line, ride_));
    else line_ = line;
    // The ride begins at once from the start position and does not wait for the atlas.
    status = kRiding;
    rideTime_ = 0;
    transform().SetLocalPosition(from);
}

engine::Task BeltProductItem::FitWhenReady(int32_t foodId, BeltRider* line, uint32_t ride) {
    const engine::Atlas* atlas = co_await AtlasLookup::GetFoodAtlas(foodId);
    if (ride != ride_) co_return;
    // The line is told only from here on: a ride that ends before its atlas has come
    // tells no line (the cart count then lags by one until the row refreshes).
    line_ = line;
    // Recorded once the atlas has come, which lets a following ride with the same food take the
    // short path in StartRide.
    iconFood_ = foodId;
    if (engine::Sprite* icon = sp_icon.Get()) ShowFoodIcon(*icon, atlas, iconBox);
}

void BeltProductItem::Update() {
    if (status != kRiding) return;
    rideTime_ += engine::Time::deltaTime;
    // Capped at 1 so a long frame cannot carry the item past its end. With rideSeconds 2 and
    // from.x 0 to to.x 100, 0.5 seconds give t 0.25 and x 25, and 2.1 seconds give exactly 100.
    const float t = std::min(rideTime_ / rideSeconds, 1.0f);
    transform().SetLocalPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t});
    if (t >= 1) EndRide();
}

void BeltProductItem::EndRide() {
    // Goes idle and hides the icon before telling the line, so the line may start the next ride
    // from within its callback without that ride being undone here.
    status = kIdle;
    if (engine::Sprite* icon = sp_icon.Get()) icon->SetEnabled(false);
    // The line is a plain pointer that this item does not own, so it must still exist when the
    // ride ends.
    if (line_) line_->OnFoodLeaveBelt();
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
        // The same empty tile reads as empty storage while the Food frame is open and as an empty
        // slot elsewhere.
        SetText(lb_name, Text(FoodFrameOpen() ? text::kEmptyStorage : text::kEmptySlot));
        return;
    }
    ShowCountGroup(true);
    SetText(lb_name, food->GetName());
    SetText(lb_count, CountText(count));
    if (engine::Sprite* icon = sp_icon.Get()) icon->SetSpriteName(food->GetSpriteName());
    // An effect of 5 is written as "+5" followed directly by the localized effect text.
    SetText(lb_effect, std::string(kEffectPrefix) + std::to_string(food->effect) + Text(text::kEffect));
    FetchFoodIcon();
}

// Replaces the count passed to Initialize by the company's stock. Empty and locked tiles have no
// food and keep their blank count.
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
    // Hides whatever else sits in the group along with the count.
    group->SetActive(shown);
}

// Reads food without a check, so it may be called only while a food is set; Initialize gets here
// after its empty and locked returns.
void FoodStorageItem::FetchFoodIcon() { StartTask(FitWhenReady(food->id, shown_)); }

engine::Task FoodStorageItem::FitWhenReady(int32_t foodId, uint32_t shown) {
    const engine::Atlas* atlas = co_await AtlasLookup::GetFoodAtlas(foodId);
    if (shown != shown_) co_return;  // the tile shows something else by now
    if (engine::Sprite* icon = sp_icon.Get()) ShowFoodIcon(*icon, atlas, iconBox);
}

engine::Task FoodStorageItem::SetIconWithAtlasCommon() {
    // Copied before the wait. Read afterwards, it would equal shown_ at all times and the check
    // for a newer show would be useless.
    const uint32_t shown = shown_;
    const engine::Atlas* atlas = co_await AtlasLookup::GetCommonAtlas();
    if (shown != shown_) co_return;
    engine::Sprite* icon = sp_icon.Get();
    if (!icon) co_return;
    // The lock name is set only now, since Initialize left the sprite nameless and Fit searches by
    // name. There is no generic food icon as a substitute here.
    icon->SetSpriteName(std::string(kLockSprite));
    FoodIcon::Fit(*icon, atlas, iconBox);
}

void FoodStorageItem::ShowSelected() {
    if (engine::Sprite* bg = sp_bg.Get()) bg->SetColor(kSelectedColor);
}

void FoodStorageItem::ShowUnselected() {
    if (engine::Sprite* bg = sp_bg.Get()) bg->SetColor(kUnselectedColor);
}

// Unlike a locked research tile, an empty or locked storage tile still takes the selection and
// posts 0.
void FoodStorageItem::OnClick() {
    SelectAmongSiblings(*this);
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
    // This text does not depend on the food, so it is written once and Init merely shows or hides
    // the label.
    SetText(lb_NotSet, Text(text::kNotSet));
}

void FoodSlotItem::Init(int32_t newFoodId) {
    Resolve();
    // The name stays hidden: the slot shows the food by its picture; the text is kept
    // for whoever reads it.
    if (engine::Label* name = lb_name.Get()) name->SetEnabled(false);
    // Stored before the task starts, because the task compares its food with this field when it
    // resumes.
    foodId = newFoodId;
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    // The caption is written for an empty slot too. Without a level-1 record the label keeps the
    // text it had.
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
    // If the slot went from food 7 to food 9 during the wait, the task for 7 stops here. Two waits
    // for the same food both pass, which does no harm as they set the same picture.
    if (shownFood != foodId || !icon) co_return;
    if (atlas && atlas->FindSprite(icon->SpriteName())) {
        icon->SetAtlasName(atlas->Name());
        co_return;
    }
    // Atlas and name are replaced together, since the food's own name was not found.
    icon->Set(std::string(kFallbackAtlas), std::string(kFallbackSprite));
}

void FoodSlotItem::OnClick() {
    // Posts the slot index and not the food, so the receiver learns which slot was tapped even
    // when it is empty.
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
