#pragma once
// The part of UIUtil with the two channels for notices that need no answer: side
// messages, which slide in at the left edge while the city board is open, stack up to
// five high (the newest at the bottom) and leave by themselves; and scroll messages,
// which go to the main screen's ticker (MessageFeed).
//
//   UIUtil::ShowSideMsg(text, 1);
//   UIUtil::AddScrollMsg(text, 0);

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace ui {

class SideMessageLabel;

class SideMessages {
public:
    static constexpr int32_t kMaxSideMessages = 5;
    static constexpr std::string_view kSidePanelTemplate = "side_message_panel";
    static constexpr std::string_view kSideLabelTemplate = "side_message_label";
    static constexpr std::string_view kSideLabelPrefix = "SideMsg";

    // Nothing unless the city board is open.
    static void ShowSideMsg(std::string_view text, int32_t type);
    // Takes the panel and every label away; the next message makes them again.
    static void CloseAllSideMsg();
    // To the ticker when there is one; dropped otherwise.
    static void AddScrollMsg(std::string_view msg, int32_t type);

    static engine::GameObject* SidePanel();
    static const std::vector<engine::Ref<SideMessageLabel>>& SideMsgList();
};

}  // namespace ui
