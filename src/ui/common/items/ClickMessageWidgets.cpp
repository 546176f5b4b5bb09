/*
 * Turns clicks on template widgets into named messages for the frame manager's dispatcher. The
 * engine delivers a click through HandleMessage, HandleClick passes it to the component's OnClick,
 * and that posts through ClickMessages with a number, a text or no payload. Names and button
 * payloads come from Configure, while the rows get their payload from Init. The components differ
 * in what they check before posting and in whether they also tell the guide or play a sound.
 */
#include "ui/common/items/ClickMessageWidgets.h"

#include <memory>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/common/widgets/ClickSound.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"

namespace ui {

namespace {

using binding::At;
using binding::SetText;

// Takes the message over. Without a frame manager it is simply destroyed when the function
// returns.
void Post(std::unique_ptr<GuiDataMessage> message) {
    if (GuiManager* gui = UiServices::Host().Gui()) gui->Dispatcher().PostMessage(std::move(message));
}

// Every component here reacts to the click notification alone.
template <typename C>
bool HandleClick(C& component, std::string_view name) {
    // False tells the calling HandleMessage that the notification was not a click, so it goes on
    // to Behaviour.
    if (name != engine::ui_events::kOnClick) return false;
    component.OnClick();
    return true;
}

}  // namespace

void ClickMessages::PostInt(std::string_view name, int32_t value) {
    // Sets the number alone; a handler for this message has to read intValue, not textValue.
    auto message = std::make_unique<GuiDataMessage>(name);
    message->intValue = value;
    Post(std::move(message));
}

void ClickMessages::PostText(std::string_view name, std::string_view value) {
    auto message = std::make_unique<GuiDataMessage>(name);
    message->textValue = std::string(value);
    Post(std::move(message));
}

void ClickMessages::PostEmpty(std::string_view name) { Post(std::make_unique<GuiDataMessage>(name)); }

// ---- ClickMessageLabel ----

void ClickMessageLabel::Configure(const engine::Json& f) {
    clickMsgName = engine::json::GetString(f, "clickMsgName", clickMsgName);
    labelPath_ = engine::json::GetString(f, "label", labelPath_);
    bgPath_ = engine::json::GetString(f, "bg", bgPath_);
}

void ClickMessageLabel::Awake() {
    label = At<engine::Label>(gameObject(), labelPath_);
    bg = At<engine::Sprite>(gameObject(), bgPath_);
}

// Changes the text alone: a payload given earlier stays and is still posted on a click.
void ClickMessageLabel::Init(std::string_view text) { SetText(label, text); }

void ClickMessageLabel::Init(std::string_view text, int32_t value) {
    SetText(label, text);
    data = value;
}

// Colours the background, not the text, and leaves the payload as it was.
void ClickMessageLabel::Init(std::string_view text, engine::Color color) {
    SetText(label, text);
    if (engine::Sprite* background = bg.Get()) background->SetColor(color);
}

void ClickMessageLabel::OnClick() {
    // The default payload 0 makes a row inert, so a row filled with text alone ignores clicks. Ids
    // used as payload must therefore start at 1.
    if (data > 0 && !clickMsgName.empty()) ClickMessages::PostInt(clickMsgName, data);
}

bool ClickMessageLabel::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    return HandleClick(*this, name) || Behaviour::HandleMessage(name, arg);
}

// ---- ClickMessageGoItem ----

void ClickMessageGoItem::Configure(const engine::Json& f) {
    clickMsgName = engine::json::GetString(f, "clickMsgName", clickMsgName);
    labelPath_ = engine::json::GetString(f, "label", labelPath_);
    goPath_ = engine::json::GetString(f, "lb_Go", goPath_);
    bgPath_ = engine::json::GetString(f, "bg", bgPath_);
    donePath_ = engine::json::GetString(f, "sp_done", donePath_);
}

void ClickMessageGoItem::Awake() {
    label = At<engine::Label>(gameObject(), labelPath_);
    lb_Go = At<engine::Label>(gameObject(), goPath_);
    bg = At<engine::Sprite>(gameObject(), bgPath_);
    // Without a configured path the reference stays unset, and ShowDone then has nothing to switch
    // on.
    if (!donePath_.empty()) sp_done = engine::Ref<engine::GameObject>(ObjectPath::Resolve(gameObject(), donePath_));
}

