#pragma once
// The three-reel slot machine on the slot machine frame's root: the frame gives it a goal
// item, one tile of each reel always shows that item, and one button starts the reels
// and then stops them one by one, left to right. A stopped reel comes to rest at its
// next wrap crossing; the tile in the result window is the reel's result. One second
// after the third reel rests, the reels showing the goal item are counted into the
// frame's result and the frame is asked to close.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace training {

class SlotMachinePanel : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "SlotMachinePanel";
    // Calls by name from the frame.
    static constexpr std::string_view kInitCall = "Init";
    static constexpr std::string_view kButtonCall = "CheckButtonClick";

    static constexpr int kReels = 3;
    static constexpr float kReelSpeeds[kReels] = {300, 400, 500};
    static constexpr float kWrapLine = -270;
    static constexpr float kWrapDistance = 500;
    static constexpr float kResultLow = 0;
    static constexpr float kResultHigh = 100;
    // The tile of each reel that always shows the goal item.
    static constexpr int kGoalSlots[kReels] = {2, 3, 1};
    static constexpr float kResultDelay = 1.0f;
    static constexpr int32_t kBook1Game = 12003;
    static constexpr int32_t kBook2Game = 12004;

    // Icons: the item atlas holds prefix + item id, the placeholder atlas one sprite for
    // "no goal item".
    static constexpr std::string_view kItemAtlas = "ui_slot_items";
    static constexpr std::string_view kPlaceholderAtlas = "ui_slot_placeholder";
    static constexpr std::string_view kSpritePrefix = "slot_item_";
    static constexpr std::string_view kPlaceholderSprite = "slot_item_none";
    static constexpr std::string_view kIdleCaptionKey = "slot.button.start";
    static constexpr std::string_view kSpinningCaptionKey = "slot.button.stop";
    static constexpr std::string_view kStopSound = "slot_stop";
    static constexpr std::string_view kAllMatchSound = "slot_win_big";
    static constexpr std::string_view kSomeMatchSound = "slot_win";
    static constexpr std::string_view kNoMatchSound = "slot_lose";

    // ---- template fields ----
    engine::Ref<engine::Sprite> goalIcon;
    // The tiles of each reel; each carries the item id it shows (ui::ReelSymbolValue).
    std::array<std::vector<engine::Ref<engine::Sprite>>, kReels> tiles;
    engine::Ref<engine::Label> btnLabel;
    std::array<engine::Ref<engine::Sprite>, kReels> resultIcon;
    std::vector<engine::Ref<engine::GameObject>> lb_localizations;

    // ---- state ----
    std::array<float, kReels> speeds{};
    std::array<bool, kReels> isMoving{};
    std::array<bool, kReels> isShouldStop{};
    bool spinning = false;
    int32_t stopCount = 0;
    std::array<int32_t, kReels> resultIds{};
    int32_t goalId = 0;

    // A new game for this goal item (the frame's game id).
    void Init(int32_t goalIconId);
    // The button: starts the game, or orders the next reel to stop.
    void CheckButtonClick();
    // Counts the reels on the goal item into the frame and asks it to close.
    void CheckResult();
    void InitLocalizationLabels();
    // How many reels rest on the goal item.
    int32_t CountMatches() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Task InitAsync(int32_t goalIconId);
    engine::Task SetResultSprite(std::string altasName, std::string spriteName, int col);
    void AdvanceReel(int reel, float dt);
    void StartGame();
};

}  // namespace training
