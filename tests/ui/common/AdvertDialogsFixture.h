#pragma once
// The advert-offer, speed-up, flight-event and skip-advert dialogs on a company built in
// code: a UI root, the game's texts and templates, and a host whose adverts, saves and
// game clock the test controls. The dialog registry starts and ends empty.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../model/company/CompanyFixture.h"
#include "CommonUiFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/UIUtil.h"

namespace advert_test {

// The advert service as the dialogs see it, and the saves and clock they reach.
class AdvertHost : public ui_test::TestHost {
public:
    std::set<std::string> readyPlacements;
    bool loadedAd = false;
    std::vector<std::string> adLoads;
    std::vector<int32_t> savedSlots;
    services::GameClock* clock = nullptr;

    bool IsAdReady(std::string_view placement) const override { return readyPlacements.contains(std::string(placement)); }
    bool HasLoadedAd() const override { return loadedAd; }
    void LoadAd(std::string_view placement) override { adLoads.emplace_back(placement); }
    void SavePlayerToSlot(int32_t slot) override { savedSlots.push_back(slot); }
    services::GameClock* Clock() override { return clock; }
};

class AdvertDialogsTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        texts.LoadJson();
        services::Localization::SetShared(&texts);
        uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        host.clock = &clock;
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
    }
    void TearDown() override {
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }

    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    static ui::DialogRegistry& Reg() { return ui::UIUtil::Registry(); }
    // The label's text, or "" without one.
    static std::string TextOf(const engine::Ref<engine::Label>& label) { return label ? label->Text() : std::string(); }
    // A next company level that needs nothing, so that a level check is seen as a level up.
    void AllowLevelUp() {
        config::CompanyLevelConfig next;
        next.level = Company().currentLevel + 1;
        next.open = true;
        Conf().allCompanyLevels.push_back(next);
        BuildConfig();
    }

    AdvertHost host;
    services::Localization texts;
    engine::GameObject* uiRoot = nullptr;
};

}  // namespace advert_test
