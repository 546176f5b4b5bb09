#pragma once
// A button that posts one GUI message when it is pressed, another when it is released
// and a third when it is clicked (the acceleration button: hold, release and tap).

#include <string>

#include "engine/scene/Behaviour.h"

namespace hud {

class HoldMessageButton : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "HoldMessageButton";

    std::string pressMsg;
    std::string releaseMsg;
    std::string clickMsg;

    void OnPress(bool pressed);
    void OnClick();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "pressMsg", "releaseMsg", "clickMsg".
    void Configure(const engine::Json& fields) override;

private:
    bool pressed_ = false;
};

}  // namespace hud
