// UIUtil's screen switches and device id: the screen fade through its frame, the
// resource bar reached by its tag, the UI background widgets, and an id per install.

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "engine/base/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/FrameIdTable.h"

namespace {

using ui_testing::FrameworkTest;

// Counts the refresh calls the resource bar gets.
class ResBarProbe : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    bool HandleMessage(std::string_view name, const engine::MessageArg&) override {
        calls.emplace_back(name);
        return true;
    }
};

TEST_F(FrameworkTest, TheScreenFadeRunsThroughUIUtil) {
    ui::UIUtil::DarkScreenByScreenAnim();  // no frames built yet: nothing happens
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::ScreenFade));
    gui->Start();
    ui::UIUtil::DarkScreenByScreenAnim();
    EXPECT_TRUE(gui->IsFrameOpen(ui::FrameIdTable::ScreenFade));
    for (int i = 0; i < 10; ++i) Step();
    ui::UIUtil::LightenScreenByScreenAnim();
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FALSE(gui->IsFrameOpen(ui::FrameIdTable::ScreenFade));
}

TEST_F(FrameworkTest, TheResourceBarIsFoundByItsTagAndMissingPartsAreSkipped) {
    ui::UIUtil::RefreshResbarResource();  // no bar: nothing
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    bar->SetTag(std::string(ui::UIUtil::kResBarTag));
    auto* probe = bar->AddComponent<ResBarProbe>();
    ui::UIUtil::RefreshResbarBuyBtn();
    ui::UIUtil::RefreshResbarResource();
    ui::UIUtil::RrefreshResbarRedDot();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"RefreshBuyBtn", "Refresh", "RrefreshRedDot"}));

    ui::UIUtil::EnableUIBg(false);  // no background objects: nothing
    auto* label = engine::GameObject::Create(std::string(ui::UIUtil::kUiBgLabelName))->AddComponent<engine::Label>();
    auto* texture = engine::GameObject::Create(std::string(ui::UIUtil::kUiBgTextureName))->AddComponent<engine::TextureWidget>();
    ui::UIUtil::EnableUIBg(false);
    EXPECT_FALSE(label->Enabled());
    EXPECT_FALSE(texture->Enabled());
    ui::UIUtil::EnableUIBg(true);
    EXPECT_TRUE(label->Enabled());
    EXPECT_TRUE(texture->Enabled());
    // A hidden background object is not found: its widget stays as it is.
    label->gameObject().SetActive(false);
    ui::UIUtil::EnableUIBg(false);
    EXPECT_TRUE(label->Enabled());
    EXPECT_FALSE(texture->Enabled());
}

TEST_F(FrameworkTest, TheDeviceIdIsKeptPerInstallAndDiffersBetweenInstalls) {
    const std::string first = ui::UIUtil::DeviceId();
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, "0");
    EXPECT_EQ(ui::UIUtil::DeviceId(), first);
    engine::Preferences::UseMemory();  // a fresh install
    EXPECT_NE(ui::UIUtil::DeviceId(), first);
}

}  // namespace
