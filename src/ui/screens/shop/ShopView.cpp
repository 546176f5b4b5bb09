/*
 * Drives the shop's two pages. Register puts the real template under the frame table's name,
 * ConfigureFields reads the lists that Awake uses while binding widgets, and Start restores the
 * tab kept in the frame before it lets toggle events through. From then on the frame's requests
 * arrive through HandleMessage, and a tab change comes in through changeType and ends in
 * ShowShopPage. Update moves the recruit search on and redraws the diamond advert line. Refreshes
 * that read the company return early without a controller and leave their widgets as they were.
 */
#include "ui/screens/shop/ShopView.h"

#include <algorithm>

#include "config/ConfigDatabase.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "model/company/CompanyController.h"
#include "model/company/CompanyTextKeys.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "model/records/PBViewUser.h"
#include "services/util/TextUtil.h"
#include "ui/common/ShopCatalogue.h"
#include "ui/common/UIUtil.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/RecruitAvatarItem.h"
#include "ui/common/items/RedDotBadge.h"
#include "ui/common/items/StaffCard.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/screens/shop/ShopFrame.h"
#include "ui/screens/shop/ShopText.h"

namespace shop {

namespace {

constexpr std::string_view kMissingTemplateLog = "Shop: template {0} is missing; {1} keeps its stand-in view";

using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;
using Object = ShopView::Object;
using Member = Object ShopView::*;
using Frame = ShopFrame;

constexpr engine::Color kTabSelected = ui::UiFormat::kTabSpriteChosen;
constexpr engine::Color kTabUnselected = ui::UiFormat::kTabSpriteOther;

// Pairs template field names with the members BindAll fills in Awake. A Member can point only at
// an Object declared directly in ShopView, so the lists and the widgets inside search are bound
// one by one in Awake instead.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = ShopView;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"tp_tagSelected", &V::tp_tagSelected},
        {"view", &V::view},
        {"lb_advShopGetMana", &V::lb_advShopGetMana},
        {"sp_advShopGetMana", &V::sp_advShopGetMana},
        {"lb_advGetManaTimes", &V::lb_advGetManaTimes},
        {"scrollPanel", &V::scrollPanel},
        {"rd_mana", &V::rd_mana},
        {"lb_recruitTimes0", &V::lb_recruitTimes0},
        {"recruitTimes1Group", &V::recruitTimes1Group},
        {"lb_recruitTimes1", &V::lb_recruitTimes1},
        {"recruitTimes2Group", &V::recruitTimes2Group},
        {"lb_recruitTimes2", &V::lb_recruitTimes2},
        {"recruit2Mask", &V::recruit2Mask},
        {"rd_ad4elite", &V::rd_ad4elite},
        {"rd_ad4eliteOnTab", &V::rd_ad4eliteOnTab},
        {"peopleDetail", &V::peopleDetail},
    };
    return fields;
}

Frame* TheFrame() { return Frame::Instance(); }

// Skips an object on which no badge is found.
void RefreshDot(const Object& dot) {
    if (auto* badge = Part<ui::RedDotBadge>(dot)) badge->RefreshDot(0);
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------

void ShopView::Register() {
    engine::BehaviourRegistry::Register<ShopView>(kTypeName);
    const engine::Json* description = engine::Templates::Find(kTemplate);
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kMissingTemplateLog, {kTemplate, kFrameTableTemplate}));
        return;
    }
    // The same description goes in under a second name, so a frame built from the table's entry
    // gets this view.
    engine::Templates::Register(std::string(kFrameTableTemplate), *description);
}

// Has to run before Awake, which resolves labelPaths_ and hands out crewPeople_. Entries that
// aren't integers are dropped and later ones move up: a list of 11, "x", 13 gives 11 to the first
// crew item and 13 to the second.
void ShopView::ConfigureFields(const engine::Json& fields) {
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
    crewPeople_.clear();
    if (const engine::Json& people = engine::json::Member(fields, "crewPeople"); people.is_array())
        for (const engine::Json& id : people)
            if (id.is_number_integer()) crewPeople_.push_back(id.get<int32_t>());
}

