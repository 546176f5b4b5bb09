#pragma once
// A screen that shows every kind of the UI kit at work, for looking at and for the
// screenshot check: labels (colour tags, wrapping, shake), sprites (sliced, filled,
// flipped), a texture, buttons, toggles, a progress bar, a text input, a clipped
// scrolling list with a scroll bar, running tweens and a modal dialog over a blocker.
// Placed on an object of a level, it makes that object a UI root and builds below it.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Label;

class UiGallery : public Behaviour {
public:
    static constexpr const char* kTypeName = "UiGallery";

protected:
    void Awake() override;

private:
    void BuildHeader(GameObject& root);
    void BuildControls(GameObject& root);
    void BuildSprites(GameObject& root);
    void BuildList(GameObject& root);
    void BuildDialog(GameObject& root);
    void ShowDialog(bool show);

    Ref<Label> clickLabel_;
    Ref<GameObject> dialog_;
    int clicks_ = 0;
};

}  // namespace engine
