#pragma once
// The view of the loading screen: paints the background and the tip as the frame's
// look says when it starts (the frame is built for each level load), picks the random
// tip and starts the loading music.

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace net {

class LoadingTipWrapper : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "LoadingTipWrapper";
    // The light background (255, 242, 229).
    static constexpr engine::Color kLightBackground{1.0f, 0.9490196f, 0.8980392f, 1.0f};

    engine::Ref<engine::Sprite> bgSprite;
    engine::Ref<engine::Label> tipLabel;
    engine::Color backgroundColor = kLightBackground;

    // Child paths "background" and "tip".
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::string backgroundPath_, tipPath_;
};

}  // namespace net
