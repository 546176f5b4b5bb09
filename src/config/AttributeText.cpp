/*
 * Builds the text line for one attribute slot of an object level row: a value, a gain or both,
 * then a separator and the localised name of the kind. GetAttributeLine reads the slot with
 * SlotOf, chooses the number format by kind and ends through Close, which adds the name and closes
 * the markup. A kind that has no format gives an empty string instead of a partial line.
 */
#include "config/AttributeText.h"

#include <cmath>

#include "config/ConfigTextKeys.h"
#include "services/util/TextUtil.h"
#include "services/localization/Localization.h"

namespace config {
namespace {

// A decimal number in its shortest form ("1.5", "4").
std::string Decimal(float value) { return services::TextUtil::Format("{0}", {value}); }

struct Attribute {
    int kind = 0;
    float value = 0;
};

// A slot outside 1..4 gives kind 0, which no format accepts, so its line comes out empty.
Attribute SlotOf(const ObjectLevelConfig& row, int slot) {
    switch (slot) {
        case 1: return {row.attr1Kind, row.attr1Value};
        case 2: return {row.attr2Kind, row.attr2Value};
        case 3: return {row.attr3Kind, float(row.attr3Value)};
        case 4: return {row.attr4Kind, float(row.attr4Value)};
        default: return {};
    }
}

// Kind 2 is left out because it is shown as a decimal, and kind 10 because it takes a plus sign
// even without a next row.
bool IsCountedKind(int kind) {
    return (kind >= 1 && kind <= 8 && kind != 2) || (kind >= 21 && kind <= 27) || kind == 31;
}

// Cuts toward zero: 2.9 gives "2" and -2.9 gives "-2". Infinity and NaN are caught first, since
// converting them to an integer is undefined.
std::string Truncated(float value) {
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

std::string Close(std::string line, int kind) {
    line.append(keys::kAttributeSeparator);
    line += AttributeText::GetAttributeName(kind);
    line.append(keys::kValueMarkupEnd);
    return line;
}

}  // namespace

bool AttributeText::HasName(int kind) {
    return (kind >= 1 && kind <= 8) || kind == 10 || (kind >= 21 && kind <= 27) || kind == 31;
}

std::string AttributeText::GetAttributeName(int kind) {
    if (!HasName(kind)) return {};
    return services::Localization::Shared().GetText(std::string(keys::kAttributeName) + std::to_string(kind));
}

std::string AttributeText::GetAttributeLine(const ObjectLevelConfig* current, const ObjectLevelConfig* next,
                                            std::optional<float> facilityServiceSeconds, int slot) {
    if (!current && !next) return {};
    if (!next) {
        Attribute a = SlotOf(*current, slot);
        std::string line(keys::kValueMarkup);
        if (a.kind == 2) {
            line += Decimal(facilityServiceSeconds.value_or(a.value));
        } else if (IsCountedKind(a.kind)) {
            line += Truncated(a.value);
        } else if (a.kind == 10) {
            // At the top level there is no gain; the line shows the income it brings.
            line.append(keys::kAttributePlus);
            line += Truncated(a.value);
        } else {
            return {};
        }
        return Close(std::move(line), a.kind);
    }
    Attribute n = SlotOf(*next, slot);
    // Without a current row the gain counts from 0, so a next value of 4 is a gain of 4.
    float currentValue = current ? SlotOf(*current, slot).value : 0.0f;
    float gain = n.value - currentValue;
    if (n.kind == 2) {
        // The facility's duration replaces only the value shown; the gain still compares the rows.
        // Rows 10 and 8 with a duration of 9 show 9 and a gain of -2.
        std::string line = Decimal(facilityServiceSeconds.value_or(currentValue));
        line.append(keys::kValueMarkup).append(keys::kServiceTimeSeparator);
        line += Decimal(gain);
        return Close(std::move(line), n.kind);
    }
    if (IsCountedKind(n.kind) || n.kind == 10) {
        std::string line = Truncated(currentValue);
        line.append(keys::kValueMarkup);
        // A loss (a lower risk) carries its own minus sign: no plus before it.
        if (gain < 0) line.append(keys::kAttributeMinus);
        else line.append(keys::kAttributePlus);
        // The sign is already in the line. The gain keeps its fraction while the current value
        // loses it: 1.5 to 4 shows 1 and 2.5.
        line += Decimal(std::fabs(gain));
        return Close(std::move(line), n.kind);
    }
    return {};
}

std::string AttributeText::EffectChangeText(const ObjectLevelConfig* current, const ObjectLevelConfig* next) {
    return GetAttributeLine(current, next, std::nullopt, 1);
}

}  // namespace config
