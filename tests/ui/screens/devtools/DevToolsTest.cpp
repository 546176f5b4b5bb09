/*
 * Checks the developer tools piece by piece: an overlay's frame counter and tap sequence, the
 * decoding of a file in place, the rules behind two debug panel actions and the placing of the
 * city grid. Frame times and the hire lookup are passed in by the tests, so those cases need
 * neither a real clock nor game data. The file cases write to the fixture's temporary folder, and
 * the grid test builds its object tree by hand, then lets the wrapper find and move the grid.
 */
#include <gtest/gtest.h>

#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "support/EngineFixture.h"
#include "engine/ui/Panel.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/devtools/DebugOverlay.h"
#include "ui/screens/devtools/DebugPanelWrapper.h"
#include "ui/screens/devtools/FileDecodePanel.h"

namespace {

using devtools::DebugOverlay;
using devtools::FileDecodePanel;

class DevToolsTest : public testing_support::EngineTest {
protected:
    DebugOverlay* Overlay() {
        return engine::GameObject::Create("Overlay")->AddComponent<DebugOverlay>();
    }
};

TEST_F(DevToolsTest, FrameRateUpdatesOnlyStrictlyAfterTheInterval) {
    DebugOverlay* overlay = Overlay();
    // Frame times are offsets from the engine's time as the overlay is made. They are binary
    // fractions, so they add no decimal rounding of their own and 0.5 can stand for the interval's
    // exact edge.
    const double start = engine::Time::realtimeSinceStartup;
    overlay->CountFrame(start + 0.25);
    overlay->CountFrame(start + 0.5);  // exactly the interval: not yet
    EXPECT_EQ(overlay->FrameRate(), 0.0);
    overlay->CountFrame(start + 0.625);  // three frames in 0.625 s
    EXPECT_DOUBLE_EQ(overlay->FrameRate(), 3 / 0.625);
    overlay->CountFrame(start + 1.0);  // counting starts again from the update
    EXPECT_DOUBLE_EQ(overlay->FrameRate(), 3 / 0.625);
    // The second count began at 0.625. At 1.0 only 0.375 s had passed, so the old rate of 4.8
    // stayed; now 0.625 s have passed with two frames, giving 3.2.
    overlay->CountFrame(start + 1.25);
    EXPECT_DOUBLE_EQ(overlay->FrameRate(), 2 / 0.625);
}

TEST_F(DevToolsTest, TapSequenceRunsOnlyWhenAStepIsPending) {
    DebugOverlay* overlay = Overlay();
    overlay->OnTap();  // nothing pending: unchanged
    EXPECT_EQ(overlay->Step(), 0);
    // Runs the first step and leaves the second pending, which is what gives the next tap
    // something to do.
    overlay->Step1();
    EXPECT_EQ(overlay->Step(), 1);
    overlay->OnTap();  // the pending step runs at once
    EXPECT_EQ(overlay->Step(), 2);
    StepFrames(70);  // the third follows a second later
    EXPECT_EQ(overlay->Step(), 3);
    // The third step is the last and leaves nothing pending, so this tap is ignored like the very
    // first one.
    overlay->OnTap();
    EXPECT_EQ(overlay->Step(), 3);
}

TEST_F(DevToolsTest, DecodingAFileInPlace) {
    const std::string path = engine::Files::Combine(TempDir(), "coded.txt");
    // The spaces and the exclamation mark lie outside the Base64 alphabet, so decoding has to fail
    // and leave the text as it was.
    const std::string original = "Base64 is not this!";
    struct Case {
        const char* name;
        bool create;
        std::string contents;
        FileDecodePanel::Result result;
        std::string after;
    };
    // The valid row's length of 10 takes in the literal's closing zero after its nine characters,
    // so the content holds a zero byte and a byte above 0x7f, which handling as a C string or as
    // text would lose. Its encoded form ends in a line break that the decoder has to accept.
    const Case cases[] = {
        {"missing", false, "", FileDecodePanel::Result::Missing, ""},
        {"not Base64", true, original, FileDecodePanel::Result::NotBase64, original},
        {"valid", true, engine::codec::Base64Encode(std::string_view("\x01\x02 bytes\xff", 10)) + "\n",
         FileDecodePanel::Result::Decoded, std::string("\x01\x02 bytes\xff", 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before wrote, so the outcome does not depend on the order of the
        // rows.
        engine::Files::DeleteFile(path);
        if (c.create) {
            ASSERT_TRUE(engine::Files::WriteText(path, c.contents));
        }
        EXPECT_EQ(FileDecodePanel::DecodeInPlace(path), c.result);
        if (c.create) {
            // Read as bytes because the decoded content need not be text; for the row that is not
            // Base64 this also proves that the file was left untouched.
            const auto bytes = engine::Files::ReadBytes(path);
            ASSERT_TRUE(bytes);
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.after);
        } else {
            EXPECT_FALSE(engine::Files::Exists(path));
        }
        // No temporary file is left beside it.
        for (const std::string& file : engine::Files::ListFiles(TempDir())) {
            EXPECT_EQ(file.find(engine::Files::kAtomicTempInfix), std::string::npos) << file;
        }
    }
}

}  // namespace

#include "config/PeopleRecords.h"
#include "ui/screens/devtools/DebugPanelFrame.h"

namespace {

using devtools::DebugPanelFrame;

TEST(DebugPanelRules, HiringTriesGradesTwoOneZeroInOrder) {
    // Only its address counts: the lookup hands it out and the result is compared with it as a
    // pointer.
    const config::PeopleConfig found{};
    struct Case {
        int foundAt;  // the grade that yields someone; -1: none
        std::vector<int32_t> tried;
    };
    // The search stops at the first hit: with someone at grade 1, grades 2 and 1 are asked and 0
    // is not. No grade equals -1, so that row asks all three and ends in null.
    const Case cases[] = {{2, {2}}, {1, {2, 1}}, {0, {2, 1, 0}}, {-1, {2, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foundAt);
        std::vector<int32_t> tried;
        const config::PeopleConfig* person = DebugPanelFrame::PickHire([&](int32_t grade) {
            tried.push_back(grade);
            return grade == c.foundAt ? &found : nullptr;
        });
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(person, c.foundAt >= 0 ? &found : nullptr);
    }
}

TEST(DebugPanelRules, ExplorationRisesToTheNextThresholdUpToThree) {
    const std::vector<int32_t> thresholds{10, 20, 30, 40, 50};
    struct Case {
        int32_t exploration;
        std::optional<int32_t> next;
    };
    // The answer is the first threshold strictly above the value, so 10 gives 20 and not 10. It is
    // refused once four thresholds are reached: at 40 nothing is offered although 50 is still
    // ahead.
    const Case cases[] = {
        {0, 10}, {9, 10}, {10, 20}, {25, 30},
        {30, 40},              // three reached: one more is allowed
        {40, std::nullopt},    // four reached: refused
        {99, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exploration);
        EXPECT_EQ(DebugPanelFrame::NextExplorationThreshold(thresholds, c.exploration), c.next);
    }
    // Every threshold reached with three or fewer of them: nothing to rise to.
    EXPECT_EQ(DebugPanelFrame::NextExplorationThreshold({5, 6}, 6), std::nullopt);
    // An empty list must give no answer instead of reading a first element.
    EXPECT_EQ(DebugPanelFrame::NextExplorationThreshold({}, 0), std::nullopt);
}

}  // namespace

namespace {

// The city list in a clipping panel: a top-pivoted row grid starts 15 below the clip
// region's top; a column grid stays where the template put it.
TEST_F(DevToolsTest, CityGridOfRowsStartsBelowTheClipRegionTop) {
    for (const auto arrangement : {ui::GridArrangement::Horizontal, ui::GridArrangement::Vertical}) {
        SCOPED_TRACE(static_cast<int>(arrangement));
        engine::GameObject* root = engine::GameObject::Create("Panel");
        engine::GameObject* clip = engine::GameObject::Create("Clip", root);
        auto* panel = clip->AddComponent<engine::Panel>();
        panel->SetClipping(engine::Clipping::Clip);
        panel->SetClipRegion({0, 40}, {300, 400});
        engine::GameObject* gridObject = engine::GameObject::Create("Grid", clip);
        // Stands for the place the template gave. The x of 7 has to survive in both arrangements,
        // the y of 0 only in the column grid.
        gridObject->transform().SetLocalPosition({7, 0, 0});
        auto* grid = gridObject->AddComponent<ui::UIGrid>();
        grid->arrangement = arrangement;
        grid->pivot = engine::Pivot::Top;
        grid->cellHeight = 50;
        grid->Init();
        auto* wrapper = root->AddComponent<devtools::DebugPanelWrapper>();
        // The path starts below the wrapper's own object, so Clip/Grid is found under Panel.
        wrapper->Configure(engine::Json{{"cityGrid", "Clip/Grid"}});
        wrapper->RefreshCities();
        // The clip region is centred on y 40 and 400 high, so its top is at 240. The first row's
        // centre belongs half a cell, 25, and the margin of 15 below that: 240 - 25 - 15 = 200.
        const float expected = arrangement == ui::GridArrangement::Horizontal ? 40 + (400 * 0.5f - 50 * 0.5f) - 15 : 0;
        EXPECT_FLOAT_EQ(gridObject->transform().LocalPosition().y, expected);
        EXPECT_FLOAT_EQ(gridObject->transform().LocalPosition().x, 7);
        EXPECT_TRUE(gridObject->ActiveSelf());
    }
}

}  // namespace
