// The kitchen screen on a game at the airport: the frame's messages (the chooser, the
// route assignment, the storage slot for diamonds, the line purchase), the view's pages
// and filters, the line rows (the no-recipe look, the cart boxes, the harvest paths), the
// food tiles, the harvest dialog and the two route widgets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/PeopleRecords.h"
#include "core/GameHooks.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/localization/Localization.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "support/WholeGame.h"
#include "ui/common/dialogs/DialogHost.h"
#include "ui/common/dialogs/HarvestFoodDialog.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/items/FoodItems.h"
#include "ui/common/items/RouteServiceItem.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/kitchen/FoodFrame.h"
#include "ui/screens/kitchen/FoodWrapper.h"
#include "ui/screens/kitchen/KitchenLineItem.h"

namespace {

using kitchen::FoodFrame;
using kitchen::FoodWrapper;
using kitchen::KitchenLineItem;
using ui::FrameIdTable;

// The tests act on the kitchen as a player would, through messages sent by name to the GUI
// dispatcher, or call a widget directly where its own behaviour is the subject. The results are
// read from three places: the company's records, the frame's selections and the view's widgets.
// Most tests write lines, storage and researched foods into the company before opening the
// kitchen, so the view is built from them. Changes made by message become visible after the frames
// that Post() runs.
constexpr int32_t kSandwich = 1001;   // category 1, level 1
constexpr int32_t kCategory2 = 2001;  // category 2, level 1
constexpr int32_t kCityFood = 4003;   // a city's speciality of category 1
constexpr int32_t kFirstRoute = config::ids::kFirstRoute;

// Starts the whole game for each test and offers short ways to the objects it checks. Frame() and
// View() go through the frame's single instance without a null check, so the tests use them only
// once OpenKitchen() has run.
class KitchenScreenTest : public testing_support::WholeGameTest {
protected:
    // The level and the cash are written after the boot and the guide skip, so they apply to the
    // game that is already running. EarnCash() goes through the controller taken from the game
    // hooks, which is used without a null check.
    void SetUp() override {
        WholeGameTest::SetUp();
        BootToTheAirport(false);
        SkipGuides();
        Company().currentLevel = 12;
        Controller().EarnCash(1000000, 0);
    }
    static model::CompanyController& Controller() { return *core::GameHooks::Company(); }
    static FoodFrame& Frame() { return *FoodFrame::Instance(); }
    static FoodWrapper& View() { return *FoodFrame::Instance()->View(); }
    // Page 0 holds the recipes, 1 the production lines and 2 the storage. Frames run after the
    // opening and again after the page change, so callers find the page built. The function must
    // return void, because ASSERT_TRUE cannot be used in one that returns a value.
    void OpenKitchen(int32_t page) {
        Gui().OpenFrame(FrameIdTable::Food);
        Frames(5);
        ASSERT_TRUE(Gui().IsFrameOpen(FrameIdTable::Food));
        View().ChangePage(page);
        Frames(2);
    }
    // Sends one message and runs two frames, so a test can check the effect on the next line. The
    // value carries an id, a category or a line number depending on the message, and the flag
    // carries the ticked state of a route row.
    void Post(std::string_view name, int32_t value = 0, bool flag = false) {
        auto message = std::make_unique<ui::GuiDataMessage>(name);
        message->intValue = value;
        message->flagValue = flag;
        Gui().Dispatcher().PostMessage(std::move(message));
        Frames(2);
    }
    // Gives an empty string when there is no toast or when it has no label, so a comparison with
    // an expected text fails plainly instead of crashing.
    static std::string ToastText() {
        ui::ToastView* toast = ui::Toasts::CurrentToast();
        engine::Label* label = toast ? toast->gameObject().GetComponentInChildren<engine::Label>() : nullptr;
        return label ? label->Text() : std::string();
    }
    // Expected texts are looked up by key, so rewording a text in the localization does not break
    // the tests.
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    // Replaces the whole list; foods researched earlier are gone unless they are passed in again.
    static void Research(std::vector<int32_t> foods) { Company().foodsResearched = std::move(foods); }
    // Keeps the order of the children. The tiles carry their food id in their name, as in
    // "Choice1001", so comparing names checks both the content and the order of a grid.
    static std::vector<std::string> ChildNames(const FoodWrapper::Widget& grid) {
        std::vector<std::string> names;
        for (engine::GameObject* child : FoodWrapper::Children(grid)) names.push_back(child->Name());
        return names;
    }
    // Counts from zero, unlike ChangeLineRecipeMsg, where the value 1 means the line at index 0.
    static KitchenLineItem* Row(int i) { return View().allKitchenLines[i]->GetComponent<KitchenLineItem>(); }
    // Asks the dialog registry on every call and gives null once the dialog has closed, which the
    // tests use to tell whether it is still open.
    static ui::HarvestFoodProductionDialog* Harvest() {
        return ui::DialogHost::Registry().myHarvestFoodWrapper.View<ui::HarvestFoodProductionDialog>();
    }
};

// ---- the frame --------------------------------------------------------------------------

TEST_F(KitchenScreenTest, ThePageIsKeptAcrossOpeningsWhileFiltersAndSelectionsStartFresh) {
    OpenKitchen(2);
    // These three messages move the filters and the selection away from their starting values;
    // otherwise the checks after reopening could not tell a reset from no change.
    Post("ClickStorageFilterMsg", 1);
    Post("ClickStorageItemMsg", 0);
    Post("ClickRecipeFilterMsg", 2);
    Gui().CloseFrame(FrameIdTable::Food);
    Frames(10);
    Gui().OpenFrame(FrameIdTable::Food);
    Frames(5);
    EXPECT_EQ(Frame().currentPage, 2);
    EXPECT_TRUE(View().tagPages[2]->ActiveSelf());
    EXPECT_FALSE(View().tagPages[0]->ActiveSelf());
    // The starting values differ: storage category 0 shows every slot, the recipe page starts on
    // category 1, and -1 stands for no selected food, since 0 is itself a value a click can send.
    EXPECT_EQ(Frame().storageCategory, 0);
    EXPECT_EQ(Frame().recipeCategory, 1);
    EXPECT_EQ(Frame().selectedStorageFoodId, -1);
    EXPECT_FALSE(View().upgradeFoodStorageGroup->ActiveSelf());
    // A toggle change while the view starts up changes nothing.
    View().initializingToggle = true;
    // This would turn to page 0 if the flag did not block it, so staying on page 2 proves the
    // guard.
    View().changeType(0, true);
    EXPECT_EQ(Frame().currentPage, 2);
    View().initializingToggle = false;
}

TEST_F(KitchenScreenTest, TheChooserNeedsAPickAndItsNoRecipeEntryStopsTheLineAfterHarvestingIt) {
    Research({kSandwich});
    Company().kitchenLines[0].foodId = kSandwich;
    // Units still on the line, so that stopping it has something to harvest.
    Company().kitchenLines[0].producedCount = 7;
    OpenKitchen(1);
    Post("ChangeLineRecipeMsg", 1);
    ASSERT_TRUE(View().availableRecipes2ProduceGroup->ActiveSelf());
    // Entry 0, which means no recipe, comes first, followed by the researched foods.
    EXPECT_EQ(ChildNames(View().availableRecipes2ProduceGrid), (std::vector<std::string>{"Choice0", "Choice1001"}));
    // Nothing is picked yet, so the chooser stays open and shows a toast. Entry 0, picked further
    // down, does count as a pick although its id is zero.
    Post("ConfirmRecipe2ProduceMsg");
    EXPECT_EQ(ToastText(), Text("kitchen.toast.no_recipe_chosen"));
    EXPECT_TRUE(View().availableRecipes2ProduceGroup->ActiveSelf());
    Post("ClickFoodRecipe2ProduceItem", 0);
    Post("ConfirmRecipe2ProduceMsg");
    EXPECT_FALSE(View().availableRecipes2ProduceGroup->ActiveSelf());
    EXPECT_EQ(Company().kitchenLines[0].foodId, 0);
    // The seven units are moved into the storage before the line loses its recipe, so they are not
    // lost.
    EXPECT_EQ(Company().GetFoodStock(kSandwich), 7);
    // The row turns to the no-recipe look: red name, no speed, no icon, an empty bar.
    KitchenLineItem* row = Row(0);
    EXPECT_EQ(row->lb_productName->Text(), Text("kitchen.line.no_recipe"));
    EXPECT_EQ(row->lb_productName->GetColor(), KitchenLineItem::kNoRecipeColor);
    EXPECT_EQ(row->lb_productSpeed->Text(), "");
    EXPECT_FALSE(row->sp_productIcon->Enabled());
    EXPECT_EQ(row->sp_productionBar->FillAmount(), 0);
    Frames(20);
    // Twenty frames give the belt time to start if a line without a recipe could still move it.
    EXPECT_FALSE(row->bMovingBelt);
}

TEST_F(KitchenScreenTest, TheAssignmentPanelTicksRoutesOnceAndReplacesTheCategorysFood) {
    Company().foodStorage[0] = {5, kSandwich, true};
    model::PBRoute* route = Controller().FindRoute(kFirstRoute);
    ASSERT_NE(route, nullptr);
    // A route has one place per category, at the category number less one, so the food in place 0
    // is the one a sandwich replaces. The second and third places stay empty here.
    route->foodIds = {kCityFood, 0, 0};  // another food of the category
    OpenKitchen(2);
    Post("ClickStorageItemMsg", kSandwich);
    Post("AssignStorageMsg");
    ASSERT_TRUE(View().storageAssignGroup->ActiveSelf());
    EXPECT_TRUE(Frame().assignRouteTypes.empty());  // the route does not carry it yet
    // Nothing ticked: every route keeps its food.
    Post("ConfirmAssignStorageMsg");
    EXPECT_EQ(route->foodIds[0], kCityFood);
    Post("AssignStorageMsg");
    // Ticked, unticked and ticked again: the list must hold the route once, not twice, and the
    // untick in between must have taken it out.
    for (bool ticked : {true, false, true}) Post("ClickRouteItem4FoodStorage", kFirstRoute, ticked);
    EXPECT_EQ(Frame().assignRouteTypes, std::vector<int32_t>{kFirstRoute});
    Post("ConfirmAssignStorageMsg");
    EXPECT_EQ(route->foodIds[0], kSandwich);
    // Reopened, the row starts ticked; unticked and confirmed, the route lets it go.
    Post("AssignStorageMsg");
    // The list is filled from the routes that already carry the food, so this one is in it without
    // a click.
    EXPECT_EQ(Frame().assignRouteTypes, std::vector<int32_t>{kFirstRoute});
    Post("ClickRouteItem4FoodStorage", kFirstRoute, false);
    Post("ConfirmAssignStorageMsg");
    EXPECT_EQ(route->foodIds[0], kSandwich);  // an empty list changes nothing
}

TEST_F(KitchenScreenTest, TenDiamondsBuyASlotUpToTheNextGridLevelsCount) {
    Controller().AddDiamonds(25, 0);
    const int32_t diamonds = Controller().User().mana;
    // Taken before the purchase, like the diamonds, to compare with afterwards.
    const int32_t open = Controller().Storage().CountOpenStorageSlots();
    const config::ObjectLevelConfig* next =
        config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kStorageGrid, Company().foodStorageGridLevel + 1);
    // The purchase needs a record for the next grid level; without one there would be no count to
    // compare with.
    ASSERT_NE(next, nullptr);
    OpenKitchen(2);
    Post("BuyStorageSlotMsg");
    EXPECT_EQ(Controller().User().mana, diamonds - FoodFrame::kStorageSlotDiamonds);
    // One purchase raises the grid by a level and opens as many slots as that level's record
    // gives, which need not be just one more.
    EXPECT_EQ(Controller().Storage().CountOpenStorageSlots(), static_cast<int32_t>(next->attr1Value));
    EXPECT_GT(Controller().Storage().CountOpenStorageSlots(), open);
}

