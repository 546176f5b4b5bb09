#pragma once
// A fresh engine and frame manager per test, with probe frames whose calls are
// recorded in one shared log, and a small view template registered from code.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiRoot.h"
#include "support/EngineFixture.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiFrame.h"

namespace ui_testing {

// Records "<id>:<call>" for every call of interest.
struct CallLog {
    std::vector<std::string> calls;
    void Add(int32_t id, const char* what) { calls.push_back(std::to_string(id) + ":" + what); }
    size_t Count(const std::string& entry) const {
        size_t n = 0;
        for (const auto& c : calls) n += c == entry;
        return n;
    }
};

class ProbeFrame : public ui::UiFrame {
public:
    ProbeFrame(int32_t id, CallLog& log, bool modal = false, ui::FrameDisplayMode mode = ui::FrameDisplayMode::fullscreen)
        : UiFrame(id), log_(log) {
        isModal = modal;
        displayMode = mode;
    }
    void Active() override {
        UiFrame::Active();
        log_.Add(frameId, "Active");
    }
    void DeActive() override {
        UiFrame::DeActive();
        log_.Add(frameId, "DeActive");
    }
    void OnActivated() override { log_.Add(frameId, "OnActivated"); }
    void Update() override { log_.Add(frameId, "Update"); }
    void OnOpenRequested() override { log_.Add(frameId, "OpenRequested"); }

private:
    CallLog& log_;
};

// The probe view: a root panel of depth 10 with a receiver, and a body child.
inline engine::Json ProbeViewTemplate(int depth = 10) {
    return engine::Json{
        {"name", "ProbeView"},
        {"behaviours", engine::Json::array({{{"type", "Panel"}, {"fields", {{"depth", depth}}}}, {{"type", "UiInputReceiver"}}})},
        {"children", engine::Json::array({{{"name", "Window"}, {"behaviours", engine::Json::array({{{"type", "Sprite"}}})}}})}};
}

class FrameworkTest : public testing_support::EngineTest {
protected:
    static constexpr const char* kProbeTemplate = "test_probe_view";

    void SetUp() override {
        EngineTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
        engine::UiRoot::ResetSafeArea();
        gui = std::make_unique<ui::GuiManager>();
        engine::Templates::Register(kProbeTemplate, ProbeViewTemplate());
    }
    void TearDown() override {
        gui.reset();
        EngineTest::TearDown();
    }

    // Builds a probe frame for `id` with the probe view.
    ProbeFrame* AddProbe(int32_t id, bool modal = false, ui::FrameDisplayMode mode = ui::FrameDisplayMode::fullscreen) {
        gui->Loader().RegisterTemplate(id, kProbeTemplate);
        auto frame = std::make_unique<ProbeFrame>(id, log, modal, mode);
        return static_cast<ProbeFrame*>(gui->AddFrame(std::move(frame)));
    }
    // One game frame: the manager's step, then the engine's.
    void Step(float dt = 0.1f) {
        engine::Engine::Instance().Step(dt);
        gui->Update();
    }

    std::unique_ptr<ui::GuiManager> gui;
    CallLog log;
};

}  // namespace ui_testing
