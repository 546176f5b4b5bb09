// Food storage tiles, food slot tiles and configuration child buttons on a company built
// in code: what each shows for a food, an empty or a locked slot, how icons fit their
// box (also when the atlas comes late), counts from storage, and what a tap selects and
// posts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ItemTilesFixture.h"
#include "config/FixedIds.h"
#include "engine/base/Log.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/records/PBViewCompany.h"
#include "ui/common/items/ConfigChildItem.h"
#include "ui/common/items/DecorationItem.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/UIUtil.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/FoodItems.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiFrame.h"

namespace ui_test {
namespace {

using company_test::kFood;
using company_test::kFood2;
using ui::ConfigChildItem;
using ui::FoodSlotItem;
using ui::FoodStorageItem;

// Each name picks the registered template that Make builds a tile from. Two tests below copy the
// storage template and edit the copy, so the shared one must keep its shape for the others.
constexpr const char* kStorageTemplate = "item_food_storage";
constexpr const char* kSlotTemplate = "item_food_slot";
constexpr const char* kChildTemplate = "item_config_child";
// No fixture here adds a record under this id, so looking it up finds nothing, unlike 0, which
// means that no food is set.
constexpr int kMissingFood = 4242;

// Food atlases answer four frames after they were asked for, the others one frame after.
class SlowAtlasHost : public TestHost {
public:
    // The name is taken by value so that it lives in the coroutine across the waits; a reference
    // could dangle before the lookup. The atlas is looked up after the last frame, not when it was
    // asked for.
    engine::ValueTask<const engine::Atlas*> LoadAtlas(std::string name) override {
        const int frames = name.starts_with("ui_food") ? 4 : 1;
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
        co_return engine::Atlases::Find(name);
    }
};

class FoodTilesTest : public ItemTilesTest {
protected:
    // The base fixture comes first, then the food and level records, then BuildConfig over the
    // finished set, and last the one food atlas. A test that needs another record has to add it
    // and build again.
    void SetUp() override {
        ItemTilesTest::SetUp();
        config::FoodConfig& cookie = AddFood(kFood);
        cookie.category = 1;
        cookie.effect = 5;
        AddFood(kFood2).category = 2;  // its atlas is never registered
        // The slot test expects this row's name, text key level.name.1500101, as the category on
        // its slots.
        AddLevel(config::ids::kFoodSlotBase + 1, 1);
        BuildConfig();
        // The picture is twice as wide as high, so a fit that ignored proportions would show up: a
        // box of 80 must give 80 by 40.
        RegisterAtlas("ui_food", {{"food_3001", 160, 80}});
    }
    FoodStorageItem* Tile(engine::GameObject* parent = nullptr) { return Make<FoodStorageItem>(kStorageTemplate, parent); }
    // In the stock template the label sits in a box of its own, and the tile shows or hides that
    // box. This helper therefore does not suit a template whose count label hangs directly on the
    // tile.
    static bool CountShown(FoodStorageItem& tile) { return tile.lb_count->gameObject().Parent()->ActiveSelf(); }
    // The frame has to be added before it can be opened. Nothing closes it again, so it stays open
    // for the rest of the test that calls this.
    void OpenFoodFrame() {
        gui->AddFrame(std::make_unique<ui::UiFrame>(ui::FrameIdTable::Food));
        gui->OpenFrame(ui::FrameIdTable::Food);
    }
};

TEST_F(FoodTilesTest, AStorageTileShowsItsFoodOrTheEmptyOrLockedLook) {
    // An empty count also means that the count box must be hidden. The last field is compared with
    // FoodId(); no tap happens in this test.
    struct Case {
        const char* name;
        int32_t food;
        bool unlocked;
        bool foodFrameOpen;
        std::string shownName;
        std::string count;
        std::string effect;
        int32_t postedFood;
    } cases[] = {
        {"a food", kFood, true, false, "Cookie", "12" + Text("item.food.unit"), "+5" + Text("item.food.effect"), kFood},
        {"empty slot", 0, true, false, Text("item.food.empty_slot"), "", "", 0},
        {"no record", kMissingFood, true, false, Text("item.food.empty_slot"), "", "", 0},
        {"locked, even with a food", kFood, false, false, Text("item.food.locked_slot"), "", "", 0},
        // Last: the food screen stays open.
        {"empty while the food screen is open", 0, true, true, Text("item.food.empty_storage"), "", "", 0},
    };
    // The expected names below rest on the configured name, so a change there stops the test here
    // instead of failing in the rows.
    ASSERT_EQ(config::ConfigDatabase::Shared().GetFood(kFood)->GetName(), "Cookie");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty tile words itself by whether the food screen is open while it is initialized,
        // so the frame must be open before Initialize runs.
        if (c.foodFrameOpen) OpenFoodFrame();
        FoodStorageItem* tile = Tile();
        ASSERT_NE(tile, nullptr);
        tile->Initialize(c.food, 12, c.unlocked);
        // No frame is stepped before these checks: the texts must be in place when Initialize
        // returns, and only the picture may wait for its atlas.
        EXPECT_EQ(tile->lb_name->Text(), c.shownName);
        EXPECT_EQ(tile->lb_count->Text(), c.count);
        EXPECT_EQ(CountShown(*tile), !c.count.empty());
        EXPECT_EQ(tile->lb_effect->Text(), c.effect);
        // A locked tile gives 0 even though it was initialized with a real food, so a tap on it
        // cannot choose that food.
        EXPECT_EQ(tile->FoodId(), c.postedFood);
    }
}

TEST_F(FoodTilesTest, IconsFitTheirBoxKeepingTheirProportions) {
    engine::GameObject* object = engine::GameObject::Create("Icon", uiRoot);
    auto* sprite = object->AddComponent<engine::Sprite>();
    // The starting size is square and unlike any expected result, so the sizes below can only come
    // from Fit.
    sprite->SetDimensions(10, 10);
    const engine::Atlas* food = engine::Atlases::Find("ui_food");
    sprite->SetSpriteName("food_3001");
    EXPECT_TRUE(ui::FoodIcon::Fit(*sprite, food, 80));
    EXPECT_EQ(sprite->AtlasName(), "ui_food");
    // The longer side takes the box and the other follows: 160 by 80 in a box of 80 is halved to
    // 80 by 40, and in a box of 40 it is quartered to 40 by 20.
    EXPECT_EQ(sprite->Width(), 80);
    EXPECT_EQ(sprite->Height(), 40);
    EXPECT_TRUE(ui::FoodIcon::Fit(*sprite, food, 40));
    EXPECT_EQ(sprite->Width(), 40);
    EXPECT_EQ(sprite->Height(), 20);
    // No atlas, or no such sprite in it: the size stays.
    EXPECT_FALSE(ui::FoodIcon::Fit(*sprite, nullptr, 80));
    sprite->SetSpriteName("food_9999");
    EXPECT_FALSE(ui::FoodIcon::Fit(*sprite, food, 80));
    // These are the sizes of the last fit that worked, the one with box 40; neither failed call
    // may touch them.
    EXPECT_EQ(sprite->Width(), 40);
    EXPECT_EQ(sprite->Height(), 20);
}

TEST_F(FoodTilesTest, ATileTakesItsFoodPictureTheGenericOneWithoutItOrTheLock) {
    struct Case {
        const char* name;
        int32_t food;
        bool unlocked;
        const char* atlas;
        const char* sprite;
        int width, height;
    } cases[] = {
        {"picture in its atlas", kFood, true, "ui_food", "food_3001", 80, 40},
        {"atlas missing", kFood2, true, "ui_icons", "food", 80, 80},
        {"locked", 0, false, "ui_icons", "lock", 80, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FoodStorageItem* tile = Tile();
        tile->Initialize(c.food, 3, c.unlocked);
        // The picture arrives through an asynchronous atlas load, so the sprite can be checked
        // only after some frames have passed.
        StepFrames(2);
        EXPECT_EQ(tile->sp_icon->AtlasName(), c.atlas);
        EXPECT_EQ(tile->sp_icon->SpriteName(), c.sprite);
        EXPECT_EQ(tile->sp_icon->Width(), c.width);
        EXPECT_EQ(tile->sp_icon->Height(), c.height);
    }
}

// Two Initialize calls follow each other without a frame between them, so the food's atlas request
// is still open when the tile becomes locked. A tile that did not check for this on arrival would
// put the cookie over the lock.
TEST_F(FoodTilesTest, AnAtlasArrivingAfterTheTileMovedOnIsIgnored) {
    SlowAtlasHost slow;
    slow.gui = gui.get();
    // The services now point at a local object. Keep to EXPECT until the host is put back: an
    // ASSERT would return early and leave them pointing at a destroyed host.
    ui::UiServices::SetHost(&slow);
    FoodStorageItem* tile = Tile();
    tile->Initialize(kFood, 3, true);
    tile->Initialize(0, 0, false);  // locked before the food's picture came
    // Six frames outlast the four that the food atlas takes, so the late answer has certainly come
    // before the lock is checked.
    StepFrames(6);
    EXPECT_EQ(tile->sp_icon->SpriteName(), "lock");
    EXPECT_EQ(tile->sp_icon->AtlasName(), "ui_icons");
    // Emptied after showing a food: no picture of the old food is left.
    tile->Initialize(kFood, 3, true);
    StepFrames(6);
    EXPECT_EQ(tile->sp_icon->SpriteName(), "food_3001");
    tile->Initialize(0, 0, true);
    StepFrames(6);
    EXPECT_EQ(tile->sp_icon->SpriteName(), "");
    // This must run before slow goes out of scope at the end of the test.
    ui::UiServices::SetHost(&host);
}

TEST_F(FoodTilesTest, RefreshCountShowsTheStoredCountAndZeroForAFoodNotStored) {
    FoodStorageItem* tile = Tile();
    // The count of 99 matches nothing in storage, so a label reading 33 proves that RefreshCount
    // looked the number up and did not reuse the one passed in.
    tile->Initialize(kFood, 99, true);
    // The other food stands first with a different count, so taking the first entry without
    // comparing ids would give 40.
    Company().foodStorage = {{40, kFood2, true}, {33, kFood, true}};
    tile->RefreshCount();
    EXPECT_EQ(tile->lb_count->Text(), "33" + Text("item.food.unit"));
    Company().foodStorage = {{40, kFood2, true}};
    // With its entry gone the count has to drop to 0 and not stay at the 33 shown before.
    tile->RefreshCount();
    EXPECT_EQ(tile->lb_count->Text(), "0" + Text("item.food.unit"));
}

TEST_F(FoodTilesTest, ATileWithoutAnEffectLabelFillsEverythingElse) {
    // The template is copied by value, and the loop below edits the copy through references.
    // Registering it under a new name leaves the stock template alone.
    engine::Json description = *engine::Templates::Find(kStorageTemplate);
    for (engine::Json& behaviour : description["behaviours"])
        if (behaviour["type"] == FoodStorageItem::kTypeName) behaviour["fields"]["widgets"].erase("lb_effect");
    engine::Templates::Register("storage_without_effect", description);
    FoodStorageItem* tile = Make<FoodStorageItem>("storage_without_effect");
    // Without this check the test could pass while the label was still bound, and would prove
    // nothing.
    ASSERT_FALSE(tile->lb_effect);
    // The cookie has an effect of 5, so the tile does have an effect text to write and must cope
    // with having no label for it.
    tile->Initialize(kFood, 7, true);
    StepFrames(2);
    EXPECT_EQ(tile->lb_name->Text(), "Cookie");
    EXPECT_EQ(tile->lb_count->Text(), "7" + Text("item.food.unit"));
    EXPECT_EQ(tile->sp_icon->SpriteName(), "food_3001");
    EXPECT_EQ(tile->sp_icon->Width(), 80);
}

// Here the count label's parent is the tile itself. Hiding the parent, as is right for the stock
// template, would make the whole tile vanish, so only the label may be switched off.
TEST_F(FoodTilesTest, AnEmptyTileWhoseCountSitsOnTheTileItselfStaysShown) {
    engine::Json description = *engine::Templates::Find(kStorageTemplate);
    description["children"].push_back({{"name", "Count"}, {"behaviours", {{{"type", "Label"}}}}});
    // Binding the widget to the new direct child replaces the boxed label of the stock template.
    for (engine::Json& behaviour : description["behaviours"])
        if (behaviour["type"] == FoodStorageItem::kTypeName) behaviour["fields"]["widgets"]["lb_count"] = "Count";
    engine::Templates::Register("storage_flat_count", description);
    FoodStorageItem* tile = Make<FoodStorageItem>("storage_flat_count");
    tile->Initialize(0, 0, true);
    EXPECT_TRUE(tile->gameObject().ActiveSelf());
    EXPECT_FALSE(tile->lb_count->Enabled());
    // Giving the same tile a food must switch the label on again, since tiles can be initialized
    // more than once.
    tile->Initialize(kFood, 4, true);
    EXPECT_TRUE(tile->lb_count->Enabled());
}

TEST_F(FoodTilesTest, ATapSelectsTheTileAmongItsSiblingsAndPostsItsFood) {
    Listen({"ClickStorageItemMsg", "ChooseFoodMsg"});
    engine::GameObject* grid = engine::GameObject::Create("Grid", uiRoot);
    engine::GameObject* elsewhere = engine::GameObject::Create("Other", uiRoot);
    FoodStorageItem* first = Tile(grid);
    FoodStorageItem* second = Tile(grid);
    FoodStorageItem* empty = Tile(grid);
    FoodStorageItem* apart = Tile(elsewhere);
    first->Initialize(kFood, 1, true);
    second->Initialize(kFood2, 1, true);
    empty->Initialize(0, 0, true);
    // Two tiles start out selected, one in the grid and one under another parent. The tap must
    // clear the first and leave the second, which shows that selection reaches only tiles with the
    // same parent.
    apart->ShowSelected();
    first->ShowSelected();

    Click(second->gameObject());
    // Colours are checked before Deliver, so the selection must change in the tap itself and not
    // in answer to the message.
    EXPECT_EQ(second->sp_bg->GetColor(), FoodStorageItem::kSelectedColor);
    EXPECT_EQ(first->sp_bg->GetColor(), FoodStorageItem::kUnselectedColor);
    EXPECT_EQ(empty->sp_bg->GetColor(), FoodStorageItem::kUnselectedColor);
    EXPECT_EQ(apart->sp_bg->GetColor(), FoodStorageItem::kSelectedColor);
    // The message name is read at the time of the tap, so changing it after Initialize redirects
    // this tile alone. An empty tile still posts, with 0 as its food.
    empty->msgName = "ChooseFoodMsg";
    Click(empty->gameObject());
    // One delivery hands over both taps, and the expected list also fixes their order.
    Deliver();
    const std::vector<std::pair<std::string, int32_t>> expected{{"ClickStorageItemMsg", kFood2}, {"ChooseFoodMsg", 0}};
    EXPECT_EQ(posted.seen, expected);
}

TEST_F(FoodTilesTest, ASlotShowsItsFoodOrTheNotSetMarkAndAlwaysItsCategory) {
    const std::string category = Text("level.name.1500101");
    // A food without a record must look just like no food. As the category shows in all three
    // cases, it cannot depend on the food's own record.
    for (int32_t food : {kFood, 0, kMissingFood}) {
        SCOPED_TRACE(food);
        FoodSlotItem* slot = Make<FoodSlotItem>(kSlotTemplate);
        ASSERT_NE(slot, nullptr);
        slot->Init(food);
        StepFrames(2);
        const bool set = food == kFood;
        EXPECT_EQ(slot->lb_category->Text(), category);
        EXPECT_FALSE(slot->lb_name->Enabled());  // named by its picture only
        // The name label is filled even though it is switched off, so its text can be checked
        // while it stays invisible.
        EXPECT_EQ(slot->lb_name->Text(), set ? "Cookie" : "");
        EXPECT_EQ(slot->sp_icon->Enabled(), set);
        EXPECT_EQ(slot->lb_NotSet->gameObject().ActiveSelf(), !set);
        EXPECT_EQ(slot->lb_NotSet->Text(), Text("item.food_slot.not_set"));
        if (set) {
            EXPECT_EQ(slot->sp_icon->SpriteName(), "food_3001");
            EXPECT_EQ(slot->sp_icon->AtlasName(), "ui_food");
        }
    }
}

TEST_F(FoodTilesTest, ASlotTapPostsItsIndexAndANamelessSlotPostsNothing) {
    Listen({"ClickFoodSlotMsg"});
    FoodSlotItem* slot = Make<FoodSlotItem>(kSlotTemplate);
    // The index differs from the food, which is 0 here, so the posted 2 can only be the slot's
    // place.
    slot->idx = 2;
    slot->Init(0);
    Click(slot->gameObject());
    slot->msgName.clear();
    Click(slot->gameObject());
    Deliver();
    // Both taps came before Deliver, so a single entry shows that the second one, with its message
    // name cleared, posted nothing.
    const std::vector<std::pair<std::string, int32_t>> expected{{"ClickFoodSlotMsg", 2}};
    EXPECT_EQ(posted.seen, expected);
}

// ---- configuration child buttons ----

class ConfigChildTest : public ItemTilesTest {
protected:
    void SetUp() override {
        ItemTilesTest::SetUp();
        // The child ids follow one another without gaps. Each gets levels 1 to 3 only, and tests
        // below rely on 0, 4 and 9 having no row.
        for (int32_t child = config::ids::kAirplane; child <= config::ids::kEntertainment; ++child)
            for (int level = 1; level <= 3; ++level) AddLevel(child, level);
        BuildConfig();
        row = engine::GameObject::Create("Children", uiRoot);
        for (int i = 0; i < 6; ++i) {
            ConfigChildItem* item = Make<ConfigChildItem>(kChildTemplate, row);
            // The button's index is also its offset from kAirplane, so button 3 is kAttendants and
            // button 4 is kFood. Only button 0 starts at level 3 with its level label on, so the
            // two kinds can be told apart.
            item->Initialize(config::ids::kAirplane + i, i == 0 ? 3 : 1, i, i == 0);
            item->Refresh();
            // Every button starts from the normal look, so a highlight seen later comes from the
            // test itself.
            item->Unhighlight();
            items.push_back(item);
        }
    }
    engine::GameObject* row = nullptr;
    std::vector<ConfigChildItem*> items;
};

TEST_F(ConfigChildTest, ButtonsShowTheirChildAndPopInOneAfterTheOther) {
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        // Each place in the row adds a tenth of a second: button 0 starts at once and button 5
        // after 0.5.
        EXPECT_FLOAT_EQ(items[i]->ts_show->delay, 0.1f * static_cast<float>(i));
        // The name is the shown level's.
        const int32_t child = config::ids::kAirplane + static_cast<int32_t>(i);
        EXPECT_EQ(items[i]->lb_name->Text(), config::ConfigDatabase::Shared().GetObjectLevel(child, i == 0 ? 3 : 1)->GetName());
        EXPECT_EQ(items[i]->lb_level->Enabled(), i == 0);
    }
    EXPECT_EQ(items[0]->lb_level->Text(), services::TextUtil::Format(Text("item.config_child.level"), {3}));
    // Level 4 has no row here, yet the number and its label still move on from 3 to 4.
    items[0]->ShowNextLevel();
    EXPECT_EQ(items[0]->level, 4);
    EXPECT_EQ(items[0]->lb_level->Text(), services::TextUtil::Format(Text("item.config_child.level"), {4}));
    // Without the level pictures' atlas the program's own pictures stand in.
    EXPECT_EQ(items[0]->sp_icon->SpriteName(), "plane");
    EXPECT_EQ(items[2]->sp_icon->AtlasName(), "ui_characters");
    EXPECT_EQ(items[2]->sp_icon->SpriteName(), "pilot");
}

TEST_F(ConfigChildTest, TheLevelPictureIsShownWhenItsAtlasHasItAndLevelZeroShowsTheFirst) {
    const config::ObjectLevelConfig* first = config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kEntertainment, 1);
    const config::ObjectLevelConfig* third = config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kAirplane, 3);
    // Both pictures go into the one atlas that the first row names, so the checks on button 0 need
    // the airplane's row to name that same atlas.
    RegisterAtlas(first->GetAtlasName(), {{first->GetIconName(), 64, 64}, {third->GetIconName(), 64, 64}});
    items[0]->Refresh();
    EXPECT_EQ(items[0]->sp_icon->AtlasName(), third->GetAtlasName());
    EXPECT_EQ(items[0]->sp_icon->SpriteName(), third->GetIconName());
    // There is no row for level 0, so the picture has to come from level 1.
    items[5]->Initialize(config::ids::kEntertainment, 0, 5, true);
    items[5]->Refresh();
    EXPECT_EQ(items[5]->sp_icon->SpriteName(), first->GetIconName());
}