TEST_F(KitchenScreenTest, BuyingALinePastTheLastRecordToastsAndBuysNothing) {
    // Buys lines for as long as the configuration has a record for the next one. The assertion in
    // the body also ends the loop when a purchase fails, since the count would then stay the same
    // and the condition would hold forever.
    while (config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kKitchenLinePurchase, Controller().GetKitchenLineCount() + 1))
        ASSERT_TRUE(Controller().BuyKitchenLine(0, false));
    const size_t lines = Company().kitchenLines.size();
    OpenKitchen(1);
    Post("BuyKitchenLineMsg");
    EXPECT_EQ(Company().kitchenLines.size(), lines);
    EXPECT_EQ(ToastText(), Text("kitchen.toast.max_lines"));
}

// ---- the view --------------------------------------------------------------------------

TEST_F(KitchenScreenTest, TheRecipePageNeverListsACityFoodAndTheChooserOfNoResearchShowsOnlyItsLabel) {
    Research({});
    OpenKitchen(0);
    const std::vector<std::string> listed = ChildNames(View().foodGrid);
    // The loop below passes on an empty list without checking anything, so the list must first be
    // shown to have entries.
    EXPECT_FALSE(listed.empty());
    for (const std::string& name : listed) EXPECT_NE(name, "Recipe" + std::to_string(kCityFood));
    View().ChangePage(1);
    Post("ChangeLineRecipeMsg", 1);
    EXPECT_TRUE(View().lb_noAvailableRecipe2Produce->ActiveSelf());
    // Not even the no-recipe entry is offered here, whereas one researched food is enough to bring
    // it into the chooser.
    EXPECT_TRUE(ChildNames(View().availableRecipes2ProduceGrid).empty());
}

