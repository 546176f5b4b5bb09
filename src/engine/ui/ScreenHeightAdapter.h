#pragma once
// Fits the UI root's design height to the screen's shape when it is activated: on a
// screen taller than the design (by aspect) the UI gets the height that keeps the
// design's width on screen; otherwise the design height.

#include <cstdint>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class UiRoot;

class ScreenHeightAdapter : public Behaviour {
public:
    static constexpr std::string_view kTypeName = "ScreenHeightAdapter";
    int32_t ManualWidth = 1280;
    int32_t ManualHeight = 720;

    // The height for a screen of sw x sh pixels (the design height when a side is 0).
    static int32_t HeightFor(int32_t manualWidth, int32_t manualHeight, int32_t sw, int32_t sh);
    int32_t GetAppliedHeight() const { return appliedHeight_; }
    // Applies the height for the current screen size.
    void Apply();
    // Fields: "ManualWidth", "ManualHeight".
    void Configure(const Json& fields) override;

protected:
    void OnEnable() override { Apply(); }

private:
    Ref<UiRoot> uiRoot_;
    int32_t appliedHeight_ = 0;
};

}  // namespace engine
