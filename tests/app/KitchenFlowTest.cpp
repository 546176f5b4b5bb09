// The kitchen in the whole game, by the mouse: from the HUD's Kitchen button the player
// researches the first recipe, buys a second line and gives it the recipe, watches units
// ride the belt into the cart, harvests every line plainly and doubled by a simulated
// advert, and assigns the stored food to the first route, whose detail then shows it in
// its food slot. Screenshots of the three pages and of the harvest dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "config/FixedIds.h"
#include "core/GameHooks.h"
#include "engine/render/Image.h"
#include "model/company/CompanyController.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "support/WholeGame.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/dialogs/DialogHost.h"
#include "ui/common/dialogs/HarvestFoodDialog.h"
#include "ui/common/items/FoodItems.h"
#include "ui/screens/kitchen/FoodFrame.h"
#include "ui/screens/kitchen/FoodWrapper.h"
#include "ui/screens/kitchen/KitchenLineItem.h"
#include "ui/screens/routes/RouteDetailView.h"

namespace {

using ui::FrameIdTable;
constexpr int32_t kFirstFood = 1001;

class KitchenFlowTest : public testing_support::WholeGameTest {
protected:
    static model::CompanyController& Controller() { return *core::GameHooks::Company(); }
    static kitchen::FoodWrapper* View() {
        kitchen::FoodFrame* frame = kitchen::FoodFrame::Instance();
        return frame ? frame->View() : nullptr;
    }
    static ui::HarvestFoodProductionDialog* Harvest() {
        return ui::DialogHost::Registry().myHarvestFoodWrapper.View<ui::HarvestFoodProductionDialog>();
    }
    static engine::GameObject* Line(int i) { return View()->allKitchenLines[i].Get(); }
    static kitchen::KitchenLineItem* Row(int i) { return Line(i)->GetComponent<kitchen::KitchenLineItem>(); }
    // The company's stored units of the food.
    static int32_t Stored(int32_t foodId) { return Company().GetFoodStock(foodId); }
    static int32_t Waiting() {
        int32_t units = 0;
        for (const model::KitchenLine& line : Company().kitchenLines) units += line.producedCount;
        return units;
    }
    void Click(int32_t frameId, std::string_view name, int frames = 10) {
        engine::GameObject* object = InFrame(frameId, name);
        ASSERT_NE(object, nullptr) << name;
        MouseClick(*object, frames);
    }
    // Whether some pixel inside the object's widget is near the colour.
    static bool DrawnIn(const engine::Image& image, engine::GameObject& object, engine::Color colour) {
        engine::Widget* widget = AimedWidget(object);
        if (!widget) return false;
        const engine::Vec2 c = ScreenCentre(*widget);
        const int w = static_cast<int>(widget->Width() / 2), h = static_cast<int>(widget->Height() / 2);
        const engine::Rgba8 want = engine::Rgba8::From(colour);
        for (int y = -h; y <= h; ++y)
            for (int x = -w; x <= w; ++x) {
                const engine::Rgba8 p = image.At(static_cast<int>(c.x) + x, kScreenHeight - static_cast<int>(c.y) + y);
                if (std::abs(p.r - want.r) < 30 && std::abs(p.g - want.g) < 30 && std::abs(p.b - want.b) < 30) return true;
            }
        return false;
    }
    // Opens the harvest dialog from the second line's cart.
    void OpenHarvestDialog() {
        MouseClick(*Named(*Line(1), "Cart"), 10);
        ASSERT_TRUE(FramesUntil([] { return Harvest() != nullptr; }, 30));
        Frames(15);  // past the opening tween
    }
};

TEST_F(KitchenFlowTest, ResearchBuyALineCookHarvestAndServeTheFoodOnTheFirstRoute) {
    BootToTheAirport(false);
    SkipGuides();
    // A company that may buy its second line.
    Company().currentLevel = 5;
    Controller().EarnCash(100000, 0);
    Controller().ApplyUnlocks();
    ASSERT_TRUE(Controller().User().bFood);
    Gui().CloseFrame(FrameIdTable::MainHud);
    Frames(2);
    Gui().OpenFrame(FrameIdTable::MainHud);
    Frames(10);
    CloseOfferedSignInBoard();
    UnfoldHud();

    Click(FrameIdTable::MainHud, "Kitchen", 20);
    ASSERT_TRUE(Gui().IsTopFrame(FrameIdTable::Food));
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(kitchen::FoodFrame::Instance()->currentPage, 0);

    // ---- page 0: research the first recipe ----
    Click(FrameIdTable::Food, "Recipe" + std::to_string(kFirstFood));
    EXPECT_EQ(kitchen::FoodFrame::Instance()->selectedFoodId, kFirstFood);
    ASSERT_TRUE(View()->selectedItemDetail->ActiveInHierarchy());
    Screenshot("kitchen_recipes");
    Click(FrameIdTable::Food, "Research");
    EXPECT_EQ(Company().newFoodId, kFirstFood);
    EXPECT_FALSE(View()->selectedItemDetail->ActiveInHierarchy());
    EXPECT_TRUE(View()->additionalGroup_inResearch->ActiveInHierarchy());
    // Its time passes.
    Controller().CompleteFoodResearch();
    Frames(5);
    ASSERT_TRUE(Controller().IsFoodResearched(kFirstFood));
    // The researched food's NPC line goes.
    while (Gui().IsFrameOpen(FrameIdTable::Dialogue)) {
        Gui().CloseFrame(FrameIdTable::Dialogue);
        Frames(5);
    }

    // ---- page 1: a second line cooking the recipe ----
    Click(FrameIdTable::Food, "Tab1");
    EXPECT_EQ(kitchen::FoodFrame::Instance()->currentPage, 1);
    ASSERT_EQ(Company().kitchenLines.size(), 1u);
    Click(FrameIdTable::Food, "BuyLine");
    ASSERT_EQ(Company().kitchenLines.size(), 2u);
    ASSERT_TRUE(Line(1)->ActiveSelf());
    EXPECT_FALSE(Line(2)->ActiveSelf());
    MouseClick(*Named(*Line(1), "Change"));
    ASSERT_TRUE(View()->availableRecipes2ProduceGroup->ActiveInHierarchy());
    engine::GameObject* chooser = View()->availableRecipes2ProduceGroup.Get();
    ASSERT_NE(Named(*chooser, "Choice0"), nullptr);  // the no-recipe entry comes first
    MouseClick(*Named(*chooser, "Choice" + std::to_string(kFirstFood)));
    MouseClick(*Named(*chooser, "Confirm"));
    EXPECT_FALSE(View()->availableRecipes2ProduceGroup->ActiveInHierarchy());
    ASSERT_EQ(Company().kitchenLines[1].foodId, kFirstFood);

    // Units ride the belt into the cart.
    ASSERT_TRUE(FramesUntil([] { return Row(1)->foodOnBeltCount > 0; }, 60 * 8));
    const bool riding = std::any_of(Row(1)->info_productOnBelta.begin(), Row(1)->info_productOnBelta.end(),
                                    [](const auto& p) { return p && p->status == ui::BeltProductItem::kRiding; });
    EXPECT_TRUE(riding);
    ASSERT_TRUE(FramesUntil([] { return Row(1)->foodOnBox > 0; }, 60 * 4));
    EXPECT_EQ(Company().kitchenLines[1].producedCount, Row(1)->foodOnBox);
    {
        const engine::Image lines = Screenshot("kitchen_lines");
        // Line 1 has no recipe: its name is drawn red; line 2's progress bar is drawn green.
        EXPECT_TRUE(DrawnIn(lines, *Named(*Line(0), "Product"), kitchen::KitchenLineItem::kNoRecipeColor));
        EXPECT_TRUE(DrawnIn(lines, *Named(*Line(1), "Bar"), engine::Color::Rgb255(0x58, 0xb3, 0x68)));
        EXPECT_FALSE(DrawnIn(lines, *Named(*Line(1), "Product"), kitchen::KitchenLineItem::kNoRecipeColor));
    }

    // ---- the plain harvest ----
    OpenHarvestDialog();
    ASSERT_EQ(Harvest()->Tiles().size(), 2u);
    EXPECT_EQ(Harvest()->Tiles()[1]->Name(), "HarvestFood" + std::to_string(kFirstFood));
    {
        const engine::Image dialog = Screenshot("kitchen_harvest_dialog");
        // The three buttons in their colours, over the dim.
        EXPECT_TRUE(DrawnIn(dialog, *Named(Harvest()->gameObject(), "Confirm"), engine::Color::Rgb255(0x58, 0xb3, 0x68)));
        EXPECT_TRUE(DrawnIn(dialog, *Named(Harvest()->gameObject(), "Mana"), engine::Color::Rgb255(0xe0, 0x88, 0x3a)));
    }
    const int32_t plain = Waiting();
    ASSERT_GT(plain, 0);
    MouseClick(*Named(Harvest()->gameObject(), "Confirm"));
    EXPECT_EQ(Harvest(), nullptr);
    EXPECT_EQ(Stored(kFirstFood), plain);
    EXPECT_EQ(Waiting(), 0);
    EXPECT_EQ(Row(1)->foodOnBox, 0);

    // ---- doubled by an advert ----
    ASSERT_TRUE(FramesUntil([] { return Waiting() > 0; }, 60 * 8));
    net::AdManager::Instance().PreloadAd(net::AdPlacements::kKitchen);
    ASSERT_TRUE(FramesUntilInRealTime([] { return net::AdManager::Instance().IsAdReady(net::AdPlacements::kKitchen); }, 10));
    OpenHarvestDialog();
    const int32_t before = Stored(kFirstFood);
    const int32_t doubled = Waiting();
    MouseClick(*Named(Harvest()->gameObject(), "Double"));
    EXPECT_EQ(Harvest(), nullptr);
    ASSERT_TRUE(FramesUntilInRealTime([before] { return Stored(kFirstFood) > before; }, 20));
    // A unit may have come while the advert ran.
    const int32_t gained = Stored(kFirstFood) - before;
    EXPECT_TRUE(gained == 2 * doubled || gained == 2 * (doubled + 1)) << gained << " for " << doubled;

    // ---- page 2: the food assigned to the first route ----
    Click(FrameIdTable::Food, "Tab2");
    EXPECT_EQ(kitchen::FoodFrame::Instance()->currentPage, 2);
    engine::GameObject* slot = nullptr;
    for (engine::GameObject* tile : kitchen::FoodWrapper::Children(View()->foodStorageGrid))
        if (auto* item = tile->GetComponent<ui::FoodStorageItem>(); item && item->FoodId() == kFirstFood) slot = tile;
    ASSERT_NE(slot, nullptr);
    Screenshot("kitchen_storage");
    MouseClick(*slot);
    ASSERT_TRUE(View()->storageDetailGroup->ActiveInHierarchy());
    MouseClick(*Named(*View()->storageDetailGroup.Get(), "Assign"));
    ASSERT_TRUE(View()->storageAssignGroup->ActiveInHierarchy());
    engine::GameObject* routeRow = Named(*View()->storageAssignGroup.Get(), "Route" + std::to_string(config::ids::kFirstRoute));
    ASSERT_NE(routeRow, nullptr);
    MouseClick(*routeRow);
    EXPECT_EQ(kitchen::FoodFrame::Instance()->assignRouteTypes, std::vector<int32_t>{config::ids::kFirstRoute});
    MouseClick(*Named(*View()->storageAssignGroup.Get(), "Confirm"));
    const model::PBRoute* route = Controller().FindRoute(config::ids::kFirstRoute);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->foodIds[0], kFirstFood);

