#pragma once
// One row of the mailbox: the mail's icon (closed or opened, or its attachments waiting
// or collected), its title in the current language (grey once read), its send date and
// the days until it expires. A click posts ClickMailMsg with the mail's id; the mail
// frame marks it read with the server and opens it.
//
// Widgets are named in the template ("widgets": field name -> child path; the list
// "localizedLabels").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/SharedRecords.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
}

namespace ui {

class MailListItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "MailListItem";
    static constexpr std::string_view kClickMessage = "ClickMailMsg";
    // The icons (in the icon atlas): a mail without attachments, unread and read; one
    // with attachments waiting (state 1) and collected (state 2).
    static constexpr std::string_view kClosedIcon = "info";
    static constexpr std::string_view kOpenedIcon = "check";
    static constexpr std::string_view kWaitingIcon = "star";
    static constexpr std::string_view kCollectedIcon = "heart";
    static constexpr engine::Color kReadTitleColor{0.75f, 0.75f, 0.75f, 1};
    static constexpr engine::Color kUnreadTitleColor{1, 1, 1, 1};
    static constexpr std::string_view kDaysLeftKey = "mail.item.days_left";
    static constexpr std::string_view kDateKey = "mail.item.date";

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget lb_title, sp_icon, lb_startDate, lb_dayzLeft;
    std::vector<Widget> lb_localizations;
    // The mail shown.
    config::MailMessage mail;

    void Init(const config::MailMessage& shown);
    void Refresh();
    void OnClick();

    // The icon of a mail (see above).
    static std::string_view IconOf(const config::MailMessage& shown);
    // Whole days from `now` to the mail's expiry (0 once it has passed).
    static int64_t DaysLeft(const config::MailMessage& shown, engine::DateTime now);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    std::vector<std::string> labelPaths_;
};

}  // namespace ui
