#pragma once
// The store-rating request: a task that yields once and ends without effect. The
// company-level screen creates it after a level-up above level 2; nothing runs it.

#include "engine/scene/Task.h"

namespace services {

struct RatingPrompt {
    static engine::Task RequestRate() { co_await engine::NextFrame{}; }
};

}  // namespace services
