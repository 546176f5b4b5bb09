/*
 * Shows the recruiting offer and reads what it needs from RecruitFrame on demand, keeping no copy
 * of the offer. Named messages from the frame arrive in HandleMessage and lead to Init,
 * ShowRecruitProgress or CloseRecruit. Update drives the search each frame and, while no search
 * runs, redraws the time left.
 */
#include "ui/screens/shop/RecruitWrapper.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "services/util/TextUtil.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/screens/shop/RecruitFrame.h"
#include "ui/screens/shop/ShopText.h"

namespace shop {

namespace {

constexpr std::string_view kMissingTemplateLog = "Recruiting offer: template {0} is missing; {1} keeps its stand-in view";

using ui::binding::SetText;
using ui::binding::Show;
using ui::binding::Shown;
using Member = RecruitWrapper::Object RecruitWrapper::*;

const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = RecruitWrapper;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"lb_msg", &V::lb_msg},           {"adGroup", &V::adGroup},       {"sp_ad_icon", &V::sp_ad_icon},
        {"lb_ad_name", &V::lb_ad_name},   {"timeLeftGroup", &V::timeLeftGroup},
        {"lb_timeLeft", &V::lb_timeLeft},
    };
    return fields;
}

}  // namespace

void RecruitWrapper::Register() {
    engine::BehaviourRegistry::Register<RecruitWrapper>(kTypeName);
    // The view's template is registered a second time under the frame's own template name. If it
    // is not found, a warning is logged and that name is left as it was; the behaviour type is
    // registered in either case.
    const engine::Json* description = engine::Templates::Find(kTemplate);
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kMissingTemplateLog, {kTemplate, kFrameTableTemplate}));
        return;
    }
    engine::Templates::Register(std::string(kFrameTableTemplate), *description);
}

void RecruitWrapper::ConfigureFields(const engine::Json& fields) {
    // The paths are only stored here and resolved in Awake, so they must be set before Awake runs.
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void RecruitWrapper::Awake() {
    BindAll(*this, WidgetFields());
    search.recruitInProgressGroup = Find<engine::GameObject>("recruitInProgressGroup");
    search.pb_recruiting = Find<engine::GameObject>("pb_recruiting");
    search.recruitResultGroupGo = Find<engine::GameObject>("recruitResultGroupGo");
    search.recruitResult = Find<engine::GameObject>("recruitResult");
    search.ts_recruitInProgress = FindAll("ts_recruitInProgress");
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
}

void RecruitWrapper::Start() { InitLocalizationLabels(); }

bool RecruitWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    using V = RecruitWrapper;
    using F = RecruitFrame::View;
    static const engine::MessageTable<V> table{
        {std::string(F::kInit), &V::Init},
        {std::string(F::kShowRecruitProgress), &V::ShowRecruitProgress},
        {std::string(F::kCloseRecruit), &V::CloseRecruit},
    };
    // A name outside the table falls through to the base class, whose answer is returned.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void RecruitWrapper::InitLocalizationLabels() {
    // Both Start and Init come here, in either order, and the flag lets only the first one
    // localize. The labels must already be resolved by Awake, since a call with an empty list
    // would still use up the one pass.
    if (labelsLocalized) return;
    labelsLocalized = true;
    ui::binding::LocalizeLabels(lb_localizations);
}

void RecruitWrapper::Init() {
    InitLocalizationLabels();
    const RecruitFrame* frame = RecruitFrame::Instance();
    const RecruitOffer* offer = frame ? frame->GetCurrentOffer() : nullptr;
    // No frame, no current offer or another offer kind all hide the advert and time groups and
    // leave the texts untouched.
    const bool advert = offer && offer->offerKind == RecruitFrame::kAdvertKind;
    Show(adGroup, advert);
    Show(timeLeftGroup, advert);
    if (!advert) return;
    SetText(lb_ad_name, Text(text::kOfferName));
    SetText(lb_msg, Text(text::kOfferText));
}

void RecruitWrapper::ShowRecruitProgress() { search.Start(); }

void RecruitWrapper::CloseRecruit() { search.Close(); }

void RecruitWrapper::Update() {
    const RecruitFrame* frame = RecruitFrame::Instance();
    // The step comes before the check below, so the frame that ends the search already updates the
    // time label again.
    search.Step(engine::Time::deltaTime, frame ? frame->GetRecruitedPersonId() : 0);
    if (search.recruiting || !frame || !Shown(timeLeftGroup)) return;
    SetText(lb_timeLeft, RecruitFrame::TimeLeftText(frame->GetOfferTimeLeft()));
}

}  // namespace shop
