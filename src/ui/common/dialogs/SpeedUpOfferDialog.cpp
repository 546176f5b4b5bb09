/*
 * Offers to shorten one running job of the company: a new route, food research, an aircraft repair
 * or a training cooldown. InitSpeedUp records the company, the category and two callbacks, writes
 * the texts once and then lets Update recompute the time, the price and the save-time card display
 * on every call. The time is derived from the company's record each time, not counted down here,
 * so changes to the job show by themselves. The stored company pointer is checked against the
 * current company before use. Both action buttons close the dialog before running their callback,
 * and the close button runs none.
 */
#include "ui/common/dialogs/SpeedUpOfferDialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "config/WorldRecords.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyServices.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/AdvertDialogs.h"
#include "ui/common/dialogs/AdvertOfferDialog.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {

using binding::SetText;

// Indexed by category minus 1, in the same order as kMessageKeys: category 3 reads index 2, the
// repair texts. A new category needs an entry at the same place in both tables.
constexpr std::string_view kCaptionKeys[] = {"ui.speedup.caption.route", "ui.speedup.caption.food",
                                             "ui.speedup.caption.repair", "ui.speedup.caption.training"};
constexpr std::string_view kMessageKeys[] = {"ui.speedup.message.route", "ui.speedup.message.food",
                                             "ui.speedup.message.repair", "ui.speedup.message.training"};
constexpr std::string_view kByAdvertKey = "ui.speedup.byAdvert";
constexpr std::string_view kByManaKey = "ui.speedup.byMana";
constexpr std::string_view kTimeLeftKey = "ui.speedup.timeLeft";

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Hours, minutes and seconds as "hh:mm:ss" (hours may take more digits).
std::string HoursMinutesSeconds(int32_t seconds) {
    char text[32];
    // 3725 seconds give 1 hour, 2 minutes and 5 seconds, "01:02:05"; 360000 give "100:00:00". The
    // caller passes no negative value, and the longest int32_t time fits the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

// A job's start and length.
struct Timer {
    // The start is a tick of the company's clock, which ElapsedSecondsSince turns into seconds;
    // the length is already in seconds.
    int64_t start = 0;
    int32_t length = 0;
};

}  // namespace

void SpeedUpOfferDialog::Configure(const engine::Json& fields) {
    DialogView::Configure(fields);
    paths_ = binding::ReadPaths(fields);
}

void SpeedUpOfferDialog::ResolveFields() {
    engine::GameObject& root = gameObject();
    using binding::Find;
    using binding::FindObject;
    lb_Caption = Find<engine::Label>(root, paths_, "lb_Caption");
    lb_Message = Find<engine::Label>(root, paths_, "lb_Message");
    oneBtnGroup = FindObject(root, paths_, "oneBtnGroup");
    twoBtnGroup = FindObject(root, paths_, "twoBtnGroup");
    lb_byAd = Find<engine::Label>(root, paths_, "lb_byAd");
    lb_byMana = Find<engine::Label>(root, paths_, "lb_byMana");
    lb_byMana4OneBtn = Find<engine::Label>(root, paths_, "lb_byMana4OneBtn");
    price_mana = Find<PriceInfo>(root, paths_, "price_mana");
    price_byAd = FindObject(root, paths_, "price_byAd");
    price_mana4OneBtn = Find<PriceInfo>(root, paths_, "price_mana4OneBtn");
    lb_timeLeft = Find<engine::Label>(root, paths_, "lb_timeLeft");
    lb_percent = Find<engine::Label>(root, paths_, "lb_percent");
    sp_progress = Find<engine::Sprite>(root, paths_, "sp_progress");
    useSaveTimeCard = FindObject(root, paths_, "useSaveTimeCard");
    useSaveTimeCard4OneBtn = FindObject(root, paths_, "useSaveTimeCard4OneBtn");
}

std::vector<engine::Widget*> SpeedUpOfferDialog::TweenLabels() const { return {lb_Message.Get(), lb_Caption.Get()}; }

model::CompanyController* SpeedUpOfferDialog::Controller() {
    // The pointer is only compared, not followed, until it matches the current company. After the
    // company is replaced it is dropped for good, and the dialog goes on with no name, no time
    // left and no card.
    if (controller && controller != UiServices::Company()) controller = nullptr;
    return controller;
}

void SpeedUpOfferDialog::InitSpeedUp(int32_t kind, ProcessConfirm onConfirm, ProcessCancel onDouble) {
    controller = UiServices::Company();
    // OnConfirm runs proccessAd and OnDouble runs proccessDiamond, so swapping these two arguments
    // would swap what the buttons do.
    proccessAd = std::move(onConfirm);
    proccessDiamond = std::move(onDouble);
    category = kind;
    RefreshTexts();
    RefreshTimeLeft();
    // Set after the company and the category are in place, because Update starts reading them from
    // here on.
    initialised = true;
    UiServices::Host().LoadAd(OfferPlacements::kSpeedUp);
}

