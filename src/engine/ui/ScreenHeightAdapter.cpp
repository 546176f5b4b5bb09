/*
 * Derives a UI height from the screen's shape and writes it to the root found on the same object.
 * Apply records the result even when no root is there.
 */
#include "engine/ui/ScreenHeightAdapter.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiRoot.h"

namespace engine {

int32_t ScreenHeightAdapter::HeightFor(int32_t manualWidth, int32_t manualHeight, int32_t sw, int32_t sh) {
    if (sw <= 0 || sh <= 0 || manualWidth <= 0 || manualHeight <= 0) return manualHeight;
    // Shapes compare as height over width: 1280x720 on 1024x768 gives 0.75 > 0.5625, so the result
    // is 1280 / 1024 * 768 = 960.
    const double screen = static_cast<double>(sh) / sw, design = static_cast<double>(manualHeight) / manualWidth;
    if (screen > design) return static_cast<int32_t>(std::nearbyint(static_cast<double>(manualWidth) / sw * sh));
    return manualHeight;
}

void ScreenHeightAdapter::Apply() {
    if (!uiRoot_) uiRoot_ = gameObject().GetComponent<UiRoot>();
    const Vec2 screen = UiRoot::ScreenSize();
    appliedHeight_ = HeightFor(ManualWidth, ManualHeight, static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y));
    if (UiRoot* root = uiRoot_.Get()) root->manualHeight = appliedHeight_;
}

void ScreenHeightAdapter::Configure(const Json& f) {
    ManualWidth = json::GetInt(f, "ManualWidth", ManualWidth);
    ManualHeight = json::GetInt(f, "ManualHeight", ManualHeight);
}

}  // namespace engine
