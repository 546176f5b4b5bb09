// Feeds arbitrary text to the text table. The first byte picks the form and the reading:
// the JSON localisation file (plain or alternate columns) loaded as at game preparation,
// or the XML form merged with or without overwriting, in one of the seven languages.
// Every text the table then holds is fetched in each language and used as a format text
// with arguments, as the screens use them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Templates.h"
#include "services/configjson/ConfigJsonLoader.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"

namespace {

using services::ConfigJsonLoader;
using services::Localization;

// Fetches and formats every entry's text in every language, and one missing key.
void UseTexts(Localization& table) {
    std::vector<std::string> keys;
    keys.reserve(table.Count());
    for (const auto& [key, entry] : table.Entries()) keys.push_back(key);
    for (int language = 0; language <= 8; ++language) {
        table.SetCurrentLanguage(language);
        for (const std::string& key : keys) {
            const std::string text = table.GetText(key);
            (void)services::TextUtil::Format(text, {7, -1.5, "name", true, key});
        }
        (void)table.GetText("\x01 no such key");
        (void)table.GetAllTexts();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Localization table(1 + mode % 7);
    if ((mode >> 3) % 2 == 0) {
        ConfigJsonLoader::SetVariantFlag((mode >> 4) % 2);
        engine::Resources::SetText(std::string(ConfigJsonLoader::kLocalizationResource), text);
        table.LoadJson();
        // A second XML merge over the loaded table, as the game may do.
        (void)table.LoadXml("<entries><entry><key>k</key><lang2>{0}</lang2></entry></entries>", (mode >> 5) % 2);
    } else {
        table.LoadXml(text, (mode >> 4) % 2 == 1);
        table.LoadXml(text, true);
    }
    UseTexts(table);
    return 0;
}