TEST_F(ConfigChildTest, ATapHighlightsOnlyThisButtonOfItsRowAndPostsTheChildId) {
    Listen({"SelectConfigChildMsg"});
    engine::GameObject* otherRow = engine::GameObject::Create("OtherRow", uiRoot);
    ConfigChildItem* apart = Make<ConfigChildItem>(kChildTemplate, otherRow);
    // One highlighted button sits in the other row and one in this row; the tap may clear only the
    // latter.
    apart->Highlight();
    items[1]->Highlight();

    Click(items[3]->gameObject());
    Deliver();
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const bool on = i == 3;
        EXPECT_EQ(items[i]->highlighted, on);
        EXPECT_EQ(items[i]->sp_bg->GetColor(), on ? ConfigChildItem::kHighlightBgColor : ConfigChildItem::kNormalBgColor);
        EXPECT_EQ(items[i]->sp_icon->GetColor(), on ? ConfigChildItem::kHighlightIconColor : ConfigChildItem::kNormalIconColor);
    }
    EXPECT_TRUE(apart->highlighted);
    const std::vector<std::pair<std::string, int32_t>> expected{{"SelectConfigChildMsg", config::ids::kAttendants}};
    EXPECT_EQ(posted.seen, expected);
}

}  // namespace
TEST_F(ConfigChildTest, ANotBuiltTileShowsItsFirstLevelUntilItIsRaised) {
    // SetUp gave this button index 5 and so a delay of 0.5, which the call without an index must
    // not reset.
    ConfigChildItem& tile = *items[5];
    tile.Initialize(config::ids::kEntertainment, 0, true);
    const config::ObjectLevelConfig* first = config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kEntertainment, 1);
    EXPECT_EQ(tile.lb_level->Text(), Text("item.config_child.not_built"));
    EXPECT_EQ(tile.lb_name->Text(), first->GetName());
    // The short form leaves the pop-in delay as it was.
    EXPECT_FLOAT_EQ(tile.ts_show->delay, 0.5f);
    tile.ShowLevelUp();
    EXPECT_EQ(tile.level, 1);
    // The tile refers to the database's own row and not to a copy, so the pointers themselves can
    // be compared.
    EXPECT_EQ(tile.levelRecord, first);
    EXPECT_EQ(tile.lb_level->Text(), services::TextUtil::Format(Text("item.config_child.level"), {1}));
    // A level the table lacks is logged and leaves the tile as it was.
    engine::LogCapture capture;
    // The table ends at level 3, so the lookup for 9 fails; the labels must go on showing level 1.
    tile.Initialize(config::ids::kEntertainment, 9, 0, true);
    EXPECT_TRUE(capture.Contains("no level row for object 12006 at level 9"));
    EXPECT_EQ(tile.lb_level->Text(), services::TextUtil::Format(Text("item.config_child.level"), {1}));
    EXPECT_EQ(tile.lb_name->Text(), first->GetName());
}

