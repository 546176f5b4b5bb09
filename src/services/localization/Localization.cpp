#include "services/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "services/localization/XmlReader.h"

namespace services {
namespace {

Localization* gShared = nullptr;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::replace(lower.begin(), lower.end(), '-', '_');
    return lower;
}

int StoredLanguagePreference() {
    return engine::Preferences::Instance().GetInt(std::string(Localization::kLanguagePreferenceKey), 0);
}

}  // namespace

Localization::Localization()
    : currentLanguage_(ChooseLanguage(SystemLocale(), StoredLanguagePreference())),
      defaultLanguage_(ChooseLanguage(SystemLocale(), 0)) {}

Localization::Localization(int currentLanguage, int defaultLanguage)
    : currentLanguage_(currentLanguage), defaultLanguage_(defaultLanguage) {}

int Localization::ChooseLanguage(std::string_view systemLocale, int storedPreference) {
    int language = LanguageIds::Lang2;
    if (IsTraditionalChinese(systemLocale)) language = LanguageIds::Lang3;
    if (storedPreference >= 1) language = storedPreference;
    return language;
}

std::string Localization::SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

bool Localization::IsTraditionalChinese(std::string_view locale) {
    std::string l = Lower(locale);
    if (!l.starts_with("zh")) return false;
    return l.find("hant") != std::string::npos || l.find("_tw") != std::string::npos ||
           l.find("_hk") != std::string::npos || l.find("_mo") != std::string::npos;
}

bool Localization::IsSimplifiedChinese(std::string_view locale) {
    std::string l = Lower(locale);
    return l.starts_with("zh") && !IsTraditionalChinese(locale);
}

bool Localization::IsNotSimplifiedChineseSystem() const { return !IsSimplifiedChinese(SystemLocale()); }

void Localization::WarnOnce(std::string_view key, bool missingKey) const {
    std::string tag = (missingKey ? "k:" : "t:") + std::string(key);
    if (!warnedKeys_.insert(tag).second) return;
    if (missingKey)
        engine::Log::Warning("localisation: no text key '" + std::string(key) + "'");
    else
        engine::Log::Warning("localisation: key '" + std::string(key) + "' has no text in language " +
                             std::to_string(currentLanguage_));
}

bool Localization::HasKey(std::string_view key) const { return entries_.find(std::string(key)) != entries_.end(); }

std::string Localization::GetText(std::string_view key) const {
    auto it = entries_.find(std::string(key));
    if (it == entries_.end()) {
        WarnOnce(key, true);
        std::string marked;
        marked.reserve(key.size() + kMissingOpen.size() + kMissingClose.size());
        marked.append(kMissingOpen).append(key).append(kMissingClose);
        return marked;
    }
    const std::optional<std::string>* text = it->second.ForLanguage(currentLanguage_);
    if (!text) text = &it->second.text2;
    if (!text->has_value()) {
        WarnOnce(key, false);
        return {};
    }
    return **text;
}

std::string Localization::GetAllTexts() const {
    std::string all;
    for (const auto& [key, entry] : entries_) {
        if (currentLanguage_ == LanguageIds::Lang2 && entry.text2) all += *entry.text2;
        if (currentLanguage_ == LanguageIds::Lang3) {
            if (entry.text3) all += *entry.text3;
        } else if (entry.text1) {
            all += *entry.text1;
        }
    }
    return all;
}

bool Localization::LoadJson() {
    warnedKeys_.clear();
    return ConfigJsonLoader::LoadLocalization(entries_);
}

bool Localization::LoadXmlResource(std::string_view resourceName) {
    std::optional<std::string> text = ConfigJsonLoader::LoadText(resourceName);
    if (!text) {
        engine::Log::Error("localisation: XML resource '" + std::string(resourceName) + "' is missing");
        return false;
    }
    return LoadXml(*text, false);
}

bool Localization::LoadXml(std::string_view xmlText, bool overwrite) {
    std::string error;
    std::optional<XmlElement> root = XmlReader::Parse(xmlText, &error);
    if (!root) {
        engine::Log::Error("localisation: XML text is not well-formed: " + error);
        return false;
    }
    std::vector<const XmlElement*> found;
    root->CollectDescendants(kXmlEntryTag, found);
    for (const XmlElement* element : found) {
        std::string key(kXmlDefaultKey);
        LocalizedEntry entry;
        for (const XmlElement& child : element->children) {
            std::string value = child.innerMarkup.empty() ? std::string(kXmlEmptyText) : child.innerMarkup;
            if (child.name == kXmlKeyTag)
                key = value;
            else if (child.name == ConfigJsonLoader::LanguageKey(2))
                entry.text2 = value;
            else if (child.name == ConfigJsonLoader::LanguageKey(3))
                entry.text3 = value;
            else if (child.name == ConfigJsonLoader::LanguageKey(1))
                entry.text1 = value;
        }
        if (overwrite)
            entries_[key] = std::move(entry);
        else
            entries_.try_emplace(key, std::move(entry));
    }
    return true;
}

Localization& Localization::Shared() {
    static Localization fallback(LanguageIds::Lang2);
    return gShared ? *gShared : fallback;
}

void Localization::SetShared(Localization* table) { gShared = table; }

}  // namespace services
