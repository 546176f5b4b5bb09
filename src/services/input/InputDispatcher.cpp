#include "services/input/InputDispatcher.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Log.h"

namespace services {

namespace {
constexpr std::string_view kDuplicateLog = "Input: a binding registered twice in one layer is kept once";

size_t LayerIndex(InputLayer layer) {
    const auto index = static_cast<int32_t>(layer);
    return static_cast<size_t>(std::clamp(index, 0, kInputLayerCount - 1));
}

// Empties a list on every way out of the delivery, a throwing handler included.
struct ClearOnExit {
    std::vector<InputEvent*>& list;
    bool& flag;
    ~ClearOnExit() {
        list.clear();
        flag = false;
    }
};
}  // namespace

InputDispatcher::InputDispatcher() {
    pending_.reserve(kInitialEventCapacity);
    delivering_.reserve(kInitialEventCapacity);
}

void InputDispatcher::Post(InputEvent* event) {
    if (!event) return;
    if (std::find(pending_.begin(), pending_.end(), event) != pending_.end()) return;
    pending_.push_back(event);
}

void InputDispatcher::Register(InputAction* action) {
    if (!action) return;
    SlotList<InputAction*>& list = layers_[LayerIndex(action->layer)];
    if (list.ContainsSame(action)) {
        engine::Log::Debug(kDuplicateLog);
        return;
    }
    list.Add(action);
}

void InputDispatcher::Unregister(InputAction* action) {
    if (!action) return;
    SlotList<InputAction*>& list = layers_[LayerIndex(action->layer)];
    const int32_t index = list.IndexOfSame(action);
    if (index < 0) return;
    if (dispatching_) {
        // Walked by index right now: empty the slot and close up after the delivery.
        list.ClearSlot(index);
        slotsCleared_ = true;
        return;
    }
    list.RemoveAt(index);
}

int32_t InputDispatcher::ActionCount(InputLayer layer) const {
    const SlotList<InputAction*>& list = layers_[LayerIndex(layer)];
    int32_t count = 0;
    for (int32_t i = 0; i < list.Count(); ++i) count += list.Get(i) != nullptr;
    return count;
}

void InputDispatcher::Dispatch() {
    if (pending_.empty() || dispatching_) return;
    // The queue is swapped out first, so what a handler posts waits for the next frame
    // and a failure never leaves these events queued.
    delivering_.swap(pending_);
    dispatching_ = true;
    {
        ClearOnExit guard{delivering_, dispatching_};
        for (InputEvent* event : delivering_) Deliver(*event);
    }
    CloseUpLayers();
}

void InputDispatcher::Deliver(InputEvent& event) {
    for (SlotList<InputAction*>& list : layers_) {
        const int32_t count = list.Count();
        for (int32_t i = 0; i < count; ++i) {
            if (event.consumed) return;
            InputAction* action = list.Get(i);
            if (action && action->callback) action->callback(event);
        }
    }
}

void InputDispatcher::CloseUpLayers() {
    if (!slotsCleared_) return;
    slotsCleared_ = false;
    for (SlotList<InputAction*>& list : layers_) list.Compact();
}

}  // namespace services
