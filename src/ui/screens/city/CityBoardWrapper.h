#pragma once
// The view of the city board: the city's name, location, weather and description; the
// statistics line, passenger trend, investment income and exploration progress; energy
// with its recovery countdown; the go button in its normal, moving and automatic looks;
// the remote dice (folded: the count; unfolded: one button per number); the energy and
// promotion advert offers; and three detail panels (a spot, a built item, a build or
// upgrade offer). Every figure comes from the route, the company and the configuration;
// the frame asks for each refresh by name.
//
// Widgets are named in the template ("widgets": field name -> child path; the lists
// "localizedLabels", "cityItemStars", "investItemStars", "unlockNewItems").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct CityConfig;
}
namespace model {
class PBRoute;
}
namespace engine {
class Atlas;
class GameObject;
}

namespace city {

class CityBoardFrame;

class CityBoardWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "CityBoardWrapper";
    static constexpr int kFoldedDiceWidth = 70;
    static constexpr int kUnfoldedDiceWidth = 240;
    // The promoted route's passenger figure is shown this much lower, with the suffix.
    static constexpr int32_t kPromotedPassengerOffset = 3;
    static constexpr int32_t kFinalProgress = 100;
    // The exploration bar runs to a new figure in this time.
    static constexpr float kProgressSeconds = 0.5f;
    // The colours of the effect change line of the offer: the line, and its values.
    static constexpr std::string_view kEffectInk = "[b4501e]";
    static constexpr std::string_view kValueInk = "[2f7a34]";
    static constexpr std::string_view kInkEnd = "[-]";

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget topGroup, sp_topBg1, sp_topBg2;
    Widget lb_cityName, sp_location, lb_location, sp_weather, lb_weather, lb_weather_infuence, cityDescTyper;
    Widget tp_checkRouteDetail;
    Widget lb_statics, lb_passengers, sp_passenger_up, sp_passenger_down, lb_investIncome, lb_exploration, expPercent;
    Widget ta_exp;
    Widget lb_energy, lb_energyRecoverTime;
    Widget goButton, lb_goBtn, sp_goBtn, lb_autoMove;
    Widget sp_remoteDiceBg, remoteDiceInfoGroup, remoteDicesGroup, lb_remoteDeiceCount;
    Widget adv2EngeryGroup, btn_promotionByAdv;
    Widget SpotDetailGroup, tex_spotDetail, lb_spotDetailName, lb_spotDetailDesc, lb_spotReward, unlockItemsGroup;
    Widget ps_SpotDetail, ps_cityItem;
    Widget cityItemDetailGroup, sp_cityItemDetail, lb_cityItemDetailName, lb_cityItemDetailEffect, lb_cityItemDetailDesc;
    Widget investDetailGroup, lb_selected_category, sp_selected_category, lb_selected_childName, lb_selected_desc,
        lb_selected_upgrade_effect, sp_selected_icon, upgradePrice;
    // The panels' opening tweens, played again each time a panel opens.
    Widget ts_spotDetail, ts_spotDetailCaption, ts_cityItemDetail, ts_cityItemDetailCaption, ts_selected_icon;
    std::vector<Widget> lb_localizations, cityItemStars, investItemStars, unlockNewItems, ta_selected, tp_selected;
    engine::Color goBtnColor{0.99f, 0.6f, 0.2f, 1};
    engine::Color goBtnDisableColor{0.6f, 0.6f, 0.6f, 1};

    const config::CityConfig* cityConfig = nullptr;
    // The name of the spot picture shown in the spot panel ("" none).
    std::string spotPicture;

    // ---- requests of the frame ----
    void RefreshAll();
    void RefreshWeather();
    void RefreshEnergy();
    void RefreshPercent();
    void RefreshStatics();
    void RefreshRemoteDice();
    void FoldRemoteDice();
    void SwitchRemoteDice();
    void OnCashChange();
    void ShowSpotDetail(int32_t spot);
    void HideSpotDetail();
    void ShowCityItemDetail(int32_t levelRecordId);
    void HideCityItemDetail();
    void ShowInvestDetail4Type(int32_t kind);
    void HideInvestDetail();
    void OnChildUpgraded(int32_t kind);
    void ShowAd2RecoverEnergy();
    void HideAd2RecoverEnergy();
    void ShowPromotionByAdvBtn(bool on);
    void EnableGoBtn(bool on);
    void OnStartHoldGoBtn();
    void OnEndHoldGoBtn();
    void OnStartAutoMove();
    void OnEndAutoMove();

    // The exploration line's progress (0..1) and whether it is in its final form.
    static float ExplorationProgress(int32_t exploration, const std::vector<int32_t>& thresholds, int32_t spots,
                                     bool* finalForm = nullptr);

    // The name of the city's location picture, which is also its location text's key.
    static std::string LocationName(const config::CityConfig& city);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    CityBoardFrame* Frame() const;
    void InitLocalizationLabels();
    void ShowWeather(const model::PBRoute& route);
    void FillExploration(float progress);
    void ShowItemStars(int32_t level);
    void SetGoColor(engine::Color color);
    // The panel goes away; the board goes on once it is gone (the frame's close step).
    void ClosePanel(const Widget& panel);
    void PlayOfferTweens();
    // The icon loaders: each loads its atlas by a task, then puts the offer's icon on it;
    // while the atlas or the icon in it is missing the icon keeps its stand-in picture.
    // Only the latest load is applied.
    void SetIconWithAtlasCommon();
    void SetIconWithAtlasCitySpot();
    void SetIconWithAtlasCityInvest();
    void SetIconWithAtlas(engine::ValueTask<const engine::Atlas*> (*load)());
    int32_t iconLoads_ = 0;
    // The icon the offer's loader puts on the atlas ("" the atlas alone).
    std::string iconName_;

public:
    int32_t IconLoads() const { return iconLoads_; }
    std::vector<std::string> labelPaths_;
    int32_t shownEnergy_ = -1;
    std::string shownRecoverText_;
};

}  // namespace city
