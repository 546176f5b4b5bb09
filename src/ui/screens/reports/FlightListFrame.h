#pragma once
// The flight list (frame 28): every switched-on flight of every owned route by take-off
// hour. While the frame is open it follows those flights' status changes and has its
// view refresh the rows.

#include <cstdint>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace reports {

class FlightListFrame : public ui::UiFrame {
public:
    static constexpr std::string_view kCloseMsg = "CloseMsg";
    static constexpr std::string_view kViewInit = "Init";
    static constexpr std::string_view kViewRefreshFlight = "RefreshFlight";
    static constexpr std::string_view kInactiveLog = "Flight list: a flight changed status while the list is closed";

    explicit FlightListFrame(int32_t frameId);
    ~FlightListFrame() override;

    static FlightListFrame* instance;

    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // The status handler of the followed flights.
    void OnFlightStatusChange();

private:
    void CloseMsg(const ui::GuiMessage& message);
    void Unwatch();
};

}  // namespace reports
