/*
 * Checks how device callbacks become per-frame state. Callbacks arrive between frames, queries
 * read the state, and EndFrame clears the one-frame edges while held buttons, keys and live
 * touches carry on. The object under test is a single shared instance, so the fixture resets it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/input/RawInput.h"

namespace engine {
namespace {

class RawInputTest : public ::testing::Test {
protected:
    void SetUp() override { in.Reset(); }
    void TearDown() override { in.Reset(); }
    RawInput& in = RawInput::Instance();
};

TEST_F(RawInputTest, MouseEdgesLastOneFrame) {
    in.OnMouseButton(0, true);
    EXPECT_TRUE(in.MouseDown(0));
    EXPECT_TRUE(in.MouseHeld(0));
    in.EndFrame();
    EXPECT_FALSE(in.MouseDown(0));
    EXPECT_TRUE(in.MouseHeld(0));
    in.OnMouseButton(0, false);
    EXPECT_TRUE(in.MouseUp(0));
    in.OnMouseButton(7, true);  // unknown buttons are ignored
    // Out-of-range button numbers, negative ones included, read as false.
    EXPECT_FALSE(in.MouseHeld(7));
    EXPECT_FALSE(in.MouseDown(-1));
}

TEST_F(RawInputTest, TouchesMoveStayAndEnd) {
    in.OnTouch(3, TouchPhase::Began, {10, 10});
    in.OnTouch(3, TouchPhase::Moved, {15, 10});
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);  // began this frame, whatever followed
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{5, 0}));
    in.EndFrame();
    // A finger that sent nothing since the last frame stays listed, as Stationary.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.OnTouch(3, TouchPhase::Moved, {20, 12});
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    in.OnTouch(3, TouchPhase::Ended, {20, 12});
    // Ended replaces the Moved of the same frame, and the touch stays readable until EndFrame so
    // that its end can be noticed.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.EndFrame();
    EXPECT_EQ(in.TouchCount(), 0);
    in.OnTouch(9, TouchPhase::Moved, {1, 1});  // first heard of while moving: it began
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(RawInputTest, KeysAndTypedText) {
    in.OnKey(13, true);
    in.OnKey(13, true);  // repeats are not new presses
    EXPECT_EQ(in.KeysDown().size(), 1u);
    in.OnTextInput("hé");
    EXPECT_EQ(in.TextInput(), "hé");
    in.OnTextInput(std::string(1000, 'x'));
    // The cap is on bytes for a whole frame. "hé" takes 3 in UTF-8, so 253 of the 1000 letters are
    // kept.
    EXPECT_EQ(in.TextInput().size(), 256u);
    in.EndFrame();
    // The press edge and the typed text last one frame; the key stays held until its release
    // arrives.
    EXPECT_TRUE(in.KeyHeld(13));
    EXPECT_FALSE(in.KeyDown(13));
    EXPECT_TRUE(in.TextInput().empty());
}

}  // namespace
}  // namespace engine
