/*
 * Reveals a text in a label character by character, driven by Update. SetText lays out the whole
 * text, empties the label and stores the text; Update then lengthens the visible prefix whenever
 * the next character is due. Once the prefix covers the text, Update polls IsFinished, which
 * starts a wait task on its first call and reports true after that wait has ended. Counts are in
 * bytes of the UTF-8 text, not in letters.
 */
#include "ui/framework/widgets/TypewriterLabel.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace ui {

namespace {
// A closing tag "[-]", and a colour tag "[rrggbb]" (two of them in a row: 16).
constexpr int32_t kClosingTagLength = 3;
constexpr int32_t kColourTagLength = 8;

// UTF-8 bytes after the first of a letter have the form 10xxxxxx: 0xC3 0xA9 is one letter, and
// 0xA9 & 0xC0 gives 0x80.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

engine::Task FinishWaitTask(engine::Ref<TypewriterLabel> self, float seconds, bool* done) {
    co_await engine::WaitSeconds(seconds);
    // done points into the component, so it is written only while that component still exists.
    if (self.Get()) *done = true;
}
}  // namespace

void TypewriterLabel::Configure(const engine::Json& f) {
    CharDelay = engine::json::GetFloat(f, "CharDelay", CharDelay);
    finishWait = engine::json::GetFloat(f, "finishWait", finishWait);
    labelPath_ = engine::json::GetString(f, "label", labelPath_);
}

engine::Label* TypewriterLabel::FindLabel() {
    if (!label) {
        // With no path set, the label is looked for on this object itself.
        engine::GameObject* holder = labelPath_.empty() ? &gameObject() : gameObject().FindChild(labelPath_);
        if (holder) label = engine::Ref<engine::Label>(holder->GetComponent<engine::Label>());
    }
    return label.Get();
}

void TypewriterLabel::Show(std::string_view text) {
    if (engine::Label* l = FindLabel(); l && l->Text() != text) l->SetText(text);
}

void TypewriterLabel::SetText(std::string_view text, std::function<void()> finishAction) {
    if (engine::Label* l = FindLabel()) {
        // Lay the label out for the whole text once, so that typing does not re-flow it.
        l->SetText(text);
        l->ProcessText();
    }
    // Reset clears the stored text and duration, so it must run before the new values are written.
    Reset();
    fullText_ = std::string(text);
    OnFinished = std::move(finishAction);
    TotalDuration = CharDelay * static_cast<float>(fullText_.size());
}

void TypewriterLabel::Reset() {
    Show("");
    nextCharTime_ = 0;
    shownCount_ = 0;
    fullText_.clear();
    TotalDuration = 0;
    finishWaitDone_ = false;
    finishWaitStarted_ = false;
    armed_ = true;
}

bool TypewriterLabel::IsFinished() {
    if (!finishWaitStarted_) {
        finishWaitStarted_ = true;
        // Stops a wait left from an earlier text, which would otherwise mark this one finished too
        // early.
        StopAllTasks();
        StartTask(FinishWaitTask(engine::Ref<TypewriterLabel>(this), finishWait, &finishWaitDone_));
    }
    engine::Label* l = FindLabel();
    return l && l->Text() == fullText_ && finishWaitDone_;
}

bool TypewriterLabel::ShowAll() {
    const auto length = static_cast<int32_t>(fullText_.size());
    if (!FindLabel() || shownCount_ >= length) return false;
    Show(fullText_);
    shownCount_ = length;
    return true;
}

void TypewriterLabel::SkipMarkup() {
    const auto length = static_cast<int32_t>(fullText_.size());
    if (shownCount_ >= length || fullText_[shownCount_] != '[') return;
    // A "[" near the end of the text has no room for a tag: the reads stop at the end and
    // the count never passes it.
    auto at = [&](int32_t i) { return i < length ? fullText_[i] : '\0'; };
    // For "[ff0000]Hi" index 8 holds 'H', so the count goes from 0 to 8 and Update then shows
    // "[ff0000]H".
    if (at(shownCount_ + 1) == '-') shownCount_ += kClosingTagLength;
    else if (at(shownCount_ + kColourTagLength) == '[') shownCount_ += 2 * kColourTagLength;
    else shownCount_ += kColourTagLength;
    shownCount_ = std::min(shownCount_, length);
}

void TypewriterLabel::Update() {
    if (!armed_) return;
    const auto length = static_cast<int32_t>(fullText_.size());
    if (shownCount_ < length) {
        const double now = engine::Time::realtimeSinceStartup;
        if (now < nextCharTime_) return;
        // Read before SkipMarkup, which can move the count to the end of the text. With CharDelay
        // 0.03 the wait after a comma is 0.12 s.
        const bool pause = kPauseCharacters.find(fullText_[shownCount_]) != std::string_view::npos;
        SkipMarkup();
        nextCharTime_ = now + CharDelay * (pause ? kPauseFactor : 1.0f);
        if (shownCount_ < length) {
            ++shownCount_;
            // Never half a character of a multi-byte letter.
            while (shownCount_ < length && IsContinuationByte(fullText_[shownCount_])) ++shownCount_;
            Show(std::string_view(fullText_).substr(0, static_cast<size_t>(shownCount_)));
        } else {
            Show(fullText_);
        }
        return;
    }
    if (IsFinished() && OnFinished) OnFinished();
}

}  // namespace ui
