#pragma once
// Types the text of a label one character at a time: a longer pause after a few
// punctuation marks, colour markup ("[rrggbb]", "[-]") passed over whole so that a tag is
// never half shown, and a short wait after the last character before the text counts as
// finished. Story lines use it: SetText with the line and a finish action, IsFinished
// before going on, ShowAll when the player taps during typing.
//
//   typewriter->SetText(line, [this] { lineDone_ = true; });
//   if (tapped && !typewriter->ShowAll() && typewriter->IsFinished()) NextLine();
//
// Characters appear on real (unscaled) time; the finish wait runs on game time.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}

namespace ui {

class TypewriterLabel : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TypewriterLabel";
    // Characters after which the next one waits four times as long.
    static constexpr std::string_view kPauseCharacters = ",.;:!?";
    static constexpr float kPauseFactor = 4;

    float CharDelay = 0.03f;
    float finishWait = 0.2f;
    engine::Ref<engine::Label> label;
    // Runs on every frame once the text is finished, until a new text or a Reset: give
    // an action that may run repeatedly.
    std::function<void()> OnFinished;
    // CharDelay times the text's length; kept for callers, used by nothing here.
    float TotalDuration = 0;

    void SetText(std::string_view text, std::function<void()> finishAction = {});
    void Reset();
    // True once the label shows the whole text and the finish wait has passed; the first
    // call after a Reset starts that wait.
    bool IsFinished();
    // Shows the whole text at once; false when there is no label or nothing was left.
    bool ShowAll();

    const std::string& FullText() const { return fullText_; }
    int32_t ShownCount() const { return shownCount_; }

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override { FindLabel(); }
    void Update() override;

private:
    engine::Label* FindLabel();
    void Show(std::string_view text);
    // Moves the shown count over the markup tag that starts at it, if any.
    void SkipMarkup();

    std::string fullText_;
    double nextCharTime_ = 0;
    int32_t shownCount_ = 0;
    bool finishWaitDone_ = false;
    bool finishWaitStarted_ = false;
    // SetText or Reset has run: from then on the typing (or the empty text) is stepped.
    bool armed_ = false;
    std::string labelPath_;
};

}  // namespace ui
