/*
 * Keeps finished texts in three maps that share one validity check. Each lookup passes through
 * Current(), which empties all the maps when the localisation table, its language or its entry
 * count differs from what they were filled with. Returned references point into the maps: later
 * insertions leave them valid, but a clear ends them, so callers should not keep them across a
 * language change.
 */
#include "scene/SceneTextCache.h"

#include <map>
#include <tuple>

#include "config/PeopleRecords.h"
#include "scene/SceneNames.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"

namespace scene {
namespace {

struct Cache {
    const services::Localization* table = nullptr;
    int language = 0;
    // The entry count reveals a table that was filled further after the first lookup.
    size_t entries = 0;
    // The transparent comparison lets a string_view be searched without building a string for each
    // hit.
    std::map<std::string, std::string, std::less<>> texts;
    std::map<int32_t, std::string> money;
    std::map<std::tuple<int32_t, int32_t, int32_t>, std::string> talk;
};

// The cache of the current table and language (changing either starts it again).
Cache& Current() {
    static Cache cache;
    const services::Localization& table = services::Localization::Shared();
    if (cache.table != &table || cache.language != table.CurrentLanguage() || cache.entries != table.Count()) {
        cache.texts.clear();
        cache.money.clear();
        cache.talk.clear();
        cache.table = &table;
        cache.language = table.CurrentLanguage();
        cache.entries = table.Count();
    }
    return cache;
}

}  // namespace

const std::string& SceneTextCache::Text(std::string_view key) {
    Cache& cache = Current();
    auto it = cache.texts.find(key);
    if (it == cache.texts.end()) it = cache.texts.emplace(std::string(key), cache.table->GetText(key)).first;
    return it->second;
}

// The format itself comes from Text(), so it is looked up once for all amounts. With the format
// "+{0}", 25 is stored as "+25".
const std::string& SceneTextCache::Money(int32_t amount) {
    Cache& cache = Current();
    auto it = cache.money.find(amount);
    if (it == cache.money.end())
        it = cache.money.emplace(amount, services::TextUtil::Format(Text(names::kMoneyFormat), {amount})).first;
    return it->second;
}

const std::string& SceneTextCache::Talk(const config::PBScenarioConf& line, int32_t cityId) {
    Cache& cache = Current();
    // The city is part of the key because the same line is filled differently for each city.
    const auto key = std::make_tuple(line.pk, line.serialIndex, cityId);
    auto it = cache.talk.find(key);
    if (it == cache.talk.end()) it = cache.talk.emplace(key, line.GetText(cityId)).first;
    return it->second;
}

void SceneTextCache::Clear() {
    Cache& cache = Current();
    cache.texts.clear();
    cache.money.clear();
    cache.talk.clear();
}

}  // namespace scene
