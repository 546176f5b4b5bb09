/*
 * Stores the widget paths before calling ConfigureFields, so an override can already read them.
 */
#include "ui/common/items/TemplateItem.h"

namespace ui {

void TemplateItem::Configure(const engine::Json& fields) {
    widgetPaths_ = binding::SharedPaths(fields);
    ConfigureFields(fields);
}

}  // namespace ui
