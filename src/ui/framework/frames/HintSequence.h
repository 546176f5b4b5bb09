#pragma once
// Help hints: short sequences of steps, each pointing the hint frame (id 500) at one
// widget below the UI root with a line of text. The frame manager owns one player for
// the whole run; a help entry plays a sequence by id, a tap on the hint frame moves to
// the next step, and the end of a sequence closes the hint frame.
//
//   gui.HintPlayer().PlayHintSequence(1);   // shows step 1 of sequence 1
//   gui.HintPlayer().NextHintStep();        // step 2, ... and after the last, closes 500

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace ui {

class GuiManager;

// One step: the path of its target below the UI root and its hint, already in the
// player's language.
class HintStep {
public:
    // Keeps the path and looks the hint's text up now, in the current language.
    void SetHintStep(std::string_view targetPath, std::string_view hintKey);
    // Points the hint frame at the target; a target that is not there shows nothing.
    void ShowHintStep(GuiManager& gui) const;
    void HideHintStep() const {}
    engine::Transform* FindHintTarget(const GuiManager& gui) const;

    const std::string& TargetPath() const { return targetPath_; }
    const std::string& Hint() const { return hint_; }

private:
    std::string targetPath_;
    std::string hint_;
};

class HintSequencePlayer {
public:
    explicit HintSequencePlayer(GuiManager& gui) : gui_(gui) {}

    // Registers the built-in sequences (again: the earlier ones are dropped first, so
    // frames built a second time do not double every step).
    void Init();
    // Appends the step to the sequence `id`, making it; the same step object is kept once.
    void AddHintStep(int32_t id, std::shared_ptr<HintStep> step);
    bool HasHintSequence(int32_t id) const { return sequences_.contains(id); }
    // Shows the sequence's first step; an unknown id does nothing.
    void PlayHintSequence(int32_t id);
    // The next step, or the end of the sequence after its last.
    void NextHintStep();

    int32_t CurrentIndex() const { return currentIndex_; }
    const HintStep* CurrentStep() const { return currentStep_.get(); }
    size_t SequenceLength(int32_t id) const;

private:
    using Sequence = std::vector<std::shared_ptr<HintStep>>;
    void ShowHintStepAt(int32_t index);
    void EndHintSequence();

    GuiManager& gui_;
    std::map<int32_t, Sequence> sequences_;
    // The sequence being walked; none played yet is the empty one.
    const Sequence* current_ = &kNoSequence;
    std::shared_ptr<HintStep> currentStep_;
    int32_t currentIndex_ = 0;
    static const Sequence kNoSequence;
};

// The game's built-in hint sequences.
struct HintTable {
    static void RegisterHints(HintSequencePlayer& player);
};

}  // namespace ui
