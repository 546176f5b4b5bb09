#pragma once
// The speech bubble of the scenario screen: the speaker's avatar beside a background
// that grows by a line for every charCountPerLine characters of the text. A bubble on
// the right side (leftSide false) is mirrored and slides in from the right. The screen
// stacks bubbles with GetHeight.
//
//   bubble->Init(line.text, line.speakerId, line.speakerId == playerId);

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
class Sprite;
class TweenPosition;
}  // namespace engine

namespace ui {

class ChatBubble : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ChatBubble";
    static constexpr std::string_view kAvatarPrefix = "avatar_";
    static constexpr std::string_view kStaffInfix = "staff_";
    static constexpr std::string_view kGuestInfix = "guest_";
    // Speakers above this id use the second infix and count from it; the others count
    // from kFirstStaffBase.
    static constexpr int32_t kGuestBase = 2000;
    static constexpr int32_t kStaffBase = 1000;
    static constexpr float kRightSideStartX = 100;
    static constexpr float kRightSideAvatarX = 255;

    engine::Ref<engine::Sprite> sp_bg;
    engine::Ref<engine::Label> lb_msg;
    engine::Ref<engine::Sprite> sp_avatar;
    int32_t charCountPerLine = 16;
    engine::Ref<engine::TweenPosition> tp;

    void Init(std::string_view text, int32_t speakerId, bool leftSide);
    // The taller of the avatar and the background.
    int32_t GetHeight() const;
    // The label's font size plus its line spacing.
    int32_t LineHeight() const;
    int32_t LineCount() const { return lineCount_; }
    // The avatar sprite of a speaker.
    static std::string AvatarName(int32_t speakerId);

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    int32_t lineCount_ = 0;
    int32_t templateHeight_ = -1;
    std::string bgPath_, msgPath_, avatarPath_, tweenPath_;
};

}  // namespace ui
