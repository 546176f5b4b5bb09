#pragma once
// The sound of a clickable widget: templates put it on a button with the name of the
// sound to play, and each click plays it (not looped, volume 1) through the sound
// manager, which decides whether anything sounds. An empty name takes the default click
// and keeps it.

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace ui {

class ClickSound : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ClickSound";
    static constexpr std::string_view kDefaultSound = "ui_click";

    std::string sndName;

    void OnClick();
    // The click sound of a message button: the object's own ClickSound plays it when the
    // object carries one, else the default click plays.
    static void PlayFor(const engine::GameObject& clicked);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Field: "sndName" (text).
    void Configure(const engine::Json& fields) override;
};

}  // namespace ui
