// The small animated pieces over the running airport, drawn offscreen and probed pixel by
// pixel: twenty coins on their way to the resource bar, a message on the HUD's ticker,
// three side messages over the city board and a chat bubble.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "support/WholeGame.h"
#include "ui/common/UIUtil.h"
#include "ui/common/items/ChatBubble.h"
#include "ui/common/items/SideMessageLabel.h"
#include "ui/common/widgets/FlyingIcon.h"
#include "ui/common/widgets/MessageFeed.h"

namespace {

using engine::Rgba8;
using ui::FrameIdTable;

// A pixel of the image in mouse coordinates (y up from the bottom).
Rgba8 At(const engine::Image& image, float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, image.Width() - 1);
    const int py = std::clamp(static_cast<int>(720 - y), 0, image.Height() - 1);
    return image.At(px, py);
}
template <typename Test>
int Count(const engine::Image& image, engine::Rect r, Test test) {
    int n = 0;
    for (float y = r.y; y < r.y + r.height; y += 1)
        for (float x = r.x; x < r.x + r.width; x += 1) n += test(At(image, x, y));
    return n;
}
bool Coin(Rgba8 p) { return p.r > 200 && p.g > 140 && p.b < 110; }
bool Light(Rgba8 p) { return p.r > 215 && p.g > 215 && p.b > 215; }
bool Dark(Rgba8 p) { return p.r < 90 && p.g < 90 && p.b < 110; }

class EffectsScreenshotTest : public testing_support::WholeGameTest {
protected:
    // A widget's rectangle on the screen (mouse pixels, y up).
    static engine::Rect ScreenRect(const engine::Widget& widget) {
        const engine::Rect r = widget.RootRect();
        return {r.x + kScreenWidth / 2.0f, r.y + kScreenHeight / 2.0f, r.width, r.height};
    }
    static engine::Vec2 ScreenPoint(const engine::GameObject& object) {
        const engine::Vec3 p = ui::UIUtil::GetWidgetUIPosition(object);
        return {p.x + kScreenWidth / 2.0f, p.y + kScreenHeight / 2.0f};
    }
};

TEST_F(EffectsScreenshotTest, CoinsTickerSideMessagesAndABubbleShowOverTheAirport) {
    BootToTheAirport(false);
    SkipGuides();
    if (HasFatalFailure()) return;
    Frames(30);

    // A message on the ticker: it has scrolled well into view by the screenshot.
    ui::MessageFeed* feed = ui::MessageFeed::Instance();
    ASSERT_NE(feed, nullptr);
    ui::UIUtil::AddScrollMsg("Flight departed", 0);
    ASSERT_EQ(feed->msgList.size(), 1u);

    // The city board (still its stand-in) with three side messages, a second apart.
    Gui().OpenFrame(FrameIdTable::CityBoard);
    Frames(5);
    ASSERT_TRUE(Gui().IsFrameOpen(FrameIdTable::CityBoard));
    for (const char* text : {"Kitchen line 1 is done", "Kitchen line 2 is done", "Kitchen line 3 is done"}) {
        ui::UIUtil::ShowSideMsg(text, 2);
        Frames(40);
    }
    ASSERT_EQ(ui::UIUtil::SideMsgList().size(), 3u);

    // A chat bubble on a panel of its own, over the board.
    engine::GameObject* holder = engine::GameObject::Create("BubbleHolder", ui::UiServices::FindUiRoot());
    holder->AddComponent<engine::Panel>()->SetDepth(400);
    holder->transform().SetLocalPosition({250, -200, 0});
    engine::GameObject* bubbleObject = engine::Templates::Instantiate("item_chat_bubble", holder);
    ASSERT_NE(bubbleObject, nullptr);
    auto* bubble = bubbleObject->GetComponent<ui::ChatBubble>();
    ASSERT_NE(bubble, nullptr);
    bubble->Init("Welcome aboard! Our first route opens today.", 1001, true);
    EXPECT_EQ(bubble->LineCount(), 3);

    // Twenty coins from the screen centre, in mid-flight (at most 0.5 s wait, 2 s flight).
    ui::UIUtil::ShowGetRewardVfx(ui::RewardEffects::kCoins, 20, {0, 0, 0}, false);
    Frames(100);
    std::vector<engine::GameObject*> coins;
    for (engine::Transform* child : ui::UiServices::FindUiRoot()->transform().Children())
        if (child->gameObject().GetComponent<ui::FlyToTarget>()) coins.push_back(&child->gameObject());
    ASSERT_EQ(coins.size(), 20u);
    engine::Image image = Screenshot("effects_over_the_airport");

    // Each coin is drawn where it flies: between the centre and the cash counter, in gold.
    int coinsSeen = 0;
    for (engine::GameObject* coin : coins) {
        const engine::Vec2 at = ScreenPoint(*coin);
        coinsSeen += Count(image, {at.x - 6, at.y - 6, 12, 12}, Coin) > 20;
    }
    EXPECT_GE(coinsSeen, 15);

    // The ticker: its dark strip, and the message's white letters inside it.
    engine::GameObject* ticker = InFrame(FrameIdTable::MainHud, "Ticker");
    ASSERT_NE(ticker, nullptr);
    const engine::Rect strip = ScreenRect(*ticker->FindChild("Bg")->GetComponent<engine::Sprite>());
    ASSERT_EQ(feed->msgList.size(), 1u);
    const engine::Rect text = ScreenRect(*feed->msgList[0]->lb_text);
    EXPECT_GT(text.x, strip.x);
    EXPECT_LT(text.x + text.width, strip.x + strip.width);
    EXPECT_GT(Count(image, text, Light), 30);
    EXPECT_GT(Count(image, {strip.x + 4, strip.y + 2, 30, strip.height - 4}, Dark), 30 * 10);

    // The side messages: three rows at the left edge, the newest at the bottom.
    const auto& labels = ui::UIUtil::SideMsgList();
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        const ui::SideMessageLabel& label = *labels[i];
        EXPECT_TRUE(label.bVisible);
        EXPECT_EQ(label.transform().LocalPosition().x, label.shownX);
        EXPECT_EQ(label.transform().LocalPosition().y, label.rowY + label.rowStep * (2 - static_cast<int>(i)));
        const engine::Rect words = ScreenRect(*label.label);
        EXPECT_GT(words.x, 0);
        EXPECT_GT(Count(image, words, Light), 30);
    }

    // The bubble's white background, with dark words on it.
    const engine::Rect back = ScreenRect(*bubble->sp_bg);
    EXPECT_GT(Count(image, {back.x + 4, back.y + 4, back.width - 8, back.height - 8}, Light), back.width * back.height / 3);
    EXPECT_GT(Count(image, ScreenRect(*bubble->lb_msg), Dark), 50);
}

}  // namespace
