#pragma once
// The localised text table: every text the game shows is looked up here by key, in the
// current language. Filled from the localisation file at game preparation; an XML form
// of the same table can be merged in as well.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

#include "services/configjson/ConfigJsonLoader.h"

namespace services {

// The only language ids the game knows.
struct LanguageIds {
    static constexpr int Lang1 = 1;
    static constexpr int Lang2 = 2;  // the default language
    static constexpr int Lang3 = 3;  // chosen on a Traditional Chinese system
    static constexpr int Lang4 = 4;
    static constexpr int Lang5 = 5;
    static constexpr int Lang6 = 6;
    static constexpr int Lang7 = 7;
};

class Localization {
public:
    // Preference key of the language the player chose (the settings screen writes it).
    static constexpr std::string_view kLanguagePreferenceKey = "language";
    // A missing key is shown as itself between these markers.
    static constexpr std::string_view kMissingOpen = "<<";
    static constexpr std::string_view kMissingClose = ">>";
    // XML form: entry element, key element, default key and the placeholder for an empty
    // text. The language element names are the language keys of the JSON file.
    static constexpr std::string_view kXmlEntryTag = "entry";
    static constexpr std::string_view kXmlKeyTag = "key";
    static constexpr std::string_view kXmlDefaultKey = "untitled";
    static constexpr std::string_view kXmlEmptyText = "-";

    // Chooses the language from the system locale and the stored preference.
    Localization();
    // A table with a given current and default language (tests, tools).
    explicit Localization(int currentLanguage, int defaultLanguage = LanguageIds::Lang2);

    // The language for a system locale ("zh_TW.UTF-8", "fr_FR", ...) and a stored
    // preference (0 when none): the default language, language 3 on a Traditional
    // Chinese system, and a stored preference of 1 or more overrides both.
    static int ChooseLanguage(std::string_view systemLocale, int storedPreference);
    // The system locale from the environment (LC_ALL, LC_MESSAGES, LANG).
    static std::string SystemLocale();
    static bool IsTraditionalChinese(std::string_view locale);
    static bool IsSimplifiedChinese(std::string_view locale);
    bool IsNotSimplifiedChineseSystem() const;

    // The language the system locale selects, before any stored preference.
    int DefaultLanguage() const { return defaultLanguage_; }
    int CurrentLanguage() const { return currentLanguage_; }
    void SetCurrentLanguage(int language) { currentLanguage_ = language; }

    // The text of `key` in the current language. A missing key gives the key between
    // the two markers; a key without a text in the current language gives an empty
    // text. Both are logged once per key.
    std::string GetText(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    // The texts of all entries: languages 2 and 1 when the current language is 2,
    // language 3 only when it is 3, otherwise language 1 (the font pre-warmer's input).
    std::string GetAllTexts() const;

    // Replaces the whole table with the localisation file. False when the file is
    // missing or malformed (the table keeps its entries) or repeats a key (the entries
    // before the repeat stay); the reason goes to the log.
    bool LoadJson();
    // Merges the named text resource in its XML form without overwriting keys.
    bool LoadXmlResource(std::string_view resourceName);
    // Merges an XML text; `overwrite` replaces entries of keys already present. False
    // when the text is not well-formed XML (entries merged before the fault stay).
    bool LoadXml(std::string_view xmlText, bool overwrite);

    size_t Count() const { return entries_.size(); }
    const LocalizedEntryMap& Entries() const { return entries_; }
    LocalizedEntryMap& MutableEntries() { return entries_; }

    // The one table of the game, registered by the service hub; before that a shared
    // empty table (every text then shows as a missing key).
    static Localization& Shared();
    static void SetShared(Localization* table);

private:
    void WarnOnce(std::string_view key, bool missingKey) const;

    LocalizedEntryMap entries_;
    int currentLanguage_ = LanguageIds::Lang2;
    int defaultLanguage_ = LanguageIds::Lang2;
    mutable std::unordered_set<std::string> warnedKeys_;
};

}  // namespace services
