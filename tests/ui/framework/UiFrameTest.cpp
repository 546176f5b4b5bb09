// The frame base: roots made from the view template and placed under the UI root,
// SendToRoot reaching a fresh view, window frames whose old view fades out by itself,
// the modal blocker, and panel depths raised and restored.

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "ui/framework/frames/FrameIdTable.h"

namespace {

using ui_testing::FrameworkTest;

// Counts the calls by name that reach it.
class ViewProbe : public engine::Behaviour {
public:
    // The counters are static because the probe is created from a template inside the frame and
    // the test holds no pointer to it. They outlive a test, and SetUp resets only refreshes, so
    // read lastValue only after a Refresh that carries a value.
    static inline int refreshes = 0;
    static inline int lastValue = 0;
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override {
        // Any other name is left to the base class, which lets the test with NoSuchCall see a call
        // that finds no receiver.
        if (name != "Refresh") return Behaviour::HandleMessage(name, arg);
        ++refreshes;
        // A Refresh sent without a value is counted all the same.
        arg.As(lastValue);
        return true;
    }
};

class FrameBaseTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The template names its behaviours by type string, so the probe must be registered under
        // that name before a view is made from it.
        engine::BehaviourRegistry::Register<ViewProbe>("ViewProbe");
        ViewProbe::refreshes = 0;
        engine::Json view = ui_testing::ProbeViewTemplate();
        view["behaviours"].push_back({{"type", "ViewProbe"}});
        engine::Templates::Register("test_view_probe", view);
    }
};

TEST_F(FrameBaseTest, SendToRootRightAfterOpenFrameReachesTheNewView) {
    gui->Loader().RegisterTemplate(20, "test_view_probe");
    ui::UiFrame* frame = gui->AddFrame(std::make_unique<ui_testing::ProbeFrame>(20, log));
    gui->OpenFrame(20);
    ASSERT_NE(frame->Root(), nullptr);  // the template was at hand: the root exists already
    // The view is created switched off. SendToRoot switches it on and delivers the call before
    // returning, so the checks below need no Step.
    EXPECT_FALSE(frame->Root()->ActiveSelf());
    EXPECT_EQ(frame->Root()->transform().Parent(), &gui->UiRootObject()->transform());
    frame->SendToRoot("Refresh", 7);
    EXPECT_EQ(ViewProbe::refreshes, 1);
    EXPECT_EQ(ViewProbe::lastValue, 7);
    EXPECT_TRUE(frame->Root()->ActiveSelf());
}

