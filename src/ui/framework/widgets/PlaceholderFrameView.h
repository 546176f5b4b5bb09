#pragma once
// The view of a stand-in frame: shows the screen's localised title in the window's
// header, tints the header, and posts the close message with the frame id when the
// close button is clicked.

#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace ui {

class PlaceholderFrameView : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "PlaceholderFrameView";
    static constexpr const char* kTitlePath = "Window/Title";
    static constexpr const char* kHeaderPath = "Window/Header";
    static constexpr const char* kClosePath = "Window/Close";

    int32_t frameId = 0;
    std::string titleKey;
    engine::Color accent{0.22f, 0.42f, 0.72f, 1};

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void PostClose();
};

}  // namespace ui
