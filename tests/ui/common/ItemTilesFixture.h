/*
 * Runs shared item widgets against a test company and a host that the fixture owns. SetUp points
 * the shared services at the fixture's members; a test then builds a widget with Make and clicks
 * it. Posted messages wait in the dispatcher: Listen has to name them beforehand, and Deliver then
 * hands them to posted.seen.
 */
#pragma once
// A company built in code with the game's texts, a UI root, a frame manager whose
// messages the test reads, and the shared items' behaviours registered; the running
// company is the fixture's controller.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommonUiFixture.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"

namespace ui_test {

// Every message posted under the names listened to: (name, int payload).
struct PostedMessages {
    std::vector<std::pair<std::string, int32_t>> seen;
    std::vector<std::string> names;
    void OnMessage(const ui::GuiMessage& message) {
        const ui::GuiDataMessage* data = message.AsData();
        // A message carries a hash, so the names are hashed to compare. -999 marks a message
        // without a data payload, which a 0 would hide. Listening to a name twice records a post
        // more than once.
        for (const std::string& name : names)
            if (message.msgId == services::TextUtil::HashName(name)) seen.emplace_back(name, data ? data->intValue : -999);
    }
};

class ItemTilesTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        gui = std::make_unique<ui::GuiManager>();
        // The host gets its manager before it is shared, so it is complete when widgets first
        // reach it.
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
    }
    void TearDown() override {
        // Company and host are withdrawn while both still exist, and the manager goes before the
        // posted list its handlers are bound to.
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        host.gui = nullptr;
        gui.reset();
        // Atlases are registered globally, so those from RegisterAtlas would otherwise carry over
        // into the next test.
        engine::Atlases::Clear();
        CompanyTest::TearDown();
    }

    void Listen(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            posted.names.emplace_back(name);
            gui->Dispatcher().RegisterHandler(services::TextUtil::HashName(name),
                                              ui::GUIMsgHandler::Bind(&posted, &PostedMessages::OnMessage));
        }
    }
    // Delivers what was posted.
    void Deliver() { gui->Dispatcher().Update(); }

    // Null means either that the template made no object or that its root has no T; children are
    // not searched.
    template <typename T>
    T* Make(std::string_view templateName, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::Templates::Instantiate(templateName, parent ? parent : uiRoot);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static void Click(engine::GameObject& object) { object.SendMessage("OnClick"); }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

    // An atlas with blank sprites of the given sizes.
    static void RegisterAtlas(std::string name, std::vector<std::tuple<std::string, int, int>> sprites) {
        engine::AtlasBuilder builder(std::move(name));
        for (auto& [sprite, w, h] : sprites) builder.Add(sprite, w, h, [](engine::Image&) {});
        engine::Atlases::Register(builder.Build());
    }

    TestHost host;
    services::Localization texts;
    std::unique_ptr<ui::GuiManager> gui;
    engine::GameObject* uiRoot = nullptr;
    PostedMessages posted;
};

}  // namespace ui_test