TEST_F(ConfigChildTest, TheFoodTileBeforeTheKitchenOpensOnlySaysWhen) {
    Listen({"SelectConfigChildMsg"});
    User().bFood = false;
    // Another button is highlighted beforehand so that the refused tap can be seen to leave the
    // row's choice alone.
    items[1]->Highlight();
    ConfigChildItem& food = *items[4];
    ASSERT_EQ(food.childId, config::ids::kFood);
    // Sounds made during setup are dropped, so the list holds only what the taps cause.
    host.sounds.clear();
    Click(food.gameObject());
    Deliver();
    ui::ToastView* toast = ui::UIUtil::CurrentToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->MessageLabel->Text(), ui::UiFormat::GetFeatureLockedText(ConfigChildItem::kFoodFeature, Company().currentLevel));
    EXPECT_FALSE(food.highlighted);
    EXPECT_TRUE(items[1]->highlighted);
    EXPECT_TRUE(posted.seen.empty());
    EXPECT_TRUE(host.sounds.empty());
    // Once the kitchen is open the tile is an ordinary one.
    User().bFood = true;
    Click(food.gameObject());
    Deliver();
    EXPECT_TRUE(food.highlighted);
    EXPECT_FALSE(items[1]->highlighted);
    // A single entry covers both taps: had the refused one posted too, there would be two. The
    // same holds for the one click sound below.
    const std::vector<std::pair<std::string, int32_t>> expected{{"SelectConfigChildMsg", config::ids::kFood}};
    EXPECT_EQ(posted.seen, expected);
    EXPECT_EQ(host.sounds, std::vector<std::string>{std::string(ui::ClickMessages::kClickSound)});
}

