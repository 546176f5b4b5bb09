/*
 * Writes a status text to one of the numbered loading-screen labels, found by name on each call.
 */
#include "core/states/InfoLabels.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace core {

void InfoLabels::SetText(std::string_view text, int32_t kind) {
    constexpr int32_t kCount = static_cast<int32_t>(std::size(kLabelNames));
    // Kinds count from 1 and the array from 0: kind 3 reads index 2, while 0 and 4 return before
    // the array is touched.
    if (kind < 1 || kind > kCount) return;
    engine::GameObject* object = engine::GameObject::Find(kLabelNames[kind - 1], true);
    if (!object) return;
    if (auto* label = object->GetComponent<engine::Label>()) label->SetText(std::string(text));
}

}  // namespace core
