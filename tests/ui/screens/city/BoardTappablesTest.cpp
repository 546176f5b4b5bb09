// The tappable objects of the boards: the billboard's pictures and tap, a spot's stars
// and tap.

#include "ui/screens/city/CityMapFixture.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "scene/BoardTappables.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace city_test {
namespace {

using scene::BoardSpot;
using scene::TextureBillboard;

using BoardTappablesTest = CityMapTest;

TEST_F(BoardTappablesTest, ABillboardSkipsAMissingPictureOneFrameLater) {
    auto* board = engine::GameObject::Create("Billboard")->AddComponent<TextureBillboard>();
    board->textures = {"board_a", "", "board_c"};
    Step(1, 0.05f);
    EXPECT_EQ(board->Shown(), "board_a");
    // Together with the first step this makes 191 frames, or 9.55 s, just short of the change.
    Step(190, 0.05f);  // 9.5 s
    EXPECT_EQ(board->Shown(), "board_a");
    int frames = 0;
    // The limit of 20 frames ends the loop even if the index never moves. Nine more frames make
    // 200 in all, which is 10 s.
    while (board->Index() == 0 && frames < 20) {
        Step(1, 0.05f);
        ++frames;
    }
    // About 10 s: the missing picture is taken and left, the shown one stays.
    EXPECT_GE(frames, 9);
    EXPECT_EQ(board->Index(), 1);
    EXPECT_EQ(board->Shown(), "board_a");
    // The missing picture gets no ten seconds of its own: the very next frame moves on to the
    // third.
    Step(1, 0.05f);
    EXPECT_EQ(board->Index(), 2);
    EXPECT_EQ(board->Shown(), "board_c");
}

TEST_F(BoardTappablesTest, ABillboardTapWithoutTheIncomeBuildingOnlyPlaysItsSound) {
    auto* board = engine::GameObject::Create("Billboard")->AddComponent<TextureBillboard>();
    // The test only means something while the company has no such building, so this is asserted
    // before the tap.
    ASSERT_EQ(Company().GetHighestObjectLevel(config::ids::kHourlyIncomeObject), 0);
    board->OnTap();
    Step(2);
    EXPECT_EQ(sceneHost.sounds, std::vector<std::string>{std::string(TextureBillboard::kTapSound)});
    EXPECT_EQ(ToastText(), "");
}

TEST_F(BoardTappablesTest, ASpotsStarsOnlyGrowUntilHidden) {
    engine::GameObject* object = engine::GameObject::Create("Spot");
    object->AddComponent<engine::BoxCollider>();
    auto* spot = object->AddComponent<BoardSpot>();
    spot->colliderSize = {2, 1, 3};
    for (int i = 0; i < 5; ++i) {
        spot->stars.emplace_back(engine::GameObject::Create("Star" + std::to_string(i), object));
        spot->stars.back()->SetActive(false);
    }
    Step(1);
    // The spot copies colliderSize to its collider once it runs, so a frame has to pass before the
    // check.
    EXPECT_EQ(object->GetComponent<engine::BoxCollider>()->size.z, 3);
    auto shown = [&] {
        int n = 0;
        for (const auto& star : spot->stars) n += star->ActiveSelf() ? 1 : 0;
        return n;
    };
    spot->ShowStars(4);
    // Asking for fewer stars than are shown switches none off, so four remain. Only HideStars
    // clears them, after which the same call shows two.
    spot->ShowStars(2);
    EXPECT_EQ(shown(), 4);
    spot->HideStars();
    spot->ShowStars(2);
    EXPECT_EQ(shown(), 2);
}

TEST_F(BoardTappablesTest, ASpotTapSendsItsMessageUnlessTheCardGameIsOpen) {
    auto* spot = engine::GameObject::Create("Spot")->AddComponent<BoardSpot>();
    spot->msgName = "SpotTappedMsg";
    spot->msgData = 7;
    spot->msgData2 = 3;
    std::vector<std::pair<int32_t, float>> received;
    struct Receiver {
        std::vector<std::pair<int32_t, float>>* into;
        void On(const ui::GuiMessage& message) {
            // The cast is unchecked and relies on the spot sending a GuiDataMessage under this
            // name.
            const auto& data = static_cast<const ui::GuiDataMessage&>(message);
            into->emplace_back(data.intValue, data.floatValue);
        }
    } receiver{&received};
    // The handler is kept because unregistering needs the same one again, and it points to the
    // local receiver, so it must be taken out before the test returns.
    const auto handler = ui::GUIMsgHandler::Bind(&receiver, &Receiver::On);
    gui->Dispatcher().RegisterHandler(services::TextUtil::HashName("SpotTappedMsg"), handler);

    gui->OpenFrame(BoardSpot::kPairGameFrameId);
    Step(5);
    spot->OnTap();
    Step(3);
    // While that frame is open the tap is dropped entirely, the sound as well as the message.
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(sceneHost.sounds.empty());

    gui->CloseFrame(BoardSpot::kPairGameFrameId, true);
    Step(3);
    spot->OnTap();
    Step(3);
    // msgData arrives as the whole number and msgData2 as the float, and only the second tap has
    // come through.
    EXPECT_EQ(received, (std::vector<std::pair<int32_t, float>>{{7, 3.0f}}));
    EXPECT_EQ(sceneHost.sounds.size(), 1u);
    gui->Dispatcher().UnregisterHandler(services::TextUtil::HashName("SpotTappedMsg"), handler);
}

}  // namespace
}  // namespace city_test
