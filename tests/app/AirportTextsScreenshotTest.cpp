// The texts of the airport and of the flight plan as the player sees them, drawn offscreen
// and probed pixel by pixel: no name label over a plot not yet built, a HUD that hides the
// scene under its buttons, the level caption before the level, a toast whose box holds its
// text, and flight-plan buttons whose captions stand out after the tutorial's ON.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "scene/AirportSceneManager.h"
#include "scene/facilities/Facility.h"
#include "support/WholeGame.h"
#include "ui/common/dialogs/BusyOverlay.h"
#include "ui/common/dialogs/Toasts.h"

namespace {

using engine::Rgba8;
using ui::FrameIdTable;

constexpr int32_t kTutorialGuide = 51001;
// Where a facility's name label floats above it (the facility templates' label height).
constexpr float kLabelHeight = 1.6f;

// A pixel of the image in mouse coordinates (y up from the bottom).
Rgba8 At(const engine::Image& image, float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, image.Width() - 1);
    const int py = std::clamp(static_cast<int>(720 - y), 0, image.Height() - 1);
    return image.At(px, py);
}
template <typename Test>
int Count(const engine::Image& image, float x0, float y0, float x1, float y1, Test test) {
    int n = 0;
    for (float y = y0; y < y1; y += 1)
        for (float x = x0; x < x1; x += 1) n += test(At(image, x, y));
    return n;
}
bool Ink(Rgba8 p) { return p.r < 70 && p.g < 70 && p.b < 100; }
bool White(Rgba8 p) { return p.r > 235 && p.g > 235 && p.b > 235; }
bool Near(Rgba8 p, int r, int g, int b) { return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3; }

class AirportTextsScreenshotTest : public testing_support::WholeGameTest {
protected:
    // The screen rectangle (mouse pixels, y up) of a widget.
    static engine::Rect ScreenRect(const engine::Widget& widget) {
        engine::Rect r = widget.RootRect();
        return {r.x + kScreenWidth / 2.0f, r.y + kScreenHeight / 2.0f, r.width, r.height};
    }
};

TEST_F(AirportTextsScreenshotTest, AfterTheTutorialTheAirportShowsOnlyTheLabelsOfWhatIsBuilt) {
    BootToTheAirport(true);
    ASSERT_TRUE(FramesUntil([] { return Guides().IsGuideDone(kTutorialGuide) && AtAirport(); }, 60 * 60));
    Frames(60);
    engine::Image image = Screenshot("airport_after_tutorial");

    // Every plot not yet built: nothing written above it (no name, and at level 1 no build
    // label either), where it is in the open scene.
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    engine::Camera* camera = scene::CameraRig::Shared().Camera();
    ASSERT_NE(camera, nullptr);
    int plotsSeen = 0;
    for (int c = static_cast<int>(scene::FacilityCategory::entranceGate); c <= static_cast<int>(scene::FacilityCategory::exit); ++c)
        for (const auto& facility : manager->FacilitiesOf(static_cast<scene::FacilityCategory>(c))) {
            if (!facility || !facility->bLocked) continue;
            const engine::Vec3 at = camera->WorldToScreenPoint(facility->transform().Position() + engine::Vec3{0, kLabelHeight, 0});
            // In the open middle of the scene, clear of the HUD's columns and bars.
            if (at.x < 260 || at.x > 1100 || at.y < 150 || at.y > 600) continue;
            ++plotsSeen;
            SCOPED_TRACE(facility->gameObject().Name());
            EXPECT_TRUE(facility->labelTexts.empty());
            EXPECT_EQ(Count(image, at.x - 30, at.y - 4, at.x + 30, at.y + 4, Ink), 0);
        }
    EXPECT_GT(plotsSeen, 5);

    // The HUD's buttons and bar are solid: their colour, not a mix with the scene.
    engine::GameObject* world = InFrame(FrameIdTable::MainHud, "World");
    ASSERT_NE(world, nullptr);
    const engine::Rect button = ScreenRect(*world->GetComponent<engine::Widget>());
    EXPECT_TRUE(Near(At(image, button.x + 14, button.y + button.height / 2), 56, 115, 199));
    EXPECT_TRUE(Near(At(image, 680, 710), 23, 33, 56));  // between the cash and the diamonds

    // The level's caption comes before the level's number, nothing written after it.
    engine::GameObject* level = Named(*Gui().UiRootObject(), "LevelButton");
    ASSERT_NE(level, nullptr);
    const engine::Rect badge = ScreenRect(*level->GetComponent<engine::Widget>());
    const float middle = badge.y + badge.height / 2;
    EXPECT_GT(Count(image, badge.x - 40, middle - 8, badge.x, middle + 8, White), 10);
    EXPECT_EQ(Count(image, badge.x + badge.width + 4, middle - 8, badge.x + badge.width + 60, middle + 8, White), 0);
}

