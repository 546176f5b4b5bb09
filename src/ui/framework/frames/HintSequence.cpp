/*
 * Plays sequences of hint steps, one step at a time. Init fills the sequences from the built-in
 * table, PlayHintSequence picks one and shows its first step, and NextHintStep walks on until the
 * end closes the hint frame. A step finds its widget by path only when it is shown, and hands the
 * target and text to the hint frame.
 */
#include "ui/framework/frames/HintSequence.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "services/localization/Localization.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/HintFrame.h"

namespace ui {

// Stands in before any sequence is played, so current_ is never null. NextHintStep then compares 1
// with size 0, asks for index 1 and ends up closing the hint frame.
const HintSequencePlayer::Sequence HintSequencePlayer::kNoSequence;

void HintStep::SetHintStep(std::string_view targetPath, std::string_view hintKey) {
    targetPath_ = std::string(targetPath);
    // The text is fixed here, so a later change of language shows only after SetHintStep runs
    // again, as it does for the built-in steps in Init.
    hint_ = services::Localization::Shared().GetText(hintKey);
}

engine::Transform* HintStep::FindHintTarget(const GuiManager& gui) const {
    engine::GameObject* root = gui.UiRootObject();
    if (!root || targetPath_.empty()) return nullptr;
    return root->transform().Find(targetPath_);
}

void HintStep::ShowHintStep(GuiManager& gui) const {
    engine::Transform* target = FindHintTarget(gui);
    // The player has already made this its current step, so the next NextHintStep continues from
    // here even though nothing was shown.
    if (!target) return;
    if (HintFrame* frame = HintFrame::Of(&gui)) frame->ShowHint(*target, hint_);
}

void HintSequencePlayer::Init() {
    sequences_.clear();
    // current_ points into the map just cleared, so it must be reset along with it.
    current_ = &kNoSequence;
    currentStep_.reset();
    currentIndex_ = 0;
    HintTable::RegisterHints(*this);
}

void HintSequencePlayer::AddHintStep(int32_t id, std::shared_ptr<HintStep> step) {
    if (!step) return;
    Sequence& steps = sequences_[id];
    // Compares pointers, not contents: two step objects with the same path and text are both kept.
    if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(std::move(step));
}

size_t HintSequencePlayer::SequenceLength(int32_t id) const {
    auto it = sequences_.find(id);
    return it == sequences_.end() ? 0 : it->second.size();
}

void HintSequencePlayer::PlayHintSequence(int32_t id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    // Map elements keep their address when other sequences are added, so this pointer holds until
    // Init clears the map.
    current_ = &it->second;
    ShowHintStepAt(0);
}

void HintSequencePlayer::NextHintStep() {
    // With three steps, index 2 is the last: 2 + 1 equals 3 and the sequence ends. The index and
    // current step stay as they are, so a further call ends it again.
    if (currentIndex_ + 1 == static_cast<int32_t>(current_->size())) {
        EndHintSequence();
        return;
    }
    ShowHintStepAt(currentIndex_ + 1);
}

void HintSequencePlayer::ShowHintStepAt(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(current_->size())) {
        EndHintSequence();
        return;
    }
    if (currentStep_) {
        currentStep_->HideHintStep();
        currentStep_.reset();
    }
    currentIndex_ = index;
    currentStep_ = (*current_)[static_cast<size_t>(index)];
    currentStep_->ShowHintStep(gui_);
}

void HintSequencePlayer::EndHintSequence() {
    // Without a built hint frame the close request still goes to the manager, by frame id.
    if (HintFrame* frame = HintFrame::Of(&gui_)) frame->CloseHintFrame();
    else gui_.CloseFrame(FrameIdTable::Hint);
}

// ---- the built-in sequences ---------------------------------------------------------

namespace {
struct BuiltInStep {
    int32_t sequence;
    std::string_view targetPath;
    std::string_view hintKey;
};

// Steps in registration order; the paths are below the UI root.
constexpr BuiltInStep kBuiltIn[] = {
    {1, "MainHudFrame/Left/Bar/Routes", "hint.side_bar"},
    {1, "MainHudFrame/Left/Bar/Flights", "hint.flights"},
    {1, "MainHudFrame/Left/Bar/Staff", "hint.side_bar"},
    {2, "MainHudFrame/Right/Shop", "hint.tap_here"},
    {3, "MainHudFrame/Right/Mail", "hint.tap_here"},
    {4, "MainHudFrame/LeftTop/Tasks", "hint.tasks"},
    {4, "MainHudFrame/LeftTop/Events", "hint.events"},
    {5, "MainHudFrame/Right/World", "hint.tap_here"},
    {6, "MainHudFrame/Right/Settings", "hint.settings"},
};
}  // namespace

// Rows with the same sequence number play in table order. Each row gets its own step object, so
// the duplicate check in AddHintStep drops none of them.
void HintTable::RegisterHints(HintSequencePlayer& player) {
    for (const BuiltInStep& s : kBuiltIn) {
        auto step = std::make_shared<HintStep>();
        step->SetHintStep(s.targetPath, s.hintKey);
        player.AddHintStep(s.sequence, std::move(step));
    }
}

}  // namespace ui
