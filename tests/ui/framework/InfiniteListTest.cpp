// The recycling list: pool sizes from the clip, what a populate binds, sections and the
// data index a click reports, removing items, the portrait window, and a 10,000-row list
// dragged to its end and back with the mouse through the event system.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/RawInput.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRoot.h"
#include "support/EngineFixture.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"
#include "ui/framework/widgets/InfiniteList.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/framework/widgets/WidgetGallery.h"

namespace {

using engine::GameObject;
using ui::InfiniteList;
using ui::ListItemPtr;

// Checks which pool object a recycling list binds to which position, on a UI of 1280 by 720. Build
// makes the list and steps two frames, At looks a position up in poolIndexByData, and IndexText
// and Shown read the object found there. Positions count section headers as well as rows, while
// texts and events carry data indexes, so the two differ once a list has sections. Drag plays a
// mouse gesture through Frame, one input change per frame.
std::vector<ListItemPtr> Items(int count) { return ui::WidgetGallery::Rows(count); }

class InfiniteListTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
        // The input size has to match the UI size, because Drag takes mouse position 640, 360 as
        // the middle of the UI, where the list is placed.
        engine::RawInput::Instance().SetScreenSize(1280, 720);
        ui::RegisterFrameworkBehaviours();
        root = GameObject::Create("UI Root");
        root->AddComponent<engine::UiRoot>();
        root->AddComponent<engine::UiInputReceiver>();
    }
    void TearDown() override {
        // Pointer state is shared by the whole process, so a button or position left over from a
        // drag would reach the next test without these resets.
        engine::UiEventSystem::Reset();
        engine::RawInput::Instance().Reset();
        EngineTest::TearDown();
    }
    // A list of `count` rows (clip 470, rows of 94) at the screen's centre.
    InfiniteList* Build(int count, int sectionEvery = 0) {
        // A second Build in one test adds another list under the same root, and list then points
        // to the newer one.
        list = ui::WidgetGallery::BuildRecyclingList(*root, {}, count, sectionEvery);
        StepFrames(2);
        return list;
    }
    // The pool object bound to a list position, or null.
    GameObject* At(int position) const {
        // The map goes from list position to pool slot, so a position that has no object at the
        // moment is simply absent.
        auto it = list->poolIndexByData.find(position);
        return it == list->poolIndexByData.end() ? nullptr : list->pool[static_cast<size_t>(it->second)].Get();
    }
    std::string IndexText(int position) const {
        GameObject* o = At(position);
        GameObject* label = o ? o->FindChild("Index") : nullptr;
        // A header, an unbound position and a row without the label give an empty text, which
        // cannot be mistaken for a "Data index" text.
        return label ? label->GetComponent<engine::Label>()->Text() : "";
    }
    int ActivePoolObjects() const {
        int n = 0;
        for (auto& r : list->pool) n += r.Get() && r.Get()->ActiveSelf();
        return n;
    }
    // Being bound is not enough to be shown: the pool reaches past the clip, so the row or header
    // itself is asked whether it lies inside the panel.
    bool Shown(int position) const {
        GameObject* o = At(position);
        if (!o) return false;
        if (auto* item = o->GetComponent<ui::PressableItem>()) return item->IsInsidePanel();
        auto* header = o->GetComponent<ui::ListSectionHeader>();
        return header && header->IsInsidePanel();
    }
    // One mouse drag over the list from y0 to y1 (UI units from the centre), in steps.
    void Drag(float y0, float y1, int steps) {
        auto& in = engine::RawInput::Instance();
        in.OnMouseMove({640, 360 + y0});
        // The pointer rests at the start for one frame before the button goes down, so the press
        // lands there and not at the previous position.
        Frame();
        in.OnMouseButton(0, true);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // Drag(-200, 200, 3) puts the mouse at y 293.3, 426.7 and 560 after starting at 160.
            in.OnMouseMove({640, 360 + y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(steps)});
            Frame();
        }
        in.OnMouseButton(0, false);
        Frame();
    }
    // One frame, with the input of the frame used up.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            // The step has to come first: ending the input frame before it would use up the press
            // or release before the widgets see it.
            engine::RawInput::Instance().EndFrame();
        }
    }

    GameObject* root = nullptr;
    InfiniteList* list = nullptr;
};

TEST_F(InfiniteListTest, ThePoolFollowsTheClipAndTheColumns) {
    Build(100);
    // 470 / 94 gives 5 visible rows. The pool of 17 is those 5 plus a margin of 12.
    EXPECT_FLOAT_EQ(list->visibleRows, 5);
    EXPECT_EQ(list->poolSize, 17);
    EXPECT_EQ(list->pool.size(), 17u);
    // Three columns multiply the visible part but not the margin: 5 * 3 + 12 = 27. The new pool
    // size shows after the next Populate.
    list->grid->maxPerLine = 3;
    list->Populate(Items(100), nullptr, 0);
    EXPECT_EQ(list->poolSize, 27);
    EXPECT_EQ(list->poolMargin, 12);
    EXPECT_EQ(list->pool.size(), 27u);
}