TEST_F(AirportTextsScreenshotTest, ALockedButtonsToastHoldsItsWholeTextInItsBox) {
    BootToTheAirport(false);
    SkipGuides();
    UnfoldHud();
    MouseClick(*InFrame(FrameIdTable::MainHud, "Build"), 30);  // locked at level 1
    ui::ToastView* toast = ui::UIUtil::CurrentToast();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->MessageLabel->Text().find("opens at company level 2"), std::string::npos) << toast->MessageLabel->Text();
    engine::Image image = Screenshot("airport_locked_toast");

    const engine::Rect box = ScreenRect(*toast->bg.Get());
    const engine::Rect text = ScreenRect(*toast->MessageLabel.Get());
    // The text's letters are there, inside the box, and no letter lies beside the box.
    EXPECT_GT(Count(image, box.x, box.y, box.x + box.width, box.y + box.height, White), 100);
    EXPECT_GE(text.x, box.x);
    EXPECT_LE(text.x + text.width, box.x + box.width);
    EXPECT_EQ(Count(image, 0, box.y, box.x - 2, box.y + box.height, White), 0);
    EXPECT_EQ(Count(image, box.x + box.width + 2, box.y, kScreenWidth, box.y + box.height, White), 0);
}

// The tutorial's flight plan, played with the mouse up to its ON: the other rows' OFF
// buttons keep their own colour under their white captions.
TEST_F(AirportTextsScreenshotTest, AfterTheTutorialsOnTheOffButtonsOfTheFlightPlanStayReadable) {
    BootToTheAirport(false);
    bool pressedOn = false;
    for (int guard = 0; guard < 30 && Guides().IsGuiding() && !pressedOn; ++guard) {
        const int step = Guides().CurrentStepIndex();
        if (Guides().CurrentStep()->passType == core::GuideKinds::kFixedAnchor) {
            ReadTheGuideLinesWithTheMouse();
            ASSERT_FALSE(HasFatalFailure());
            continue;
        }
        engine::Transform* target = nullptr;
        ASSERT_TRUE(FramesUntil([&] {
            target = Guides().CurrentStep() ? Guides().CurrentStep()->FindTarget() : nullptr;
            return target && target->gameObject().ActiveInHierarchy();
        }, 10 * 60)) << "step " << step + 1;
        pressedOn = target->gameObject().Name() == "EnableButton";
        MouseClick(target->gameObject());
        ASSERT_TRUE(FramesUntil([&] { return !Guides().IsGuiding() || Guides().CurrentStepIndex() != step; }, 120));
    }
    ASSERT_TRUE(pressedOn);
    // The next step's overlay dims the plan around its confirm button; it is put away so
    // that the buttons show their own colours.
    Guides().guideEnabled = false;
    Gui().CloseFrame(FrameIdTable::InfoPopup);
    engine::RawInput::Instance().OnMouseMove({5, 5});  // the pointer leaves the buttons
    Frames(30);
    engine::Image image = Screenshot("flight_plan_after_on");

    auto buttonColoured = [](Rgba8 p) { return p.b > p.r + 50; };  // the blue of OFF, dimmed or not
    for (int row = 2; row <= 5; ++row) {
        SCOPED_TRACE(row);
        engine::GameObject* rowObject = InFrame(FrameIdTable::RouteDetail, "Row" + std::to_string(row));
        ASSERT_NE(rowObject, nullptr);
        engine::GameObject* button = Named(*rowObject, "EnableButton");
        ASSERT_NE(button, nullptr);
        const engine::Rect r = ScreenRect(*button->GetComponent<engine::Widget>());
        const int coloured = Count(image, r.x + 4, r.y + 4, r.x + r.width - 4, r.y + r.height - 4, buttonColoured);
        const int caption = Count(image, r.x + 4, r.y + 4, r.x + r.width - 4, r.y + r.height - 4, White);
        EXPECT_GT(coloured, static_cast<int>(r.width * r.height / 2)) << "white on white";
        EXPECT_GT(caption, 10);
    }
}

