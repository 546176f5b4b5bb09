#pragma once
// Queues the gesture events of a frame and hands each one, in posting order, to the
// bindings of every layer in turn, until a handler marks it consumed. Owned by the input
// manager, which posts and dispatches once per frame.
//
// The pending list is taken out before delivery: a handler that throws loses the rest of
// that frame's events instead of having them offered again every frame. A binding
// removed during a delivery is skipped from then on; one added during a delivery gets
// the next event.

#include <array>
#include <cstdint>
#include <vector>

#include "services/input/InputEvents.h"
#include "services/util/SlotList.h"

namespace services {

class InputDispatcher {
public:
    static constexpr int32_t kInitialEventCapacity = 16;

    InputDispatcher();

    // Queues the event (not owned; it must live until the next Dispatch). A null event,
    // or one already queued, is ignored.
    void Post(InputEvent* event);
    // Adds a binding to its layer; null is ignored and a binding already there is logged.
    void Register(InputAction* action);
    // Removes a binding from its layer (nothing when it is not there); null is ignored.
    void Unregister(InputAction* action);
    // Delivers the queued events and empties the queue.
    void Dispatch();

    size_t PendingCount() const { return pending_.size(); }
    bool IsDispatching() const { return dispatching_; }
    // The bindings of a layer (removed ones that wait to be closed up not counted).
    int32_t ActionCount(InputLayer layer) const;

private:
    void Deliver(InputEvent& event);
    void CloseUpLayers();

    std::vector<InputEvent*> pending_;
    std::vector<InputEvent*> delivering_;
    std::array<SlotList<InputAction*>, kInputLayerCount> layers_;
    bool dispatching_ = false;
    bool slotsCleared_ = false;
};

}  // namespace services
