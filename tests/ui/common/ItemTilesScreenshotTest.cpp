// The food tiles, the configuration child buttons and the staff card drawn from their
// templates by the SDL software renderer offscreen, with a few pixels probed (the image
// is written to AIRPORT_SCREENSHOT_DIR when that is set).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ItemTilesFixture.h"
#include "config/FixedIds.h"
#include "engine/render/CanvasTexture.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRenderer.h"
#include "model/records/PBViewEmployee.h"
#include "ui/common/items/ConfigChildItem.h"
#include "ui/common/items/FoodItems.h"
#include "ui/common/items/StaffCard.h"
#include "support/ScreenshotCanvas.h"

namespace ui_test {
namespace {

using engine::Rgba8;

// Renders a small scene of tiles to an image in memory and compares single pixels with the colours
// the widgets declare. SetUp opens the canvas, fills the configuration, builds the scene and steps
// some frames, so a test starts from a settled picture. BuildScene keeps the widgets that get
// probed in buttons, tiles and card. A test may click one of them, then calls Draw and reads the
// result through WorldOf and Pixel, which turn a widget's place into an image position. TearDown
// drops the canvas before the base fixture takes down the rest.
class ItemTilesScreenshotTest : public ItemTilesTest {
protected:
    void SetUp() override {
        ItemTilesTest::SetUp();
        std::string error;
        canvas = testing_support::OpenScreenshotCanvas(&error);
        // A failed assertion leaves SetUp at once; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_NE(canvas, nullptr) << error;

        AddFood(company_test::kFood).effect = 6;
        AddLevel(config::ids::kFoodSlotBase + 1, 1);
        config::PeopleConfig& pilot = AddPerson(company_test::kPilot, model::PBViewEmployee::kPilot);
        pilot.quality = 1;
        pilot.strength = 42;
        // Both ends are included, and the ids have to be consecutive, since ConfigChildItem builds
        // them as kAirplane + i.
        for (int32_t child = config::ids::kAirplane; child <= config::ids::kEntertainment; ++child) AddLevel(child, 1);
        // The card looks its person up in the shared ConfigDatabase, so the records have to be
        // built in before the scene.
        BuildConfig();
        BuildScene();
        StepFrames(10);
    }
    void TearDown() override {
        canvas.reset();
        engine::CanvasTexture::InvalidateAll();
        ItemTilesTest::TearDown();
    }

    engine::GameObject* At(engine::GameObject* parent, std::string name, float x, float y) {
        engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
        object->transform().SetLocalPosition({x, y, 0});
        return object;
    }
    void BuildScene() {
        auto* backdrop = engine::GameObject::Create("Backdrop", uiRoot)->AddComponent<engine::Sprite>();
        backdrop->Set("ui_common", "white");
        backdrop->SetDimensions(1280, 720);
        // Puts the backdrop under the items, so gaps between them show its pale colour and not the
        // black that Draw clears to.
        backdrop->SetDepth(-10);
        backdrop->SetColor({0.86f, 0.89f, 0.94f, 1});

        engine::GameObject* children = At(uiRoot, "Children", 0, 0);
        for (int i = 0; i < 6; ++i) {
            ConfigChildItem(children, i);
        }
        engine::GameObject* slots = At(uiRoot, "Slots", 0, 0);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* holder = At(slots, "Slot" + std::to_string(i), -560.0f + 150.0f * static_cast<float>(i), 40);
            auto* slot = Make<ui::FoodSlotItem>("item_food_slot", holder);
            slot->Init(i == 0 ? company_test::kFood : 0);
        }
        engine::GameObject* storage = At(uiRoot, "Storage", -560, -170);
        for (int i = 0; i < 3; ++i) {
            auto* tile = Make<ui::FoodStorageItem>("item_food_storage", storage);
            tile->transform().SetLocalPosition({160.0f * static_cast<float>(i), 0, 0});
            // Three variants side by side: the food with true, no food with true, and no food with
            // false.
            tile->Initialize(i == 0 ? company_test::kFood : 0, 24, i != 2);
            if (i == 0) tiles.push_back(tile);
        }
        // The tile is selected during set-up, and the test counts on it wearing kSelectedColor
        // without a click of its own.
        Click(tiles[0]->gameObject());
        engine::GameObject* cardHolder = At(uiRoot, "CardHolder", 420, -60);
        card = Make<ui::StaffCard>("item_staff_card", cardHolder);
        card->Refresh(config::ConfigDatabase::Shared().GetPerson(company_test::kPilot), true, false);
    }
    void ConfigChildItem(engine::GameObject* parent, int i) {
        auto* item = Make<ui::ConfigChildItem>("item_config_child", parent);
        item->transform().SetLocalPosition({-500.0f + 130.0f * static_cast<float>(i), 250, 0});
        item->Initialize(config::ids::kAirplane + i, i == 0 ? 3 : 1, i, i == 0 || i == 1 || i == 5);
        item->Refresh();
        // Starts each button in the normal colour, so that the one the test clicks stands out from
        // its neighbours.
        item->Unhighlight();
        buttons.push_back(item);
    }

