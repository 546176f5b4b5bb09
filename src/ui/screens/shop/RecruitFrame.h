#pragma once
// The time-limited recruiting offer (frame 70): on a given login day a company of level
// 3 or more may watch one advert to recruit a random quality-2 person for free, within
// an hour of the offer's first showing. The HUD asks for the day's offer (only while the
// game's variant flag is set), opens the screen once per run and shows an offer button
// while the hour lasts. Once the advert was watched the offer never comes again; a draw
// that finds nobody still uses it. The view is RecruitWrapper.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/frames/UiFrame.h"

namespace model {
class CompanyController;
}

namespace shop {

struct RecruitOffer {
    int32_t offerId = 0;
    int32_t offerKind = 0;  // 2: paid by a rewarded advert
    int32_t loginDay = 0;
    bool needsSkipAds = false;
    int32_t maxQuality2Staff = 0;
};

class RecruitFrame : public ui::UiFrame {
public:
    static constexpr int32_t kAdvertKind = 2;
    static constexpr int32_t kOfferQuality = 2;
    static constexpr int32_t kFromCompanyLevel = 3;
    static constexpr int64_t kOfferSeconds = 3600;

    struct View {
        static constexpr std::string_view kInit = "Init";
        static constexpr std::string_view kShowRecruitProgress = "ShowRecruitProgress";
        static constexpr std::string_view kCloseRecruit = "CloseRecruit";
    };

    static RecruitFrame* Instance();

    explicit RecruitFrame(int32_t frameId);
    ~RecruitFrame() override;

    void OnActivated() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // The day's offer, or none (see the header comment).
    void PickOffer();
    const RecruitOffer* GetCurrentOffer() const { return currentOffer ? &*currentOffer : nullptr; }
    int32_t GetRecruitedPersonId() const { return recruitedPersonId; }
    // Whole seconds left of the offer's hour (negative once it is over).
    int64_t GetOfferTimeLeft() const;
    // The advert of the offer was watched while the frame is open.
    void OnRecruitAdvertDone();

    // The label of the time left: its seconds component with the seconds word while its
    // minutes component is 0 (so a whole hour reads 0 seconds), else the minutes component
    // with the minutes word.
    static std::string TimeLeftText(int64_t secondsLeft);

    std::vector<RecruitOffer> offers;
    std::optional<RecruitOffer> currentOffer;
    int32_t recruitedPersonId = 0;

private:
    void BuildOffers();
    void CloseMsg(const ui::GuiMessage& message);
    void Try2GetMsg(const ui::GuiMessage& message);
    void CloseRecruitMsg(const ui::GuiMessage& message);
    void HireStaffMsg(const ui::GuiMessage& message);
    void ToView(std::string_view call);
    void Close();
    static void RefreshHudOfferButton();
};

}  // namespace shop
