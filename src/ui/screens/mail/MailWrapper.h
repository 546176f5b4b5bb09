#pragma once
// The view of the mail screen: the list of the company controller's mails (one row per
// mail, or the no-mail sign), and one mail's title, text, attachments and collect button
// over it. The frame asks for InitMailUI, ShowMailContent (with the mail id),
// HideMailContent, OnMailAttachmentGot and RefreshCollectButton by name.
//
// Widgets are named in the template ("widgets": field name -> child path; the list
// "localizedLabels"; "mailItemPrefab" and "mailDetail_attachmentItemPrefab" name the row
// and attachment templates).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct MailMessage;
}
namespace engine {
class GameObject;
}

namespace mail {

class MailWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "MailWrapper";
    // The view's template, put in place of the frame table's stand-in under its name.
    static constexpr std::string_view kTemplate = "mail_frame";
    static constexpr std::string_view kFrameTableTemplate = "frame_mail";
    static constexpr std::string_view kRowNamePrefix = "MailRow";
    static constexpr int kShortBackdrop = 420;
    static constexpr int kTallBackdrop = 520;
    static constexpr engine::Color kCollectedColor{0.6f, 0.6f, 0.6f, 1};
    static constexpr engine::Color kCollectColor{0.29f, 0.4f, 0.88f, 1};
    static constexpr std::string_view kCollectKey = "mail.detail.collect";
    static constexpr std::string_view kCollectedKey = "mail.detail.collected";
    // The grid's first row sits this far below the top of its panel.
    static constexpr float kGridTopInset = 67;

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget mailGrid, nomail, mailDetailGroup, lb_mailDetail_Titile, lb_mailDetail_From, lb_mailDetail_Content;
    Widget attachmentGrid, sp_mailDetail_bg, mailDetail_getAttachment, lb_mailDetail_getAttachment,
        sp_mailDetail_getAttachment, bc_mailDetail_getAttachment;
    std::vector<Widget> lb_localizations;
    std::string mailItemPrefab, mailDetail_attachmentItemPrefab;
    // The id of the mail shown (-1 when none).
    int32_t shownMailId = -1;

    static void Register();

    // ---- requests of the frame ----
    void InitMailUI();
    void ShowMailContent(int32_t mailId);
    void HideMailContent();
    void OnMailAttachmentGot();
    void RefreshCollectButton();

    // The row objects under the grid, in list order.
    std::vector<engine::GameObject*> RowObjects() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void InitLocalizationLabels();
    // The collect button: grey with the collected text and no taps, or blue with the
    // collect text and taps.
    void ShowCollectButton(bool active, bool collected);
    void RebuildAttachments(const config::MailMessage& shown);

    std::vector<std::string> labelPaths_;
};

}  // namespace mail
