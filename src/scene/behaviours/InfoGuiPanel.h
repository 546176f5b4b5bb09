#pragma once
// A text panel drawn over the frame with the engine's immediate-mode GUI: a line of
// text, then a row with a second line and a button that does nothing. It draws while
// it is enabled on an active object.

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class ImmediateGui;
}

namespace scene {

class InfoGuiPanel : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "InfoGuiPanel";
    static constexpr std::string_view kTitle = "Airport information";
    static constexpr std::string_view kDetail = "All systems normal";
    static constexpr std::string_view kButton = "OK";

    void OnGui(engine::ImmediateGui& gui);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int drawerId_ = 0;
};

}  // namespace scene
