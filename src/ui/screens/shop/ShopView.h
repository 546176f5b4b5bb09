#pragma once
// The view of the shop: two pages chosen by two tab toggles. The items page holds the
// free-diamond line, the six items and three cash packs with their prices and owned
// counts, and the featured crew members; the recruit page the three advert recruit
// options with the day's chances, the elite option's mask, and the recruit result with
// its three-second search and the candidate's card. A card over either page shows a
// featured person's detail. It reads the frame's state and the company, and never
// changes the model; the frame asks for its operations by name (ShopFrame::View).
//
// Widgets are named in the template ("widgets": field name -> child path, arrays as
// lists of paths; "localizedLabels"; "crewPeople": the featured people's ids, one per
// crew item).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"
#include "ui/screens/shop/RecruitSearch.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace shop {

class ShopView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "ShopView";
    // The view's template, put in place of the frame table's stand-in under its name.
    static constexpr std::string_view kTemplate = "shop_main";
    static constexpr std::string_view kFrameTableTemplate = "frame_staff_shop";
    static constexpr float kItemsScroll = 508;
    static constexpr int32_t kAdvertsPerDay = 10;

    using Object = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    std::vector<engine::Ref<engine::Toggle>> choosetoggles;
    std::vector<Object> tagPages, chooseSprite, chooseLabel;
    Object tp_tagSelected, view;
    Object lb_advShopGetMana, sp_advShopGetMana, lb_advGetManaTimes;
    std::vector<Object> lb_itemMsg, lb_itemNames, lb_itemPrices, lb_itemCount, lb_itemCountOwn;
    std::vector<Object> lb_moneyItemMsg, lb_moneyItemPrices, lb_moneyItemCount;
    Object scrollPanel, rd_mana;
    // The recruit result overlay with its search (its widgets are named there).
    RecruitSearch search;
    Object lb_recruitTimes0, recruitTimes1Group, lb_recruitTimes1, recruitTimes2Group, lb_recruitTimes2, recruit2Mask;
    Object rd_ad4elite, rd_ad4eliteOnTab;
    std::vector<Object> crews;
    Object peopleDetail;
    std::vector<Object> lb_localizations;

    // ---- state ----
    bool suppressToggleEvents = true;
    int32_t shownPage = 0;

    static void Register();

    // ---- requests of the frame ----
    void changeType(int32_t toggleIndex);
    void ResetPage();
    void ShowShopPage();
    void RefreshTodyFreeMana();
    void RefreshItemPrice();
    void RefreshResumeTimes();
    void ShowRecruitProgress();
    void CloseRecruit();
    void ShowPeopleDetail(int32_t personId);
    void HidePeopleDetail();
    void Scroll2ItemsGroup();
    void RefreshRedDot();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateAdvertLine();
    void SetTabLook(size_t index, bool selected);

    std::vector<std::string> labelPaths_;
    std::vector<int32_t> crewPeople_;
};

}  // namespace shop