TEST_F(KitchenScreenTest, AStorageFilterHidesEmptySlotsAndOtherCategories) {
    Company().foodStorage[0] = {5, kSandwich, true};
    Company().foodStorage[1] = {3, kCategory2, true};
    OpenKitchen(2);
    const size_t all = View().foodStorageItems.size();
    // Without a filter each storage slot has its tile, the empty ones included.
    EXPECT_EQ(all, Company().foodStorage.size());
    Post("ClickStorageFilterMsg", 1);
    // Of the two filled slots only the sandwich is in category 1; the other food and all the empty
    // slots drop out.
    ASSERT_EQ(View().foodStorageItems.size(), 1u);
    EXPECT_EQ(View().foodStorageItems[0]->FoodId(), kSandwich);
}

// ---- the line rows ---------------------------------------------------------------------------

TEST_F(KitchenScreenTest, TheCartShowsOneBoxEmptyAndFiveFromEightyPercent) {
    Company().kitchenLines[0].foodId = kSandwich;
    const int32_t limit = Controller().Line(Company().kitchenLines[0]).GetLineCapacity();
    OpenKitchen(1);
    struct Case {
        int32_t units;
        int boxes;
    };
    // With a limit of 100 the middle case is 80 units. The multiplication comes first on purpose:
    // in whole numbers 4 / 5 alone would be 0. An empty line still shows one box, and a full one
    // shows no more than five.
    for (const Case c : {Case{0, 1}, Case{limit * 4 / 5, 5}, Case{limit, 5}}) {
        SCOPED_TRACE(c.units);
        Company().kitchenLines[0].producedCount = c.units;
        // Called directly, with no frame run between setting the count and checking the boxes, so
        // production cannot change the count in between.
        Row(0)->Refresh();
        int shown = 0;
        for (const auto& box : Row(0)->boxesOnCart) shown += box->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.boxes);
    }
}

