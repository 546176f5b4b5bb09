#pragma once
// The one-line ticker of the main screen: short messages enter at its right edge, scroll
// left at a fixed speed (four times as fast while the game runs accelerated) and are
// removed once they have left at the left edge. A new message queues 20 units behind
// the last one while that one is still entering; a text already on the feed is not
// added again. UIUtil::AddScrollMsg is the game's way in.
//
// Positions are the messages' local x under the feed, 0 at its centre; a message's x is
// its left end. The background's width sets the edges.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {

class MessageFeed;

class FeedMessage : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "FeedMessage";

    engine::Ref<engine::Label> lb_text;

    // Type 1 or 2 shows the text yellow, 3 and more red; 0 and below keep the template's
    // colour.
    void Init(std::string_view text, int32_t type);
    const std::string& Text() const;
    float X() const;
    // The label's width in UI units.
    float Width() const;
    // The whole message is inside the feed's right edge.
    bool HasEntered(const MessageFeed& feed) const;

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    std::string labelPath_;
};

class MessageFeed : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "MessageFeed";
    static constexpr const char* kMessageTemplate = "feed_message";
    // Where the main HUD keeps its feed, below the UI root.
    static constexpr std::string_view kFeedPath = "MainHudFrame/Ticker";
    static constexpr float kQueueGap = 20;
    static constexpr float kMessageY = -2;

    std::string msgPrefab = kMessageTemplate;
    engine::Ref<engine::Sprite> sp_bg;
    float speed = 100;
    std::vector<engine::Ref<FeedMessage>> msgList;
    float rightEdge = 0;
    float leftEdge = 0;

    // The feed in use: the one that started last, or the one at the HUD's path; null
    // when there is none.
    static MessageFeed* Instance();

    void AddMessage(std::string_view text, int32_t type);

    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ComputeEdges();
    std::string bgPath_;
};

}  // namespace ui