// ---- build list entries ----

TEST_F(ItemTilesTest, AnAllBuiltEntryNeverGivenAnObjectPostsZero) {
    AddObjectConfig(16001);
    // The last argument is the building price, which the offered entry shows further down as 3000.
    AddLevel(16001, 1, 0, 0, 3000);
    BuildConfig();
    Listen({"BuildItemMsg"});
    auto* entry = Make<ui::DecorationItem>("item_decoration");
    ASSERT_NE(entry, nullptr);
    // The last argument marks the object as all built. The entry then shows that text, hides its
    // price and keeps no object to post, so its tap sends 0 and not 16001.
    entry->Initialize(16001, 1, true);
    EXPECT_EQ(entry->lb_buildTime->Text(), Text("item.decoration.all_built"));
    EXPECT_FALSE(entry->buildPrice->gameObject().ActiveSelf());
    Click(entry->gameObject());
    // Offered for building, it posts its object.
    auto* offered = Make<ui::DecorationItem>("item_decoration");
    offered->Initialize(16001, 1, false);
    EXPECT_TRUE(offered->buildPrice->gameObject().ActiveSelf());
    EXPECT_EQ(offered->buildPrice->amount, 3000);
    EXPECT_TRUE(offered->lb_buildTime->Text().empty());
    Click(offered->gameObject());
    Deliver();
    const std::vector<std::pair<std::string, int32_t>> expected{{"BuildItemMsg", 0}, {"BuildItemMsg", 16001}};
    EXPECT_EQ(posted.seen, expected);
}

}  // namespace ui_test
