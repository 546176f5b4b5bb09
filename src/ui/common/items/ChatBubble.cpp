/*
 * Fills a speech bubble with one spoken line and sizes it to the text. Configure collects the
 * child paths, Awake turns them into widget references, and Init runs Awake itself so that it also
 * works on a bubble that has not started. GetHeight reads the heights Init has left behind, so
 * call Init before placing the bubble.
 */
#include "ui/common/items/ChatBubble.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/UiFormat.h"

namespace ui {

namespace {

// Characters, not bytes: a multi-byte letter counts once.
int32_t CharacterCount(std::string_view text) {
    int32_t count = 0;
    // In UTF-8 the second and later bytes of a letter have 10 as their top bits and are skipped:
    // the two bytes C3 A9 count once.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}
}  // namespace

void ChatBubble::Configure(const engine::Json& f) {
    bgPath_ = engine::json::GetString(f, "sp_bg", bgPath_);
    msgPath_ = engine::json::GetString(f, "lb_msg", msgPath_);
    avatarPath_ = engine::json::GetString(f, "sp_avatar", avatarPath_);
    tweenPath_ = engine::json::GetString(f, "tp", tweenPath_);
    charCountPerLine = engine::json::GetInt(f, "charCountPerLine", charCountPerLine);
}

void ChatBubble::Awake() {
    // Looks up only references that are still unset, so the second call from Init keeps those
    // already there.
    if (!sp_bg) sp_bg = ObjectPath::ComponentAt<engine::Sprite>(gameObject(), bgPath_);
    if (!lb_msg) lb_msg = ObjectPath::ComponentAt<engine::Label>(gameObject(), msgPath_);
    if (!sp_avatar) sp_avatar = ObjectPath::ComponentAt<engine::Sprite>(gameObject(), avatarPath_);
    if (!tp) tp = ObjectPath::ComponentAt<engine::TweenPosition>(gameObject(), tweenPath_);
}

std::string ChatBubble::AvatarName(int32_t speakerId) {
    // The comparison is strict: 2001 is guest 1, while 2000 is still staff, with index 1000.
    const bool guest = speakerId > kGuestBase;
    return std::string(kAvatarPrefix) + std::string(guest ? kGuestInfix : kStaffInfix) +
           UiFormat::GetIdxName(speakerId - (guest ? kGuestBase : kStaffBase));
}

int32_t ChatBubble::LineHeight() const {
    const engine::Label* label = lb_msg.Get();
    return label ? label->FontSize() + label->LineSpacing() : 0;
}

void ChatBubble::Init(std::string_view text, int32_t speakerId, bool leftSide) {
    Awake();
    if (engine::Sprite* avatar = sp_avatar.Get()) avatar->SetSpriteName(AvatarName(speakerId));
    if (engine::Label* label = lb_msg.Get()) label->SetText(std::string(text));
    // At least one line (an empty text keeps the template's size); a template without a
    // line width takes the text as one line.
    const int32_t chars = CharacterCount(text);
    // Division rounded up: with 16 per line, 32 characters give 47 / 16 = 2 lines and 33 give 48 /
    // 16 = 3.
    lineCount_ = charCountPerLine > 0 ? std::max(1, (chars + charCountPerLine - 1) / charCountPerLine) : 1;
    if (engine::Sprite* bg = sp_bg.Get()) {
        // Grown from the template's height, so a bubble filled again does not keep growing.
        if (templateHeight_ < 0) templateHeight_ = bg->Height();
        // The template's height already holds the first line, so three lines add two line heights.
        bg->SetHeight(templateHeight_ + (lineCount_ - 1) * LineHeight());
    }
    // The left side is the template's own layout; the rest mirrors it.
    if (leftSide) return;
    if (engine::TweenPosition* tween = tp.Get())
        tween->from = {kRightSideStartX, sp_bg ? sp_bg->transform().LocalPosition().y : 0.0f, 0};
    if (engine::Sprite* bg = sp_bg.Get()) bg->SetFlipHorizontally(true);
    if (engine::Sprite* avatar = sp_avatar.Get()) avatar->transform().SetLocalPosition({kRightSideAvatarX, 0, 0});
}

int32_t ChatBubble::GetHeight() const {
    const int32_t avatar = sp_avatar ? sp_avatar->Height() : 0;
    const int32_t bg = sp_bg ? sp_bg->Height() : 0;
    return std::max(avatar, bg);
}

}  // namespace ui
