#pragma once
// A shown text by its key in the text table, with the English text to show while the
// table has no entry for it (before the table is loaded, or a table that lacks the key).

#include <string>
#include <string_view>

#include "services/localization/Localization.h"

namespace services {

struct ShownText {
    std::string_view key;
    std::string_view fallback;

    std::string Get() const {
        const services::Localization& texts = services::Localization::Shared();
        return texts.HasKey(key) ? texts.GetText(key) : std::string(fallback);
    }
};

}  // namespace services