void SpeedUpOfferDialog::RefreshTexts() {
    std::string message;
    const model::CompanyController* company = Controller();
    // A category outside the range keeps the caption as it was and shows an empty message.
    if (category >= kNewRoute && category <= kTraining) {
        const size_t index = static_cast<size_t>(category - 1);
        SetText(lb_Caption, Text(kCaptionKeys[index]));
        std::string name;
        const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
        // The name stays empty when there is no company or the record's id has no config entry;
        // the message is then formatted with an empty name.
        if (company && category == kNewRoute) {
            if (const config::RouteConfig* route = db.GetRoute(company->Company().newRouteId)) name = route->GetName();
        } else if (company && category == kRepair) {
            if (const config::RouteConfig* route = db.GetRoute(company->Company().routeInRepair)) name = route->GetName();
        } else if (company && category == kFoodResearch) {
            if (const config::FoodConfig* food = db.GetFood(company->Company().newFoodId)) name = food->GetName();
        }
        // The training message takes no name and is used as it stands.
        message = category == kTraining ? Text(kMessageKeys[index])
                                        : services::TextUtil::Format(Text(kMessageKeys[index]), {name});
    }
    SetText(lb_Message, message);
    SetText(lb_byAd, Text(kByAdvertKey));
    SetText(lb_byMana, Text(kByManaKey));
    SetText(lb_byMana4OneBtn, Text(kByManaKey));
}

int32_t SpeedUpOfferDialog::SecondsLeft() const {
    // The same check as Controller(), but this method is const, so a stale pointer is passed over
    // without being cleared.
    const model::CompanyController* company = controller && controller == UiServices::Company() ? controller : nullptr;
    if (!company) return 0;
    const model::PBViewCompany& record = company->Company();
    Timer timer;
    switch (category) {
        case kNewRoute: timer = {record.newRouteStartTick, record.newRouteTotalSeconds}; break;
        case kFoodResearch: timer = {record.newFoodStartTick, record.newFoodTotalSeconds}; break;
        case kRepair:
            // When no such route is found the timer keeps a length of 0, which leaves no time to
            // show once the elapsed time is taken off.
            if (const model::PBRoute* route = company->FindRoute(record.routeInRepair))
                timer = {route->airPlaneRepairStartTick, route->airPlaneRepairSeconds};
            break;
        case kTraining:
            // Any selection other than 1 reads the second game's cooldown.
            if (model::CompanyServices::Ui().SelectedTrainingGame() == 1)
                timer = {record.trainBook1GameCoolDownStartTick, record.trainBook1GameCoolDownSeconds};
            else
                timer = {record.trainBook2GameCoolDownStartTick, record.trainBook2GameCoolDownSeconds};
            break;
        default: return 0;
    }
    // Worked out in 64 bits, then clamped so that the cast back fits. A length of 600 with 450
    // seconds elapsed leaves 150; with 700 elapsed the result is -100, which becomes 0.
    const int64_t left = static_cast<int64_t>(timer.length) - company->ElapsedSecondsSince(timer.start);
    // A job past its end shows and prices no time until the company closes the dialog.
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

void SpeedUpOfferDialog::RefreshTimeLeft() {
    const int32_t left = SecondsLeft();
    SetText(lb_timeLeft, Text(kTimeLeftKey) + HoursMinutesSeconds(left));
    // The price is computed from the same value as the label above, so the time and the cost shown
    // always belong together.
    if (PriceInfo* price = price_mana.Get()) price->SetPrice(model::PBViewCompany::GetSpeedUpCost(left), PriceInfo::kMana, true);
    const model::CompanyController* company = Controller();
    const bool hasCard = company && company->User().saveTimeCard > 0;
    // This method does not choose the button group, it only follows the one that is shown. With a
    // card in hand, the card mark replaces the advert price in the two-button group and the mana
    // price in the one-button group.
    if (binding::Shown(twoBtnGroup)) {
        binding::Show(price_byAd, !hasCard);
        binding::Show(useSaveTimeCard, hasCard);
    } else {
        if (PriceInfo* price = price_mana4OneBtn.Get()) price->gameObject().SetActive(!hasCard);
        binding::Show(useSaveTimeCard4OneBtn, hasCard);
    }
}

void SpeedUpOfferDialog::Update() {
    // Update may be called before InitSpeedUp has supplied a category, and nothing is refreshed
    // until then.
    if (initialised) RefreshTimeLeft();
}

void SpeedUpOfferDialog::OnConfirm() {
    if (isClosing) return;
    // Copied before the close, so the callback does not depend on the dialog's member afterwards.
    // OnDouble keeps the same order.
    ProcessConfirm callback = proccessAd;
    AdvertDialogs::CloseSpeedUpDialog();
    RunCallback(callback);
}

void SpeedUpOfferDialog::OnDouble() {
    if (isClosing) return;
    ProcessCancel callback = proccessDiamond;
    AdvertDialogs::CloseSpeedUpDialog();
    RunCallback(callback);
}

void SpeedUpOfferDialog::OnClose() {
    // Neither callback runs on this path, so the job is left as it is.
    if (!isClosing) AdvertDialogs::CloseSpeedUpDialog();
}

bool SpeedUpOfferDialog::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // Built once and shared by every instance; a name that is not in the table falls through to
    // DialogView.
    static const engine::MessageTable<SpeedUpOfferDialog> table{
        {"OnConfirm", &SpeedUpOfferDialog::OnConfirm},
        {"OnDouble", &SpeedUpOfferDialog::OnDouble},
        {"OnClose", &SpeedUpOfferDialog::OnClose},
    };
    return table.Dispatch(*this, name, arg) || DialogView::HandleMessage(name, arg);
}

}  // namespace ui