TEST_F(KitchenScreenTest, EveryHarvestPathHarvestsAllLinesWithItsFactorAndPrice) {
    // The paths below fill the lines at index 0 and 1, so a second line has to exist.
    Controller().BuyKitchenLine(0, false);
    Controller().AddDiamonds(50, 0);
    struct Path {
        const char* name;
        int32_t factor;
        int32_t diamonds;
        // A plain function pointer is enough, because none of the lambdas captures anything.
        void (*run)();
    };
    const Path paths[] = {
        {"confirm", 1, 0, [] { KitchenLineItem::OnConfirmHarvest(); }},
        {"advert", 2, 0, [] { FoodFrame::Instance()->HarvestLineByAdDone(); }},
        {"diamonds", 2, KitchenLineItem::kDoubleHarvestPrice, [] { KitchenLineItem::OnConfirmHarvestByMana(); }},
    };
    OpenKitchen(1);
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // Each path empties the lines, so food and counts are set again every time, and stock and
        // diamonds are read afresh as the base for the next comparison.
        Company().kitchenLines[0].foodId = kSandwich;
        Company().kitchenLines[1].foodId = kSandwich;
        Company().kitchenLines[0].producedCount = 3;
        Company().kitchenLines[1].producedCount = 4;
        const int32_t stored = Company().GetFoodStock(kSandwich);
        const int32_t diamonds = Controller().User().mana;
        path.run();
        Frames(2);
        // The lines hold 3 + 4 = 7 units together, so a plain harvest stores 7 and a doubled one
        // 14. Only the diamond path costs anything.
        EXPECT_EQ(Company().GetFoodStock(kSandwich), stored + path.factor * 7);
        EXPECT_EQ(Controller().User().mana, diamonds - path.diamonds);
        EXPECT_EQ(Company().kitchenLines[0].producedCount + Company().kitchenLines[1].producedCount, 0);
    }
}

