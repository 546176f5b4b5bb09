// A game's sessions end to end, in one process from the main level: a game closed and
// loaded again goes on from the time and the cash shown at close, stopping it in any way
// writes every record, and a data folder that cannot be written is told to the player
// before play.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/StartNotice.h"
#include "core/guides/GuideManager.h"
#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "model/ModelServices.h"
#include "model/records/PBViewCompany.h"
#include "services/clock/GameClock.h"
#include "services/saves/SaveFiles.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"
#include "support/WholeGame.h"
#include "ui/common/UIUtil.h"

namespace {

// A game minute is half a second at normal speed.
constexpr int kFramesPerGameMinute = 30;

class GameSessionTest : public testing_support::WholeGameTest {
protected:
    void TearDown() override {
        core::StartNotice::Reset();
        WholeGameTest::TearDown();
    }

    static services::GameClock& Clock() { return core::GameServices::Timer(); }
    // Game minutes of the shown calendar, from day 0 00:00.
    static int64_t ShownMinutes() {
        const services::GameClock& clock = Clock();
        return (static_cast<int64_t>(clock.DayCount()) * 24 + clock.Hour()) * 60 + clock.Minute();
    }
    static std::string ShownTime() {
        const services::GameClock& clock = Clock();
        return "day " + std::to_string(clock.DayCount()) + " " + std::to_string(clock.Hour()) + ":" +
               std::to_string(clock.Minute());
    }

    static services::SaveHost& SaveHost() { return services::SaveFiles::Host(); }
    static std::vector<uint8_t> ReadSave(const std::string& path) {
        return engine::Files::ReadBytes(path).value_or(std::vector<uint8_t>{});
    }
};

// Played for a while (the tutorial plays itself), closed, loaded: the airport shows the
// time of the close (within its game minute) and the same cash, and the clock runs on.
TEST_F(GameSessionTest, AReloadGoesOnFromTheTimeAndCashShownAtClose) {
    BootToTheAirport(true);
    ASSERT_TRUE(FramesUntil([] { return AtAirport() && !Clock().IsPaused() && Clock().Hour() >= 4; },
                            120 * kFramesPerGameMinute))
        << ShownTime();
    Frames(17 * kFramesPerGameMinute + 7);
    const int64_t closedAt = ShownMinutes();
    const std::string closedTime = ShownTime();
    const int64_t closedCash = model::ModelServices::LiveCompany()->cash;
    ShutDownGame();

    BootToTheAirport(true);
    EXPECT_EQ(model::ModelServices::LiveCompany()->cash, closedCash);
    EXPECT_GE(ShownMinutes(), closedAt) << "closed at " << closedTime << ", loaded at " << ShownTime();
    EXPECT_LE(ShownMinutes(), closedAt + 1) << "closed at " << closedTime << ", loaded at " << ShownTime();
    ASSERT_TRUE(FramesUntil([&] { return ShownMinutes() >= closedAt + 3; }, 10 * kFramesPerGameMinute))
        << "the clock stands at " << ShownTime();
}

// Focus lost, the window minimised, the game closed: each writes the player record and
// the clock as they are, including what changed since the last save.
TEST_F(GameSessionTest, LosingFocusPausingAndClosingWriteEveryRecord) {
    Boot(true);
    ASSERT_TRUE(FramesUntil([] { return AtAirport() && !Clock().IsPaused() && Clock().Minute() >= 40; },
                            60 * kFramesPerGameMinute))
        << ShownTime();
    engine::Engine& engine = engine::Engine::Instance();
    const struct {
        const char* name;
        std::function<void()> stop;
        std::function<void()> resume;
    } cases[] = {
        {"focus lost", [&] { engine.SetFocus(false); }, [&] { engine.SetFocus(true); }},
        {"minimised", [&] { engine.SetPaused(true); }, [&] { engine.SetPaused(false); }},
        {"closed", [&] { engine.Quit(); }, [] {}},
    };
    int64_t extra = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A change the game has not saved yet: the controller's records ahead of the files.
        model::ModelServices::LiveCompany()->cash += (extra += 777);
        const int64_t cash = model::ModelServices::LiveCompany()->cash;
        const int32_t minutes = SaveHost().GameTimeRecord()->gameMinutes;
        c.stop();
        const auto user = services::DecodeUser(ReadSave(services::SavePaths::UserFile(0)));
        ASSERT_EQ(user.status, services::DecodeStatus::Decoded);
        EXPECT_EQ(user.record->myCompany->cash, cash);
        const auto time = services::DecodeGameTime(ReadSave(services::SavePaths::TimeFile(0)));
        ASSERT_EQ(time.status, services::DecodeStatus::Decoded);
        EXPECT_EQ(time.record->gameMinutes, minutes);
        c.resume();
        Frames(5);
    }
}

// A data folder that is a file: the player is told, in the common dialog, which folder,
// why, and that progress will not be kept; the game plays on.
TEST_F(GameSessionTest, ADataFolderThatCannotBeWrittenIsToldInADialogBeforePlay) {
    const std::string blocked = engine::Files::Combine(TempDir(), "a-file");
    ASSERT_TRUE(engine::Files::WriteText(blocked, "not a folder"));
    engine::Files::SetDataDir(blocked);
    EXPECT_FALSE(app::CheckDataFolder(false));
    Boot(false);
    const ui::CommonDialogState* dialog = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (dialog = ui::UIUtil::OpenCommonDialog()) != nullptr; }, 1800))
        << "state " << StateId();
    EXPECT_NE(dialog->message.find(blocked), std::string::npos) << dialog->message;
    EXPECT_NE(dialog->message.find("Not a directory"), std::string::npos) << dialog->message;
    EXPECT_NE(dialog->message.find("progress will not be kept"), std::string::npos) << dialog->message;
    EXPECT_FALSE(core::StartNotice::Pending());
    // The player answers it with the mouse, though the tutorial's first step is on.
    Frames(60);
    engine::GameObject* confirm = ActiveNamed(engine::GameObject::Find("CommonDialog", false), "Confirm");
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(core::GameServices::World()->Guides().IsGuiding());
    MouseClick(*confirm);
    EXPECT_EQ(ui::UIUtil::OpenCommonDialog(), nullptr);
}

}  // namespace
