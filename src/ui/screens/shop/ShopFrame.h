#pragma once
// The shop (frame 7): game items and cash packs for diamonds, the day's free diamonds and
// the advert diamonds after them, the featured crew members for diamonds, and on its
// second tab recruiting by watching adverts (each option with its own chances a day,
// the elite option only after five adverts today). The frame keeps what the view reads;
// neither changes the model except through the company controller's operations and the
// shared shop table (ui/common/ShopCatalogue.h).

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/common/items/RecruitAvatarItem.h"
#include "ui/framework/frames/UiFrame.h"

namespace model {
class CompanyController;
class PBViewUser;
}  // namespace model

namespace shop {

class ShopFrame : public ui::UiFrame, public ui::RecruitShop {
public:
    static constexpr int32_t kItemsTab = 0;
    static constexpr int32_t kRecruitTab = 1;
    static constexpr int32_t kEliteOption = 2;
    // Adverts to watch today before the elite option opens.
    static constexpr int32_t kAdvertsForElite = 5;
    static constexpr int32_t kHireSoundContext = 1;

    // What the view is asked to do, by name.
    struct View {
        static constexpr std::string_view kRefreshTodyFreeMana = "RefreshTodyFreeMana";
        static constexpr std::string_view kRefreshItemPrice = "RefreshItemPrice";
        static constexpr std::string_view kScroll2ItemsGroup = "Scroll2ItemsGroup";
        static constexpr std::string_view kRefreshRedDot = "RefreshRedDot";
        static constexpr std::string_view kRefreshResumeTimes = "RefreshResumeTimes";
        static constexpr std::string_view kShowRecruitProgress = "ShowRecruitProgress";
        static constexpr std::string_view kCloseRecruit = "CloseRecruit";
        static constexpr std::string_view kShowPeopleDetail = "ShowPeopleDetail";
        static constexpr std::string_view kHidePeopleDetail = "HidePeopleDetail";
    };

    // The day's advert recruits left for an option (0 to 2); 0 for any other.
    static int32_t AdvertRecruitsLeft(const model::PBViewUser& user, int32_t option);

    static ShopFrame* Instance();

    explicit ShopFrame(int32_t frameId);
    ~ShopFrame() override;

    void Active() override;
    void OnActivated() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // ---- operations other parts of the game call ----
    // The free-diamond line and the prices; the featured crew items call it after a hire.
    void Refresh() override;
    void SetSelectedCharacter(int32_t peopleId) override { featuredCharacterId = peopleId; }
    void RefreshRedDot();
    // After a diamond advert: the free-diamond line.
    void RefreshShopView();
    // The recruit advert was watched while the shop is open: the draw, and its three
    // seconds of search on the view.
    void ShopRecruitDone();

    // ---- fields ----
    int32_t shopTab = kItemsTab;
    int32_t featuredCharacterId = 0;
    int32_t adRecruitKind = 0;
    int32_t adRecruitOption = 0;
    int32_t adRecruitCharacterId = 0;
    bool scrollToItems = false;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void Try2GetFreeDiamondMsg(const ui::GuiMessage& message);
    void ClickShopItemMsg(const ui::GuiMessage& message);
    void ClickMoneyItemMsg(const ui::GuiMessage& message);
    void ShowHintMsg(const ui::GuiMessage& message);
    void Try2GetResumeMsg(const ui::GuiMessage& message);
    void CloseRecruitMsg(const ui::GuiMessage& message);
    void HireStaffMsg(const ui::GuiMessage& message);
    void ClickPeopleMsg(const ui::GuiMessage& message);
    void HidePeopleMsg(const ui::GuiMessage& message);

    void ToView(std::string_view call, const engine::MessageArg& arg = {});
    void ShowNoCandidates();
};

}  // namespace shop
