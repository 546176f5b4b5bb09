#pragma once
// The daily report (frame 32): one day's finance record at a time, newest first, with the
// player paging to older and newer days and tapping a line for its explanation. The frame
// keeps the page (0 = today); its view shows the day of that page.

#include <cstdint>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace reports {

class DailyReportFrame : public ui::UiFrame {
public:
    static constexpr std::string_view kCloseMsg = "CloseMsg";
    static constexpr std::string_view kClickItemMsg = "ClickItemMsg";
    static constexpr std::string_view kPrevDailyInfoMsg = "PrevDailyInfoMsg";
    static constexpr std::string_view kNextDailyInfoMsg = "NextDailyInfoMsg";
    // The view's operations.
    static constexpr std::string_view kViewRefresh = "Refresh";
    static constexpr std::string_view kViewClickItem = "ClickItem";
    static constexpr std::string_view kViewRefreshPageBtns = "RefreshPageBtns";

    explicit DailyReportFrame(int32_t frameId);
    ~DailyReportFrame() override;

    static DailyReportFrame* instance;

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // Index into the day list, 0 = newest.
    int32_t page = 0;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void ClickItemMsg(const ui::GuiMessage& message);
    void PrevDailyInfoMsg(const ui::GuiMessage& message);
    void NextDailyInfoMsg(const ui::GuiMessage& message);
    void SendToView(std::string_view method, const engine::MessageArg& arg = {});
};

}  // namespace reports