// A new game's tutorial on screen: the welcome typed in the overlay's box over the dimmed
// airport, then the overlay's spotlight on the HUD button the next step asks for, and an
// NPC box with its speaker's portrait beside the line.
TEST_F(AirportTextsScreenshotTest, TheGuideOverlayLightsOnlyItsTargetAndTheNpcBoxShowsItsSpeaker) {
    BootToTheAirport(false);
    auto dim = [](Rgba8 p) { return p.r < 90 && p.g < 90 && p.b < 110; };
    auto light = [](Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    ASSERT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::InfoPopup); }, 120));
    Frames(90);
    engine::Image welcome = Screenshot("guide_overlay_welcome");
    engine::GameObject* overlay = Gui().GetFrame(FrameIdTable::InfoPopup)->Root();
    ASSERT_NE(overlay, nullptr);
    const engine::Rect box = ScreenRect(*overlay->FindChild("Dialogue/Down")->GetComponent<engine::Widget>());
    EXPECT_GT(Count(welcome, box.x + 10, box.y + 10, box.XMax() - 10, box.YMax() - 10, light), box.width * box.height / 2)
        << "the box is drawn over the mask";
    EXPECT_GT(Count(welcome, box.x + 20, box.y + 20, box.XMax() - 20, box.YMax() - 20, Ink), 20) << "the line is typed";
    // The top left corner, far from any target, is under the mask.
    EXPECT_GT(Count(welcome, 10, 600, 110, 700, dim), 9000);

    ReadTheGuideLinesWithTheMouse(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Guides().CurrentStep()->nameTarget1, "Fold");
    Frames(60);  // the spotlight flies onto the button
    engine::Image spotlight = Screenshot("guide_overlay_on_hud_button");
    const engine::Rect fold = ScreenRect(*AimedWidget(*InFrame(FrameIdTable::MainHud, "Fold")));
    // The hole's margin beside the button shows the bar's own green, undimmed.
    EXPECT_LT(Count(spotlight, fold.x - 6, fold.y, fold.x - 1, fold.YMax(), dim), fold.height / 2)
        << "the button shows through the hole";
    EXPECT_GT(Count(spotlight, 10, 600, 110, 700, dim), 9000) << "the rest stays dimmed";
    // Beside the hole, past its margin, the mask again.
    EXPECT_GT(Count(spotlight, fold.XMax() + 40, fold.y, fold.XMax() + 80, fold.YMax(), dim), 40 * fold.height * 3 / 4);

    SkipGuides();
    ui::UIUtil::ShowNPCDialog("Welcome aboard, boss!", 90001, nullptr, 0, false);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsFrameOpen(FrameIdTable::Dialogue); }, 60));
    Frames(90);
    engine::Image npc = Screenshot("npc_box_with_portrait");
    engine::GameObject* dialogue = Gui().GetFrame(FrameIdTable::Dialogue)->Root();
    engine::GameObject* portrait = dialogue->FindChild("Group/RoleLeft");
    ASSERT_TRUE(portrait->ActiveInHierarchy());
    EXPECT_FALSE(dialogue->FindChild("Group/RoleRight")->ActiveInHierarchy());
    const engine::Rect face = ScreenRect(*portrait->GetComponent<engine::Widget>());
    const engine::Rect npcBox = ScreenRect(*dialogue->FindChild("Group/Box")->GetComponent<engine::Widget>());
    EXPECT_GT(Count(npc, npcBox.x + 20, npcBox.y + 20, npcBox.XMax() - 20, npcBox.YMax() - 20, Ink), 20);
    // The portrait is drawn: its middle is neither the box's white nor empty.
    const Rgba8 middle = At(npc, face.x + face.width / 2, face.y + face.height / 2);
    EXPECT_FALSE(light(middle));
    EXPECT_GT(Count(npc, face.x, face.y, face.XMax(), face.YMax(), [&](Rgba8 p) { return !Near(p, middle.r, middle.g, middle.b); }),
              static_cast<int>(face.width * face.height / 10))
        << "a figure, not a flat colour";
}

}  // namespace
