#pragma once
// The small widget helpers both source files of the route detail view share: showing,
// texts with their colour tags, sprites with the program's own stand-ins, tweens and
// prices. Internal to the view.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/screens/routes/RouteDetailView.h"
#include "ui/screens/routes/RouteFrameText.h"

namespace routes::view_parts {

using Object = RouteDetailView::Object;
using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;
using ui::binding::Shown;

// Colour tags of the numbers: values, a safe rating and a rating that keeps the
// flights on the ground.
inline constexpr std::string_view kValueColor = "[2f7a34]";
inline constexpr std::string_view kGoodColor = "[2f7a34]";
inline constexpr std::string_view kWarningColor = "[d23c2c]";
inline constexpr std::string_view kColorEnd = "[-]";

// The rate after a daily amount.
inline constexpr std::string_view kPerDayKey = "route_detail.per_day";
// The ink of the labels whose numbers are coloured: a colour tag multiplies the label's
// own colour, so those labels are white and their text carries its ink.
inline constexpr std::string_view kInk = "[2e384d]";

inline std::string Format(std::string_view key, std::initializer_list<services::FormatArg> args) {
    return services::TextUtil::Format(Text(key), args);
}

inline void SetInked(const Object& object, std::string value) {
    SetText(object, std::string(kInk) + value + std::string(kColorEnd));
}

// A number behind the value colour.
inline std::string Value(int32_t number) {
    return std::string(kValueColor) + std::to_string(number) + std::string(kColorEnd);
}

// An attribute line with its value marks turned into the value colour.
inline std::string ColoredAttributeLine(std::string line) {
    return ui::UiFormat::ColorAttributeValues(std::move(line), kValueColor);
}

// The named sprite when its atlas has it, else the program's own stand-in.
inline void SetSprite(const Object& object, std::string_view atlas, std::string_view sprite, const char* fallbackAtlas,
               const char* fallbackSprite) {
    auto* widget = Part<engine::Sprite>(object);
    if (!widget) return;
    if (!atlas.empty() && !sprite.empty() && engine::Atlases::FindSprite(atlas, sprite))
        widget->Set(std::string(atlas), std::string(sprite));
    else
        widget->Set(fallbackAtlas, fallbackSprite);
}

template <typename T>
inline void Restart(const Object& object) {
    ui::binding::Replay<T>(object);
}

inline void SetPrice(const Object& object, int32_t amount) {
    auto* price = Part<ui::PriceInfo>(object);
    if (!price) return;
    // A price hidden before shows again.
    if (engine::Sprite* icon = price->sp_icon.Get()) icon->SetEnabled(true);
    if (engine::Label* count = price->lb_count.Get()) count->SetEnabled(true);
    price->SetPrice(amount, ui::PriceInfo::kCoins, true);
}

inline void RefreshAffordable(const Object& object) {
    if (auto* price = Part<ui::PriceInfo>(object)) price->RefreshAffordable();
}

}  // namespace routes::view_parts
