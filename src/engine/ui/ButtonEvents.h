#pragma once
// The event source of a UI object with a collider: turns the event system's calls by name
// (OnPress, OnClick, ...; see UiEvents.h) into events that code can listen to.
//
//   ButtonEvents::Get(*button).onClick.Add(this, [this] { Close(); });

#include "engine/base/Events.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class GameObject;

class ButtonEvents : public Behaviour {
public:
    // The object's event source, added when it has none.
    static ButtonEvents& Get(GameObject& object);

    Event<bool> onPress;
    Event<> onClick;
    Event<bool> onHover;
    Event<> onDragStart;
    Event<Vec2> onDrag;
    Event<> onDragEnd;
    Event<GameObject*> onDragOver;
    Event<GameObject*> onDragOut;
    Event<GameObject*> onDrop;
    Event<float> onScroll;
    Event<bool> onSelect;

    bool HandleMessage(std::string_view name, const MessageArg& arg) override;
};

}  // namespace engine
