/*
 * Fills one build-list entry from the config tables and posts its object id when tapped. Resolve
 * binds the widgets once, from Awake or from the first Initialize, whichever comes first.
 * Initialize then sets the object name, texts, picture and price, and stores the id that OnClick
 * sends later.
 */
#include "ui/common/items/DecorationItem.h"

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

using binding::SetText;

std::pair<const char*, const char*> DecorationItem::FallbackPicture(int32_t objectId) {
    using namespace engine::art;
    namespace ids = config::ids;
    switch (objectId) {
        case ids::kCheckInDesk: return {kFacilityAtlas, kCheckInDesk};
        case ids::kSecurityCheck: return {kFacilityAtlas, kSecurity};
        case ids::kBoardingGate:
        case ids::kBoardingPoint: return {kFacilityAtlas, kGate};
        case ids::kCarPark: return {kFacilityAtlas, kRunway};
        default: break;
    }
    // The range check keeps the offset from kFirstShop at zero or above, so the remainder runs
    // from 0 to 4. Offset 5 gives 0 and the café picture, offset 6 gives 1 and the restroom
    // picture, and offset 7 gives 2 and the shared shop picture.
    if (objectId >= ids::kFirstShop && objectId <= ids::kLastAirportObject) {
        // Cafés and restrooms have pictures of their own; the other shops share one.
        const int32_t kind = (objectId - ids::kFirstShop) % 5;
        if (kind == 0) return {kFacilityAtlas, kCafe};
        if (kind == 1) return {kFacilityAtlas, kToilet};
        return {kFacilityAtlas, kShop};
    }
    return {kIconAtlas, kStar};
}

std::string DecorationItem::EntryName(int32_t objectId, int32_t level) {
    return std::string(kNamePrefix) + std::to_string(objectId) + std::string(kNameInfix) + std::to_string(level);
}

void DecorationItem::ConfigureFields(const engine::Json& fields) {
    msgName = engine::json::GetString(fields, "msgName", msgName);
    // Resolve reads these paths only on its first run, so fields configured after that no longer
    // change the localised labels.
    labelPaths_ = ObjectPath::ReadList(fields, "localizedLabels");
}

void DecorationItem::Awake() {
    Resolve();
    binding::LocalizeLabels(lb_localizations);
}

void DecorationItem::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    Bind(sp_bg, "sp_bg");
    Bind(sp_icon, "sp_icon");
    Bind(lb_name, "lb_name");
    Bind(lb_count, "lb_count");
    Bind(lb_buildTime, "lb_buildTime");
    Bind(lb_desc, "lb_desc");
    Bind(buildPrice, "buildPrice");
    lb_localizations = ObjectPath::ResolveAll(gameObject(), labelPaths_);
}

void DecorationItem::Initialize(int32_t objectId, int32_t level, bool allDone) {
    Resolve();
    const config::ConfigDatabase& db = config::ConfigDatabase::Shared();
    const config::ObjectConfig* object = db.GetObject(objectId);
    const config::ObjectLevelConfig* row = db.GetObjectLevel(objectId, level);
    // The name carries the level too: object 12 at level 3 becomes "Item12_3". OnClick reports
    // this name to the guide, so a change of format also changes what the guide receives.
    gameObject().SetName(EntryName(object ? object->id : objectId, level));
    // The list offers only pairs the tables have; anything else shows what it can.
    if (object) {
        SetText(lb_name, object->GetName());
        SetText(lb_desc, object->GetDescription());
    }
    const auto [fallbackAtlas, fallbackSprite] = FallbackPicture(objectId);
    if (row) binding::SetSpriteOr(sp_icon.Get(), row->GetAtlasName(), row->GetIconName(), fallbackAtlas, fallbackSprite);
    PriceInfo* price = buildPrice.Get();
    // Returns before objectType is written, so the id from an earlier buildable entry, or the
    // initial 0, stays in place.
    if (allDone) {
        SetText(lb_buildTime, services::Localization::Shared().GetText(kAllBuiltText));
        if (price) price->gameObject().SetActive(false);
        return;
    }
    if (row) {
        // The level's own name and description replace the object's general ones set above, which
        // remain only when there is no level row.
        SetText(lb_name, row->GetName());
        SetText(lb_desc, row->GetDescription());
        if (price) {
            // An entry reused after the all-built state has its price hidden, so it must be
            // switched on again here.
            price->gameObject().SetActive(true);
            price->SetPrice(row->upgradeCost, PriceInfo::kCoins, true);
        }
    }
    SetText(lb_buildTime, "");
    objectType = objectId;
}

void DecorationItem::OnClick() {
    UiHost& host = UiServices::Host();
    if (host.IsGuideActive()) host.ReportGuideClick(gameObject().Name());
    // An empty message name turns the post off, but the guide has already been told of the click.
    if (!msgName.empty()) ClickMessages::PostInt(msgName, objectType);
}

bool DecorationItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<DecorationItem> table{
        {engine::ui_events::kOnClick, &DecorationItem::OnClick},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

}  // namespace ui
