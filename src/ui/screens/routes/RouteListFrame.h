#pragma once
// The route list (frame 24): one row per owned route plus one for the route being
// opened, the company's daily income figures, the next route to buy, and the way into a
// route's detail screen. A purchase is refused while another route is still opening.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/frames/UiFrame.h"
#include "ui/screens/routes/RouteIncome.h"

namespace model {
class CompanyController;
class PBViewCompany;
}  // namespace model

namespace routes {

class RouteListFrame : public ui::UiFrame {
public:
    // The row number of the route being opened.
    static constexpr int32_t kOpeningRowPosition = 99;

    // One row of the list: its number and the route config id it shows (for the
    // opening row, the id of the route being opened).
    struct Row {
        int32_t position = 0;
        int32_t routeType = 0;
        bool opening = false;
    };

    // The names of the view's requests.
    static constexpr std::string_view kViewInit = "Init";
    static constexpr std::string_view kViewRefresh = "Refresh";
    static constexpr std::string_view kViewRefreshOneRoute = "RefreshOneRoute";
    static constexpr std::string_view kViewRaisePriceCompleted = "OnRaisePriceCompleted";

    // What the list shows, for the frame and its view alike: the rows in order (owned
    // routes, then the route being opened), the route count, the price raise countdown
    // (empty when none runs) and the total income with its rate suffix.
    static std::vector<Row> ListRows(const model::PBViewCompany& company);
    static std::string RouteCountTextOf(const model::PBViewCompany& company);
    static std::string PriceRaiseTextOf(const model::CompanyController* controller);
    static std::string TotalIncomeTextOf(const RouteIncomeFigures& figures);

    // The list frame made first and still alive, or null.
    static RouteListFrame* Instance();
    // The route config id the route detail screen is asked to show.
    static inline int32_t detailRouteType = 0;

    explicit RouteListFrame(int32_t frameId);
    ~RouteListFrame() override;

    void Active() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // Rebuilds the list (reset) or only refreshes the rows' price marks.
    void Refresh(bool reset);
    void RefreshOneRoute(int32_t routeId);
    void OnRaisePriceCompleted();

    // ---- what the view shows ----
    const std::vector<Row>& Rows() const { return rows_; }
    const std::string& RouteCountText() const { return routeCountText_; }
    const std::string& PriceRaisedText() const { return priceRaisedText_; }
    const RouteIncomeFigures& Figures() const { return figures_; }
    const std::string& TotalIncomeText() const { return totalIncomeText_; }
    // The rows whose price mark shows.
    bool PriceMarkShown() const { return priceMarkShown_; }

    void Update() override;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void ClickRouteMsg(const ui::GuiMessage& message);
    void AddNewRouteMsg(const ui::GuiMessage& message);
    void SpeedUpNewRouteMsg(const ui::GuiMessage& message);
    void BuyNextRouteConfirmed();

    void Init();
    void BuildRouteList();
    void RefreshStatics();
    void RefreshPriceRaise();
    void RefreshPriceMark();
    // Passes a request on to the view while the frame is shown (a closed frame has no
    // view to make).
    void SendToView(std::string_view method, const engine::MessageArg& arg = {});

    std::vector<Row> rows_;
    std::string routeCountText_;
    std::string priceRaisedText_;
    std::string totalIncomeText_;
    RouteIncomeFigures figures_;
    bool priceMarkShown_ = false;
};

}  // namespace routes
