#pragma once
// The company level screen (frame 101): the level tab (the standards of a previewed
// level, met or not, and what that level unlocks; the player pages through the levels)
// and the records tab. After a level-up it plays the level animation with fireworks and
// takes no taps until the animation ends; closing it after a level-up writes the backup
// save and moves the tutorial on.

#include <cstdint>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace reports {

class CompanyLevelFrame : public ui::UiFrame {
public:
    static constexpr std::string_view kCloseMsg = "CloseMsg";
    static constexpr std::string_view kNextLevelMsg = "NextCompanyLevelMsg";
    static constexpr std::string_view kPrevLevelMsg = "PrevCompanyLevelMsg";
    static constexpr std::string_view kClickStandardMsg = "ClickLevelStandardMsg";
    // The view's operations.
    static constexpr std::string_view kViewResetPage = "ResetPage";
    static constexpr std::string_view kViewNextLevel = "NextCompanyLevel";
    static constexpr std::string_view kViewPrevLevel = "PrevCompanyLevel";
    static constexpr std::string_view kViewRefreshStandards = "RefreshLevelStandards";
    static constexpr std::string_view kViewShowPage = "ShowCurrentPage";

    explicit CompanyLevelFrame(int32_t frameId);
    ~CompanyLevelFrame() override;

    static CompanyLevelFrame* instance;

    // The NPC dialog a standard kind explains itself with; 0 for none.
    static int32_t StandardDialog(int32_t kind);

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // The company controller's calls: a standard's value may have changed; the company
    // levelled up while the frame is open.
    void Refresh();
    void ResetPage();

    // 0 the level tab, 1 the records tab.
    int32_t page = 0;
    // Set by the company controller on a level-up; cleared when the frame closes.
    bool levelUpPending = false;
    // From an activation with a pending level-up until the level animation ends.
    bool levelUpAnimating = false;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void NextLevelMsg(const ui::GuiMessage& message);
    void PrevLevelMsg(const ui::GuiMessage& message);
    void ClickLevelStandardMsg(const ui::GuiMessage& message);
    bool TakesTaps() const { return isActive && !levelUpAnimating; }
    void SendToView(std::string_view method, const engine::MessageArg& arg = {});
};

}  // namespace reports