// Only remembers isDone. The mark does not appear until ShowDone is called or sent by name, so it
// can come later than the row itself.
void ClickMessageGoItem::Init(std::string_view text, std::string_view goText, int32_t value, bool isDone) {
    SetText(label, text);
    SetText(lb_Go, goText);
    data = value;
    done = isDone;
}

void ClickMessageGoItem::ShowDone() {
    if (!done) return;
    if (engine::GameObject* mark = sp_done.Get()) mark->SetActive(true);
}

void ClickMessageGoItem::OnClick() {
    if (data > 0 && !clickMsgName.empty()) ClickMessages::PostInt(clickMsgName, data);
}

bool ClickMessageGoItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // Answered by name so that a sender needs no reference to this class. It is tested before the
    // click, and a row that is not done still counts the message as handled.
    if (name == "ShowDone") {
        ShowDone();
        return true;
    }
    return HandleClick(*this, name) || Behaviour::HandleMessage(name, arg);
}

// ---- AnswerButton ----

void AnswerButton::Configure(const engine::Json& f) { answerId = engine::json::GetInt(f, "answerId", answerId); }

void AnswerButton::OnClick() {
    // The label sits on the button's own object and is read at the moment of the click, so whoever
    // fills or clears its text also decides whether the slot can be chosen.
    const engine::Label* text = gameObject().GetComponent<engine::Label>();
    if (!text || text->Text().empty()) return;
    ClickMessages::PostInt(ClickMessages::kAnswerMessage, answerId);
}

bool AnswerButton::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    return HandleClick(*this, name) || Behaviour::HandleMessage(name, arg);
}

// ---- MessageButton ----

void MessageButton::Configure(const engine::Json& f) {
    msgname = engine::json::GetString(f, "msgname", msgname);
    msgData = engine::json::GetInt(f, "msgData", msgData);
}

void MessageButton::OnClick() {
    UiHost& host = UiServices::Host();
    // The guide gets the object's name, so renaming the object in a template changes what is
    // reported here.
    if (host.IsGuideActive()) host.ReportGuideClick(gameObject().Name());
    // Posted whatever the value: unlike the rows above, a button with msgData 0 or below still
    // sends its message.
    ClickMessages::PostInt(msgname, msgData);
    ClickSound::PlayFor(gameObject());
}

bool MessageButton::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    return HandleClick(*this, name) || Behaviour::HandleMessage(name, arg);
}

// ---- GuideMessageButton ----

void GuideMessageButton::Configure(const engine::Json& f) {
    msgname = engine::json::GetString(f, "msgname", msgname);
    bCheckNBGuide = engine::json::GetBool(f, "bCheckNBGuide", bCheckNBGuide);
}

void GuideMessageButton::OnClick() {
    UiHost& host = UiServices::Host();
    // Clearing bCheckNBGuide keeps this button's clicks from the guide; the message, the sound and
    // the click guard below are not affected.
    if (bCheckNBGuide && host.IsGuideActive()) host.ReportGuideClick(gameObject().Name());
    ClickMessages::PostEmpty(msgname);
    ClickSound::PlayFor(gameObject());
    // Comes last, after the message has been posted. This handler only turns the guard on and does
    // not turn it off again.
    if (GuiManager* gui = host.Gui()) gui->SetSceneClickGuard(true);
}

bool GuideMessageButton::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    return HandleClick(*this, name) || Behaviour::HandleMessage(name, arg);
}

// ---- TextMessageButton ----

void TextMessageButton::Configure(const engine::Json& f) {
    msgname = engine::json::GetString(f, "msgname", msgname);
    msgData = engine::json::GetString(f, "msgData", msgData);
}

void TextMessageButton::OnClick() {
    // Reports the click without first asking whether the guide is active, and plays no sound,
    // unlike the two buttons above.
    UiServices::Host().ReportGuideClick(gameObject().Name());
    ClickMessages::PostText(msgname, msgData);
}

bool TextMessageButton::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    return HandleClick(*this, name) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
