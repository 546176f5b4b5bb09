#pragma once
// The loading screen shown while a level loads (frame 2, modal): a full-screen
// background and, on the way into the airport or a battle, a random loading tip. Its
// look depends on the level load in progress (currentLoad, given by the level-load state
// when it enters) and on where the game comes from:
//   into a battle                               black, white tip
//   during the screen transition                black, white text
//   into the airport from the login or a battle black, white tip, the loading music
//   anything else                               the light background

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "ui/framework/frames/UiFrame.h"

namespace core {
class LevelLoadParam;
}

namespace net {

// What the loading screen shows.
struct LoadingTipLook {
    bool showTip = false;
    bool dark = false;
    bool playMusic = false;
};

// The facts the look is chosen from.
struct LoadingFacts {
    int32_t targetStateId = 0;    // where the level load leads
    int32_t currentStateId = -1;  // the state machine's current state
    int32_t previousStateId = 0;  // the state left before the level load
};

class LoadingTipFrame : public ui::UiFrame {
public:
    // The message the frame registers (and ignores) for the view.
    static constexpr std::string_view kLoadingMessage = "LoadingTipMsg";
    static constexpr std::string_view kTipKeyPrefix = "tip.loading.";
    static constexpr std::string_view kLoadingMusic = "music_loading";

    // The last loading frame made, or null.
    static LoadingTipFrame* Instance();
    // The level load in progress; the level-load state sets it when it enters.
    static inline std::shared_ptr<const core::LevelLoadParam> currentLoad;
    // Where the facts come from (default: the running state machine); tests replace it.
    static inline std::function<LoadingFacts()> factsSource;

    explicit LoadingTipFrame(int32_t frameId);
    ~LoadingTipFrame() override;

    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    static LoadingTipLook ChooseLook(const LoadingFacts& facts);
    static LoadingFacts CurrentFacts();

protected:
    void LoadingTipMsg(const ui::GuiMessage&) {}
};

}  // namespace net