// ---- the harvest dialog ----------------------------------------------------------------------

TEST_F(KitchenScreenTest, TheHarvestDialogTilesEveryLineInOrderRunsOneCallbackAndNeedsAReadyAdvert) {
    // Two purchases make sure that the line at index 2 exists.
    Controller().BuyKitchenLine(0, false);
    Controller().BuyKitchenLine(0, false);
    Company().kitchenLines[0].foodId = kSandwich;
    Company().kitchenLines[1].foodId = kCategory2;
    Company().kitchenLines[2].foodId = kSandwich;
    Company().kitchenLines[1].producedCount = 4;
    int confirms = 0, doubles = 0;
    ASSERT_FALSE(net::AdManager::Instance().IsAdReady(ui::HarvestFoodProductionDialog::kPlacement));
    // The view comes at once; the harvest advert it asks for loads a moment later.
    ui::HarvestFoodProductionDialog::ShowHarvestFoodProductionDialog("c", "m", "h", "d", "20", [&] { ++confirms; },
                                                                      [&] { ++doubles; }, {});
    ASSERT_NE(Harvest(), nullptr);
    std::vector<std::string> names, counts;
    for (engine::GameObject* tile : Harvest()->Tiles()) {
        names.push_back(tile->Name());
        counts.push_back(tile->GetComponent<ui::FoodResearchItem>()->lb_name->Text());
    }
    // There is one tile per line, so the sandwich appears twice and is not merged, and lines with
    // nothing to harvest are listed too.
    EXPECT_EQ(names, (std::vector<std::string>{"HarvestFood1001", "HarvestFood2001", "HarvestFood1001"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"0", "4", "0"}));
    // A skip ticket does not stand in for a ready harvest advert.
    Controller().User().skipAdTicket = 3;
    // Clears any older toast, so the text read below comes from this press.
    ui::Toasts::KillToast();
    Harvest()->OnDouble();
    // A press that finds no advert leaves the dialog open, so the player can still harvest without
    // doubling.
    EXPECT_NE(Harvest(), nullptr);
    EXPECT_EQ(ToastText(), Text("ad.notReady"));
    EXPECT_EQ(doubles, 0);
    // The first press closes the dialog; the second runs nothing.
    ui::HarvestFoodProductionDialog* view = Harvest();
    // The pointer was taken beforehand because Harvest() gives null after the first press. Both
    // presses come without a frame between them, as with a quick double click.
    view->OnConfirm();
    view->OnConfirm();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(Harvest(), nullptr);
    Frames(2);
}

// ---- food tiles and route widgets --------------------------------------------------------------

