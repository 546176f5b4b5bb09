#pragma once
// Development-log marks at points of interest. They go to the engine log at debug level,
// which is dropped unless AIRPORT_LOG=debug.

#include <string_view>

#include "engine/base/Log.h"

namespace core {

struct DevLog {
    static void Write(std::string_view text) { engine::Log::Debug(text); }
};

}  // namespace core
