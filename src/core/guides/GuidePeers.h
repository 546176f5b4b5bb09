#pragma once
// What the guide manager asks of the parts of the game that live above the guides:
// the main HUD and its resource bar, the dialogue and hint frames, the battle state, the
// widget kit's buttons and the company controller. Each operation has a working default,
// so the manager runs (and is tested) before they register their own.

#include <cstdint>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace core {

struct GuideStep;

class GuidePeers {
public:
    static constexpr int32_t kNoTab = -1;

    virtual ~GuidePeers() = default;

    // The main HUD's current tab number; kNoTab when none is chosen or there is no HUD.
    virtual int32_t MainHudTab() const;
    // The current state is a training battle (asked of the guide host).
    virtual bool IsTrainingBattle() const;

    // The guide frame can play a step's scenario (the welcome lines of a step that only
    // talks): the world's guide frame is the real overlay. Without it (a stand-in, no
    // world) such a step passes at once instead of waiting, with the clock stopped, for a
    // dialogue that never comes.
    virtual bool CanPlayScenarios() const;
    // Points the guide frame's overlay at a target for a step (a stand-in frame is just
    // opened by its id).
    virtual void ShowHint(engine::Transform& target, const GuideStep& step);
    // Closes the guide frame.
    virtual void HideHint();

    virtual void RefreshResbarBuyBtn();
    // Drops the dialogue frame's pending confirm callback before the guide closes it.
    virtual void ClearDialogueConfirm();
    virtual void CloseNewRouteDoneDialog();
    // Switches every game button below the UI root, inactive ones included, back on.
    virtual void EnableAllButtons(engine::GameObject& uiRoot);

    // Credits coins to the company under an income reason. The default books them with
    // the company controller, or, while there is none, raises the live company's cash.
    virtual void EarnCash(int32_t amount, int32_t reason);
};

}  // namespace core
