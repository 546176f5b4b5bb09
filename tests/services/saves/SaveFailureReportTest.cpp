// A save that cannot be written: the player is told once per reason, not once per save
// (the clock is saved every game minute), and told again after saves have worked.

#include <gtest/gtest.h>

#include <algorithm>

#include "SaveFixture.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "services/saves/SavePaths.h"

namespace saves_test {
namespace {

using engine::Files;
using services::SaveFiles;
using services::SavePaths;

class SaveFailureReportTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        services::Localization::Shared().MutableEntries()[std::string(services::SaveTexts::kFolderNotWritableKey)].text2 =
            "the folder {0} cannot be written ({1})";
        HoldFullGame();
        slotDir_ = SavePaths::SlotDir(0);
        while (slotDir_.size() > 1 && slotDir_.back() == '/') slotDir_.pop_back();
    }
    // The slot's folder made impossible to write, in a way that holds for root too: a
    // file where the folder should be.
    void BlockSlotFolder() {
        Files::DeleteDir(slotDir_);
        ASSERT_TRUE(Files::WriteText(slotDir_, "not a folder"));
    }
    void UnblockSlotFolder() { ASSERT_TRUE(Files::DeleteFile(slotDir_)); }
    // Ten seconds of play: the clock each game minute, the passengers each second, the
    // player record now and then.
    void SaveLikeTenSecondsOfPlay() {
        for (int i = 0; i < 20; ++i) {
            SaveFiles::SaveGameTime(0);
            if (i % 2 == 0) SaveFiles::SavePassengers(0);
            if (i % 10 == 0) SaveFiles::SaveUser(0);
        }
    }
    static size_t LinesWith(const engine::LogCapture& log, std::string_view fragment) {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
    std::string slotDir_;
};

TEST_F(SaveFailureReportTest, AFolderThatCannotBeWrittenIsToldOnceWithTheFolderAndTheReason) {
    BlockSlotFolder();
    engine::LogCapture log;
    SaveLikeTenSecondsOfPlay();
    EXPECT_FALSE(Files::Exists(SavePaths::TimeFile(0)));
    ASSERT_EQ(ui.toasts.size(), 1u) << "one toast for one reason, not one per save";
    EXPECT_EQ(ui.toasts[0], "Saving failed: the folder " + slotDir_ + " cannot be written (Not a directory)");
    EXPECT_EQ(LinesWith(log, "SaveFiles:"), 1u) << "and one line in the log";
    EXPECT_TRUE(ui.dialogs.empty());

    // The folder can be written again: saves work, silently; when it fails once more, the
    // player hears of it again, once.
    UnblockSlotFolder();
    SaveLikeTenSecondsOfPlay();
    EXPECT_TRUE(Files::Exists(SavePaths::TimeFile(0)));
    EXPECT_EQ(ui.toasts.size(), 1u);
    BlockSlotFolder();
    SaveLikeTenSecondsOfPlay();
    EXPECT_EQ(ui.toasts.size(), 2u);
}

TEST_F(SaveFailureReportTest, EachReasonIsToldOnce) {
    // A write cut short in a folder that can be written names its file; a folder that
    // cannot be written is another reason.
    Files::InjectWriteFailureAfter(3);
    for (int i = 0; i < 5; ++i) SaveFiles::SaveUser(0);
    Files::InjectWriteFailureAfter(-1);
    BlockSlotFolder();
    for (int i = 0; i < 5; ++i) SaveFiles::SaveUser(0);
    ASSERT_EQ(ui.toasts.size(), 2u);
    EXPECT_EQ(ui.toasts[0], "Saving failed: the file player.sav could not be written");
    EXPECT_NE(ui.toasts[1].find("cannot be written (Not a directory)"), std::string::npos) << ui.toasts[1];
}

}  // namespace
}  // namespace saves_test
