// The scene state: the airport build from the placed objects (built rows, the next row
// offered when its unlock level is reached, later rows as plain placeholders), the
// placeholder swap when a row is built, and a new game entering the airport the way the
// login does, on the real level and data.

#include "core/GameEntry.h"
#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/states/GameStates.h"
#include "core/states/SceneState.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "model/records/PBContainerObject.h"
#include "engine/view3d/MeshRenderer.h"
#include "scene/SceneFixture.h"
#include "scene/SceneNames.h"
#include "scene/SceneWidgets.h"
#include "scene/ScenePreviewStart.h"
#include "scene/camera/CameraRig.h"
#include "services/localization/Localization.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/GuiManager.h"

namespace scene_test {
namespace {

using scene::Facility;
using scene::FacilityCategory;

constexpr int kDesk = 10008;
constexpr int kBare = 10004;

class BuildContractTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Templates::Register("scene_model", engine::Json{
            {"name", "Model"}, {"behaviours", {{{"type", "Facility"}, {"fields", {{"category", 2}}}}}}});
        engine::Templates::Register("scene_placeholder", engine::Json{
            {"name", "Placeholder"}, {"behaviours", {{{"type", "Facility"}, {"fields", engine::Json::object()}}}}});
        AddObject(kDesk, 2, "placeholder");
        for (int level = 1; level <= 5; ++level) AddLevel(kDesk, level, "model", level == 4 ? 2.0f : 9.0f);
        AddLevel(kDesk, 6, "");  // no model: nothing at all
        AddObject(kBare, 0);  // no placeholder: only built rows appear
        AddLevel(kBare, 1, "model");
        AddLevel(kBare, 2, "model");
        BuildConfig();
        for (int level = 1; level <= 3; ++level) Place(kDesk, level);
        Manager();
    }
    std::vector<Facility*> Desks() {
        std::vector<Facility*> out;
        for (const auto& f : Manager().FacilitiesOf(FacilityCategory::checkInDesk))
            if (f && f->GetObjectConfig() && f->GetObjectConfig()->id == kDesk) out.push_back(f.Get());
        return out;
    }
    void Build() {
        engine::Task t = core::SceneState::InitSceneObjects();
        ASSERT_TRUE(t.Done());
    }
};

TEST_F(BuildContractTest, BuiltRowsTheNextRowWhenUnlockedAndLaterRowsAsPlaceholders) {
    Company().currentLevel = 2;
    Build();
    std::vector<Facility*> desks = Desks();
    ASSERT_EQ(desks.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(desks[i]->bLocked) << i;
        EXPECT_NE(desks[i]->GetContainer(), nullptr) << i;
    }
    EXPECT_TRUE(desks[3]->bLocked);
    EXPECT_TRUE(desks[3]->bCanBuild);
    EXPECT_TRUE(desks[4]->bLocked);
    EXPECT_FALSE(desks[4]->bCanBuild);
    // The shared placeholder takes the object's category.
    EXPECT_EQ(desks[3]->category, FacilityCategory::checkInDesk);
    EXPECT_TRUE(Manager().bInitialized);
    // Built once per run.
    Build();
    EXPECT_EQ(Desks().size(), 5u);
}

// The build ends with the section signs in the current language, the offered row's build
// label starts in it, and a change of language reaches all of them again.
TEST_F(BuildContractTest, TheSectionSignsAndBuildLabelsFollowTheLanguage) {
    services::Localization texts(services::LanguageIds::Lang2);
    auto text = [&texts](std::string_view key, const char* first, const char* second) {
        auto& entry = texts.MutableEntries()[std::string(key)];
        entry.text1 = first;
        entry.text2 = second;
    };
    text(scene::names::kBuildText, "Bauen", "Build");
    text(scene::names::kSectionSignAText, "Abfertigung", "Check-in Hall");
    text(scene::names::kSectionSignBText, "Abflug", "Departures");
    services::Localization::SetShared(&texts);
    struct Restore {
        ~Restore() { services::Localization::SetShared(nullptr); }
    } restore;
    auto* signA = engine::GameObject::Create("SignA")->AddComponent<engine::MeshRenderer>();
    auto* signB = engine::GameObject::Create("SignB")->AddComponent<engine::MeshRenderer>();
    Manager().tmp_seactionA = signA;
    Manager().tmp_seactionB = signB;
    Company().currentLevel = 2;
    Build();
    EXPECT_EQ(signA->text, "Check-in Hall");
    EXPECT_EQ(signB->text, "Departures");
    StepFrames(2);  // the offered row makes its build label as it starts
    Facility* next = Desks().at(3);
    ASSERT_NE(next->BuildLabel(), nullptr);
    auto buildText = [next] { return next->BuildLabel()->GetComponent<scene::WorldTextLabel>()->Text(); };
    EXPECT_EQ(buildText(), "Build");

    texts.SetCurrentLanguage(services::LanguageIds::Lang1);
    Manager().RefreshLanguage();
    EXPECT_EQ(signA->text, "Abfertigung");
    EXPECT_EQ(signB->text, "Abflug");
    EXPECT_EQ(buildText(), "Bauen");
}

