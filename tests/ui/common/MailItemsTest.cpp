// The mail list row's click, the reward tile of a mail attachment and of an unlock, and
// the pair game's picture names.

#include <gtest/gtest.h>

#include <string>

#include "ItemTilesFixture.h"
#include "config/WorldRecords.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/common/items/MailListItem.h"
#include "ui/common/items/PairGameIcon.h"
#include "ui/common/items/UnlockRewardItem.h"

namespace ui_test {
namespace {

using ui::UnlockRewardItem;

// Most tests here build a tile or row from its template with Make, fill it through its own calls
// and read the result back from its labels and sprites. The row test goes on through the messages:
// it names the message with Listen, clicks, calls Deliver and then compares posted.seen. The level
// test adds its records and calls BuildConfig before any tile looks one up.
class MailItemsTest : public ItemTilesTest {};

TEST_F(MailItemsTest, AClickedRowNamesItsMail) {
    Listen({"ClickMailMsg"});
    auto* row = Make<ui::MailListItem>("item_mail");
    ASSERT_NE(row, nullptr);
    config::MailMessage mail;
    mail.mailId = 42;
    mail.titles[0] = "[ff0000]Hello";
    row->Init(mail);
    Click(row->gameObject());
    Deliver();
    EXPECT_EQ(posted.seen, (std::vector<std::pair<std::string, int32_t>>{{"ClickMailMsg", 42}}));
    // The server's title shows as it is written, its tags unread.
    EXPECT_NE(row->lb_title.Get()->GetComponent<engine::Label>()->Text(), "Hello");
}

TEST_F(MailItemsTest, ARewardTileShowsItsKindsIconAndCount) {
    struct Case {
        int32_t kind;
        bool countShown;
    };
    // The count is written for each of these kinds and only its visibility differs: kind 98 with a
    // count of 12 still holds "x12", on an object that is switched off.
    for (const Case c : {Case{2, true}, Case{3, true}, Case{98, false}, Case{99, false}}) {
        SCOPED_TRACE(c.kind);
        auto* tile = Make<UnlockRewardItem>("item_unlock_reward");
        ASSERT_NE(tile, nullptr);
        tile->ShowReward({c.kind, 12});
        EXPECT_EQ(tile->lb_count.Get()->ActiveSelf(), c.countShown);
        EXPECT_EQ(tile->lb_count.Get()->GetComponent<engine::Label>()->Text(), "x12");
        // Both tiles are compared with RewardIcon itself, so a changed kind-to-icon mapping passes
        // here; only a tile that stops following the mapping fails.
        EXPECT_EQ(tile->sp_icon.Get()->GetComponent<engine::Sprite>()->SpriteName(), UnlockRewardItem::RewardIcon(c.kind));
        // A notice of the same reward (type and count, no unlock kind) shows it alike.
        auto* notice = Make<UnlockRewardItem>("item_unlock_reward");
        config::UnlockConfig record;
        record.type = c.kind;
        record.name = "Reward";
        record.count = 12;
        notice->Init(record);
        EXPECT_EQ(notice->sp_icon.Get()->GetComponent<engine::Sprite>()->SpriteName(), UnlockRewardItem::RewardIcon(c.kind));
        EXPECT_EQ(notice->lb_name.Get()->GetComponent<engine::Label>()->Text(), "Reward");
    }
}

TEST_F(MailItemsTest, AnObjectLevelFromTheDefaultAtlasLoadsNoOther) {
    config::ObjectLevelConfig& building = AddLevel(10001, 2);
    // ShowUnlock is given this id, 501, and not the 10001 passed to AddLevel.
    building.id = 501;
    config::ObjectLevelConfig& item = AddLevel(12001, 2);
    item.id = 502;
    BuildConfig();
    auto* fromDefault = Make<UnlockRewardItem>("item_unlock_reward");
    fromDefault->ShowUnlock(501, UnlockRewardItem::kUnlockObjectLevel);
    EXPECT_EQ(fromDefault->LoadedAtlas(), "");
    auto* fromItems = Make<UnlockRewardItem>("item_unlock_reward");
    fromItems->ShowUnlock(502, UnlockRewardItem::kUnlockObjectLevel);
    EXPECT_EQ(fromItems->LoadedAtlas(), config::keys::kItemAtlas);
    // Both are coloured as object levels.
    const engine::Color name = fromItems->lb_name.Get()->GetComponent<engine::Label>()->GetColor();
    // The label does not take the constant as it stands: its green is 0.6 of the constant's.
    EXPECT_FLOAT_EQ(name.g, UnlockRewardItem::kObjectLevelColor.g * 0.6f);
}

TEST_F(MailItemsTest, PairPicturesAreNamedByTheNextIndex) {
    const std::string prefix(ui::PairGameIcon::kTexturePrefix);
    // The index counts from 0 and the names from 1, padded to two digits: 8 gives "09", 9 gives
    // "10".
    EXPECT_EQ(ui::PairGameIcon::TexturePath(8, 0), prefix + "09");
    EXPECT_EQ(ui::PairGameIcon::TexturePath(9, 0), prefix + "10");
    // The type's suffix goes between the prefix and the number; type 0 has none.
    EXPECT_EQ(ui::PairGameIcon::TexturePath(9, 1), prefix + std::string(ui::PairGameIcon::kType1Suffix) + "10");
    EXPECT_EQ(ui::PairGameIcon::TexturePath(0, 2), prefix + std::string(ui::PairGameIcon::kType2Suffix) + "01");
}

}  // namespace
}  // namespace ui_test
