#pragma once
// The paid promotion of the city board's promotion tile (frame 63): the player pays a
// price of twice a random cash reward, a bar fills for two seconds, and the board's route
// becomes hot for two days. While the promotion runs the frame cannot be closed by its
// close message: it closes itself when the result shows, so a paid price always buys the
// promotion. PromotionView shows the offer and the bar.

#include <cstdint>
#include <string_view>

#include "minigames/board/BoardGameFrame.h"

namespace model {
class PBRoute;
}

namespace board {

class PromotionFrame : public BoardGameFrame {
public:
    static constexpr std::string_view kCloseMsg = "ClosePromotionMsg";
    static constexpr std::string_view kStartPromotionMsg = "StartPromotionMsg";

    static constexpr std::string_view kViewInit = "Init";
    static constexpr std::string_view kViewStartPromotion = "StartPromotion";

    static constexpr std::string_view kNoCashKey = "board.promotion.noCash";
    static constexpr std::string_view kNoRouteKey = "board.promotion.noRoute";
    // The offer's passenger figure: what a hot route adds.
    static constexpr int32_t kPassengerCount = 3;

    explicit PromotionFrame(int32_t frameId);
    ~PromotionFrame() override;

    static PromotionFrame* Instance() { return instance_; }

    void Active() override;
    // A promotion that was paid and has not shown its result is given before the board
    // goes on (the frame closed some other way than by its result).
    void DeActive() override;

    // Pays and starts; false (nothing spent) without the cash or without a route.
    bool StartPromotion();
    // The board's route made hot for two days and saved; the route, or null when the
    // board has none.
    model::PBRoute* PromoteRoute();
    // The view's result: the frame closes and the board's promotion display refreshes.
    void ShowResult();
    // The route of the city the board shows, or null.
    static model::PBRoute* BoardRoute();

    int32_t cost = 0;
    // Paid, and the route not promoted yet.
    bool running = false;

protected:
    void BindOwnHandlers(ui::GuiMessageDispatcher* dispatcher, bool on) override;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void StartPromotionMsg(const ui::GuiMessage& message);
    void RefreshPromotionDisplays();

    static inline PromotionFrame* instance_ = nullptr;
};

}  // namespace board
