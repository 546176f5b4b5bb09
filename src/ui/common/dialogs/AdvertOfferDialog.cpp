/*
 * Binds, fills and drives the offer dialogs: AdvertOfferDialog holds the shared steps, and its
 * subclasses supply texts, placements and closing. Configure stores the template's paths,
 * ResolveFields turns them into widget references, and InitDialog stores the callbacks and writes
 * the texts. A click arrives by name through HandleMessage; a confirm must pass the advert gate,
 * then the view closes through CloseKind before the stored callback runs. adAvailable links tint
 * and gate: once set, confirms pass without asking the host again. The route notice and the
 * self-localising label at the end stand apart from this flow.
 */
#include "ui/common/dialogs/AdvertOfferDialog.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewUser.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/AdvertDialogs.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/common/widgets/GameButton.h"

namespace ui {

namespace {
using binding::SetText;

// Tints the advert button's sprite; a button that colours its sprite by its state keeps
// the tint as its normal colour, so a hover does not take it back.
void Tint(const engine::Ref<engine::Sprite>& sprite, engine::Color color) {
    binding::SetColor(sprite, color);
    if (engine::Sprite* s = sprite.Get())
        if (auto* button = s->gameObject().GetComponent<ButtonColor>()) button->SetDefaultColor(color);
}
}  // namespace

// ---- the shared shape ------------------------------------------------------------------

void AdvertOfferDialog::Configure(const engine::Json& fields) {
    DialogView::Configure(fields);
    // ResolveFields looks widgets up through these paths, so Configure has to run before it.
    paths_ = binding::ReadPaths(fields);
}

void AdvertOfferDialog::ResolveFields() {
    engine::GameObject& root = gameObject();
    lb_Caption = binding::Find<engine::Label>(root, paths_, "lb_Caption");
    lb_Message = binding::Find<engine::Label>(root, paths_, "lb_Message");
    lb_Confirm = binding::Find<engine::Label>(root, paths_, "lb_Confirm");
    lb_Cancel = binding::Find<engine::Label>(root, paths_, "lb_Cancel");
    // The field name comes from a virtual call, so a subclass can point the shared tint at another
    // sprite: DoubleGetDialog binds "sp_Double", the other kinds "sp_Confirm".
    sp_advert = binding::Find<engine::Sprite>(root, paths_, AdvertSpriteField());
}

// The list has two entries even when a label is not bound; that entry is then null.
std::vector<engine::Widget*> AdvertOfferDialog::TweenLabels() const { return {lb_Message.Get(), lb_Caption.Get()}; }

void AdvertOfferDialog::Awake() {
    DialogView::Awake();
    // Grey is the starting state that goes with adAvailable being false. The tint needs sp_advert,
    // so it comes after the base class's Awake.
    Tint(sp_advert, kGreyTint);
}

void AdvertOfferDialog::Update() {
    if (ChecksEachFrame()) CheckAdvertAvailable();
}

// Moves the view from grey to blue at most once. With no advert loaded, a player with skipAdTicket
// 1 gets blue at once, while one with 0 stays grey until HasLoadedAd turns true. A missing user
// counts as holding no ticket.
void AdvertOfferDialog::CheckAdvertAvailable() {
    // Stops the polling work after the switch, and also means that a view without an advert sprite
    // never sets adAvailable, so its gate depends on the placement alone.
    if (adAvailable || !sp_advert) return;
    const model::PBViewUser* player = model::ModelServices::User();
    const bool skip = player && player->skipAdTicket > 0;
    if (!UiServices::Host().HasLoadedAd() && !skip) return;
    adAvailable = true;
    Tint(sp_advert, kBlueTint);
}

// Three things open the gate, tested in this order: the kind names no placement, the view has
// already turned blue, or the host has an advert ready for this very placement. The blue state
// comes from HasLoadedAd, which takes no placement, so it can open the gate before IsAdReady is
// asked.
bool AdvertOfferDialog::AdvertGatePasses() {
    if (Placement().empty() || adAvailable || UiServices::Host().IsAdReady(Placement())) return true;
    Toasts::ShowToast(services::Localization::Shared().GetText(kNotReadyKey));
    // Nothing else may be loading this placement's advert: ask for it, so that the
    // button can turn blue while the offer stays open.
    UiServices::Host().LoadAd(Placement());
    return false;
}

// Shared end of both buttons. The order matters: the view's own slot is emptied first, so that a
// dialog shown by the callback is not closed by this view's CloseKind.
void AdvertOfferDialog::CloseThenRun(const std::function<void()>& callback) {
    if (isClosing) return;
    // A copy: the close takes the view out of its slot and the callback may show the
    // next dialog of the kind.
    std::function<void()> run = callback;
    CloseKind();
    // Uses the local copy and no member, since the view has already been closed at this point.
    RunCallback(run);
}

void AdvertOfferDialog::OnConfirm() {
    // isClosing is tested before the gate so that a click on a view already closing neither shows
    // the toast nor requests an advert.
    if (isClosing || !AdvertGatePasses()) return;
    CloseThenRun(proccessConfirm);
}

// Cancelling needs no advert, so it skips the gate.
void AdvertOfferDialog::OnCancel() { CloseThenRun(proccessCancel); }

void AdvertOfferDialog::SetCaption(std::string_view caption) { SetText(lb_Caption, caption); }

void AdvertOfferDialog::SetButtonTexts(std::string_view strConfirm, std::string_view strCancel) {
    SetText(lb_Confirm, strConfirm);
    SetText(lb_Cancel, strCancel);
}

bool AdvertOfferDialog::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // Built on the first message and shared by all instances. OnConfirm and OnCancel are virtual,
    // so an override in a subclass is reached through these same entries.
    static const engine::MessageTable<AdvertOfferDialog> table{
        {"OnConfirm", &AdvertOfferDialog::OnConfirm},
        {"OnCancel", &AdvertOfferDialog::OnCancel},
        {"OnShowFinished", &AdvertOfferDialog::OnShowFinished},
    };
    // The base class sees a message only when the table has not handled it.
    return table.Dispatch(*this, name, arg) || DialogView::HandleMessage(name, arg);
}

