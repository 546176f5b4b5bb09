/*
 * Fills one mailbox row from a mail and reports clicks on it. ConfigureFields must run before
 * Awake, which resolves the stored label paths and binds the widgets; Init then takes the mail and
 * draws it through Refresh. Icon, title colour and days left are worked out anew on each Refresh,
 * and nothing here redraws the row as time passes. A click changes neither the mail nor the row.
 */
#include "ui/common/items/MailListItem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/TextSafety.h"
#include "ui/common/util/UiFormat.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

namespace {

using binding::Part;
using binding::SetText;

using Widget = MailListItem::Widget;
using Member = Widget MailListItem::*;

const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using M = MailListItem;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_title", &M::lb_title},
        {"sp_icon", &M::sp_icon},
        {"lb_startDate", &M::lb_startDate},
        {"lb_dayzLeft", &M::lb_dayzLeft},
    };
    return fields;
}

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

// Prefers the host's game clock, so the days left follow game time; the engine's own time serves
// only when the host has no clock.
engine::DateTime Now() {
    if (services::GameClock* clock = UiServices::Host().Clock()) return clock->GetNow();
    return engine::DateTime::Now();
}

}  // namespace

void MailListItem::ConfigureFields(const engine::Json& fields) { labelPaths_ = ObjectPath::ReadList(fields, "localizedLabels"); }

void MailListItem::Awake() {
    for (const auto& [name, member] : WidgetFields()) this->*member = Find<engine::GameObject>(name);
    lb_localizations = ObjectPath::ResolveAll(gameObject(), labelPaths_);
    // The labels hold their keys until now.
    for (const Widget& label : lb_localizations)
        if (auto* l = Part<engine::Label>(label)) l->SetText(Text(l->Text()));
}

bool MailListItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<MailListItem> table{
        {engine::ui_events::kOnClick, &MailListItem::OnClick},
        {"Refresh", &MailListItem::Refresh},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// The row keeps its own copy of the mail. A later change to the caller's record shows only after
// another Init; the "Refresh" message redraws from this copy.
void MailListItem::Init(const config::MailMessage& shown) {
    mail = shown;
    Refresh();
}

// With attachments only their state counts, and whether the mail was read is ignored. Any state
// other than 2 shows the waiting icon.
std::string_view MailListItem::IconOf(const config::MailMessage& shown) {
    if (shown.attachments.empty()) return shown.read ? kOpenedIcon : kClosedIcon;
    return shown.attachmentState == 2 ? kCollectedIcon : kWaitingIcon;
}

// Integer division drops the part day: 36 hours left gives 1 and 23 hours gives 0, so 0 can also
// mean that the mail expires later today. The max keeps a mail expired for days from showing a
// negative number.
int64_t MailListItem::DaysLeft(const config::MailMessage& shown, engine::DateTime now) {
    const int64_t ticks = shown.expiresAt.Ticks() - now.Ticks();
    return std::max<int64_t>(0, ticks / engine::DateTime::kTicksPerDay);
}

void MailListItem::Refresh() {
    SetText(lb_startDate, services::TextUtil::Format(Text(kDateKey), {mail.sentAt.Year(), UiFormat::GetIdxName(mail.sentAt.Month()),
                                                                      UiFormat::GetIdxName(mail.sentAt.Day())}));
    // Titles come from the server: no markup of theirs reaches the label.
    SetText(lb_title, TextSafety::EscapeMarkup(mail.GetTitle()));
    SetText(lb_dayzLeft, services::TextUtil::Format(Text(kDaysLeftKey), {DaysLeft(mail, Now())}));
    if (auto* icon = Part<engine::Sprite>(sp_icon)) icon->SetSpriteName(std::string(IconOf(mail)));
    if (auto* title = Part<engine::Label>(lb_title)) title->SetColor(mail.read ? kReadTitleColor : kUnreadTitleColor);
}

void MailListItem::OnClick() {
    ClickMessages::PostInt(kClickMessage, mail.mailId);
    UiHost& host = UiServices::Host();
    host.PlaySound(ClickMessages::kClickSound);
    if (host.IsGuideActive()) host.ReportGuideClick(gameObject().Name());
}

}  // namespace ui
