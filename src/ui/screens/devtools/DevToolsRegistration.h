#pragma once
// Makes the developer tools' behaviours known to levels and templates.

namespace devtools {

void RegisterDevTools();

}  // namespace devtools
