// The cash and mana labels on a company built in code: the cash label follows a change of
// cash on the next frame; the mana label keeps the text it started with.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "model/company/CompanyFixture.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/CashManaLabels.h"
#include "ui/common/util/UiFormat.h"

namespace {

// Points UiServices at the controller of the company fixture for one test. The base set-up runs
// first because it prepares the company that Controller() belongs to, and the pointer is taken
// back before the base tears that company down.
class CashManaLabelsTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        ui::UiServices::SetCompany(&Controller());
    }
    void TearDown() override {
        ui::UiServices::SetCompany(nullptr);
        CompanyTest::TearDown();
    }
};

// The object must be alive and carry a Label: neither the reference nor the component is checked
// before use.
std::string Text(const engine::Ref<engine::GameObject>& object) {
    return std::string(object.Get()->GetComponent<engine::Label>()->Text());
}

TEST_F(CashManaLabelsTest, TheCashLabelFollowsTheCashAndTheManaLabelDoesNot) {
    Company().cash = 1000;
    User().mana = 7;
    auto* root = engine::GameObject::Create("Labels");
    auto* cash = engine::GameObject::Create("Cash", root);
    cash->AddComponent<engine::Label>();
    auto* mana = engine::GameObject::Create("Mana", root);
    mana->AddComponent<engine::Label>();
    auto* labels = root->AddComponent<ui::CashManaLabels>();
    // Both references are set before the first step, so the first frame already has labels to
    // write to.
    labels->cashLabel = engine::Ref<engine::GameObject>(cash);
    labels->repLabel = engine::Ref<engine::GameObject>(mana);
    engine::Engine::Instance().Step(1.0f / 60.0f);
    const std::string prefix(ui::CashManaLabels::kPrefix), suffix(ui::CashManaLabels::kSuffix);
    EXPECT_EQ(Text(labels->cashLabel), prefix + ui::UiFormat::GetCashString(1000) + suffix);
    EXPECT_EQ(Text(labels->repLabel), prefix + "7" + suffix);
    Company().cash = 1500;
    User().mana = 9;
    // The model now holds 1500 cash and 9 mana. The mana label must still read "7" after this
    // step, so a change that refreshes it each frame breaks the last expectation.
    engine::Engine::Instance().Step(1.0f / 60.0f);
    EXPECT_EQ(Text(labels->cashLabel), prefix + ui::UiFormat::GetCashString(1500) + suffix);
    EXPECT_EQ(Text(labels->repLabel), prefix + "7" + suffix);
    engine::DestroyImmediate(root);
}

}  // namespace
