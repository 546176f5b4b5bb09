// The spotlight hole's flight: the destination rectangle of a target, the rectangle
// written to the mask as it flies and where it ends, and a reset before a flight in the
// same frame.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/TextureWidget.h"
#include "support/EngineFixture.h"
#include "ui/framework/widgets/TextureFlyTween.h"

namespace {

class TextureFlyTweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Mask");
        mask = object->AddComponent<engine::TextureWidget>();
        mask->SetDimensions(2000, 1000);
        tween = object->AddComponent<ui::TextureFlyTween>();
        tween->duration = 0.5f;
        tween->padding = 10;
    }
    static void ExpectRect(const engine::Rect& r, engine::Rect expected) {
        EXPECT_NEAR(r.x, expected.x, 1e-5f);
        EXPECT_NEAR(r.y, expected.y, 1e-5f);
        EXPECT_NEAR(r.width, expected.width, 1e-5f);
        EXPECT_NEAR(r.height, expected.height, 1e-5f);
    }
    engine::TextureWidget* mask = nullptr;
    ui::TextureFlyTween* tween = nullptr;
};

TEST_F(TextureFlyTweenTest, TheHoleFliesOntoTheTargetGrownByThePaddingAndStaysThere) {
    StepFrames(1, 0.02f);
    ExpectRect(mask->ClipRect(), {0, 0, 1, 0});  // closed before any flight
    EXPECT_EQ(mask->ClipMode(), engine::TextureClip::Outside);

    tween->FlyTo({100, -50, 0}, {200, 100});
    StepFrames(1, 0.02f);
    EXPECT_TRUE(tween->IsFlying());
    ExpectRect(tween->Destination(), {0.4975f, 0.395f, 0.105f, 0.11f});
    const engine::Rect midway = mask->ClipRect();
    EXPECT_GT(midway.x, 0.0f);
    EXPECT_LT(midway.x, 0.4975f);
    StepFrames(40, 0.02f);
    EXPECT_FALSE(tween->IsFlying());
    ExpectRect(mask->ClipRect(), {0.4975f, 0.395f, 0.105f, 0.11f});
    // The next flight starts where this one ended.
    ExpectRect(tween->rect_start, {0.4975f, 0.395f, 0.105f, 0.11f});
}

TEST_F(TextureFlyTweenTest, AResetThenAFlightInOneFrameStartsFromTheClosedHole) {
    tween->FlyTo({100, -50, 0}, {200, 100});
    StepFrames(40, 0.02f);
    tween->ResetRect();
    tween->FlyTo({-500, 200, 0}, {100, 100});
    StepFrames(1, 0.0f);  // the reset is applied and the flight starts from it
    ExpectRect(mask->ClipRect(), {0, 0, 1, 0});
    StepFrames(40, 0.02f);
    ExpectRect(mask->ClipRect(), {(-500 - 55) / 2000.0f + 0.5f, (200 - 55) / 1000.0f + 0.5f, 110 / 2000.0f, 110 / 1000.0f});
}

TEST_F(TextureFlyTweenTest, ATargetOfNoSizeOrAMaskOfNoSizeGivesAUsableRectangle) {
    ExpectRect(ui::TextureFlyTween::DestinationRect({0, 0, 0}, {0, 0}, 0, {100, 100}), {0.5f, 0.5f, 0, 0});
    ExpectRect(ui::TextureFlyTween::DestinationRect({10, 10, 0}, {20, 20}, 10, {0, 0}), {0, 0, 1, 0});
}

}  // namespace
