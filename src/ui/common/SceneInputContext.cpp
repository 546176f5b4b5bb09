#include "ui/common/SceneInputContext.h"

namespace ui {

SceneInputContext::~SceneInputContext() = default;

void SceneInputContext::Start() {}

void SceneInputContext::Update() {
    if (mode_) mode_->Update();
}

void SceneInputContext::LateUpdate() {}

void SceneInputContext::SetMode(std::unique_ptr<services::InputMode> mode) {
    if (mode_) mode_->Release();
    mode_ = std::move(mode);
}

void SceneInputContext::Shutdown() {
    if (mode_) mode_->Release();
    mode_.reset();
}

}  // namespace ui
