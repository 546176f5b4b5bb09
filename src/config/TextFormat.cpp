/*
 * Builds display texts by filling numbered markers in one pass and by trimming decimals. Inserted
 * arguments are not scanned again, so braces inside them stay literal.
 */
#include "config/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace config {

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            // Takes at most three digits, so "{0012}" is no marker and is copied unchanged.
            while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j - i <= 3) {
                index = index * 10 + size_t(format[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < format.size() && format[j] == '}' && index < values.size()) {
                out.append(values[index]);
                i = j + 1;
                continue;
            }
        }
        // Only this one character is copied, so "{{0}" yields a brace followed by the first
        // argument.
        out.push_back(c);
        ++i;
    }
    return out;
}

std::string DecimalText(double value) {
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    // The point is always printed, so stripping zeros stops there: 100 becomes "100.00", then
    // "100." and finally "100".
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text(buffer);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

}  // namespace config
