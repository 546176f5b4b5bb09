// Cost of the UI per frame: laying out a 500-cell grid, drawing it, and a whole frame
// (engine step and drawing) of a 1,000-widget screen, on a canvas that records nothing,
// and the pointer's cast over the grid's 500 colliders.
// Allocations are counted per iteration; steady drawing should not allocate.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RecordingCanvas.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "support/CountingAllocator.h"

namespace {

using namespace engine;

// Resets the engine first, so nothing left by an earlier benchmark is stepped or drawn. The caller
// does not own the returned root: it goes with the Reset that ends each benchmark, and pointers
// into the scene must not be used after that.
GameObject* FreshRoot() {
    Log::SetStderr(false);
    Engine::Instance().Reset();
    UiRoot::SetScreenSize(1280, 720);
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UiRoot>();
    return root;
}

// Returns the sprite so that a caller can go on setting it up, as BuildGrid does with the pivot.
Sprite* AddSprite(GameObject& o, const char* atlas, const char* name, int w, int h, int depth, SpriteType type = SpriteType::Simple) {
    auto* s = o.AddComponent<Sprite>();
    s->Set(atlas, name);
    s->SetType(type);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// A clipped list of `cells` rows: a sliced background, an icon and a label each.
Grid* BuildGrid(GameObject& root, int cells) {
    GameObject* view = GameObject::Create("List", &root);
    auto* panel = view->AddComponent<Panel>();
    panel->SetDepth(1);
    panel->SetClipping(Clipping::Clip);
    panel->SetClipRegion({0, 0}, {1200, 700});
    GameObject* g = GameObject::Create("Grid", view);
    // The top left corner of the clip region, which is 1200 x 700 around the origin.
    g->transform().SetLocalPosition({-600, 350, 0});
    auto* grid = g->AddComponent<Grid>();
    // Five cells of 240 fill the region's width of 1200. 500 cells make 100 lines of 60, 6000
    // units against a height of 700, so most of the list lies outside the clip.
    grid->cellWidth = 240;
    grid->cellHeight = 60;
    grid->maxPerLine = 5;
    for (int i = 0; i < cells; ++i) {
        GameObject* cell = GameObject::Create("Cell" + std::to_string(i), g);
        // With a top left pivot the background runs right and down from the cell's origin. At 230
        // x 54 in a 240 x 60 cell it leaves gaps of 10 and 6. The icon and the label sit at y =
        // -27, half its height.
        AddSprite(*cell, art::kCommonAtlas, art::kPanelFramed, 230, 54, 1, SpriteType::Sliced)->SetPivot(Pivot::TopLeft);
        GameObject* icon = GameObject::Create("Icon", cell);
        icon->transform().SetLocalPosition({28, -27, 0});
        AddSprite(*icon, art::kIconAtlas, art::kCoin, 36, 36, 2);
        GameObject* text = GameObject::Create("Text", cell);
        text->transform().SetLocalPosition({56, -27, 0});
        auto* label = text->AddComponent<Label>();
        label->SetPivot(Pivot::Left);
        label->SetText("Item [ffcc00]" + std::to_string(i) + "[-]");
        label->SetDepth(3);
        auto* box = cell->AddComponent<BoxCollider>();
        box->size = {230, 54, 1};
    }
    // The cells are not laid out yet: a caller that needs them in place calls Reposition.
    return grid;
}

// Call it after the timed loop, when the iteration count is final. It divides by that count
// itself, so the counter needs no averaging flag.
void ReportAllocations(benchmark::State& state, int64_t allocations) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_Grid500_Layout(benchmark::State& state) {
    GameObject* root = FreshRoot();
    Grid* grid = BuildGrid(*root, 500);
    // An uncounted first layout, so the loop measures laying out again a grid that is already in
    // place.
    grid->Reposition();
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        grid->Reposition();
        allocations += scope.Count();
    }
    ReportAllocations(state, allocations);
    Engine::Instance().Reset();
}
BENCHMARK(BM_Grid500_Layout)->Unit(benchmark::kMicrosecond);

void BM_Grid500_Draw(benchmark::State& state) {
    GameObject* root = FreshRoot();
    Grid* grid = BuildGrid(*root, 500);
    grid->Reposition();
    RecordingCanvas canvas(1280, 720);
    // Recording the draw calls would add its own time and memory to the figures.
    canvas.SetRecording(false);
    UiRenderer::Draw(canvas);  // first frame: textures and text layouts
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        UiRenderer::Draw(canvas);
        allocations += scope.Count();
    }
    // Read before the Reset below, while the count still belongs to the last measured draw.
    state.counters["widgets drawn"] = static_cast<double>(UiRenderer::LastWidgetCount());
    ReportAllocations(state, allocations);
    Engine::Instance().Reset();
}
BENCHMARK(BM_Grid500_Draw)->Unit(benchmark::kMicrosecond);