    engine::Image Draw() {
        canvas->Clear(engine::Color::Black());
        engine::UiRenderer::Draw(*canvas);
        engine::Image image = canvas->ReadPixels();
        if (const char* dir = std::getenv("AIRPORT_SCREENSHOT_DIR"))
            engine::SavePng(image, std::string(dir) + "/item_tiles.png", nullptr);
        return image;
    }
    // The pixel at a UI point (the 1280 x 720 UI is the canvas, centred).
    static Rgba8 Pixel(const engine::Image& img, engine::Vec3 p) {
        // UI points have their origin at the centre with y pointing up, while image rows run down
        // from the top, so y is subtracted. Button 2 stands at (-240, 250); its corner point
        // (-290, 300) reads pixel (350, 60).
        return img.At(static_cast<int>(640 + p.x), static_cast<int>(360 - p.y));
    }
    static engine::Vec3 WorldOf(engine::Behaviour& b) { return b.transform().Position(); }
    static bool Near(Rgba8 p, engine::Color c) {
        // Each channel may be off by up to 23 steps: 0.5 becomes 127 and accepts 104 to 150. Alpha
        // is not compared.
        auto close = [](uint8_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) < 24; };
        return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
    }

    std::unique_ptr<engine::SdlCanvas> canvas;
    std::vector<ui::ConfigChildItem*> buttons;
    std::vector<ui::FoodStorageItem*> tiles;
    ui::StaffCard* card = nullptr;
};

TEST_F(ItemTilesScreenshotTest, HighlightSelectionAndTheRecruitsOneStarShow) {
    Click(buttons[2]->gameObject());
    engine::Image img = Draw();
    // The tapped button is yellow at its corner, the others blue.
    const engine::Vec3 corner{-50, 50, 0};
    EXPECT_TRUE(Near(Pixel(img, WorldOf(*buttons[2]) + corner), ui::ConfigChildItem::kHighlightBgColor));
    EXPECT_TRUE(Near(Pixel(img, WorldOf(*buttons[3]) + corner), ui::ConfigChildItem::kNormalBgColor));
    // The selected storage tile wears the selected colour.
    EXPECT_TRUE(Near(Pixel(img, WorldOf(*tiles[0]) + engine::Vec3{-60, 70, 0}), ui::FoodStorageItem::kSelectedColor));
    // A new recruit shows the first star only: gold there, the card's paper at the second.
    const Rgba8 first = Pixel(img, WorldOf(*card->sp_stars[0]));
    const Rgba8 second = Pixel(img, WorldOf(*card->sp_stars[1]));
    EXPECT_GT(first.r, 200);
    EXPECT_LT(first.b, 120);
    // Blue is the telling channel here: low on the gold star, high on the paper.
    EXPECT_GT(second.b, 200);
    // The name is written: dark pixels across its label.
    int dark = 0;
    const engine::Rect name = card->lb_name->RootRect();
    for (int x = static_cast<int>(name.x); x < static_cast<int>(name.XMax()); ++x) {
        const Rgba8 p = Pixel(img, {static_cast<float>(x), name.Center().y, 0});
        // Blue is left out of the check, so dark blue ink counts as well.
        if (p.r < 120 && p.g < 120) ++dark;
    }
    EXPECT_GT(dark, 5);
}

}  // namespace
}  // namespace ui_test
