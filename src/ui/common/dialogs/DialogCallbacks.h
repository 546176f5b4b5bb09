#pragma once
// The callbacks through which dialogs and animated widgets report back: no arguments, no
// result. An empty callback is skipped.

#include <functional>

namespace ui {

struct DialogCallbacks {
    // The confirm (first) button, the single button of one-button dialogs.
    using ProcessConfirm = std::function<void()>;
    // The cancel (second) button, or the second choice of two-choice dialogs.
    using ProcessCancel = std::function<void()>;
    // The third button of three-button dialogs.
    using ProcessThirdBtn = std::function<void()>;
};

struct CompletionCallbacks {
    // The end of a moving or counting widget's animation.
    using ProcessComplete = std::function<void()>;
};

using ProcessConfirm = DialogCallbacks::ProcessConfirm;
using ProcessCancel = DialogCallbacks::ProcessCancel;
using ProcessThirdBtn = DialogCallbacks::ProcessThirdBtn;
using ProcessComplete = CompletionCallbacks::ProcessComplete;

// Runs a callback when it is set.
inline void RunCallback(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace ui
