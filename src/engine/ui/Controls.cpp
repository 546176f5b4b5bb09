/*
 * Implements three controls that share a pattern: a setter cleans the value, returns early if
 * nothing changed, updates the visuals and then fires an event. Configure only stores values and
 * child paths; Start draws the first state, and the children are looked up when first needed.
 * Toggles find the rest of their group through a shared list of enabled toggles. Toggle and
 * TextInput expose the control whose event is running through current_, saved and restored around
 * each call so that nested events work.
 */
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"

namespace engine {
namespace {

// Holds enabled toggles only, added in OnEnable and removed in OnDisable and OnDestroy. A disabled
// toggle therefore takes no part in its group.
std::vector<Toggle*>& LiveToggles() {
    static std::vector<Toggle*> toggles;
    return toggles;
}

template <typename T>
Ref<T> FindBelow(GameObject& self, const std::string& path) {
    if (path.empty()) return {};
    GameObject* o = self.FindChild(path);
    return o ? Ref<T>(o->GetComponent<T>()) : Ref<T>{};
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
size_t CountCodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// ---- ProgressBar

void ProgressBar::SetValue(float value) {
    // NaN and infinity become 0; without this a NaN would never equal value_ and would fire
    // onChange every time.
    value = Clamp01(std::isfinite(value) ? value : 0.0f);
    if (value == value_) return;
    value_ = value;
    ForceUpdate();
    onChange(value_);
}

Widget* ProgressBar::Foreground() {
    if (!foreground && !foregroundPath_.empty()) foreground = FindBelow<Widget>(gameObject(), foregroundPath_);
    return foreground.Get();
}

void ProgressBar::ForceUpdate() {
    Widget* fg = Foreground();
    if (!fg) return;
    // A filled sprite shows the value by its fill, so its width is left alone.
    if (auto* sprite = dynamic_cast<Sprite*>(fg); sprite && sprite->Type() == SpriteType::Filled) {
        sprite->SetFillAmount(value_);
        return;
    }
    // The width at the first update is taken as 100% and kept, because later widths are already
    // scaled: 200 at value 0.25 gives 50.
    if (fullWidth_ == 0) fullWidth_ = fg->Width();
    fg->SetWidth(RoundToInt(fullWidth_ * value_));
    // Hides the bar near zero, where a widget might still show a sliver.
    fg->SetEnabled(value_ > 0.001f);
}

void ProgressBar::Start() { ForceUpdate(); }

void ProgressBar::Configure(const Json& f) {
    value_ = Clamp01(json::GetFloat(f, "value", value_));
    foregroundPath_ = json::GetString(f, "foreground", foregroundPath_);
}

// ---- Toggle

void Toggle::SetValue(bool value) { Apply(value, true); }

void Toggle::Apply(bool value, bool notify) {
    if (value == value_) return;
    // The last "on" toggle of a group that needs one stays on.
    if (!value && group != 0 && !optionCanBeNone && GetActiveToggle(group) == this) {
        bool anotherOn = false;
        for (Toggle* t : LiveToggles())
            if (t != this && t->group == group && t->value_) anotherOn = true;
        if (!anotherOn) return;
    }
    // Set before the others are switched off, so their handlers already see this toggle as on.
    value_ = value;
    ShowCheckmark();
    if (value && group != 0) {
        // Loops over a copy, since an onChange handler may enable or disable toggles and so change
        // the live list.
        for (Toggle* t : std::vector<Toggle*>(LiveToggles()))
            if (t != this && t->group == group && t->value_) {
                t->value_ = false;
                t->ShowCheckmark();
                if (notify) {
                    Toggle* before = current_;
                    current_ = t;
                    // Toggles that lose their place report first; this one reports last.
                    t->onChange(t);
                    current_ = before;
                }
            }
    }
    if (!notify) return;
    Toggle* before = current_;
    current_ = this;
    onChange(this);
    current_ = before;
}

void Toggle::ShowCheckmark() {
    if (!checkmark && !checkmarkPath_.empty()) checkmark = FindBelow<Widget>(gameObject(), checkmarkPath_);
    if (Widget* w = checkmark.Get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

// Returns the first match in the order the toggles were enabled, or null when none is on.
Toggle* Toggle::GetActiveToggle(int group) {
    for (Toggle* t : LiveToggles())
        if (t->group == group && t->value_) return t;
    return nullptr;
}

bool Toggle::HandleMessage(std::string_view name, const MessageArg& arg) {
    if (name == ui_events::kOnClick) {
        // A disabled toggle still consumes the click.
        if (!IsActiveAndEnabled()) return true;
        // A grouped toggle that is on stays on when clicked (unless the group may be empty).
        if (group != 0 && value_ && !optionCanBeNone) return true;
        SetValue(!value_);
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

void Toggle::Configure(const Json& f) {
    value_ = json::GetBool(f, "value", value_);
    group = json::GetInt(f, "group", group);
    optionCanBeNone = json::GetBool(f, "optionCanBeNone", optionCanBeNone);
    checkmarkPath_ = json::GetString(f, "checkmark", checkmarkPath_);
}

void Toggle::Start() { ShowCheckmark(); }

void Toggle::OnEnable() {
    auto& all = LiveToggles();
    // Prevents a duplicate entry if the toggle is already listed.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Toggle::OnDisable() { std::erase(LiveToggles(), this); }
void Toggle::OnDestroy() {
    std::erase(LiveToggles(), this);
    // Keeps Current from pointing at a destroyed toggle.
    if (current_ == this) current_ = nullptr;
}

// ---- TextInput

void TextInput::SetValue(std::string value) {
    // Only printable text: control characters (line breaks included) are dropped.
    std::erase_if(value, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (characterLimit > 0) {
        size_t n = 0, i = 0;
        for (; i < value.size(); ++i) {
            // Stops at the first byte of the character past the limit, so none is cut in half.
            // With limit 2, "aéb" is four bytes; the loop breaks at b with i = 3 and leaves "aé".
            if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80 && n++ == static_cast<size_t>(characterLimit)) break;
        }
        value.resize(i);
    }
    // Compared after cleaning, so input that was entirely dropped fires no event.
    if (value == value_) return;
    value_ = std::move(value);
    edited_ = true;
    RefreshLabel();
    TextInput* before = current_;
    current_ = this;
    onChange();
    current_ = before;
}

void TextInput::Append(const std::string& text) {
    // Only a full field is refused here; text that fits in part is cut by SetValue.
    if (characterLimit > 0 && CountCodePoints(value_) >= static_cast<size_t>(characterLimit)) return;
    SetValue(value_ + text);
}

void TextInput::Backspace() {
    if (value_.empty()) return;
    // Steps back over continuation bytes to the start of the last character: in "aé" end goes from
    // 2 to 1, leaving "a".
    size_t end = value_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(value_[end]) & 0xC0) == 0x80) --end;
    SetValue(value_.substr(0, end));
}

void TextInput::Submit() {
    // Cleared before the event, so losing the selection afterwards does not submit the same text
    // twice. A handler that changes the text sets it again.
    edited_ = false;
    TextInput* before = current_;
    current_ = this;
    onSubmit();
    current_ = before;
}

void TextInput::RefreshLabel() {
    if (!label && !labelPath_.empty()) label = FindBelow<Label>(gameObject(), labelPath_);
    // With no label found by path, the first one under the object is used.
    if (!label) label = Ref<Label>(gameObject().GetComponentInChildren<Label>(true));
    Label* l = label.Get();
    if (!l) return;
    l->SetSupportEncoding(false);  // typed text is shown as typed
    if (selected_) {
        // Switches every half second: 1.2 s gives 2, caret shown; 1.7 s gives 3, hidden. Unscaled
        // time keeps it blinking when the game's time scale is 0.
        bool caretOn = static_cast<int64_t>(Time::unscaledTime * 2) % 2 == 0;
        l->SetText(value_ + (caretOn ? "|" : ""));
    } else {
        l->SetText(value_.empty() ? defaultText : value_);
    }
}

bool TextInput::HandleMessage(std::string_view name, const MessageArg& arg) {
    using namespace ui_events;
    if (name == kOnSelect) {
        bool selected = false;
        arg.As(selected);
        // Tests the old selected_ before it is overwritten: leaving the field submits only if the
        // text was edited since the last submit.
        if (selected_ && !selected && edited_) Submit();
        selected_ = selected && IsActiveAndEnabled();
        RefreshLabel();
        return true;
    }
    if (name == kOnInput) {
        // Typed text and keys are consumed but ignored while the field is not selected.
        if (!selected_) return true;
        if (const std::string* s = arg.Get<std::string>()) Append(*s);
        return true;
    }
    if (name == kOnKey) {
        if (!selected_) return true;
        int key = 0;
        arg.As(key);
        if (key == kKeyBackspace) Backspace();
        else if (key == kKeyReturn) {
            Submit();
            // Return also ends the selection, which hides the caret and makes the field ignore
            // typing until it is selected again.
            selected_ = false;
            RefreshLabel();
        }
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

void TextInput::Configure(const Json& f) {
    value_ = json::GetString(f, "value", value_);
    defaultText = json::GetString(f, "defaultText", defaultText);
    // A negative limit becomes 0, which means no limit.
    characterLimit = std::max(0, json::GetInt(f, "characterLimit", characterLimit));
    labelPath_ = json::GetString(f, "label", labelPath_);
}

void TextInput::Start() { RefreshLabel(); }

void TextInput::Update() {
    if (selected_) RefreshLabel();  // the caret blinks
}

}  // namespace engine
