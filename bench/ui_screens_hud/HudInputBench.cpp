// Per-frame cost of the main screen's camera and input: the airport camera's late step
// (resting, gliding after a pan, pinching, springing back into its bounds, focusing with
// zoom) and whole gestures through the input manager (a mouse drag and a two-finger
// pinch reaching the scene's input mode and the camera). None of them may allocate once
// warm: the allocation count per frame is reported as "allocs/frame".

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/input/RawInput.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/view3d/Camera.h"
#include "scene/camera/CameraRig.h"
#include "services/input/InputManager.h"
#include "scene/input/SceneInputMode.h"
#include "support/CountingAllocator.h"

namespace {

using engine::RawInput;
using engine::Vec2;
using scene::CameraRig;
using scene::PanZoomCameraControllerB;

constexpr float kDt = 1.0f / 60.0f;

// The airport camera as the scene state sets it up, over a ground collider on layer 7.
PanZoomCameraControllerB& SetUpAirportCamera() {
    engine::Log::SetStderr(false);
    engine::Engine::Instance().Reset();
    RawInput::Instance().Reset();
    RawInput::Instance().SetScreenSize(1280, 720);
    engine::Camera::SetScreenSize(1280, 720);
    CameraRig::ResetShared();
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->SetLayer(7);
    ground->AddComponent<engine::BoxCollider>()->size = {200, 0.1f, 200};
    engine::GameObject* eye = engine::GameObject::Create("AirportCamera");
    CameraRig& rig = CameraRig::Shared();
    rig.SetCamera(eye->AddComponent<engine::Camera>());
    scene::AirportCameraSettings s;
    s.maxSize = 20;
    s.initialSize = 15;
    s.minSize = 5;
    s.panFactor = 3;
    s.flyIn = false;
    s.position = {-21.2f, 30, -21.2f};
    s.rotation = engine::Quat::Euler({45, 45, 0});
    rig.SwitchTo(PanZoomCameraControllerB::kId, s);
    rig.Reapply(PanZoomCameraControllerB::kId, s);
    engine::Engine::Instance().StepFrames(1);
    return *rig.AirportController();
}

// The scene goes before the program's statics do.
void TearDown() {
    CameraRig::ResetShared();
    engine::Engine::Instance().Reset();
    RawInput::Instance().Reset();
}

void Report(benchmark::State& state, int64_t allocations) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// ---- the camera's late step ---------------------------------------------------------------

enum class CameraCase { Resting, Gliding, Pinching, Springing, FocusingWithZoom };

void BM_CameraLateStep(benchmark::State& state) {
    const auto kind = static_cast<CameraCase>(state.range(0));
    PanZoomCameraControllerB& camera = SetUpAirportCamera();
    CameraRig& rig = CameraRig::Shared();
    const engine::Vec3 home = rig.Position();
    if (kind == CameraCase::Pinching) {
        RawInput::Instance().OnTouch(0, engine::TouchPhase::Began, {500, 300});
        RawInput::Instance().OnTouch(1, engine::TouchPhase::Began, {700, 300});
    }
    int frame = 0;
    auto step = [&] {
        switch (kind) {
            case CameraCase::Resting: break;
            case CameraCase::Gliding:
                if (frame % 30 == 0) camera.Pan(frame % 60 == 0 ? 4.0f : -4.0f, 1);
                break;
            case CameraCase::Pinching: camera.Zoom(frame % 40 < 20 ? 150.0f : 400.0f); break;
            case CameraCase::Springing:
                if (frame % 60 == 0) rig.SetPosition(home + engine::Vec3{-80, 0, 0});
                break;
            case CameraCase::FocusingWithZoom:
                if (!camera.Focusing()) {
                    if (frame % 2 == 0) camera.FocusWithZoom(3, -2, 6);
                    else camera.ReturnFromFocus();
                }
                break;
        }
        rig.LateStep(kDt);
        ++frame;
    };
    for (int i = 0; i < 120; ++i) step();  // warm
    bench::AllocationScope allocations;
    for (auto _ : state) step();
    Report(state, allocations.Count());
    TearDown();
}
BENCHMARK(BM_CameraLateStep)
    ->ArgName("case")
    ->Arg(static_cast<int>(CameraCase::Resting))
    ->Arg(static_cast<int>(CameraCase::Gliding))
    ->Arg(static_cast<int>(CameraCase::Pinching))
    ->Arg(static_cast<int>(CameraCase::Springing))
    ->Arg(static_cast<int>(CameraCase::FocusingWithZoom));

// ---- gestures through the input manager -----------------------------------------------------

// One frame of the game's input: the manager polls and dispatches, the camera steps.
void InputFrame(services::InputManager& manager) {
    engine::Time::deltaTime = kDt;
    engine::Time::time += kDt;
    manager.Update();
    CameraRig::Shared().LateStep(kDt);
    RawInput::Instance().EndFrame();
}

void BM_MouseDragThroughTheInputManager(benchmark::State& state) {
    SetUpAirportCamera();
    services::InputManager::touchPlatform = false;
    auto manager = std::make_unique<services::InputManager>();
    manager->Start();
    scene::SceneInputMode mode;
    RawInput& input = RawInput::Instance();
    input.OnMouseMove({640, 360});
    InputFrame(*manager);
    const engine::Vec3 home = CameraRig::Shared().Position();
    input.OnMouseButton(0, true);
    float x = 640;
    int frame = 0;
    // A drag that sweeps right and left, one pixel a frame: every frame a Drag event
    // reaches the mode, which pans the camera by the ground under the pointer.
    auto step = [&] {
        x += (frame / 200) % 2 == 0 ? 1.0f : -1.0f;
        input.OnMouseMove({x, 360});
        InputFrame(*manager);
        ++frame;
    };
    for (int i = 0; i < 120; ++i) step();  // warm
    bench::AllocationScope allocations;
    for (auto _ : state) step();
    Report(state, allocations.Count());
    if (CameraRig::Shared().Position() == home) state.SkipWithError("the drag never reached the camera");
    input.OnMouseButton(0, false);
    InputFrame(*manager);
    TearDown();
}
BENCHMARK(BM_MouseDragThroughTheInputManager);

void BM_PinchThroughTheInputManager(benchmark::State& state) {
    SetUpAirportCamera();
    services::InputManager::touchPlatform = true;
    auto manager = std::make_unique<services::InputManager>();
    manager->Start();
    scene::SceneInputMode mode;
    RawInput& input = RawInput::Instance();
    input.OnTouch(0, engine::TouchPhase::Began, {500, 360});
    input.OnTouch(1, engine::TouchPhase::Began, {780, 360});
    InputFrame(*manager);
    const float size = CameraRig::Shared().OrthoSize();
    float spread = 140;
    int frame = 0;
    auto step = [&] {
        spread += (frame / 100) % 2 == 0 ? 2.0f : -2.0f;
        input.OnTouch(0, engine::TouchPhase::Moved, {640 - spread, 360});
        input.OnTouch(1, engine::TouchPhase::Moved, {640 + spread, 360});
        InputFrame(*manager);
        ++frame;
    };
    for (int i = 0; i < 120; ++i) step();  // warm
    bench::AllocationScope allocations;
    for (auto _ : state) step();
    Report(state, allocations.Count());
    if (CameraRig::Shared().OrthoSize() == size) state.SkipWithError("the pinch never reached the camera");
    services::InputManager::touchPlatform = false;
    TearDown();
}
BENCHMARK(BM_PinchThroughTheInputManager);

}  // namespace
