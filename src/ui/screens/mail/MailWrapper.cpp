/*
 * Draws the mail list and the open mail from the company controller's data, on request of the
 * frame. Requests arrive by name in HandleMessage and are dispatched to the matching method. The
 * view keeps only the id of the mail it shows and looks the mail up again whenever it needs it.
 * List and attachment tiles are rebuilt from scratch each time rather than updated. Awake has to
 * bind the widgets before a request can draw anything.
 */
#include "ui/screens/mail/MailWrapper.h"

#include <utility>

#include "config/SharedRecords.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "model/company/CompanyController.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/MailListItem.h"
#include "ui/common/items/UnlockRewardItem.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/TextSafety.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/mail/MailFrame.h"

namespace mail {

namespace {

using ui::binding::Part;
using ui::binding::SetColor;
using ui::binding::SetText;
using ui::binding::Show;

using Widget = MailWrapper::Widget;
using Member = Widget MailWrapper::*;

// Maps the field names used in the template to the members they fill. A new widget needs an entry
// here as well as a member, or BindAll leaves it unset.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = MailWrapper;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"mailGrid", &V::mailGrid},
        {"nomail", &V::nomail},
        {"mailDetailGroup", &V::mailDetailGroup},
        {"lb_mailDetail_Titile", &V::lb_mailDetail_Titile},
        {"lb_mailDetail_From", &V::lb_mailDetail_From},
        {"lb_mailDetail_Content", &V::lb_mailDetail_Content},
        {"attachmentGrid", &V::attachmentGrid},
        {"sp_mailDetail_bg", &V::sp_mailDetail_bg},
        {"mailDetail_getAttachment", &V::mailDetail_getAttachment},
        {"lb_mailDetail_getAttachment", &V::lb_mailDetail_getAttachment},
        {"sp_mailDetail_getAttachment", &V::sp_mailDetail_getAttachment},
        {"bc_mailDetail_getAttachment", &V::bc_mailDetail_getAttachment},
    };
    return fields;
}

constexpr std::string_view kMissingTemplateLog = "Mail screen: template {0} is missing; {1} keeps its stand-in view";

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

model::CompanyController* Company() { return ui::UiServices::Company(); }

// Null when there is no GUI manager, or when the frame under the Mail id is not a MailFrame; the
// cast checks the real type.
const MailFrame* Frame() {
    ui::GuiManager* gui = ui::UiServices::Host().Gui();
    return gui ? dynamic_cast<const MailFrame*>(gui->GetFrame(ui::FrameIdTable::Mail)) : nullptr;
}

void DestroyChildren(engine::GameObject& parent) {
    // The children are copied to a list first, because destroying one changes the child list being
    // walked. They go at once, so the grid does not arrange old rows along with new ones.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : parent.transform().Children()) old.push_back(&child->gameObject());
    for (engine::GameObject* child : old) engine::DestroyImmediate(child);
}

}  // namespace

void MailWrapper::Register() {
    engine::BehaviourRegistry::Register<MailWrapper>(kTypeName);
    const engine::Json* description = engine::Templates::Find(kTemplate);
    // Without the template the old view stays in use and the log says so. The behaviour type is
    // registered either way.
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kMissingTemplateLog, {kTemplate, kFrameTableTemplate}));
        return;
    }
    // Stores the description under the frame table's name too, so a lookup of that name now yields
    // this screen's view.
    engine::Templates::Register(std::string(kFrameTableTemplate), *description);
}

