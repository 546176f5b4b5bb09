/*
 * Collects a format and up to three arguments cheaply and turns them into a string later. The
 * argument methods store views, pointers and ids through Push; Build then looks up the format,
 * resolves each argument to a string and fills the placeholders. Since no text is copied before
 * Build, the format, the argument texts and the routes have to stay alive until then.
 */
#include "model/ModelText.h"

#include "config/ConfigDatabase.h"
#include "model/records/PBRoute.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"

namespace model {

ModelText& ModelText::Push(const Arg& arg) {
    if (count_ < kMaxArgs) args_[count_++] = arg;
    return *this;
}

ModelText& ModelText::Text(std::string_view text) { return Push({ArgKind::Text, text, nullptr, 0}); }
ModelText& ModelText::RouteName(const PBRoute& route) { return Push({ArgKind::RouteName, {}, &route, 0}); }
ModelText& ModelText::CityName(const PBRoute& route) { return Push({ArgKind::CityName, {}, &route, 0}); }
ModelText& ModelText::FoodName(int32_t foodId) { return Push({ArgKind::FoodName, {}, nullptr, foodId}); }

std::string ModelText::Resolve(const Arg& arg) {
    switch (arg.kind) {
        case ArgKind::Text:
            return std::string(arg.text);
        case ArgKind::RouteName:
            return arg.route->GetDisplayName();
        case ArgKind::CityName: {
            const config::CityConfig* city = arg.route->GetDestinationCity();
            return city ? city->GetName() : std::string();
        }
        case ArgKind::FoodName: {
            const config::FoodConfig* food = config::ConfigDatabase::Shared().GetFood(arg.number);
            return food ? food->GetName() : std::string();
        }
    }
    return {};
}

std::string ModelText::Build() const {
    const std::string format = localized_ ? services::Localization::Shared().GetText(format_) : std::string(format_);
    std::array<std::string, kMaxArgs> values;
    for (size_t i = 0; i < count_; ++i) values[i] = Resolve(args_[i]);
    using services::TextUtil;
    // Format is given a braced list, whose length is fixed where it is written, hence one case per
    // count. The default means three, which Push guarantees by stopping at kMaxArgs; a higher
    // kMaxArgs needs more cases here.
    switch (count_) {
        case 0: return TextUtil::Format(format, {});
        case 1: return TextUtil::Format(format, {values[0]});
        case 2: return TextUtil::Format(format, {values[0], values[1]});
        default: return TextUtil::Format(format, {values[0], values[1], values[2]});
    }
}

std::string ClockTimeText(int32_t hour, int32_t minute) {
    std::string text;
    auto append = [&text](int32_t value) {
        // 8 becomes 08 and 12 stays 12; a negative value gets no zero, so -5 stays -5.
        if (value >= 0 && value < 10) text += '0';
        text += std::to_string(value);
    };
    append(hour);
    text += ':';
    append(minute);
    return text;
}

}  // namespace model
