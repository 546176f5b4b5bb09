#pragma once
// Builds every frame of the game once at start, in three groups and a fixed order, one
// frame after another: the frames that are never destroyed, the global frames (none)
// and the frames of the airport screens. Because handlers run in registration order,
// this is also the order in which frames receive a message several of them handle.
// Each id is built with the frame class registered for it: a stand-in until the
// screen's own class is registered with SetFrameClass.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Task.h"
#include "ui/framework/frames/FrameLoader.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui {

struct UiBuilder {
    // Builds one frame with the class registered for its id.
    static engine::Task BuildFrame(GuiManager& manager, int32_t frameId);
    template <typename T>
    static engine::Task BuildFrame(GuiManager& manager, int32_t frameId) {
        return manager.Loader().BuildGuiFrame<T>(frameId);
    }

    static engine::Task BuildUndeadGUI(GuiManager& manager);
    static engine::Task BuildGlobalUI(GuiManager& manager);
    static engine::Task BuildBuildingUI(GuiManager& manager);

    // The ids of each group, in build order.
    static const std::vector<int32_t>& UndeadGroup();
    static const std::vector<int32_t>& BuildingGroup();

    // The frame class built for an id from now on (a screen's own frame).
    static void SetFrameClass(int32_t frameId, FrameFactory factory);
    template <typename T>
    static void SetFrameClass(int32_t frameId) {
        SetFrameClass(frameId, [](int32_t id) { return std::unique_ptr<UiFrame>(new T(id)); });
    }
    // Back to the stand-ins (tests).
    static void ResetFrameClasses();
    // The name of the frame built for an id, for the log.
    static std::string_view FrameName(int32_t frameId);
};

}  // namespace ui
