#pragma once
// A title drawn across the top of the screen, for the placeholder first level: it shows
// that the window, the canvas and the level loading work before the game has screens.

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Canvas;
}

namespace app {

class PlaceholderTitle : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "PlaceholderTitle";

    std::string text;
    int size = 72;      // pixels on a 720-pixel-high screen; scales with the screen
    float top = 0.1f;   // distance of the text's top from the screen's top, in screen heights
    engine::Color color = engine::Color::White();

    ~PlaceholderTitle() override;
    void Configure(const engine::Json& fields) override;
    void Draw(engine::Canvas& canvas) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int passId_ = 0;
};

}  // namespace app