TEST_F(InfiniteListTest, AShortListBindsEveryRowAndNeverRecycles) {
    Build(10);
    for (int p = 0; p < 10; ++p) EXPECT_EQ(IndexText(p), "Data index " + std::to_string(p)) << p;
    EXPECT_EQ(ActivePoolObjects(), 10);
    Drag(-150, 150, 6);
    StepFrames(30);
    // After the drag and the settling frames the ten bindings are still there, so no row was given
    // up when it moved out of view.
    EXPECT_EQ(list->poolIndexByData.size(), 10u);
    for (int p = 0; p < 10; ++p) EXPECT_NE(At(p), nullptr) << p;
}

TEST_F(InfiniteListTest, AStartNearTheEndBindsTheLastPoolfulAndScrollsToTheBottom) {
    Build(100);
    list->Populate(Items(100), nullptr, 95);
    // A poolful from 95 would run past the end, so the window is pulled back to 100 - 17 = 83 and
    // ends at 99.
    EXPECT_EQ(list->poolIndexByData.begin()->first, 83);
    EXPECT_EQ(list->poolIndexByData.rbegin()->first, 99);
    EXPECT_FLOAT_EQ(list->startScroll, 1.0f);
    StepFrames(2);
    EXPECT_TRUE(Shown(99));
    // Position 83 is bound but 16 rows above the last one, well outside a view of five rows.
    EXPECT_FALSE(Shown(83));
}

TEST_F(InfiniteListTest, SectionsShiftThePositionsAndClicksReportDataIndexes) {
    Build(5);
    const std::vector<int32_t> sections{0, 3};
    list->Populate(Items(5), &sections, 0);
    StepFrames(2);
    EXPECT_EQ(list->ItemCount(), 7);
    // A section index is given in data terms and stored as a position: the second header belongs
    // before data row 3 and moves to 4 because one header precedes it. The order is header, rows 0
    // to 2, header, rows 3 and 4, seven positions in all.
    EXPECT_EQ(list->sectionIndices, (std::vector<int32_t>{0, 4}));
    ASSERT_NE(At(0), nullptr);
    EXPECT_NE(At(0)->GetComponent<ui::ListSectionHeader>(), nullptr);
    EXPECT_NE(At(4)->GetComponent<ui::ListSectionHeader>(), nullptr);
    EXPECT_EQ(IndexText(5), "Data index 3");
    int clicked = -1;
    list->InfiniteItemIsClickedEvent.Add(this, [&](int index) { clicked = index; });
    engine::UiEventSystem::Click(At(5));
    // Position 5 reports 3, as the two headers before it are taken off again.
    EXPECT_EQ(clicked, 3);
    // Sections at or past the end are dropped.
    const std::vector<int32_t> late{2, 9};
    list->Populate(Items(5), &late, 0);
    EXPECT_EQ(list->sectionCount, 1);
    EXPECT_EQ(list->ItemCount(), 6);
}

