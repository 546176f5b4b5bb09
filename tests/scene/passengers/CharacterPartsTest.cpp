// The parts of a character: the animator's flags by animation kind, hats and bags by
// number, the animation set that fans requests out (and adds a shadow per part), and
// the queue slot a slot holder takes and gives back.

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/view3d/MeshRenderer.h"
#include "scene/passengers/CharacterAnimSet.h"
#include "scene/passengers/CharacterParts.h"
#include "scene/passengers/PoseAnimator.h"
#include "support/EngineFixture.h"

namespace passenger_test {
namespace {

using scene::AnimType;
using scene::CharacterAnimator;
using scene::PoseAnimator;

class CharacterPartsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::GameObject::Create("Character");
        body = engine::GameObject::Create("Body", root);
        engine::GameObject::Create("HeadSocket", body);
        engine::GameObject::Create("BackSocket", body);
        pose = body->AddComponent<PoseAnimator>();
        animator = body->AddComponent<CharacterAnimator>();
    }
    bool Walk() const { return pose->GetBool(animator->walkParameter); }
    bool Sit() const { return pose->GetBool(animator->sitParameter); }

    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
    PoseAnimator* pose = nullptr;
    CharacterAnimator* animator = nullptr;
};

TEST_F(CharacterPartsTest, EachKindSetsTheWalkAndSitFlagsAndOtherKindsLeaveThem) {
    animator->PlayAnim(AnimType::AnimType_Walk);
    EXPECT_TRUE(Walk());
    EXPECT_FALSE(Sit());
    EXPECT_EQ(pose->CurrentStateHash(), PoseAnimator::Hash(PoseAnimator::kWalkState));
    animator->PlayAnim(7);  // a facility's own kind
    EXPECT_TRUE(Walk());
    EXPECT_FALSE(Sit());
    animator->PlayAnim(AnimType::AnimType_Sit);
    EXPECT_FALSE(Walk());
    EXPECT_TRUE(Sit());
    animator->PlayAnim(-1);
    EXPECT_TRUE(Sit());
    animator->PlayAnim(AnimType::AnimType_Stop);
    EXPECT_FALSE(Walk());
    EXPECT_FALSE(Sit());
    EXPECT_FALSE(animator->IsInSpecialState());
    animator->SetSuitcase(true);
    EXPECT_TRUE(animator->bSuiteCase);
    EXPECT_TRUE(pose->GetBool(animator->suitcaseParameter));
}

TEST_F(CharacterPartsTest, HatsAndBagsByNumberAndOnlyOneAtATime) {
    engine::Templates::Register("test_hat", engine::Json{{"name", "Hat"}});
    engine::Templates::Register("test_bag", engine::Json{{"name", "Bag"}});
    animator->hatPrefabs = {"test_hat"};
    animator->bagPrefabs = {"test_bag", "missing_bag"};
    animator->AttachHat(0);
    EXPECT_EQ(animator->Hat(), nullptr);
    animator->AttachHat(2);  // past the list
    EXPECT_EQ(animator->Hat(), nullptr);
    animator->AttachBag(2);  // a missing template
    EXPECT_EQ(animator->Bag(), nullptr);
    animator->AttachHat(1);
    ASSERT_NE(animator->Hat(), nullptr);
    EXPECT_EQ(animator->Hat()->Parent(), animator->socketHead.Get());
    EXPECT_EQ(animator->Hat()->transform().LocalPosition().x, 0.0f);
    animator->AttachBag(1);
    ASSERT_NE(animator->Bag(), nullptr);
    EXPECT_EQ(animator->Bag()->Parent(), animator->socketBack.Get());
    // A character reused from the pool gets a new hat instead of a second one.
    engine::Ref<engine::GameObject> first = animator->Hat();
    animator->AttachHat(1);
    StepFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(animator->socketHead->transform().ChildCount(), 1);
    animator->DropAttachments();
    StepFrames(1);
    EXPECT_EQ(animator->socketHead->transform().ChildCount(), 0);
    EXPECT_EQ(animator->socketBack->transform().ChildCount(), 0);
}

TEST_F(CharacterPartsTest, TheAnimationSetFansOutAndShadowsEachPart) {
    auto* set = root->AddComponent<scene::CharacterAnimSet>();
    body->AddComponent<engine::MeshRenderer>();
    StepFrames(1);
    ASSERT_EQ(set->anims.size(), 1u);
    set->PlayAnim(AnimType::AnimType_Sit);
    EXPECT_TRUE(Sit());
    set->SetSuitcase(true);
    EXPECT_TRUE(animator->bSuiteCase);
    EXPECT_EQ(set->renderers.size(), 1u);
    EXPECT_EQ(set->ShadowCount(), 1);  // the game's shadow template
    set->Hide();
    EXPECT_FALSE(root->ActiveSelf());

    // No parts at all: no shadow, and requests do nothing.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* empty = bare->AddComponent<scene::CharacterAnimSet>();
    StepFrames(1);
    EXPECT_TRUE(empty->anims.empty());
    EXPECT_EQ(empty->ShadowCount(), 0);
    empty->PlayAnim(AnimType::AnimType_Walk);
    EXPECT_EQ(empty->First(), nullptr);
}

TEST_F(CharacterPartsTest, ASlotHolderTakesSlotsAndFreesTheOneItHeldWhenGivenNone) {
    auto* holder = root->AddComponent<scene::SlotHolder>();
    auto* first = engine::GameObject::Create("SlotA")->AddComponent<scene::QueueSlot>();
    auto* second = engine::GameObject::Create("SlotB")->AddComponent<scene::QueueSlot>();
    holder->HoldSlot(first);
    EXPECT_TRUE(first->bTaken);
    holder->HoldSlot(second);  // taking another does not free the first
    EXPECT_TRUE(first->bTaken);
    EXPECT_TRUE(second->bTaken);
    EXPECT_EQ(holder->HeldSlot(), second);
    holder->HoldSlot(nullptr);
    EXPECT_FALSE(second->bTaken);
    EXPECT_TRUE(first->bTaken);
    EXPECT_EQ(holder->HeldSlot(), nullptr);
    // The marker is the body child; back at the start on its layer.
    StepFrames(1);
    holder->ShowMarker(false);
    EXPECT_FALSE(holder->IsMarkerShown());
    root->transform().SetPosition({4, 0, 4});
    holder->ReturnToStart();
    EXPECT_EQ(root->transform().Position().x, 0.0f);
    EXPECT_EQ(root->Layer(), scene::SlotHolder::kReturnLayer);
}

}  // namespace
}  // namespace passenger_test