void ShopView::Awake() {
    BindAll(*this, WidgetFields());
    tagPages = FindAll("tagPages");
    chooseSprite = FindAll("chooseSprite");
    chooseLabel = FindAll("chooseLabel");
    lb_itemMsg = FindAll("lb_itemMsg");
    lb_itemNames = FindAll("lb_itemNames");
    lb_itemPrices = FindAll("lb_itemPrices");
    lb_itemCount = FindAll("lb_itemCount");
    lb_itemCountOwn = FindAll("lb_itemCountOwn");
    lb_moneyItemMsg = FindAll("lb_moneyItemMsg");
    lb_moneyItemPrices = FindAll("lb_moneyItemPrices");
    lb_moneyItemCount = FindAll("lb_moneyItemCount");
    search.recruitInProgressGroup = Find<engine::GameObject>("recruitInProgressGroup");
    search.pb_recruiting = Find<engine::GameObject>("pb_recruiting");
    search.recruitResultGroupGo = Find<engine::GameObject>("recruitResultGroupGo");
    search.recruitResult = Find<engine::GameObject>("recruitResult");
    search.ts_recruitInProgress = FindAll("ts_recruitInProgress");
    crews = FindAll("crews");
    // The featured people, in the template's order, one per crew item.
    for (size_t i = 0; i < crews.size() && i < crewPeople_.size(); ++i)
        if (auto* item = Part<ui::RecruitAvatarItem>(crews[i])) item->peopleId = crewPeople_[i];
    // A toggle that isn't found still gets an entry, so positions keep matching tab numbers. The
    // index is taken after the push: the second toggle sees a size of 2 and gets index 1.
    for (const Object& object : FindAll("choosetoggles")) {
        engine::Toggle* toggle = Part<engine::Toggle>(object);
        choosetoggles.emplace_back(toggle);
        if (!toggle) continue;
        const auto index = static_cast<int32_t>(choosetoggles.size() - 1);
        // Added with this as owner, which lets OnDestroy remove the handlers; they capture this
        // and mustn't outlive the view.
        toggle->onChange.Add(this, [this, index](engine::Toggle*) { changeType(index); });
    }
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
}

void ShopView::Start() {
    // The shift is subtracted from the anchor's present value, so running it twice would move the
    // panel twice.
    if (ui::UIUtil::IsIOSBangScreen())
        if (auto* panel = Part<engine::Widget>(scrollPanel))
            panel->TopAnchor().absolute -= static_cast<int>(ui::UIUtil::SaveAreaModifier());
    ui::binding::LocalizeLabels(lb_localizations);
    RefreshResumeTimes();
    const Frame* frame = TheFrame();
    // The frame keeps the last tab, so a newly built view opens on it; without a frame the first
    // tab is used.
    const int32_t tab = frame ? frame->shopTab : 0;
    // suppressToggleEvents still has its initial true here, so setting the toggles gets no further
    // than the first check in changeType. It's cleared after the loop, and the looks and the page
    // are then set directly.
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::Toggle* toggle = choosetoggles[i].Get()) toggle->SetValue(static_cast<int32_t>(i) == tab);
    suppressToggleEvents = false;
    shownPage = tab;
    for (size_t i = 0; i < chooseLabel.size(); ++i) SetTabLook(i, static_cast<int32_t>(i) == tab);
    ShowShopPage();
}

void ShopView::OnDestroy() {
    for (const auto& toggle : choosetoggles)
        if (engine::Toggle* t = toggle.Get()) t->onChange.RemoveAll(this);
}

