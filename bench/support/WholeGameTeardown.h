#pragma once
// Ends a whole game that a benchmark started from the main level: the hub goes, every
// process-wide piece the game filled is put back, and the benchmark's data folder is
// removed, so the next benchmark starts from nothing.

#include <filesystem>
#include <system_error>

#include "core/GameServices.h"
#include "engine/base/DateTime.h"
#include "engine/input/RawInput.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/CanvasTexture.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/Engine.h"
#include "engine/view3d/SceneRenderer.h"
#include "scene/camera/CameraRig.h"
#include "scene/passengers/Passenger.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/UiBuilder.h"

namespace bench {

inline void TearDownWholeGame(const std::filesystem::path& dataDir) {
    core::GameServices::Shutdown();
    engine::Engine::Instance().Reset();
    engine::ObjectPool::Shared().Clear();
    scene::Passenger::ResetShared();
    scene::CameraRig::ResetShared();
    ui::UiBuilder::ResetFrameClasses();
    ui::UIUtil::CloseCommonDialog();
    engine::SceneRenderer::Uninstall();
    engine::RenderHooks::Clear();
    engine::RawInput::Instance().Reset();
    engine::CanvasTexture::InvalidateAll();
    engine::DateTime::SetClockSource(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace bench
