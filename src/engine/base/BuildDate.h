#pragma once
// The day this program was built, read from the compiler's date: no true clock reading
// made while it runs can lie before it.

#include "engine/base/DateTime.h"

namespace engine {

// Midnight at the start of the build day, taken as UTC.
DateTime BuildDate();

}  // namespace engine
