#pragma once
// The kit's small controls: a progress bar (value 0..1 shown by a foreground widget),
// a toggle (on/off, optionally one of a group of which one is on) and a text input
// (a value typed while it has the focus, completed by Return or by losing the focus).

#include <string>
#include <vector>

#include "engine/base/Events.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Label;
class Widget;

class ProgressBar : public Behaviour {
public:
    // A filled sprite shows the value by its fill amount; any other widget by its width.
    Ref<Widget> foreground;
    Event<float> onChange;

    float Value() const { return value_; }
    void SetValue(float value);
    // Redraws the foreground from the value.
    void ForceUpdate();

    void Configure(const Json& fields) override;

protected:
    void Start() override;

private:
    Widget* Foreground();
    float value_ = 1;
    int fullWidth_ = 0;
    std::string foregroundPath_;
};

class Toggle : public Behaviour {
public:
    int group = 0;                 // 0: no group
    bool optionCanBeNone = false;  // a group may have every toggle off
    Ref<Widget> checkmark;         // shown (alpha 1) while on, hidden (alpha 0) while off
    Event<Toggle*> onChange;

    bool Value() const { return value_; }
    // Changes the value; turning one of a group on turns the others off. Listeners hear
    // every toggle that changed.
    void SetValue(bool value);
    // The toggle whose change listeners are running, or null.
    static Toggle* Current() { return current_; }
    // The toggle of the group that is on, or null.
    static Toggle* GetActiveToggle(int group);

    bool HandleMessage(std::string_view name, const MessageArg& arg) override;
    void Configure(const Json& fields) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply(bool value, bool notify);
    void ShowCheckmark();
    bool value_ = false;
    std::string checkmarkPath_;
    static inline Toggle* current_ = nullptr;
};

class TextInput : public Behaviour {
public:
    Ref<Label> label;
    std::string defaultText;  // shown while the value is empty and the input is not selected
    int characterLimit = 0;   // in characters; 0: no limit
    Event<> onChange;
    Event<> onSubmit;         // input complete: Return, or the focus left after an edit

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    bool IsSelected() const { return selected_; }
    void Submit();
    static TextInput* Current() { return current_; }

    bool HandleMessage(std::string_view name, const MessageArg& arg) override;
    void Configure(const Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Append(const std::string& text);
    void Backspace();
    void RefreshLabel();
    std::string value_;
    std::string labelPath_;
    bool selected_ = false;
    bool edited_ = false;
    static inline TextInput* current_ = nullptr;
};

}  // namespace engine
