// The typewriter: one character per step, colour tags passed over whole (also cut short
// at the end of the text), the longer pause after punctuation, and the finish wait.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"
#include "ui/framework/widgets/TypewriterLabel.h"

namespace {

class TypewriterLabelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Line");
        label = object->AddComponent<engine::Label>();
        typewriter = object->AddComponent<ui::TypewriterLabel>();
    }
    // The label's text after each of `steps` frames of one character delay each.
    std::vector<std::string> Typed(int steps) {
        std::vector<std::string> shown;
        for (int i = 0; i < steps; ++i) {
            StepFrames(1, typewriter->CharDelay);
            shown.push_back(label->Text());
        }
        return shown;
    }
    engine::Label* label = nullptr;
    ui::TypewriterLabel* typewriter = nullptr;
};

TEST_F(TypewriterLabelTest, MarkupIsPassedOverWholeAndTheTextAlwaysEndsInFull) {
    struct Case {
        std::string text;
        std::vector<std::string> steps;
    } cases[] = {
        {"Hi", {"H", "Hi", "Hi"}},
        {"[ff0000]Hi", {"[ff0000]H", "[ff0000]Hi"}},
        {"[ff0000][00ff00]Go", {"[ff0000][00ff00]G", "[ff0000][00ff00]Go"}},
        {"a[-]b", {"a", "a[-]b"}},
        // A "[" with no room for a tag after it: shown as it is, never past the end.
        {"ab[", {"a", "ab", "ab["}},
        {"a[x", {"a", "a[x"}},
        {"[", {"["}},
        // A letter of several bytes is never shown in half.
        {"\xC3\xA9t\xC3\xA9", {"\xC3\xA9", "\xC3\xA9t", "\xC3\xA9t\xC3\xA9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        typewriter->SetText(c.text);
        EXPECT_EQ(typewriter->TotalDuration, typewriter->CharDelay * static_cast<float>(c.text.size()));
        EXPECT_EQ(Typed(static_cast<int>(c.steps.size())), c.steps);
        StepFrames(5, typewriter->CharDelay);
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(typewriter->ShownCount(), static_cast<int32_t>(c.text.size()));
    }
}

TEST_F(TypewriterLabelTest, APauseCharacterWaitsFourDelaysAndTheTextFinishesAfterItsWait) {
    int finished = 0;
    typewriter->SetText("a.b", [&] { ++finished; });
    StepFrames(1, 0.02f);  // the first letter at once
    EXPECT_EQ(label->Text(), "a");
    StepFrames(2, 0.02f);  // 0.03 s later the next
    EXPECT_EQ(label->Text(), "a.");
    StepFrames(5, 0.02f);  // after "." four delays: 0.12 s
    EXPECT_EQ(label->Text(), "a.");
    StepFrames(2, 0.02f);
    EXPECT_EQ(label->Text(), "a.b");
    // All shown, but the finish wait has only begun.
    EXPECT_FALSE(typewriter->IsFinished());
    EXPECT_EQ(finished, 0);
    StepFrames(9, 0.02f);
    EXPECT_FALSE(typewriter->IsFinished());
    StepFrames(2, 0.02f);  // 0.22 s after the first IsFinished
    EXPECT_TRUE(typewriter->IsFinished());
    EXPECT_GE(finished, 1);
    // The action runs on every frame from then on (callers set a flag).
    const int before = finished;
    StepFrames(2, 0.02f);
    EXPECT_EQ(finished, before + 2);
}

TEST_F(TypewriterLabelTest, ShowAllShowsTheRestOnceAndResetEmptiesTheLabel) {
    typewriter->SetText("Welcome aboard");
    StepFrames(2, typewriter->CharDelay);
    EXPECT_TRUE(typewriter->ShowAll());
    EXPECT_EQ(label->Text(), "Welcome aboard");
    EXPECT_FALSE(typewriter->ShowAll());
    typewriter->Reset();
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(typewriter->FullText(), "");
    EXPECT_EQ(typewriter->TotalDuration, 0);

    // Without a label nothing is typed and there is nothing to show.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<ui::TypewriterLabel>();
    bare->SetText("lost");
    StepFrames(3, bare->CharDelay);
    EXPECT_FALSE(bare->ShowAll());
    EXPECT_FALSE(bare->IsFinished());
}

}  // namespace
