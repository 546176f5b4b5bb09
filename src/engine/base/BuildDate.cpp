#include "engine/base/BuildDate.h"

#include <string_view>

namespace engine {

DateTime BuildDate() {
    // The compiler writes "Mmm dd yyyy", with a space before a one-digit day.
    constexpr std::string_view kDate = __DATE__;
    constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const int month = static_cast<int>(kMonths.find(kDate.substr(0, 3)) / 3) + 1;
    auto digit = [&](size_t at) { return kDate[at] == ' ' ? 0 : kDate[at] - '0'; };
    const int day = digit(4) * 10 + digit(5);
    const int year = digit(7) * 1000 + digit(8) * 100 + digit(9) * 10 + digit(10);
    return DateTime(year, month, day);
}

}  // namespace engine
