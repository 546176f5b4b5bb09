// The shared template binding: a TemplateItem keeps the "widgets" paths of its template
// and hands the rest to the item; Bind keeps a handle whose widget is missing, Find and
// BindAll reach components and objects by field name; the setters do nothing for an
// empty handle and hold a fill within 0 and 1.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CommonUiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/common/items/TemplateItem.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui_test {
namespace {

using Object = engine::Ref<engine::GameObject>;

class BoundItem : public ui::TemplateItem {
public:
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Sprite> icon;
    Object group;
    std::string caption;

    void BindNow() {
        Bind(title, "title");
        Bind(icon, "icon");
        group = Find<engine::GameObject>("group");
    }
    void BindTable() {
        static const std::vector<std::pair<std::string_view, Object BoundItem::*>> fields{{"group", &BoundItem::group}};
        BindAll(*this, fields);
    }
    const engine::Json& Paths() const { return WidgetPaths(); }

protected:
    void ConfigureFields(const engine::Json& fields) override {
        caption = engine::json::GetString(fields, "caption", caption);
    }
};

class WidgetBindingTest : public CommonUiTest {
protected:
    BoundItem* MakeItem() {
        engine::GameObject* root = engine::GameObject::Create("Item", uiRoot);
        engine::GameObject* title = engine::GameObject::Create("Title", root);
        title->AddComponent<engine::Label>();
        engine::GameObject* icon = engine::GameObject::Create("Icon", root);
        icon->AddComponent<engine::Sprite>();
        engine::GameObject::Create("Group", root);
        return root->AddComponent<BoundItem>();
    }
};

TEST_F(WidgetBindingTest, AnItemBindsItsTemplatesWidgetsAndReadsItsOwnFields) {
    BoundItem* item = MakeItem();
    item->Configure(engine::Json{{"widgets", {{"title", "Title"}, {"icon", "Icon"}, {"group", "Group"}}},
                                 {"caption", "hello"}});
    EXPECT_EQ(item->caption, "hello");
    item->BindNow();
    ASSERT_TRUE(item->title);
    EXPECT_EQ(item->title->gameObject().Name(), "Title");
    EXPECT_TRUE(item->icon);
    ASSERT_TRUE(item->group);
    EXPECT_EQ(item->group.Get()->Name(), "Group");

    // Paths that lead nowhere: Bind keeps what it held, Find gives an empty handle.
    item->Configure(engine::Json{{"widgets", {{"title", "Missing"}, {"group", "Missing"}}}});
    item->BindNow();
    EXPECT_TRUE(item->title);
    EXPECT_TRUE(item->icon);
    EXPECT_FALSE(item->group);
    // A table keeps a field whose object is missing, and fills one that is found.
    item->Configure(engine::Json{{"widgets", {{"group", "Group"}}}});
    item->BindTable();
    EXPECT_TRUE(item->group);

    // No widgets object (or not an object) reads as no paths.
    for (const engine::Json& fields : {engine::Json::object(), engine::Json{{"widgets", "Title"}}}) {
        SCOPED_TRACE(fields.dump());
        item->Configure(fields);
        EXPECT_TRUE(item->Paths().is_object());
        EXPECT_TRUE(item->Paths().empty());
    }
}

TEST_F(WidgetBindingTest, ItemsFromOneDescriptionShareItsPathsUntilItChanges) {
    engine::Json fields{{"widgets", {{"title", "Title"}, {"group", "Group"}}}};
    BoundItem* first = MakeItem();
    BoundItem* second = MakeItem();
    first->Configure(fields);
    second->Configure(fields);
    EXPECT_EQ(&first->Paths(), &second->Paths());

    // The same description changed in place: a new item reads the new paths, the
    // earlier ones keep theirs.
    fields["widgets"]["title"] = "Icon";
    BoundItem* third = MakeItem();
    third->Configure(fields);
    EXPECT_NE(&third->Paths(), &first->Paths());
    third->BindNow();
    EXPECT_FALSE(third->title);  // the path now names the icon, which has no label
    first->BindNow();
    ASSERT_TRUE(first->title);
    EXPECT_EQ(first->title->gameObject().Name(), "Title");
    EXPECT_EQ(engine::json::GetString(first->Paths(), "title"), "Title");
    EXPECT_EQ(engine::json::GetString(third->Paths(), "title"), "Icon");
}

TEST_F(WidgetBindingTest, SettersSkipEmptyHandlesAndHoldTheFillWithinItsRange) {
    engine::GameObject* object = engine::GameObject::Create("Bar", uiRoot);
    auto* sprite = object->AddComponent<engine::Sprite>();
    const Object bar(object);
    struct Case {
        float fill;
        float shown;
    };
    for (const Case& c : {Case{0.25f, 0.25f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}}) {
        SCOPED_TRACE(c.fill);
        ui::binding::SetFill(bar, c.fill);
        EXPECT_FLOAT_EQ(sprite->FillAmount(), c.shown);
    }
    EXPECT_EQ(ui::binding::Part<engine::Label>(bar), nullptr);
    ui::binding::SetText(bar, "no label here");  // nothing to set, nothing breaks
    ui::binding::Show(bar, false);
    EXPECT_FALSE(ui::binding::Shown(bar));
    ui::binding::Show(bar, true);
    EXPECT_TRUE(ui::binding::Shown(bar));

    const Object none;
    ui::binding::Show(none, true);
    ui::binding::SetText(none, "x");
    ui::binding::SetFill(none, 0.5f);
    EXPECT_FALSE(ui::binding::Shown(none));
}

}  // namespace
}  // namespace ui_test
