#pragma once
// Placed on a clickable widget or scene object that a tutorial step may point at: a
// click is reported to the running guide by the object's name, and when that is not
// what the step waits for, by its parent's name joined with its own.

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace core {

class GuideClickReporter : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "GuideClickReporter";

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void OnClick();
};

}  // namespace core