// The current value is passed as the default, so a name absent from the template's fields leaves
// the member as it was.
void MailWrapper::ConfigureFields(const engine::Json& fields) {
    mailItemPrefab = engine::json::GetString(fields, "mailItemPrefab", mailItemPrefab);
    mailDetail_attachmentItemPrefab =
        engine::json::GetString(fields, "mailDetail_attachmentItemPrefab", mailDetail_attachmentItemPrefab);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void MailWrapper::Awake() {
    // Binding comes first, followed by the labels that need a fixed text.
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    InitLocalizationLabels();
}

// Each of these labels starts with a localization key as its text, which is replaced by the text
// for that key. It must run once per label: a second run would look up the translated text as if
// it were a key.
void MailWrapper::InitLocalizationLabels() {
    for (const Widget& object : lb_localizations)
        if (auto* label = Part<engine::Label>(object)) label->SetText(Text(label->Text()));
}

bool MailWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<MailWrapper> table{
        {std::string(MailFrame::kViewInitMailUI), &MailWrapper::InitMailUI},
        {std::string(MailFrame::kViewShowMailContent), &MailWrapper::ShowMailContent},
        {std::string(MailFrame::kViewHideMailContent), &MailWrapper::HideMailContent},
        {std::string(MailFrame::kViewOnMailAttachmentGot), &MailWrapper::OnMailAttachmentGot},
        {std::string(MailFrame::kViewRefreshCollectButton), &MailWrapper::RefreshCollectButton},
    };
    // Names not in the table go on to the base class.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// ---- the list ------------------------------------------------------------------------------

void MailWrapper::InitMailUI() {
    auto* grid = Part<ui::UIGrid>(mailGrid);
    if (!grid) return;
    // The grid is off while its rows are replaced and comes back on once they are all in place.
    grid->SetEnabled(false);
    DestroyChildren(grid->gameObject());
    // The scroll panel goes back to its start.
    engine::Panel* panel = nullptr;
    if (engine::GameObject* holder = grid->gameObject().Parent()) {
        if (auto* scroll = holder->GetComponent<engine::ScrollView>()) scroll->ResetPosition();
        panel = holder->GetComponent<engine::Panel>();
    }
    const model::CompanyController* company = Company();
    // Stands in for the list when there is no company. It is a named local because the reference
    // below must stay valid to the end of the method.
    const std::vector<config::MailMessage> none;
    const std::vector<config::MailMessage>& mails = company ? company->mails : none;
    for (const config::MailMessage& listed : mails) {
        engine::GameObject* row = engine::Templates::Instantiate(mailItemPrefab, &grid->gameObject());
        // A row that cannot be built is skipped, and the rest of the list still shows.
        if (!row) continue;
        row->transform().SetLocalScale({1, 1, 1});
        row->transform().SetLocalPosition({0, 0, 0});
        // The id makes the name unique to the mail: mail 12 gets the row MailRow12.
        row->SetName(std::string(kRowNamePrefix) + std::to_string(listed.mailId));
        if (auto* item = row->GetComponent<ui::MailListItem>()) item->Init(listed);
    }
    Show(nomail, mails.empty());
    // Only a vertical grid hung from its top is moved. The position counts from the panel's
    // middle, so half the view height is the top edge: with a height of 600 the grid goes to 300 -
    // 67 = 233. X and z are kept.
    if (panel && grid->arrangement == ui::GridArrangement::Vertical && grid->pivot == engine::Pivot::Top) {
        const engine::Vec3 p = grid->transform().LocalPosition();
        grid->transform().SetLocalPosition({p.x, panel->ViewSize().y * 0.5f - kGridTopInset, p.z});
    }
    if (panel) panel->Refresh();
    grid->SetEnabled(true);
    // Arranges the rows now, so they have their places when this method returns.
    grid->ArrangeCells();
}

std::vector<engine::GameObject*> MailWrapper::RowObjects() const {
    std::vector<engine::GameObject*> rows;
    engine::GameObject* gridObject = mailGrid.Get();
    if (!gridObject) return rows;
    // Rows already marked as destroyed can still hang under the grid, so they are left out.
    for (engine::Transform* child : gridObject->transform().Children())
        if (!child->gameObject().IsDestroyed()) rows.push_back(&child->gameObject());
    return rows;
}

// ---- one mail ------------------------------------------------------------------------------

void MailWrapper::ShowMailContent(int32_t mailId) {
    model::CompanyController* company = Company();
    const config::MailMessage* shown = company ? company->FindMail(mailId) : nullptr;
    if (!shown) return;
    // Set before RefreshCollectButton below, which finds its mail through this id.
    shownMailId = mailId;
    Show(mailDetailGroup, true);
    // Titles and texts come from the server: no markup of theirs reaches the labels.
    SetText(lb_mailDetail_Titile, ui::TextSafety::EscapeMarkup(shown->GetTitle()));
    SetText(lb_mailDetail_Content, ui::TextSafety::EscapeMarkup(shown->GetContent()));
    const bool hasAttachments = !shown->attachments.empty();
    Show(mailDetail_getAttachment, hasAttachments);
    // The backdrop is 520 high when attachments need room and 420 when there are none.
    if (auto* backdrop = Part<engine::Widget>(sp_mailDetail_bg)) backdrop->SetHeight(hasAttachments ? kTallBackdrop : kShortBackdrop);
    if (hasAttachments) RefreshCollectButton();
    RebuildAttachments(*shown);
}

// Makes one tile per attachment. With no attachments it still clears the tiles of the mail shown
// before.
void MailWrapper::RebuildAttachments(const config::MailMessage& shown) {
    auto* grid = Part<ui::UIGrid>(attachmentGrid);
    if (!grid) return;
    grid->SetEnabled(false);
    DestroyChildren(grid->gameObject());
    for (const config::RewardItem& reward : shown.attachments) {
        // The tiles are created under the grid in the order of the mail's attachments, and a tile
        // whose template cannot be built is skipped.
        engine::GameObject* tile = engine::Templates::Instantiate(mailDetail_attachmentItemPrefab, &grid->gameObject());
        if (!tile) continue;
        tile->transform().SetLocalScale({1, 1, 1});
        if (auto* item = tile->GetComponent<ui::UnlockRewardItem>()) item->ShowReward(reward);
    }
    grid->SetEnabled(true);
    grid->ArrangeCells();
}

// Works out the button from the mail's state and the frame's request. An uncollected mail gives a
// blue button with taps, the same mail with its request in flight a blue one without taps, and a
// collected mail a grey one without taps.
void MailWrapper::RefreshCollectButton() {
    model::CompanyController* company = Company();
    const config::MailMessage* shown = company ? company->FindMail(shownMailId) : nullptr;
    // Also the way out when no mail is open, as after HideMailContent.
    if (!shown) return;
    const bool collected = shown->attachmentState == model::CompanyController::kMailCollected;
    const MailFrame* frame = Frame();
    // While the collect request is in flight the button keeps its look and takes no taps.
    const bool waiting = frame && frame->CollectingMailId() == shownMailId;
    ShowCollectButton(!collected && !waiting, collected);
}

void MailWrapper::ShowCollectButton(bool active, bool collected) {
    SetColor(sp_mailDetail_getAttachment, collected ? kCollectedColor : kCollectColor);
    SetText(lb_mailDetail_getAttachment, Text(collected ? kCollectedKey : kCollectKey));
    // Taps are switched through the collider alone; colour and text are set apart from it, which
    // lets a waiting button look unchanged.
    if (auto* collider = Part<engine::BoxCollider>(bc_mailDetail_getAttachment)) collider->SetEnabled(active);
}

// Paints the collected look directly, without reading the mail's state again. The frame sends this
// only for the mail that is selected.
void MailWrapper::OnMailAttachmentGot() { ShowCollectButton(false, true); }

void MailWrapper::HideMailContent() {
    Show(mailDetailGroup, false);
    // With the id reset, a later RefreshCollectButton no longer draws for the mail just hidden.
    shownMailId = -1;
}

}  // namespace mail
