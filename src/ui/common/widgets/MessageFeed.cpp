/*
 * Runs a ticker in which texts enter at the right edge, move left every frame and are destroyed
 * once past the left edge. AddMessage copies a template, places it by the position of the last
 * listed message and appends it, so msgList has to stay in order of arrival. Update moves the live
 * messages and takes out those that have left. The feed in use is shared through gInstance, which
 * Awake clears, Start sets and Instance looks up when it is empty.
 */
#include "ui/common/widgets/MessageFeed.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/clock/GameClock.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/ObjectPath.h"

namespace ui {

namespace {
const engine::Color kYellow{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};
const engine::Color kRed{1, 0, 0, 1};
constexpr int32_t kFirstRedType = 3;

engine::Ref<MessageFeed> gInstance;

// 1 at normal speed, 4 while the game runs accelerated.
float GameSpeedMultiplier() {
    // With no clock the feed runs at normal speed.
    services::GameClock* clock = UiServices::Host().Clock();
    return clock ? static_cast<float>(clock->Speed()) : 1.0f;
}
}  // namespace

// ---- FeedMessage ----------------------------------------------------------------------

void FeedMessage::Configure(const engine::Json& f) { labelPath_ = engine::json::GetString(f, "lb_text", labelPath_); }

void FeedMessage::Awake() {
    if (!lb_text) lb_text = ObjectPath::ComponentAt<engine::Label>(gameObject(), labelPath_);
}

void FeedMessage::Init(std::string_view text, int32_t type) {
    engine::Label* label = lb_text.Get();
    if (!label) return;
    label->SetText(std::string(text));
    label->ProcessText();
    // Types 1 and 2 turn yellow, 3 and above red; anything below 1 keeps the colour of the
    // template.
    if (type >= kFirstRedType) label->SetColor(kRed);
    else if (type >= 1) label->SetColor(kYellow);
}

const std::string& FeedMessage::Text() const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // label.
    static const std::string kNone;
    const engine::Label* label = lb_text.Get();
    return label ? label->Text() : kNone;
}

float FeedMessage::X() const { return transform().LocalPosition().x; }

float FeedMessage::Width() const {
    const engine::Label* label = lb_text.Get();
    return label ? static_cast<float>(label->Width()) : 0.0f;
}

// True once the right end of the text is inside the edge: with rightEdge 300 and a width of 200, x
// must be below 100.
bool FeedMessage::HasEntered(const MessageFeed& feed) const { return X() + Width() < feed.rightEdge; }

// ---- MessageFeed ----------------------------------------------------------------------

void MessageFeed::Configure(const engine::Json& f) {
    msgPrefab = engine::json::GetString(f, "msgPrefab", msgPrefab);
    bgPath_ = engine::json::GetString(f, "sp_bg", bgPath_);
    speed = engine::json::GetFloat(f, "speed", speed);
}

MessageFeed* MessageFeed::Instance() {
    // A failed lookup stores nothing usable, so the next call searches again; callers have to
    // expect null.
    if (!gInstance)
        if (engine::GameObject* root = UiServices::FindUiRoot())
            if (engine::GameObject* feed = root->FindChild(kFeedPath))
                gInstance = engine::Ref<MessageFeed>(feed->GetComponent<MessageFeed>());
    return gInstance.Get();
}

void MessageFeed::Awake() {
    // A new feed replaces the one in use from its first frame on; until then it is found
    // by its path.
    gInstance.Reset();
    if (!sp_bg) sp_bg = ObjectPath::ComponentAt<engine::Sprite>(gameObject(), bgPath_);
    ComputeEdges();
}

void MessageFeed::Start() {
    gInstance = engine::Ref<MessageFeed>(this);
    // Measured again, so that a background width changed since Awake still counts.
    ComputeEdges();
}

void MessageFeed::OnDestroy() {
    // A newer feed may already have taken the place, and its registration must survive the end of
    // the old one.
    if (gInstance.Get() == this) gInstance.Reset();
}

void MessageFeed::ComputeEdges() {
    // Positions are relative to the centre: a background 600 wide gives edges at 300 and -300.
    // Without a background rightEdge keeps its value.
    if (const engine::Sprite* bg = sp_bg.Get()) rightEdge = static_cast<float>(bg->Width()) / 2;
    leftEdge = -rightEdge;
}

void MessageFeed::AddMessage(std::string_view text, int32_t type) {
    // A text still on the list is not added twice, even with a different type.
    for (const engine::Ref<FeedMessage>& listed : msgList)
        if (const FeedMessage* message = listed.Get(); message && message->Text() == text) return;
    engine::GameObject* copy = engine::Templates::Instantiate(msgPrefab, &gameObject());
    if (!copy) return;
    FeedMessage* message = copy->GetComponent<FeedMessage>();
    if (!message) {
        engine::Log::Warning("Message feed: the message template has no FeedMessage: " + msgPrefab);
        engine::Destroy(copy);
        return;
    }
    message->Init(text, type);
    // Starts at the edge unless the last message is still coming in. With rightEdge 300, a last
    // message at 150 that is 200 wide ends at 350, so the new one goes to 350 plus the gap and
    // they do not overlap.
    float x = rightEdge;
    if (!msgList.empty()) {
        const FeedMessage* last = msgList.back().Get();
        // A listed message whose object is gone: the new one starts at the centre.
        if (!last) x = 0;
        else if (!last->HasEntered(*this)) x = last->X() + last->Width() + kQueueGap;
    }
    copy->transform().SetLocalPosition({x, kMessageY, 0});
    copy->transform().SetLocalScale({1, 1, 1});
    msgList.emplace_back(message);
}

void MessageFeed::Update() {
    if (msgList.empty()) return;
    // Scaled by the clock's speed: at speed 100, a frame of 0.02 s and a multiplier of 4 the step
    // is 8 units.
    const float step = speed * engine::Time::deltaTime * GameSpeedMultiplier();
    int leaving = -1;
    for (int i = 0; i < static_cast<int>(msgList.size()); ++i) {
        FeedMessage* message = msgList[i].Get();
        if (!message) continue;
        engine::Transform& t = message->transform();
        engine::Vec3 p = t.LocalPosition();
        p.x -= step;
        t.SetLocalPosition(p);
        if (leftEdge > p.x + message->Width()) leaving = i;
    }
    // At most one message leaves per frame (the last of those that have left).
    if (leaving < 0) return;
    FeedMessage* gone = msgList[leaving].Get();
    // Erased only after the loop, so that the indices stay valid while it runs. If entries 0 and 1
    // have both left, 1 goes now and 0 on the next frame.
    msgList.erase(msgList.begin() + leaving);
    if (gone) engine::Destroy(&gone->gameObject());
}

}  // namespace ui