// ---- coins -----------------------------------------------------------------------------

void Adv2CoinDialog::ResolveFields() {
    // The base call binds the shared labels and the advert sprite; the lines after it add only
    // this kind's own widgets.
    AdvertOfferDialog::ResolveFields();
    lb_price = binding::Find<engine::Label>(gameObject(), paths_, "lb_price");
    price_coin = binding::Find<PriceInfo>(gameObject(), paths_, "price_coin");
}

// Fills both coin kinds. The coin amount comes from the caller, but the price label shows the
// company's pendingDiamondCost, so that value has to be set before this call.
void Adv2CoinDialog::InitDialog(std::string_view msg, std::string_view caption, int32_t coin,
                                std::string_view strConfirm, std::string_view stCancel, ProcessConfirm onConfirm,
                                ProcessCancel onCancel) {
    proccessConfirm = std::move(onConfirm);
    proccessCancel = std::move(onCancel);
    SetCaption(caption);
    if (PriceInfo* price = price_coin.Get()) price->SetPrice(coin, PriceInfo::kCoins, false);
    SetText(lb_Message, msg);
    SetButtonTexts(strConfirm, stCancel);
    // Skipped when the template has no price label. With a pending cost of 30 the label reads
    // "30"; without a company it reads "0".
    if (lb_price) {
        const model::CompanyController* company = UiServices::Company();
        SetText(lb_price, std::to_string(company ? company->pendingDiamondCost : 0));
    }
}

void Adv2CoinDialog::CloseKind() {
    // Either coin kind's buttons close both.
    AdvertDialogs::CloseShowAdv2CoinDialog();
    AdvertDialogs::CloseShowMana2CoinDialog();
}

// ---- message offers --------------------------------------------------------------------

void MessageOfferDialog::InitDialog(std::string_view msg, std::string_view strConfirm, std::string_view stCancel,
                                    ProcessConfirm onConfirm, ProcessCancel onCancel) {
    proccessConfirm = std::move(onConfirm);
    proccessCancel = std::move(onCancel);
    SetText(lb_Message, msg);
    SetButtonTexts(strConfirm, stCancel);
}

void Adv2PromotionDialog::CloseKind() { AdvertDialogs::CloseAdv2Promotion(); }

void Adv2RecoverFatigueDialog::CloseKind() { AdvertDialogs::CloseAdv2RecoverFatigue(); }

void Adv2SaveTimeCardDialog::ResolveFields() {
    MessageOfferDialog::ResolveFields();
    lb_cardName = binding::Find<engine::Label>(gameObject(), paths_, "lb_cardName");
}

// The card's name is the same for each offer, so it is set once here and is not an InitDialog
// argument.
void Adv2SaveTimeCardDialog::Awake() {
    MessageOfferDialog::Awake();
    SetText(lb_cardName, services::Localization::Shared().GetText(kCardNameKey));
}

