#pragma once
// Small readers both route screens share: the number a message carries and a shown text.

#include <cstdint>
#include <string>
#include <string_view>

#include "services/localization/Localization.h"
#include "ui/framework/frames/GuiMessage.h"

namespace routes {

using ui::NumberOf;

inline std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

}  // namespace routes
