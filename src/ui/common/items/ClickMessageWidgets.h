#pragma once
// Buttons and rows that do nothing themselves when clicked: they post a named GUI
// message with a small payload (the name is a field set in the template), and the frame
// that registered a handler for the name acts. Plus two empty markers for templates.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/widgets/ClickSound.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {

// Posts a message with the dispatcher of the running frame manager (nothing without one).
struct ClickMessages {
    static void PostInt(std::string_view name, int32_t value);
    static void PostText(std::string_view name, std::string_view value);
    static void PostEmpty(std::string_view name);
    static constexpr std::string_view kClickSound = ClickSound::kDefaultSound;
    static constexpr std::string_view kAnswerMessage = "AnswerChosenMsg";
};

// A row with a text and an optional payload; posts only with data above 0.
class ClickMessageLabel : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ClickMessageLabel";

    std::string clickMsgName;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Sprite> bg;
    int32_t data = 0;

    void Init(std::string_view text);
    void Init(std::string_view text, int32_t value);
    void Init(std::string_view text, engine::Color color);
    void OnClick();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    std::string labelPath_, bgPath_;
};

// A requirement row with a go label and a done mark.
class ClickMessageGoItem : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ClickMessageGoItem";

    std::string clickMsgName;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Label> lb_Go;
    engine::Ref<engine::Sprite> bg;
    engine::Ref<engine::GameObject> sp_done;
    int32_t data = 0;
    bool done = false;

    void Init(std::string_view text, std::string_view goText, int32_t value, bool isDone);
    // Shows the done mark when the row is done.
    void ShowDone();
    void OnClick();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    std::string labelPath_, goPath_, bgPath_, donePath_;
};

// An answer slot; a blank one (its label empty) cannot be chosen.
class AnswerButton : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "AnswerButton";
    int32_t answerId = 0;
    void OnClick();
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;
};

class MessageButton : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "MessageButton";
    std::string msgname;
    int32_t msgData = 0;
    void OnClick();
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;
};

class GuideMessageButton : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GuideMessageButton";
    std::string msgname;
    bool bCheckNBGuide = true;
    void OnClick();
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;
};

class TextMessageButton : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TextMessageButton";
    std::string msgname;
    std::string msgData;
    void OnClick();
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;
};

// Marks objects in templates; does nothing.
class EmptyMarkerA : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "EmptyMarkerA";
};
class EmptyMarkerB : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "EmptyMarkerB";
};

}  // namespace ui