TEST_F(InfiniteListTest, APressReportsAndShrinksTheItemUntilTheRelease) {
    Build(20);
    std::vector<std::pair<int, bool>> presses;
    list->InfiniteItemIsPressedEvent.Add(this, [&](int index, bool down) { presses.emplace_back(index, down); });
    GameObject* row = At(2);
    ASSERT_NE(row, nullptr);
    row->SendMessage("OnPress", true);
    // The scale is eased over several frames, so it is read after 20 of them, when it has come to
    // rest.
    StepFrames(20);
    EXPECT_NEAR(row->transform().LocalScale().x, 0.98f, 1e-4f);
    row->SendMessage("OnPress", false);
    StepFrames(20);
    EXPECT_NEAR(row->transform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(presses, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
}

TEST_F(InfiniteListTest, DraggingStaysOffForAListThatFitsTheView) {
    // Three rows take 282 of the 470 units and four take 376. The expected switch lies between
    // these two counts, so a change of row height or clip needs both checked again.
    Build(3);
    EXPECT_FALSE(list->draggablePanel->Enabled());
    Build(4);
    EXPECT_TRUE(list->draggablePanel->Enabled());
}

TEST_F(InfiniteListTest, RemovingAnUnshownOrAnAbsentItem) {
    Build(100);
    // The test keeps the row pointers because RemoveItem finds a row by the pointer: the new
    // object made with 7 below matches nothing.
    const std::vector<ListItemPtr> data = Items(100);
    list->Populate(data, nullptr, 95);
    StepFrames(2);
    // Not in the list: nothing changes.
    list->RemoveItem(std::make_shared<ui::WidgetGallery::RowData>(7));
    EXPECT_EQ(list->ItemCount(), 100);
    EXPECT_EQ(IndexText(83), "Data index 83");
    // Shown by no pool object: gone from the data, and the shown rows show their new entries.
    list->RemoveItem(data[10]);
    // Positions from 10 on now show the data index one higher. The window slides from 83..99 to
    // 82..98 and stays 17 long, so 99 loses its object and 82 gains one.
    EXPECT_EQ(list->ItemCount(), 99);
    EXPECT_EQ(IndexText(83), "Data index 84");
    EXPECT_EQ(IndexText(98), "Data index 99");
    EXPECT_EQ(At(99), nullptr);
    EXPECT_EQ(IndexText(82), "Data index 83");
    EXPECT_EQ(list->poolIndexByData.size(), 17u);
    // A shown item.
    list->RemoveItem(data[90]);
    EXPECT_EQ(list->ItemCount(), 98);
    // Data row 90 sat at position 89 after the first removal. With both gone, position 89 shows 89
    // + 2 = 91.
    EXPECT_EQ(IndexText(89), "Data index 91");
}

TEST_F(InfiniteListTest, TheSeventhPortraitItemGetsNoTexture) {
    GameObject* panelObject = GameObject::Create("Portraits", root);
    panelObject->AddComponent<engine::Panel>();
    auto* manager = panelObject->AddComponent<ui::DataListManager>();
    // Seven ids stand against six textures per item, so one item has to go without.
    manager->characterIds = {11001, 11002, 11003, 11004, 11005, 11006, 11007};
    std::vector<ui::DataListItem*> items;
    for (int i = 0; i < 7; ++i) {
        GameObject* o = GameObject::Create("Item", panelObject);
        o->AddComponent<engine::Sprite>()->SetDimensions(40, 40);  // what shows the item in the panel
        auto* item = o->AddComponent<ui::DataListItem>();
        for (int t = 0; t < 6; ++t) {
            auto* texture = GameObject::Create("Tex", o)->AddComponent<engine::TextureWidget>();
            item->avatarTextures.emplace_back(texture);
        }
        item->panel = engine::Ref<engine::Panel>(panelObject->GetComponent<engine::Panel>());
        items.push_back(item);
    }
    StepFrames(1);
    for (int i = 0; i < 6; ++i) {
        // Item i takes texture i of its own six, so no two items share an index.
        EXPECT_EQ(items[static_cast<size_t>(i)]->renderTexIdx, i);
        EXPECT_TRUE(items[static_cast<size_t>(i)]->avatarTextures[static_cast<size_t>(i)]->Enabled());
    }
    EXPECT_EQ(items[6]->renderTexIdx, -1);
    // The seventh item still learns its character id; -1 marks that it holds no texture.
    EXPECT_EQ(items[6]->characterID, 11007);
    for (auto& t : items[6]->avatarTextures) EXPECT_FALSE(t->Enabled());
}

TEST_F(InfiniteListTest, TenThousandRowsDragToTheEndAndBackWithAFewObjects) {
    Build(ui::WidgetGallery::kListItems, ui::WidgetGallery::kSectionEvery);
    const int last = list->ItemCount() - 1;
    // Ten section headers join the 10,000 rows, so the last position is 10009.
    ASSERT_EQ(last, 10000 + 10 - 1);
    const size_t objects = list->grid->transform().Children().size();
    int drags = 0;
    // The rows alone are 940,000 units long, about 2350 drags of 400 units, so the limit of 4000
    // ends a stuck list without cutting off a working one.
    while (!Shown(last) && drags < 4000) {
        Drag(-200, 200, 3);
        Frame(4);
        ++drags;
        // The grid may not gain children on the way: rows have to come from the objects made at
        // the start.
        ASSERT_LE(list->grid->transform().Children().size(), objects) << "after drag " << drags;
    }
    ASSERT_TRUE(Shown(last)) << drags << " drags, bound " << list->poolIndexByData.begin()->first << ".."
                             << list->poolIndexByData.rbegin()->first << ", view at " << list->draggablePanel->transform().LocalPosition().y;
    EXPECT_EQ(IndexText(last), "Data index 9999");
    drags = 0;
    while (!Shown(0) && drags < 4000) {
        Drag(200, -200, 3);
        Frame(4);
        ++drags;
    }
    ASSERT_TRUE(Shown(0)) << drags << " drags";
    EXPECT_NE(At(0)->GetComponent<ui::ListSectionHeader>(), nullptr);
    EXPECT_EQ(IndexText(1), "Data index 0");
    EXPECT_EQ(static_cast<int>(list->pool.size()), list->poolSize);
}

}  // namespace
