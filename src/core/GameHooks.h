#pragma once
// The game core's answers to what the company controller, the records and the save files
// ask of the running game: the current state, the tutorial guides, sound, the common
// dialog, the rewarded advert, the backup and kept copies of a slot, and the live
// records of the company controller (controller 10) that the save files read and
// replace. The service hub installs them
// when it starts and removes them when it ends.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/ModelServices.h"
#include "model/company/CompanyServices.h"
#include "services/saves/SaveHooks.h"

namespace model {
class CompanyController;
}
namespace services {
class GameClock;
}

namespace core {

class GameHooks final : public model::ICompanyGame,
                        public model::ICompanySaves,
                        public model::IModelUi,
                        public services::SaveHost,
                        public services::SaveUi {
public:
    static constexpr int32_t kNormalFrameRate = 60;
    static constexpr int32_t kEnergyModeFrameRate = 30;

    // Registers these hooks with the company services, the model and the save files (the
    // game clock saves its record through them). The hub owns one, installs it at start
    // and removes it when it ends.
    void Install(services::GameClock& clock);
    void Uninstall(services::GameClock& clock);

    // The company controller of the running world, or null.
    static model::CompanyController* Company();

    // Plays a rewarded advert of a placement; installed by the advert side of the game.
    static inline std::function<void(std::string_view placement)> rewardedAdvert;
    // Asks the server to confirm a diamond exchange; installed by the server side.
    static inline std::function<void(int32_t diamonds, int32_t debt)> spendManaRequest;

    // ---- model::ICompanyGame ----
    int32_t CurrentStateId() const override;
    // The world map state is registered (it keeps its labels while another state runs).
    bool WorldMapExists() const override;
    void MarkCityUnderConstruction(int32_t cityId) override;
    // The route to the city has opened: its label stops its ring and turns owned.
    void RefreshCityMapMarks(int32_t cityId) override;
    bool IsGuideEnabled() const override;
    void TurnOnSoundAndMusic() override;
    bool IsSoundOn() const override;
    bool IsMusicOn() const override;
    void ShowRewardedAd(std::string_view placement) override;
    void StartGuide(int32_t guideId) override;
    void SetOfflineDialogDeferred(bool deferred) override;
    void RequestSpendMana(int32_t diamonds, int32_t debt) override;
    // The offline-income dialog the scene state deferred until the HUD opens: true once,
    // and the deferral is cleared.
    static bool TakeDeferredOfflineDialog();

    // ---- model::IModelUi (the tutorial, dialogs and sounds here; the HUD's parts go to
    // the HUD's own answers) ----
    // To the main screen's ticker, when it is there.
    void AddScrollMsg(int32_t kind, const model::ModelText& text) override;
    void ShowCommonDialog(std::string_view text) override;
    void PlaySound(std::string_view soundName) override;
    bool IsGuiding() const override;
    bool IsGuideDone(int32_t guideId) const override;
    void RefreshAfterLevelUp() override;
    void ShowAirplaneAnimation(int32_t airplaneLevel) override;
    void ShowHudButtons() override;
    // (The main HUD's answers to the three calls above are ui::UiServices::HudParts().)

    // ---- model::ICompanySaves ----
    void SaveBackup() override;
    bool KeepSlotAside(int32_t slot) override;

    // ---- services::SaveHost ----
    bool HasCompanyController() const override;
    model::PBViewUser* UserRecord() override;
    model::GameTime* GameTimeRecord() override;
    model::PBPassengers* PassengerRecord() override;
    void InstallUser(std::unique_ptr<model::PBViewUser> user) override;
    void InstallGameTime(std::unique_ptr<model::GameTime> time) override;
    void InstallPassengers(std::unique_ptr<model::PBPassengers> passengers) override;
    void RepairLoadedGame() override;
    void ApplyUserSettings(const model::PBViewUser& user) override;
    std::string AppVersion() const override;
    int32_t CurrentSlot() const override;

    // ---- services::SaveUi ----
    void ShowDialog(std::string_view text) override;
    void ShowToast(std::string_view text) override;
};

}  // namespace core
