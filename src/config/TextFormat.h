#pragma once
// The positional text formatter of the configuration texts: "{0}", "{1}", ... are
// replaced by the arguments; a marker without an argument stays as written, so a text
// from a data file can never read past the arguments.

#include <initializer_list>
#include <string>
#include <string_view>

namespace config {

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);

// A decimal number as shown in texts: no trailing zeros, at most two decimals.
std::string DecimalText(double value);

}  // namespace config