TEST_F(KitchenScreenTest, WhileAResearchRunsALockedTileIgnoresClicksAndTheNextFoodFollowsTheLastResearched) {
    // The next food is worked out for each category on its own. After 1001 to 1005 it is 1006,
    // while 1002 is refused as already researched. Category 2 has nothing yet, so its first food
    // 2001 is open and 2002 is not.
    Research({1001, 1002, 1003, 1004, 1005});
    EXPECT_TRUE(Controller().CanResearchFood(1006));
    EXPECT_FALSE(Controller().CanResearchFood(1002));
    EXPECT_TRUE(Controller().CanResearchFood(kCategory2));
    EXPECT_FALSE(Controller().CanResearchFood(2002));
    // Puts 1006 into research. It is set after the checks above, so they are made while no
    // research runs.
    Company().newFoodId = 1006;
    OpenKitchen(0);
    Post("ClickRecipeFilterMsg", 2);
    // A known value to start from, so that a click on the locked tile would show as a change.
    Frame().selectedFoodId = 0;
    engine::GameObject* locked = Named(*View().foodGrid.Get(), "Recipe2002");
    ASSERT_NE(locked, nullptr);
    locked->GetComponent<ui::FoodResearchItem>()->OnClick();
    Frames(2);
    EXPECT_EQ(Frame().selectedFoodId, 0);
    // The food in research belongs to category 1, so its tile is only in the grid under that
    // filter.
    Post("ClickRecipeFilterMsg", 1);
    auto* inResearch = Named(*View().foodGrid.Get(), "Recipe1006")->GetComponent<ui::FoodResearchItem>();
    EXPECT_TRUE(inResearch->lb_inResearch->gameObject().ActiveSelf());
    inResearch->OnClick();
    Frames(2);
    EXPECT_EQ(Frame().selectedFoodId, 1006);
}

TEST_F(KitchenScreenTest, ARouteRowWithoutTheFoodStartsUntickedAndAMarkerFollowsItsRoutesHotness) {
    model::PBRoute* route = Controller().FindRoute(kFirstRoute);
    ASSERT_NE(route, nullptr);
    // The category 1 place is empty and only category 2 is filled, so the row for a sandwich has
    // to start unticked.
    route->foodIds = {0, kCategory2, 0};
    OpenKitchen(2);
    Frame().assignRouteTypes.clear();
    engine::GameObject* row = engine::Templates::Instantiate("item_route_service", View().grid_storageAssign.Get());
    ASSERT_NE(row, nullptr);
    auto* item = row->GetComponent<ui::RouteServiceItem>();
    // The row is given the address of the frame's own list and not a copy, so the ticks tested
    // here are the ones the frame would confirm. The list has to outlive the row.
    item->Initialize(*route, kSandwich, &Frame().assignRouteTypes);
    EXPECT_FALSE(item->selected);
    EXPECT_TRUE(Frame().assignRouteTypes.empty());
    item->OnClick();
    // The click takes effect through the frame's messages, so the list is checked only after
    // frames have run.
    Frames(2);
    EXPECT_EQ(Frame().assignRouteTypes, std::vector<int32_t>{kFirstRoute});
    item->OnClick();
    Frames(2);
    EXPECT_TRUE(Frame().assignRouteTypes.empty());

    engine::GameObject* marker = engine::GameObject::Create("Marker", Gui().GetFrame(FrameIdTable::Food)->Root());
    auto* mark = marker->AddComponent<ui::RouteMarker>();
    mark->OnClick();  // data 0: nothing is posted
    EXPECT_EQ(mark->GetData(), 0);

    // A marker of a hot route carries the effect; cooled, it loses it the next frame;
    // hot again, it loads it once more (not once per frame).
    engine::Templates::Register(std::string(ui::RouteMarker::kHotEffect2), engine::Json{{"name", "Hot"}});
    route->hotnessStatus = model::PBRoute::kHot;
    mark->route = route;
    Frames(3);
    EXPECT_TRUE(mark->hotnessEffect);
    // Three frames have passed with the route hot, and the effect was still loaded just once.
    EXPECT_EQ(mark->effectLoads, 1);
    route->hotnessStatus = 0;
    Frames(2);
    EXPECT_FALSE(mark->hotnessEffect);
    route->hotnessStatus = model::PBRoute::kHot;
    Frames(5);
    EXPECT_TRUE(mark->hotnessEffect);
    // One load for each time the route turned hot, two in all, although five more frames have run
    // since the second.
    EXPECT_EQ(mark->effectLoads, 2);
    // The marker holds a plain pointer to the route, so it is removed before the test ends.
    engine::Destroy(marker);
}

}  // namespace