// This kind does not override Placement, so the gate sees an empty name and lets each confirm
// through to the caller's callback.
void Adv2SaveTimeCardDialog::CloseKind() { AdvertDialogs::CloseAdv2SaveTimeCard(); }

// ---- doubled reward --------------------------------------------------------------------

void DoubleGetDialog::InitDialog(std::string_view caption, std::string_view strConfirm, std::string_view stCancel,
                                 ProcessConfirm onConfirm, ProcessCancel onCancel) {
    proccessConfirm = std::move(onConfirm);
    proccessCancel = std::move(onCancel);
    SetCaption(caption);
    SetButtonTexts(strConfirm, stCancel);
}

void DoubleGetDialog::CloseKind() { AdvertDialogs::CloseDoubleGetDialog(); }

// ---- raised price ----------------------------------------------------------------------

void Adv2RaisePriceDialog::ResolveFields() {
    AdvertOfferDialog::ResolveFields();
    engine::GameObject& root = gameObject();
    lb_Times = binding::Find<engine::Label>(root, paths_, "lb_Times");
    lb_double4VIP = binding::Find<engine::Label>(root, paths_, "lb_double4VIP");
    playBtnGroup = binding::FindObject(root, paths_, "playBtnGroup");
    lb_timeLeft = binding::Find<engine::Label>(root, paths_, "lb_timeLeft");
}

// Also false without a controller, so a caller that gets true may use the pointer directly, as
// FixedUpdate does.
bool Adv2RaisePriceDialog::RaiseRunning() const { return controller && controller->IsRaisePriceRunning(); }

void Adv2RaisePriceDialog::Awake() {
    AdvertOfferDialog::Awake();
    SetText(lb_double4VIP, services::Localization::Shared().GetText(kVipDoubleKey));
    controller = UiServices::Company();
    const bool running = RaiseRunning();
    // The button group and the time label are opposites: a running raise hides the buttons and
    // shows the countdown. FixedUpdate makes the later switch back.
    binding::Show(playBtnGroup, !running);
    if (engine::Label* label = lb_timeLeft.Get()) label->gameObject().SetActive(running);
}

void Adv2RaisePriceDialog::InitDialog(std::string_view msg, std::string_view caption, std::string_view strConfirm,
                                      std::string_view stCancel, ProcessConfirm onConfirm, ProcessCancel onCancel) {
    proccessConfirm = std::move(onConfirm);
    proccessCancel = std::move(onCancel);
    SetCaption(caption);
    SetText(lb_Message, msg);
    SetButtonTexts(strConfirm, stCancel);
}

void Adv2RaisePriceDialog::FixedUpdate() {
    // The controller may have gone with a logout; the view then only keeps its state.
    if (controller && controller != UiServices::Company()) controller = nullptr;
    if (RaiseRunning()) {
        SetText(lb_timeLeft, UiFormat::GetTimeStringV2(controller->RaisePriceSecondsLeft()));
    } else if (!binding::Shown(playBtnGroup) && playBtnGroup) {
        binding::Show(playBtnGroup, true);
        if (engine::Label* label = lb_timeLeft.Get()) label->gameObject().SetActive(false);
    }
    // Replaces the per-frame check, which ChecksEachFrame turns off for this kind.
    CheckAdvertAvailable();
}

void Adv2RaisePriceDialog::CloseKind() { AdvertDialogs::CloseShowAdv2RaisePriceDialog(); }

// ---- the new-route notice --------------------------------------------------------------

void NewRouteDoneDialog::Configure(const engine::Json& fields) { paths_ = binding::ReadPaths(fields); }

void NewRouteDoneDialog::Awake() {
    lb_text = binding::Find<engine::Label>(gameObject(), paths_, "lb_text");
    lb_city = binding::Find<engine::Label>(gameObject(), paths_, "lb_city");
}

void NewRouteDoneDialog::InitDialog(std::string_view content, std::string_view cityName) {
    SetText(lb_text, content);
    SetText(lb_city, cityName);
}

// ---- self-localised label --------------------------------------------------------------

void SelfLocalizedLabel::Start() {
    // A label component is looked for on the same object; without one, key stays empty and nothing
    // is localised.
    label = engine::Ref<engine::Label>(gameObject().GetComponent<engine::Label>());
    if (!label) return;
    // The key is saved before the label is overwritten. A later ApplyLocalization therefore looks
    // up the original key again and not the translated text.
    key = label->Text();
    ApplyLocalization();
}

void SelfLocalizedLabel::ApplyLocalization() {
    if (engine::Label* l = label.Get()) l->SetText(services::Localization::Shared().GetText(key));
}

}  // namespace ui