// The table is built once, on first use, and names it doesn't take go to the base class. A new
// request needs a row here besides its method.
bool ShopView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    using V = ShopView;
    using F = Frame::View;
    static const engine::MessageTable<V> table{
        {std::string(F::kRefreshTodyFreeMana), &V::RefreshTodyFreeMana},
        {std::string(F::kRefreshItemPrice), &V::RefreshItemPrice},
        {std::string(F::kScroll2ItemsGroup), &V::Scroll2ItemsGroup},
        {std::string(F::kRefreshRedDot), &V::RefreshRedDot},
        {std::string(F::kRefreshResumeTimes), &V::RefreshResumeTimes},
        {std::string(F::kShowRecruitProgress), &V::ShowRecruitProgress},
        {std::string(F::kCloseRecruit), &V::CloseRecruit},
        {std::string(F::kShowPeopleDetail), &V::ShowPeopleDetail},
        {std::string(F::kHidePeopleDetail), &V::HidePeopleDetail},
        {"ResetPage", &V::ResetPage},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- pages -------------------------------------------------------------------------------

void ShopView::SetTabLook(size_t index, bool selected) {
    // Both looks keep white writing; the tab's plate marks the page shown.
    if (index < chooseLabel.size()) ui::binding::SetColor(chooseLabel[index], engine::Color::White());
    if (index < chooseSprite.size()) ui::binding::SetColor(chooseSprite[index], selected ? kTabSelected : kTabUnselected);
}

// Handles a toggle going off as well as one going on. Moving from the first tab to the second, the
// call for index 0 finds its toggle off and only repaints that tab; the call for index 1 also
// stores page 1 in the view and the frame and shows it. Either call may come first.
void ShopView::changeType(int32_t index) {
    if (suppressToggleEvents || index < 0 || static_cast<size_t>(index) >= choosetoggles.size()) return;
    const engine::Toggle* toggle = choosetoggles[static_cast<size_t>(index)].Get();
    if (!toggle) return;
    const auto i = static_cast<size_t>(index);
    SetTabLook(i, toggle->Value());
    if (!toggle->Value()) return;
    shownPage = index;
    if (Frame* frame = TheFrame()) frame->shopTab = index;
    ShowShopPage();
}

void ShopView::ResetPage() {
    shownPage = 0;
    // The earlier value is put back rather than false, so a reset that arrives before Start
    // doesn't let toggle events through too soon. With events held back, the looks and the page
    // are set by hand below.
    const bool wasSuppressed = suppressToggleEvents;
    suppressToggleEvents = true;
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::Toggle* toggle = choosetoggles[i].Get()) toggle->SetValue(i == 0);
    suppressToggleEvents = wasSuppressed;
    for (size_t i = 0; i < chooseLabel.size(); ++i) SetTabLook(i, i == 0);
    ShowShopPage();
}

void ShopView::ShowShopPage() {
    // Page 1 is the recruit page; any other number shows the items page.
    const bool recruitPage = shownPage == 1;
    if (tagPages.size() > 1) {
        Show(tagPages[1], recruitPage);
        Show(tagPages[0], !recruitPage);
    }
    auto* marker = Part<engine::TweenPosition>(tp_tagSelected);
    if (recruitPage) {
        // The day's chances may have changed while the other page was up, so they're read again on
        // the way in.
        RefreshResumeTimes();
        if (marker) marker->PlayForward();
    } else if (marker) {
        marker->PlayReverse();
    }
}

void ShopView::Scroll2ItemsGroup() {
    // Moves from wherever the view stands, so two calls ask for twice the distance.
    if (auto* scroll = Part<engine::ScrollView>(view)) scroll->MoveRelative({0, kItemsScroll, 0});
}

// ---- items ---------------------------------------------------------------------------------

void ShopView::RefreshTodyFreeMana() {
    const model::CompanyController* controller = Controller();
    if (!controller) return;
    const model::PBViewUser& user = controller->User();
    RefreshDot(rd_mana);
    // The free diamonds come before the adverts: until they're taken the line shows a text and an
    // empty count, afterwards the picture and the count. With 7 adverts left it reads 7/10.
    if (!user.bTodayFreeManaGot) {
        Show(lb_advShopGetMana, true);
        SetText(lb_advShopGetMana, Text(text::kFreeDiamonds));
        Show(sp_advShopGetMana, false);
        SetText(lb_advGetManaTimes, "");
        return;
    }
    Show(lb_advShopGetMana, false);
    Show(sp_advShopGetMana, true);
    SetText(lb_advGetManaTimes, std::to_string(user.timesLeftForAdv2Mana) + std::string(text::kTimesSeparator) +
                                    std::to_string(kAdvertsPerDay));
}

// The label lists run in parallel: position i in each belongs to the button at position i in
// lb_itemMsg. Which item that is comes from the button's msgData, not from its position, so a
// template that reorders the buttons must reorder the labels alike. A button with no known item is
// skipped, and a shorter list just lacks its last labels.
void ShopView::RefreshItemPrice() {
    model::CompanyController* controller = Controller();
    if (!controller) return;
    const std::string amountPrefix = Text(text::kAmountPrefix);
    const std::string ownedPrefix = Text(text::kOwnedPrefix);
    for (size_t i = 0; i < lb_itemMsg.size(); ++i) {
        const auto* sender = Part<ui::MessageButton>(lb_itemMsg[i]);
        const ui::shop::ShopItem* item = sender ? ui::shop::FindItem(sender->msgData) : nullptr;
        if (!item) continue;
        if (i < lb_itemPrices.size()) SetText(lb_itemPrices[i], std::to_string(item->price));
        if (i < lb_itemCount.size()) SetText(lb_itemCount[i], amountPrefix + std::to_string(item->amount));
        if (i < lb_itemCountOwn.size())
            SetText(lb_itemCountOwn[i], ownedPrefix + std::to_string(ui::shop::OwnedCount(*controller, item->id)));
    }
    for (size_t i = 0; i < lb_moneyItemMsg.size(); ++i) {
        const auto* sender = Part<ui::MessageButton>(lb_moneyItemMsg[i]);
        const ui::shop::CashPack* pack = sender ? ui::shop::FindCashPack(sender->msgData) : nullptr;
        if (!pack) continue;
        if (i < lb_moneyItemPrices.size()) SetText(lb_moneyItemPrices[i], std::to_string(pack->price));
        if (i < lb_moneyItemCount.size())
            SetText(lb_moneyItemCount[i], amountPrefix + std::to_string(ui::shop::CashPackCoins(*controller, *pack)));
    }
    for (const Object& crew : crews)
        if (auto* item = Part<ui::RecruitAvatarItem>(crew)) item->Init(TheFrame());
}