TEST_F(FrameBaseTest, SendToRootOnAClosedFrameMakesAFreshViewAndAMissingReceiverIsLogged) {
    gui->Loader().RegisterTemplate(20, "test_view_probe");
    ui::UiFrame* frame = gui->AddFrame(std::make_unique<ui_testing::ProbeFrame>(20, log));
    // The frame was never opened; SendToRoot makes the missing root by itself before it delivers
    // the call.
    frame->SendToRoot("Refresh");
    ASSERT_NE(frame->Root(), nullptr);
    EXPECT_EQ(ViewProbe::refreshes, 1);
    // The capture starts after the successful call, so the warning counted below comes from the
    // one without a receiver.
    engine::LogCapture capture;
    frame->SendToRoot("NoSuchCall");
    EXPECT_GE(capture.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(FrameBaseTest, AFrameWithoutATemplateWarnsAndOpensWithoutAView) {
    engine::LogCapture capture;
    // No template is registered for frame 20 here. The missing view does not stop the opening: the
    // frame becomes active and its root stays null.
    ui::UiFrame* frame = gui->AddFrame(std::make_unique<ui_testing::ProbeFrame>(20, log, true));
    gui->OpenFrame(20);
    Step();
    EXPECT_TRUE(frame->IsActive());
    EXPECT_EQ(frame->Root(), nullptr);
    EXPECT_TRUE(capture.Contains("frame 20 has no template"));
    frame->SendToRoot("Refresh");  // warns, delivers nothing
    EXPECT_EQ(ViewProbe::refreshes, 0);
}

TEST_F(FrameBaseTest, ClosingAWindowLeavesItsOldViewFadingForAFifthOfASecond) {
    ui::UiFrame* frame = AddProbe(20, false, ui::FrameDisplayMode::window);
    gui->OpenFrame(20);
    Step(0.05f);
    // The Ref turns false once the object is destroyed, so it can follow the old view after the
    // frame has let go of it.
    engine::Ref<engine::GameObject> first(frame->Root());
    gui->CloseFrame(20);
    Step(0.05f);
    EXPECT_FALSE(frame->IsActive());
    // The frame gives up its root on closing, while the object itself lives on until its fade has
    // ended.
    EXPECT_EQ(frame->Root(), nullptr);
    EXPECT_TRUE(first);  // still on screen, shrinking and fading

    gui->OpenFrame(20);  // a new opening gets a new view
    // The old view still exists at this point, so the two addresses can only differ if a second
    // object was made.
    EXPECT_NE(frame->Root(), first.Get());
    // Half a second is well past the fade. The old view must be gone by then, and its end must not
    // take the new root with it.
    for (int i = 0; i < 10; ++i) Step(0.05f);
    EXPECT_FALSE(first);
    EXPECT_NE(frame->Root(), nullptr);
}

TEST_F(FrameBaseTest, ModalFramesResizeTheirOwnColliderOrGetOneExceptFrame300) {
    engine::Json withBox = ui_testing::ProbeViewTemplate();
    // This view brings a small collider of its own, to tell resizing an existing one from adding
    // another.
    withBox["behaviours"].push_back({{"type", "BoxCollider"}, {"fields", {{"size", {5, 5, 1}}}}});
    engine::Templates::Register("test_view_box", withBox);
    gui->Loader().RegisterTemplate(20, "test_view_box");
    ui::UiFrame* boxed = gui->AddFrame(std::make_unique<ui_testing::ProbeFrame>(20, log, true));
    ui::UiFrame* plain = AddProbe(21, true);
    ui::UiFrame* exempt = AddProbe(ui::FrameIdTable::NoModalCollider, true);
    for (int32_t id : {20, 21, ui::FrameIdTable::NoModalCollider}) gui->OpenFrame(id);
    Step();
    // Exactly one collider, now at the blocker's size, means that the view's own was enlarged and
    // no second one was put beside it.
    EXPECT_EQ(boxed->Root()->GetComponents<engine::BoxCollider>().size(), 1u);
    EXPECT_EQ(boxed->Root()->GetComponent<engine::BoxCollider>()->size, (engine::Vec3{10000, 10000, 1}));
    ASSERT_NE(plain->Root()->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(plain->Root()->GetComponent<engine::BoxCollider>()->size, (engine::Vec3{10000, 10000, 1}));
    EXPECT_EQ(exempt->Root()->GetComponent<engine::BoxCollider>(), nullptr);
}

TEST_F(FrameBaseTest, PanelDepthsRiseFiveLevelsDownAndComeBackToTheTemplate) {
    // Root panel 10, then a chain of children with panels at levels 1, 3, 5 and 6.
    engine::Json level6 = {{"name", "L6"}, {"behaviours", engine::Json::array({{{"type", "Panel"}, {"fields", {{"depth", 6}}}}})}};
    engine::Json level5 = {{"name", "L5"}, {"behaviours", engine::Json::array({{{"type", "Panel"}, {"fields", {{"depth", 5}}}}})},
                           {"children", engine::Json::array({level6})}};
    engine::Json level4 = {{"name", "L4"}, {"children", engine::Json::array({level5})}};
    engine::Json level3 = {{"name", "L3"}, {"behaviours", engine::Json::array({{{"type", "Panel"}, {"fields", {{"depth", 3}}}}})},
                           {"children", engine::Json::array({level4})}};
    // L2 and L4 have no panel but still count as levels. L5 is only the third panel below the
    // root, yet it lies on the fifth level, the last one that is raised.
    engine::Json level2 = {{"name", "L2"}, {"children", engine::Json::array({level3})}};
    engine::Json level1 = {{"name", "L1"}, {"behaviours", engine::Json::array({{{"type", "Panel"}, {"fields", {{"depth", 1}}}}})},
                           {"children", engine::Json::array({level2})}};
    engine::Json view = ui_testing::ProbeViewTemplate(10);
    view["children"] = engine::Json::array({level1});
    engine::Templates::Register("test_view_deep", view);
    gui->Loader().RegisterTemplate(20, "test_view_deep");
    auto* frame = static_cast<ui::UiFrame*>(gui->AddFrame(std::make_unique<ui_testing::ProbeFrame>(20, log)));
    // The template is already registered, so the task is done on return and the depth can be read
    // without a Step. It is measured before EnsureRoot is called.
    engine::Task measuring = frame->CalculateInitialRootPanelDepth();
    EXPECT_TRUE(measuring.Done());
    EXPECT_EQ(frame->InitialRootDepth(), 10);

    frame->EnsureRoot();
    frame->RestorePanelDepths();  // never moved: nothing changes
    EXPECT_EQ(frame->RootPanelDepth(), 10);
    // The path must end at an object with a Panel, as the result is used without a null check; L2
    // and L4 would not do.
    auto depthOf = [&](const char* path) { return frame->Root()->FindChild(path)->GetComponent<engine::Panel>()->Depth(); };
    // The amount is added to each panel's own depth, 10 to 20, 1 to 11, 3 to 13 and 5 to 15, so
    // the order among the raised panels is kept.
    frame->RaisePanelDepths(10);
    EXPECT_EQ(frame->RootPanelDepth(), 20);
    EXPECT_EQ(depthOf("L1"), 11);
    EXPECT_EQ(depthOf("L1/L2/L3"), 13);
    EXPECT_EQ(depthOf("L1/L2/L3/L4/L5"), 15);
    EXPECT_EQ(depthOf("L1/L2/L3/L4/L5/L6"), 6);  // six levels down: untouched
    frame->RestorePanelDepths();
    EXPECT_EQ(frame->RootPanelDepth(), 10);
    // Restoring brings back the template's values, 15 to 5 here.
    EXPECT_EQ(depthOf("L1/L2/L3/L4/L5"), 5);
}

TEST_F(FrameBaseTest, ReleaseDeactivatesAShownFrameOnceAndLeavesAClosedOneAlone) {
    ui::UiFrame* shown = AddProbe(20);
    ui::UiFrame* closed = AddProbe(21);
    gui->OpenFrame(20);
    Step();
    shown->Release();
    // The second call finds the frame already released and must not log another deactivation.
    shown->Release();
    // This frame was added but never opened, so there is nothing to deactivate.
    closed->Release();
    EXPECT_EQ(log.Count("20:DeActive"), 1u);
    EXPECT_EQ(log.Count("21:DeActive"), 0u);
    EXPECT_EQ(shown->Root(), nullptr);
}

}  // namespace
