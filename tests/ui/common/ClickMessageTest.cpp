// Click-message widgets post their named message with their payload to the frame
// manager's dispatcher; blank or unset ones post nothing.

#include <gtest/gtest.h>

#include <memory>

#include "CommonUiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/util/TextUtil.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui_test {
namespace {

// Records every message delivered under the names it listens to.
struct Listener {
    std::vector<std::string> seen;
    void OnMessage(const ui::GuiMessage& message) {
        const ui::GuiDataMessage* data = message.AsData();
        // An entry reads "1:17/": 1 for RowMsg or 2 for any other name, then the whole number, a
        // slash and the text. A message without a data payload ends in "-" instead, so
        // "2:0/city-7" is a text payload whose number stayed 0.
        seen.push_back(std::to_string(message.msgId == services::TextUtil::HashName("RowMsg") ? 1 : 2) + ":" +
                       (data ? std::to_string(data->intValue) + "/" + data->textValue : "-"));
    }
};

// Binds one listener to two message names on a real GuiManager. Tear-down clears host.gui before
// destroying the manager, so the host never hands out a dead pointer, and the handlers go before
// the listener they point to.
class ClickMessageTest : public CommonUiTest {
protected:
    void SetUp() override {
        CommonUiTest::SetUp();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        for (const char* name : {"RowMsg", "OtherMsg"})
            gui->Dispatcher().RegisterHandler(services::TextUtil::HashName(name),
                                              ui::GUIMsgHandler::Bind(&listener, &Listener::OnMessage));
    }
    void TearDown() override {
        host.gui = nullptr;
        gui.reset();
        CommonUiTest::TearDown();
    }
    template <typename T>
    T* Make(const char* name = "Item") {
        engine::GameObject* object = engine::GameObject::Create(name, uiRoot);
        object->AddComponent<engine::Label>();
        return object->AddComponent<T>();
    }
    void Click(engine::Behaviour* b) { b->gameObject().SendMessage("OnClick"); }
    // Runs the dispatcher by hand, since these tests step no frames. Call it after the clicks and
    // before reading listener.seen.
    void Deliver() { gui->Dispatcher().Update(); }

    std::unique_ptr<ui::GuiManager> gui;
    Listener listener;
};

TEST_F(ClickMessageTest, ARowPostsItsDataOnlyWhenItHasDataAndAName) {
    auto* row = Make<ui::ClickMessageLabel>();
    row->label = engine::Ref<engine::Label>(row->gameObject().GetComponent<engine::Label>());
    row->clickMsgName = "RowMsg";
    row->Init("plain");
    // Three clicks, one message: this one has a name but no data, the second has both, and the
    // third has data but a cleared name. The result "1:17/" has nothing after the slash because
    // the row sends a number and no text.
    Click(row);
    row->Init("with data", 17);
    EXPECT_EQ(row->label->Text(), "with data");
    Click(row);
    row->clickMsgName.clear();
    Click(row);
    Deliver();
    EXPECT_EQ(listener.seen, std::vector<std::string>{"1:17/"});
}

TEST_F(ClickMessageTest, AGoRowShowsItsDoneMarkOnlyWhenDone) {
    auto* row = Make<ui::ClickMessageGoItem>();
    engine::GameObject* mark = engine::GameObject::Create("Done", &row->gameObject());
    mark->SetActive(false);
    row->sp_done = mark->Handle();
    row->clickMsgName = "OtherMsg";
    row->Init("3 / 5", "Go", 4, false);
    // The mark was switched off by hand beforehand, so this call shows that an unfinished row does
    // not turn it on. Only the second Init passes true.
    row->ShowDone();
    EXPECT_FALSE(mark->ActiveSelf());
    row->Init("5 / 5", "Go", 4, true);
    row->ShowDone();
    EXPECT_TRUE(mark->ActiveSelf());
    Click(row);
    Deliver();
    EXPECT_EQ(listener.seen, std::vector<std::string>{"2:4/"});
}

TEST_F(ClickMessageTest, ButtonsPostTheirPayloadReportToTheGuidePlayTheClickAndGuardTheScene) {
    auto* message = Make<ui::MessageButton>("RouteButton");
    message->msgname = "RowMsg";
    message->msgData = 5;
    host.guideActive = true;
    Click(message);
    Click(message);  // two clicks in a frame post two messages
    auto* guide = Make<ui::GuideMessageButton>("GuideButton");
    guide->msgname = "OtherMsg";
    // Keeps this button out of the guide's reports although the guide is active, which is why
    // "GuideButton" is absent from guideClicks while its message still arrives.
    guide->bCheckNBGuide = false;
    Click(guide);
    auto* text = Make<ui::TextMessageButton>("TextButton");
    text->msgname = "OtherMsg";
    text->msgData = "city-7";
    Click(text);
    Deliver();
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"1:5/", "1:5/", "2:0/", "2:0/city-7"}));
    EXPECT_EQ(host.guideClicks, (std::vector<std::string>{"RouteButton", "RouteButton", "TextButton"}));
    // Four clicks leave three sounds, so one of them posts its message silently.
    EXPECT_EQ(host.sounds.size(), 3u);
    EXPECT_EQ(host.sounds[0], ui::ClickMessages::kClickSound);
    EXPECT_TRUE(gui->SceneClickGuard());
}

TEST_F(ClickMessageTest, ABlankAnswerCannotBeChosen) {
    auto* answer = Make<ui::AnswerButton>();
    answer->answerId = 2;
    // The fixture listens to RowMsg and OtherMsg, so the answer message needs its own handler
    // here. The listener files it under 2, as it does every name but RowMsg.
    gui->Dispatcher().RegisterHandler(services::TextUtil::HashName(ui::ClickMessages::kAnswerMessage),
                                      ui::GUIMsgHandler::Bind(&listener, &Listener::OnMessage));
    Click(answer);
    Deliver();
    EXPECT_TRUE(listener.seen.empty());
    // Make adds a Label without text, which is what made the first click count as blank. With "B"
    // in it, the same button posts its answerId.
    answer->gameObject().GetComponent<engine::Label>()->SetText("B");
    Click(answer);
    Deliver();
    EXPECT_EQ(listener.seen, std::vector<std::string>{"2:2/"});
}

}  // namespace
}  // namespace ui_test