// One pointer cast over the 500-cell grid (500 colliders, 1,500 widgets): the tree does
// not change between casts.
void BM_Grid500_Raycast(benchmark::State& state) {
    GameObject* root = FreshRoot();
    BuildGrid(*root, 500);
    Engine::Instance().Step(1.0f / 60.0f);
    int64_t allocations = 0;
    int hits = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        if (UiRaycaster::Raycast({280, 530})) ++hits;
        allocations += scope.Count();
    }
    // Shows as 1 or 0 whether the casts hit something at all, since a miss could cost less than
    // the case meant here. The raw number of hits would only follow the iteration count.
    state.counters["hit"] = hits > 0 ? 1 : 0;
    ReportAllocations(state, allocations);
    Engine::Instance().Reset();
}
BENCHMARK(BM_Grid500_Raycast)->Unit(benchmark::kMicrosecond);

// 1,000 widgets over four panels, 100 of them tweening, all on screen.
void BM_Screen1000_Frame(benchmark::State& state) {
    GameObject* root = FreshRoot();
    for (int p = 0; p < 4; ++p) {
        GameObject* group = GameObject::Create("Panel" + std::to_string(p), root);
        group->AddComponent<Panel>()->SetDepth(p);
        for (int i = 0; i < 250; ++i) {
            GameObject* o = GameObject::Create("W" + std::to_string(i), group);
            // A 25 x 10 layout, 50 by 70 apart, with each panel 10 higher than the one before so
            // that they do not coincide. The last widget, i = 249 and p = 3, is at x = -600 + 24 *
            // 50 = 600 and y = -340 + 9 * 70 + 30 = 320, within the 640 and 360 of the half
            // screen.
            o->transform().SetLocalPosition({-600.0f + (i % 25) * 50, -340.0f + (i / 25) * 70 + p * 10, 0});
            if (i % 2 == 0) {
                AddSprite(*o, art::kIconAtlas, art::kDiamond, 40, 40, i % 7);
            } else {
                auto* label = o->AddComponent<Label>();
                label->SetText("L" + std::to_string(i));
                label->SetDepth(i % 5);
            }
            // 25 in each panel, and all sprites, since a multiple of 10 is even.
            if (i % 10 == 0) {
                auto* spin = TweenRotation::Begin(*o, 2.0f, {0, 0, 360});
                // Without looping the tweens would end after 2 seconds, 120 steps, and later
                // frames would measure a still screen.
                spin->style = TweenStyle::Loop;
            }
        }
    }
    RecordingCanvas canvas(1280, 720);
    canvas.SetRecording(false);
    Engine::Instance().Step(1.0f / 60.0f);
    UiRenderer::Draw(canvas);
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        // The step comes before the draw, so each drawing shows rotations that have just changed.
        Engine::Instance().Step(1.0f / 60.0f);
        UiRenderer::Draw(canvas);
        allocations += scope.Count();
    }
    state.counters["widgets drawn"] = static_cast<double>(UiRenderer::LastWidgetCount());
    ReportAllocations(state, allocations);
    Engine::Instance().Reset();
}
BENCHMARK(BM_Screen1000_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
