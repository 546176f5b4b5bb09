/*
 * Checks that SetText changes a label only when the line number is in range and the named object
 * carries one, and that it otherwise does nothing.
 */
#include "core/states/InfoLabels.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"

namespace {

class InfoLabelsTest : public testing_support::EngineTest {
protected:
    engine::Label* MakeLine(int index) {
        auto* object = engine::GameObject::Create(std::string(core::InfoLabels::kLabelNames[index]));
        auto* label = object->AddComponent<engine::Label>();
        label->SetText("before");
        return label;
    }
};

TEST_F(InfoLabelsTest, OnlyLinesOneToThreeWithALabelChange) {
    engine::Label* first = MakeLine(0);
    engine::Label* third = MakeLine(2);
    // Line 2's object exists but has no label.
    engine::GameObject::Create(std::string(core::InfoLabels::kLabelNames[1]));
    struct Case {
        int line;
        const char* first;
        const char* third;
    };
    const Case cases[] = {
        {0, "before", "before"}, {4, "before", "before"}, {-1, "before", "before"},
        {2, "before", "before"}, {3, "before", "x"},      {1, "x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        core::InfoLabels::SetText("x", c.line);
        EXPECT_EQ(first->Text(), c.first);
        EXPECT_EQ(third->Text(), c.third);
    }
    // With no objects at all nothing happens either.
    engine::DestroyImmediate(&first->gameObject());
    core::InfoLabels::SetText("y", 1);
}

}  // namespace