TEST_F(BuildContractTest, TheNextRowIsNotOfferedBelowItsUnlockLevel) {
    Company().currentLevel = 1;
    Build();
    std::vector<Facility*> desks = Desks();
    ASSERT_EQ(desks.size(), 5u);
    EXPECT_FALSE(desks[3]->bCanBuild);
}

TEST_F(BuildContractTest, ObjectsWithoutPlaceholderShowOnlyBuiltRows) {
    Place(kBare, 1);
    Build();
    int bare = 0;
    for (const auto& f : Manager().FacilitiesOf(FacilityCategory::checkInDesk))
        if (f && f->GetObjectConfig() && f->GetObjectConfig()->id == kBare) ++bare;
    EXPECT_EQ(bare, 1);
}

TEST_F(BuildContractTest, BuildingTheNextRowSwapsThePlaceholderInItsPlace) {
    Company().currentLevel = 2;
    Build();
    StepFrames(1);
    Facility* placeholder = Desks()[3];
    model::PBContainerObject& built = Place(kDesk, 4);
    const auto* db = &config::ConfigDatabase::Shared();
    engine::Task t = Manager().UnlockContainerObject(built, *db->GetObject(kDesk), *db->GetObjectLevel(kDesk, 4));
    ASSERT_TRUE(t.Done());
    std::vector<Facility*> desks = Desks();
    ASSERT_EQ(desks.size(), 5u);
    EXPECT_NE(desks[3], placeholder);
    EXPECT_FALSE(desks[3]->bLocked);
    EXPECT_EQ(desks[3]->GetContainer(), &built);
    EXPECT_EQ(std::count(desks.begin(), desks.end(), desks[3]), 1);
    StepFrames(1);
    EXPECT_EQ(Desks().size(), 5u);
}

// The real game, headless: a new game from the login enters the airport.
class NewGameSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::UIUtil::CloseCommonDialog();
        scene::CameraRig::ResetShared();
        core::GameWorld::SetStateRegistrar(&core::RegisterStates);
        // The entry behaviour creates the service hub and ticks it every frame.
        engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    }
    void TearDown() override {
        core::GameServices::Shutdown();
        core::GameWorld::SetStateRegistrar(nullptr);
        scene::CameraRig::ResetShared();
        ui::UIUtil::CloseCommonDialog();
        EngineTest::TearDown();
    }
    int StateId() { return core::GameServices::World()->Machine().GetCurrentStateId(); }
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
};

TEST_F(NewGameSceneTest, ANewGameShowsTheLevelOneFacilitiesAndPlaceholders) {
    ASSERT_TRUE(StepUntil([&] { return StateId() == core::StateIds::kLogin && !core::StateMachine::isSwitching; }, 900))
        << "state " << StateId();
    ASSERT_TRUE(scene::ScenePreviewStart::EnterSceneWithNewGame());
    ASSERT_TRUE(StepUntil([&] { return StateId() == core::StateIds::kScene && !core::StateMachine::isSwitching; }, 600));
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->bInitialized);
    EXPECT_TRUE(model::ModelServices::Scene().Exists());

    // The five starting objects stand built at level 1; the next levels wait as placeholders.
    auto desks = manager->FacilitiesOf(FacilityCategory::checkInDesk);
    ASSERT_GE(desks.size(), 2u);
    int built = 0, placeholders = 0;
    for (const auto& f : desks) {
        ASSERT_TRUE(f);
        (f->bLocked ? placeholders : built) += 1;
        if (!f->bLocked) {
            EXPECT_EQ(f->GetLevelConfig()->level, 1);
        }
    }
    EXPECT_EQ(built, 1);
    EXPECT_GE(placeholders, 1);
    for (FacilityCategory c : {FacilityCategory::securityDesk, FacilityCategory::boardingDesk, FacilityCategory::bench,
                               FacilityCategory::conveyer, FacilityCategory::entranceGate, FacilityCategory::exit}) {
        bool any = false;
        for (const auto& f : manager->FacilitiesOf(c)) any = any || (f && !f->bLocked);
        EXPECT_TRUE(any) << scene::CategoryName(c);
    }
    // The desk is labelled with its name and level, and the camera settles on it.
    Facility* desk = nullptr;
    for (const auto& f : desks)
        if (!f->bLocked) desk = f.Get();
    ASSERT_NE(desk, nullptr);
    ASSERT_FALSE(desk->labelTexts.empty());
    EXPECT_NE(desk->labelTexts[0].find("1"), std::string::npos);
    EXPECT_EQ(desk->labelTexts[0].find("<<"), std::string::npos);
    engine::Vec3 focus = core::SceneState::LastFocusPoint();
    EXPECT_NEAR(focus.x, desk->transform().Position().x, 0.01f);
    StepFrames(120);
    ui::GuiManager* gui = ui::GuiManager::OfUiRoot();
    ASSERT_NE(gui, nullptr);
    EXPECT_TRUE(gui->IsFrameOpen(core::SceneState::kMainHudFrameId));
}

}  // namespace
}  // namespace scene_test
