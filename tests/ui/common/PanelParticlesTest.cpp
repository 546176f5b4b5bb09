// The panels' particle effects: the binding's play keeps an effect that is emitting and
// starts one that is not, restart clears and starts again; and each effect field of the
// screens' templates names an object whose particle system waits to be played.

#include <gtest/gtest.h>

#include <string>

#include "CommonUiFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui_test {
namespace {

using engine::ParticleSystem;

// The path a "widgets" map anywhere in the description gives the field.
std::string PathOf(const engine::Json& description, const std::string& field) {
    if (description.is_object()) {
        if (auto w = description.find("widgets"); w != description.end() && w->is_object() && w->contains(field))
            return (*w)[field].get<std::string>();
        for (const auto& [key, value] : description.items())
            if (std::string path = PathOf(value, field); !path.empty()) return path;
    } else if (description.is_array()) {
        for (const auto& value : description)
            if (std::string path = PathOf(value, field); !path.empty()) return path;
    }
    return {};
}

using PanelParticlesTest = CommonUiTest;

TEST_F(PanelParticlesTest, PlayKeepsAnEmittingEffectAndRestartStartsItAgain) {
    engine::GameObject* effect = engine::GameObject::Create("Effect", uiRoot);
    engine::GameObject* inner = engine::GameObject::Create("Inner", effect);
    for (engine::GameObject* o : {effect, inner}) {
        auto* system = o->AddComponent<ParticleSystem>();
        system->burstCount = 3;
        system->rateOverTime = 0;
        system->Stop(false, true);
    }
    auto* outer = effect->GetComponent<ParticleSystem>();
    auto* below = inner->GetComponent<ParticleSystem>();
    const engine::Ref<engine::GameObject> bound(effect);

    ui::binding::PlayParticles(bound);
    EXPECT_TRUE(outer->IsPlaying());
    EXPECT_TRUE(below->IsPlaying());
    outer->Simulate(0.1f);
    ui::binding::PlayParticles(bound);  // already emitting: no second burst
    outer->Simulate(0.1f);
    EXPECT_EQ(outer->ParticleCount(), 3);
    ui::binding::RestartParticles(bound);
    EXPECT_EQ(outer->ParticleCount(), 0);
    outer->Simulate(0.1f);
    EXPECT_EQ(outer->ParticleCount(), 3);
    // An empty handle does nothing.
    ui::binding::PlayParticles({});
    ui::binding::RestartParticles({});
}

TEST_F(PanelParticlesTest, EachScreensEffectFieldNamesAParticleSystemThatWaitsToBePlayed) {
    struct Case {
        const char* templateName;
        const char* field;
    };
    const Case cases[] = {
        {"frame_city_board", "ps_SpotDetail"}, {"frame_city_board", "ps_cityItem"},
        {"frame_promotion", "ps_success"},     {"frame_escape_game", "vfxSucess"},
        {"frame_route_detail", "ps_itemDetail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templateName) + " " + c.field);
        const engine::Json* description = engine::Templates::Find(c.templateName);
        ASSERT_NE(description, nullptr);
        const std::string path = PathOf(*description, c.field);
        ASSERT_FALSE(path.empty());
        engine::GameObject* frame = engine::Templates::Instantiate(c.templateName, uiRoot);
        ASSERT_NE(frame, nullptr);
        engine::GameObject* effect = frame->FindChild(path);
        ASSERT_NE(effect, nullptr);
        const auto systems = effect->GetComponentsInChildren<ParticleSystem>(true);
        ASSERT_FALSE(systems.empty());
        for (const ParticleSystem* system : systems) {
            EXPECT_FALSE(system->playOnAwake);
            EXPECT_GT(system->startSize, 0.0f);
        }
        engine::DestroyImmediate(frame);
    }
}

}  // namespace
}  // namespace ui_test
