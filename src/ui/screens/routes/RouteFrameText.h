#pragma once
// Small readers both route screens share: the number a message carries and a shown text.

#include <cstdint>
#include <string>
#include <string_view>

#include "services/localization/Localization.h"
#include "ui/framework/frames/GuiMessage.h"

namespace routes {

// The int of a data message or a value message; 0 for any other message.
inline int32_t NumberOf(const ui::GuiMessage& message) {
    if (const ui::GuiDataMessage* data = message.AsData()) return data->intValue;
    if (const ui::ValueMessage* value = message.AsValue()) return value->value;
    return 0;
}

inline std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

}  // namespace routes