    // ---- the route detail shows it ----
    MouseClick(*Named(*View()->storageDetailGroup.Get(), "Close"));
    EXPECT_FALSE(View()->storageDetailGroup->ActiveInHierarchy());
    Click(FrameIdTable::Food, "Close", 20);
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::Food));
    ASSERT_TRUE(ui::ScreenLinks::OpenRouteDetail(config::ids::kFirstRoute));
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::RouteDetail); }, 30));
    Frames(10);
    auto* detail = Gui().GetFrame(FrameIdTable::RouteDetail)->Root()->GetComponent<routes::RouteDetailView>();
    ASSERT_NE(detail, nullptr);
    // The airplane's catering part opens the food slots.
    engine::GameObject* catering = detail->configItems[config::ids::kFood - config::ids::kAirplane].Get();
    ASSERT_NE(catering, nullptr);
    MouseClick(*catering, 20);
    auto* firstSlot = ui::binding::Part<ui::FoodSlotItem>(detail->foodSlotItems[0]);
    ASSERT_NE(firstSlot, nullptr);
    EXPECT_EQ(firstSlot->foodId, kFirstFood);
    EXPECT_TRUE(detail->foodSlotItems[0]->ActiveInHierarchy());
    Screenshot("kitchen_route_food_slot");

    // The kitchen reopens on the page shown last, with fresh selections.
    Gui().CloseFrame(FrameIdTable::RouteDetail);
    Frames(10);
    Gui().OpenFrame(FrameIdTable::Food);
    Frames(10);
    EXPECT_EQ(kitchen::FoodFrame::Instance()->currentPage, 2);
    EXPECT_EQ(View()->openType, 2);
    EXPECT_EQ(kitchen::FoodFrame::Instance()->selectedStorageFoodId, -1);
    EXPECT_TRUE(View()->tagPages[2]->ActiveSelf());
}

}  // namespace
