#pragma once
// The base of the list items, cards and views whose widgets their template names:
// Configure keeps the template's "widgets" paths (field name -> child path; one copy
// shared by the items made from the same template) and hands every field to
// ConfigureFields; Awake binds the widgets by name (Bind, BindAll, Find).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"

namespace ui {

class TemplateItem : public engine::Behaviour {
public:
    // Reads the "widgets" paths, then the item's own fields.
    void Configure(const engine::Json& fields) final;

protected:
    // The item's own template fields; none by default.
    virtual void ConfigureFields(const engine::Json& fields) { (void)fields; }

    const engine::Json& WidgetPaths() const { return *widgetPaths_; }

    // The component (or, for GameObject, the object) at the path the template gives
    // the field; an empty handle when the path or the object is missing.
    template <typename T>
    engine::Ref<T> Find(std::string_view field) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return binding::FindObject(gameObject(), *widgetPaths_, field);
        else
            return binding::Find<T>(gameObject(), *widgetPaths_, field);
    }
    // Fills each object field of `owner` (this item) that the template names; a field
    // without a path or object keeps what it holds.
    template <typename Owner>
    void BindAll(Owner& owner, const std::vector<std::pair<std::string_view, ObjectPath::Object Owner::*>>& fields) {
        ObjectPath::Bind(gameObject(), *widgetPaths_, owner, fields);
    }
    // The objects at the list of paths the template gives the field, in order; a path
    // that does not resolve keeps its place with an empty handle.
    std::vector<engine::Ref<engine::GameObject>> FindAll(std::string_view field) {
        std::vector<engine::Ref<engine::GameObject>> objects;
        for (const std::string& path : ObjectPath::ReadList(*widgetPaths_, field))
            objects.emplace_back(ObjectPath::Resolve(gameObject(), path));
        return objects;
    }
    // Binds the handle to the field's widget; a missing one leaves the handle as it was.
    template <typename T>
    void Bind(engine::Ref<T>& handle, std::string_view field) {
        if (engine::Ref<T> found = Find<T>(field)) handle = found;
    }

private:
    // Shared with the other items from the same template; never null once configured.
    std::shared_ptr<const engine::Json> widgetPaths_ = binding::SharedPaths(engine::Json());
};

}  // namespace ui
