/*
 * Runs three columns of sprites as reels and turns the tile resting in each result window into an
 * item id. Init fills the tiles through a task that waits for atlases, storing the id in each
 * tile's ReelSymbolValue, and the result is judged by those ids, not by pictures. Button calls
 * only raise flags; Update moves the reels and acts on them. The last reel's rest schedules
 * CheckResult, which leaves the count in the frame before posting the close request.
 */
#include "minigames/training/SlotMachinePanel.h"

#include <utility>

#include "config/ConfigDatabase.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "minigames/training/SlotMachineFrame.h"
#include "minigames/training/TrainingArt.h"
#include "model/company/CompanyController.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/MessageSenders.h"
#include "ui/common/util/WidgetBinding.h"

namespace training {

namespace {

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Must give the same names TrainingArt registers, such as slot_item_12003 for id 12003.
std::string ItemSprite(int32_t id) { return std::string(SlotMachinePanel::kSpritePrefix) + std::to_string(id); }

void ShowSprite(const engine::Ref<engine::Sprite>& sprite, bool on) {
    if (engine::Sprite* s = sprite.Get()) s->gameObject().SetActive(on);
}

}  // namespace

void SlotMachinePanel::Awake() {
    TrainingArt::RegisterAtlases();
    Bind(goalIcon, "goalIcon");
    Bind(btnLabel, "btnLabel");
    static constexpr std::string_view kReelFields[kReels] = {"tiles1", "tiles2", "tiles3"};
    static constexpr std::string_view kResultFields[kReels] = {"resultIcon1", "resultIcon2", "resultIcon3"};
    for (int r = 0; r < kReels; ++r) {
        tiles[r].clear();
        for (const engine::Ref<engine::GameObject>& tile : FindAll(kReelFields[r])) {
            engine::GameObject* object = tile.Get();
            // A missing object or sprite still takes its place as a null reference, because
            // kGoalSlots picks tiles by index and a skipped entry would shift the ones after it.
            tiles[r].emplace_back(object ? object->GetComponent<engine::Sprite>() : nullptr);
            if (object && !object->GetComponent<ui::ReelSymbolValue>()) object->AddComponent<ui::ReelSymbolValue>();
        }
        Bind(resultIcon[r], kResultFields[r]);
    }
    lb_localizations = FindAll("localizedLabels");
}

void SlotMachinePanel::Start() { InitLocalizationLabels(); }

void SlotMachinePanel::InitLocalizationLabels() { ui::binding::LocalizeLabels(lb_localizations); }

bool SlotMachinePanel::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == kInitCall) {
        // Zero stands for no goal item and leads InitAsync to the placeholder picture.
        int32_t id = 0;
        arg.As(id);
        Init(id);
        return true;
    }
    if (name == kButtonCall) {
        CheckButtonClick();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

void SlotMachinePanel::Init(int32_t goalIconId) {
    ui::binding::SetText(btnLabel, Text(kIdleCaptionKey));
    // Restores the positive speeds before each InitAsync, which flips their sign; without this a
    // second Init would make the reels run upwards, away from the wrap line.
    for (int r = 0; r < kReels; ++r) speeds[r] = kReelSpeeds[r];
    StartTask(InitAsync(goalIconId));
}

engine::Task SlotMachinePanel::InitAsync(int32_t goalIconId) {
    // The reels scroll downwards.
    for (float& speed : speeds) speed = -speed;
    ui::UiHost& host = ui::UiServices::Host();
    const std::string itemAtlasName(kItemAtlas), placeholderAtlasName(kPlaceholderAtlas);
    if (goalIconId > 0) {
        if (engine::Sprite* icon = goalIcon.Get()) icon->SetSpriteName(ItemSprite(goalIconId));
        const engine::Atlas* atlas = co_await host.LoadAtlas(itemAtlasName);
        if (engine::Sprite* icon = goalIcon.Get(); icon && atlas) icon->SetAtlasName(itemAtlasName);
    } else {
        const engine::Atlas* atlas = co_await host.LoadAtlas(placeholderAtlasName);
        if (engine::Sprite* icon = goalIcon.Get(); icon && atlas) icon->Set(placeholderAtlasName, std::string(kPlaceholderSprite));
    }
    goalId = goalIconId;
    // Hides the results of an earlier game; AdvanceReel shows each icon again when its reel rests.
    for (const auto& icon : resultIcon) ShowSprite(icon, false);
    for (int r = 0; r < kReels; ++r) {
        for (size_t i = 0; i < tiles[r].size(); ++i) {
            engine::Sprite* tile = tiles[r][i].Get();
            if (!tile) continue;
            ui::ReelSymbolValue* data = tile->gameObject().GetComponent<ui::ReelSymbolValue>();
            // With kGoalSlots {2, 3, 1}, the goal sits at index 2 of the first reel, 3 of the
            // second and 1 of the third. The other tiles get a random item.
            if (static_cast<int>(i) != kGoalSlots[r]) {
                const int32_t id = config::ConfigDatabase::RandomItem();
                const engine::Atlas* atlas = co_await host.LoadAtlas(itemAtlasName);
                // The tile may have been destroyed while the task waited, so the pointer is taken
                // again from its reference before use.
                if ((tile = tiles[r][i].Get()) == nullptr) continue;
                // A missing atlas leaves the tile without pictures; the game plays on by data.
                tile->Set(atlas ? itemAtlasName : std::string(), ItemSprite(id));
                if (data) data->data = id;
                continue;
            }
            if (goalIconId >= 1) {
                const engine::Atlas* atlas = co_await host.LoadAtlas(itemAtlasName);
                if ((tile = tiles[r][i].Get()) == nullptr) continue;
                tile->SetSpriteName(ItemSprite(goalIconId));
                if (atlas) tile->SetAtlasName(itemAtlasName);
            } else {
                const engine::Atlas* atlas = co_await host.LoadAtlas(placeholderAtlasName);
                if ((tile = tiles[r][i].Get()) == nullptr) continue;
                tile->SetSpriteName(std::string(kPlaceholderSprite));
                if (atlas) tile->SetAtlasName(placeholderAtlasName);
            }
            // Same value that CountMatches compares against; it is 0 when the game has no goal
            // item.
            if (data) data->data = goalId;
        }
    }
}

void SlotMachinePanel::CheckButtonClick() {
    if (!spinning) {
        StartGame();
        return;
    }
    // After the third stop order further presses do nothing, which also keeps stopCount inside
    // isShouldStop.
    if (stopCount >= kReels) return;
    ui::UiServices::Host().PlaySound(kStopSound);
    // Only a request: the reel runs on until one of its tiles next crosses the wrap line.
    isShouldStop[stopCount] = true;
    ++stopCount;
}

void SlotMachinePanel::StartGame() {
    const SlotMachineFrame* frame = SlotMachineFrame::Instance();
    const int32_t gameId = frame ? frame->gameKind : 0;
    // Starting a book game uses up one play, kind 1 for 12003 and kind 2 for 12004. Other goal
    // items, or no frame, start the reels without touching the company.
    if (gameId == kBook1Game || gameId == kBook2Game)
        if (model::CompanyController* company = ui::UiServices::Company())
            company->UseTrainingGamePlay(gameId == kBook1Game ? 1 : 2);
    ui::binding::SetText(btnLabel, Text(kSpinningCaptionKey));
    isMoving.fill(true);
    isShouldStop.fill(false);
    stopCount = 0;
    spinning = true;
}

void SlotMachinePanel::Update() {
    const float dt = engine::Time::deltaTime;
    for (int r = 0; r < kReels; ++r) AdvanceReel(r, dt);
}

// Works in two passes. The first moves the tiles and finds out whether the reel stops in this
// step; the second, run only on a stop, reads the result and shifts the whole column back by the
// overshoot. The shift has to wait until all tiles have moved, or their spacing would change.
void SlotMachinePanel::AdvanceReel(int reel, float dt) {
    if (!isMoving[reel]) return;
    bool stopped = false;
    float overshoot = 0;
    for (const engine::Ref<engine::Sprite>& tileRef : tiles[reel]) {
        engine::Sprite* tile = tileRef.Get();
        if (!tile) continue;
        engine::Transform& t = tile->transform();
        engine::Vec3 p = t.LocalPosition();
        float y = p.y + speeds[reel] * dt;
        // A tile reaching -275 normally jumps by 500 to 225. If a stop was ordered it stays there,
        // the overshoot is -275 + 270 = -5, and the second pass lifts every tile by 5, so this one
        // rests exactly on -270.
        if (y < kWrapLine) {
            if (isShouldStop[reel]) {
                isMoving[reel] = false;
                stopped = true;
                overshoot = y - kWrapLine;
            } else {
                y += kWrapDistance;
            }
        }
        p.y = y;
        t.SetLocalPosition(p);
    }
    if (!stopped) return;
    for (const engine::Ref<engine::Sprite>& tileRef : tiles[reel]) {
        engine::Sprite* tile = tileRef.Get();
        if (!tile) continue;
        engine::Transform& t = tile->transform();
        engine::Vec3 p = t.LocalPosition();
        // The window is tested on the position before the overshoot is taken off, and both limits
        // are excluded.
        if (p.y > kResultLow && p.y < kResultHigh) {
            const ui::ReelSymbolValue* data = tile->gameObject().GetComponent<ui::ReelSymbolValue>();
            resultIds[reel] = data ? data->data : 0;
            const bool placeholder = tile->SpriteName() == kPlaceholderSprite;
            // Items pass an empty sprite name, since the icon takes the tile's name just below and
            // the task then only has to set the atlas. The placeholder passes its name along.
            StartTask(SetResultSprite(std::string(placeholder ? kPlaceholderAtlas : kItemAtlas),
                                      placeholder ? std::string(kPlaceholderSprite) : std::string(), reel));
            if (engine::Sprite* icon = resultIcon[reel].Get()) {
                icon->SetSpriteName(tile->SpriteName());
                icon->gameObject().SetActive(true);
            }
            // Stops are ordered left to right, so the last reel is the last one asked to stop; it
            // alone schedules the count.
            if (reel == kReels - 1) RunAfter(kResultDelay, [this] { CheckResult(); });
        }
        p.y -= overshoot;
        t.SetLocalPosition(p);
    }
}

// The strings are taken by value because the task keeps using them after the wait, when the
// caller's temporaries are gone. If the atlas is missing or the icon has gone, nothing is changed.
engine::Task SlotMachinePanel::SetResultSprite(std::string altasName, std::string spriteName, int col) {
    const engine::Atlas* atlas = co_await ui::UiServices::Host().LoadAtlas(altasName);
    engine::Sprite* icon = resultIcon[col].Get();
    if (!atlas || !icon) co_return;
    if (!spriteName.empty()) icon->SetSpriteName(spriteName);
    icon->SetAtlasName(altasName);
}

int32_t SlotMachinePanel::CountMatches() const {
    int32_t matches = 0;
    // Compares ids, not slots, so a random tile that happens to carry the goal's id counts as
    // well.
    for (int32_t id : resultIds)
        if (id == goalId) ++matches;
    return matches;
}

void SlotMachinePanel::CheckResult() {
    const int32_t matches = CountMatches();
    // Three matches play the big win, one or two the ordinary win, none the losing sound.
    ui::UiServices::Host().PlaySound(matches == kReels ? kAllMatchSound : matches > 0 ? kSomeMatchSound : kNoMatchSound);
    if (SlotMachineFrame* frame = SlotMachineFrame::Instance()) frame->matchCount = matches;
    // The 1 makes the frame close without its quit warning. The count is stored first because the
    // frame reads it while closing.
    ui::ClickMessages::PostInt(SlotMachineFrame::kCloseRequestMsg, 1);
}

}  // namespace training
