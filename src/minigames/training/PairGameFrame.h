#pragma once
// The plate game's HUD frame (66): opened by the airport scene with the game's play area,
// it sets the game up on activation, guards its close button while the clock runs or the
// result is pending, and on leaving clears the plates, hides the play area and brings the
// main HUD and the staff list back. The game's steps reach its view through it.

#include <cstdint>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace training {

class PairGameFrame : public ui::UiFrame {
public:
    static constexpr std::string_view kCloseMsg = "PairGameCloseMsg";
    static constexpr std::string_view kPendingResultKey = "pair.toast.pending";
    static constexpr std::string_view kQuitWarningKey = "pair.quit.warning";

    // Calls by name on the view.
    struct View {
        static constexpr std::string_view kInit = "Init";
        static constexpr std::string_view kOnGameStart = "OnGameStart";
        static constexpr std::string_view kOnPairDone = "OnPairDone";
        static constexpr std::string_view kOnGameDone = "OnGameDone";
        static constexpr std::string_view kOnPairPatternVFXFlyComplete = "OnPairPatternVFXFlyComplete";
    };

    static PairGameFrame* Instance() { return instance_; }

    explicit PairGameFrame(int32_t frameId);
    ~PairGameFrame() override;

    void Active() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    void ExitGame();
    void OnGameStart();
    void OnPairDone();
    void OnGameDone();
    void OnPairPatternVFXFlyComplete(int32_t patternId);

    // The training book played for (1 or 2), taken from the staff list that starts the
    // game.
    int32_t gameType = 1;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void ToView(std::string_view call, const engine::MessageArg& arg = {});

    static inline PairGameFrame* instance_ = nullptr;
};

}  // namespace training
