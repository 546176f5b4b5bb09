#pragma once
// The view of the screen fade: a full-screen shade that fades in (darken) or out
// (lighten) and then tells its frame, which closes once the screen is light again.

#include "engine/scene/Behaviour.h"

namespace ui {

class ScreenFadeView : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ScreenFadeView";
    static constexpr const char* kShadePath = "Shade";
    float fadeSeconds = 0.35f;

    void PlayFade(bool darken);
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;
};

}  // namespace ui