void ShopView::RefreshRedDot() {
    RefreshDot(rd_mana);
    RefreshDot(rd_ad4elite);
    RefreshDot(rd_ad4eliteOnTab);
}

// ---- recruiting ----------------------------------------------------------------------------

void ShopView::RefreshResumeTimes() {
    const model::CompanyController* controller = Controller();
    if (!controller) return;
    const model::PBViewUser& user = controller->User();
    // In option order, so one loop can write the three labels. The option number also ends the
    // text key, as in shop.recruits_left.1 for the second.
    const Object* labels[] = {&lb_recruitTimes0, &lb_recruitTimes1, &lb_recruitTimes2};
    for (int32_t option = 0; option < 3; ++option)
        SetText(*labels[option], std::to_string(Frame::AdvertRecruitsLeft(user, option)) +
                                     Text(std::string(text::kRecruitsLeftPrefix) + std::to_string(option)));
    // One unhired pilot or attendant is enough to keep the elite option; with neither, or below
    // company level 3, its whole group is hidden.
    const bool eliteLeft = controller->HasUnhiredCharacters(model::PBViewEmployee::kPilot, Frame::kEliteOption) ||
                           controller->HasUnhiredCharacters(model::PBViewEmployee::kAttendant, Frame::kEliteOption);
    if (controller->GetCompanyLevel() < 3 || !eliteLeft) {
        Show(recruitTimes2Group, false);
        return;
    }
    Show(recruitTimes2Group, true);
    if (user.advTimesToday >= Frame::kAdvertsForElite) {
        Show(recruit2Mask, false);
        return;
    }
    Show(recruit2Mask, true);
    // Replaces what the loop above wrote to this label, so it has to come after it. The number is
    // at least 1, because reaching kAdvertsForElite has already returned.
    SetText(lb_recruitTimes2, services::TextUtil::Format(Text(text::kEliteNeedsAdverts),
                                                         {Frame::kAdvertsForElite - user.advTimesToday}));
}

void ShopView::ShowRecruitProgress() { search.Start(); }

void ShopView::CloseRecruit() { search.Close(); }

void ShopView::ShowPeopleDetail(int32_t personId) {
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(personId);
    auto* card = Part<ui::StaffCard>(peopleDetail);
    if (!person || !card) return;
    if (engine::GameObject* parent = card->gameObject().Parent()) parent->SetActive(true);
    card->Refresh(person, false, true);
}

// Switches off the card's parent, the object ShowPeopleDetail switches on; changing one of them
// means changing both.
void ShopView::HidePeopleDetail() {
    if (auto* card = Part<ui::StaffCard>(peopleDetail))
        if (engine::GameObject* parent = card->gameObject().Parent()) parent->SetActive(false);
}

// ---- every frame ---------------------------------------------------------------------------

void ShopView::Update() {
    const Frame* frame = TheFrame();
    // Without a frame the search is still stepped, with 0 as the character id.
    search.Step(engine::Time::deltaTime, frame ? frame->adRecruitCharacterId : 0);
    UpdateAdvertLine();
}

// Works each frame on the same text and picture objects that RefreshTodyFreeMana sets, so a change
// to either method has to fit the other. The count label isn't passed on here.
void ShopView::UpdateAdvertLine() {
    if (const model::CompanyController* controller = Controller())
        ui::shop::ShowDiamondAdvertLine(*controller, lb_advShopGetMana, sp_advShopGetMana, text::kOutOfChances);
}

}  // namespace shop
