/*
 * Translates messages sent by name into typed events: HandleMessage matches the name, unpacks the
 * argument into the type the event carries and fires it. Names it does not know go on to
 * Behaviour.
 */
#include "engine/ui/ButtonEvents.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiEvents.h"

namespace engine {

ButtonEvents& ButtonEvents::Get(GameObject& object) { return *object.GetOrAddComponent<ButtonEvents>(); }

bool ButtonEvents::HandleMessage(std::string_view name, const MessageArg& arg) {
    using namespace ui_events;
    // Starts as false, so an argument that gives no bool counts as false.
    auto flag = [&] {
        bool b = false;
        arg.As(b);
        return b;
    };
    // A message without an object pointer fires the event with null, so listeners must check.
    auto object = [&]() -> GameObject* {
        auto* p = arg.Get<GameObject*>();
        return p ? *p : nullptr;
    };
    if (name == kOnPress) onPress(flag());
    else if (name == kOnClick) onClick();
    else if (name == kOnHover) onHover(flag());
    else if (name == kOnDragStart) onDragStart();
    else if (name == kOnDrag) {
        const Vec2* d = arg.Get<Vec2>();
        // A missing delta is passed as a default Vec2.
        onDrag(d ? *d : Vec2{});
    } else if (name == kOnDragEnd) onDragEnd();
    else if (name == kOnDragOver) onDragOver(object());
    else if (name == kOnDragOut) onDragOut(object());
    else if (name == kOnDrop) onDrop(object());
    else if (name == kOnScroll) {
        float d = 0;
        arg.As(d);
        onScroll(d);
    } else if (name == kOnSelect) onSelect(flag());
    else return Behaviour::HandleMessage(name, arg);
    return true;
}

}  // namespace engine
