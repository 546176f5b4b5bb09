// Cost of the recycling list and the perspective mesh. The list with 10,000 rows and with
// 100 rows is dragged the same way for 600 frames (30 frames down, 30 back, each frame a
// drag of 60 units with the visibility watch running): the frame cost should not depend
// on the list's length, the live row objects never exceed the pool, and a steady frame
// allocates nothing. The perspective mesh of a tilted 150 x 150 picture is rebuilt and
// rebuilt every frame at subdivision 2 (16 vertices) and 16 (1,024 vertices): the cost per
// vertex should be alike, with no heap growth per frame (the effect's own rebuild is
// measured, the way the image widget calls it when it draws).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "support/CountingAllocator.h"
#include "support/NullCanvas.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"
#include "ui/framework/widgets/InfiniteList.h"
#include "ui/framework/widgets/TiltedMeshEffect.h"
#include "ui/framework/widgets/UIGrid.h"

namespace {

constexpr const char* kRow = "bench_list_row";
constexpr int kFrames = 600;

struct Numbered : ui::ListItemData {
    explicit Numbered(int n) : number(n) {}
    int number;
};

// A bare row: it keeps the number of its entry.
class BenchRow : public engine::Behaviour {
public:
    int shown = -1;
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override {
        if (name != ui::PressableItem::kInitiateByData) return Behaviour::HandleMessage(name, arg);
        if (const ui::ListItemData* const* data = arg.Get<const ui::ListItemData*>())
            if (const auto* n = dynamic_cast<const Numbered*>(*data)) shown = n->number;
        return true;
    }
};

void PrepareEngine() {
    engine::Log::SetStderr(false);
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Files::SetContentDir(AIRPORT_DATA_DIR);
    engine::Engine::Instance().Reset();
    engine::UiRoot::SetScreenSize(1280, 720);
    ui::RegisterFrameworkBehaviours();
    engine::BehaviourRegistry::Register<BenchRow>("BenchRow");
    engine::Templates::Register(kRow, engine::Json{{"name", "Row"}, {"tag", ui::InfiniteList::kItemTag},
                                                   {"behaviours", {{{"type", "Sprite"}, {"fields", {{"width", 290}, {"height", 86}}}},
                                                                   {{"type", "PressableItem"}}, {{"type", "BenchRow"}}}}});
}

struct BenchList {
    ui::InfiniteList* list = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::GameObject* grid = nullptr;
};

BenchList MakeList(int rows) {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UiRoot>();
    engine::GameObject* view = engine::GameObject::Create("List", root);
    auto* panel = view->AddComponent<engine::Panel>();
    panel->SetClipping(engine::Clipping::Clip);
    panel->SetClipRegion({0, 0}, {300, 470});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    engine::GameObject* gridObject = engine::GameObject::Create("Grid", view);
    gridObject->transform().SetLocalPosition({0, 188, 0});
    auto* grid = gridObject->AddComponent<ui::UIGrid>();
    grid->maxPerLine = 1;
    grid->cellHeight = 94;
    auto* list = view->AddComponent<ui::InfiniteList>();
    list->itemTemplate = kRow;
    list->grid = engine::Ref<ui::UIGrid>(grid);
    list->draggablePanel = engine::Ref<engine::ScrollView>(scroll);
    std::vector<ui::ListItemPtr> data;
    for (int i = 0; i < rows; ++i) data.push_back(std::make_shared<Numbered>(i));
    list->Populate(data, nullptr, 0);
    return {list, scroll, gridObject};
}

void ScrollList(benchmark::State& state) {
    PrepareEngine();
    BenchList l = MakeList(static_cast<int>(state.range(0)));
    engine::Engine& e = engine::Engine::Instance();
    e.Step(1.0f / 60);
    e.Step(1.0f / 60);
    l.scroll->Press(true);
    int frame = 0;
    auto oneFrame = [&] {
        l.scroll->Drag({0, (frame / 30) % 2 == 0 ? 60.0f : -60.0f});
        e.Step(1.0f / 60);
        ++frame;
    };
    for (int i = 0; i < 120; ++i) oneFrame();  // warm: every row object made and bound once
    int64_t allocations = 0;
    size_t most = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        for (int i = 0; i < kFrames; ++i) {
            oneFrame();
            most = std::max(most, l.grid->transform().Children().size());
        }
        allocations += scope.Count();
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["s/frame"] = benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["live rows"] = static_cast<double>(most);
    state.counters["pool"] = l.list->poolSize;
    l.scroll->Press(false);
    e.Reset();
}
BENCHMARK(ScrollList)->Name("BM_RecyclingListScroll600Frames")->Arg(10000)->Arg(100)->Unit(benchmark::kMillisecond);

void PerspectiveMesh(benchmark::State& state) {
    PrepareEngine();
    const int subdivision = static_cast<int>(state.range(0));
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UiRoot>();
    engine::GameObject* picture = engine::GameObject::Create("Tilted", root);
    picture->transform().SetLocalEulerAngles({0, 50, 0});
    auto* texture = picture->AddComponent<engine::TextureWidget>();
    texture->SetDimensions(150, 150);
    auto* effect = picture->AddComponent<ui::PerspectiveMeshEffect>();
    effect->subdivision = subdivision;
    effect->perspectiveScale = 0.006f;
    // The mesh the image widget keeps and hands to the effect on every rebuild.
    engine::UiMesh mesh;
    mesh.kind = engine::UiGraphicKind::Image;
    effect->ModifyMesh(*texture, mesh);
    int64_t allocations = 0;
    size_t capacity = mesh.vertices.capacity();
    for (auto _ : state) {
        bench::AllocationScope scope;
        effect->ModifyMesh(*texture, mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
        allocations += scope.Count();
    }
    const double vertices = static_cast<double>(mesh.vertices.size());
    state.counters["vertices"] = vertices;
    state.counters["s/vertex"] = benchmark::Counter(static_cast<double>(state.iterations()) * vertices,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["heap growth"] = static_cast<double>(mesh.vertices.capacity() - capacity);
    engine::Engine::Instance().Reset();
}
BENCHMARK(PerspectiveMesh)->Name("BM_PerspectiveMeshEveryFrame")->Arg(2)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
