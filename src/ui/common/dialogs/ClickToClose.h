#pragma once
// Closes the new-route notice on a click, but only from 2 s after it appeared.

#include "engine/scene/Behaviour.h"

namespace ui {

class ClickToClose : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ClickToClose";
    static constexpr float kCloseDelaySeconds = 2;

    bool closable = false;

    void CanClose();
    void OnClick();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Start() override;
};

}  // namespace ui
