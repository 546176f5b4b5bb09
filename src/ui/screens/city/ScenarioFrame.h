#pragma once
// The scenario screen (frame 16): one scenario dialogue of the configuration, shown line
// by line as chat bubbles stacked under each other; a tap (NextScenario) adds the next
// line, and the close button shows after the last one. The city board opens it when the
// token stops on a tile that holds a scenario, and walks on when it closes. A scenario
// without lines shows the close button at once, so the player can always leave.

#include <cstdint>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace city {

class ScenarioFrame : public ui::UiFrame {
public:
    static constexpr std::string_view kCloseMsg = "CloseMsg";
    static constexpr std::string_view kNextScenario = "NextScenario";
    static constexpr std::string_view kViewInit = "Init";
    static constexpr std::string_view kViewSpeedUpDialog = "SpeedUpDialog";

    // The dialogue to show, set by the board before it opens the screen.
    static inline int32_t scenarioId = 0;

    explicit ScenarioFrame(int32_t frameId);

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void NextScenario(const ui::GuiMessage& message);
};

}  // namespace city
