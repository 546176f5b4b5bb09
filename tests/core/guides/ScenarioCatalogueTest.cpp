/*
 * Feeds hand-made rows to BuildScenarios and reads them back through GetScenario, so that
 * grouping, ordering, repeated serials and missing ids are each shown on a tiny table. One helper
 * builds a row, the other flattens a sequence into its serials for a single comparison. The last
 * test also installs a shared Localization, because a line resolves its text when GetText is
 * called and not while the catalogue is built.
 */
#include "config/ScenarioCatalogue.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/localization/Localization.h"

namespace {

config::PBScenarioConf Line(int32_t scenario, int32_t serial, std::string textKey, int32_t role = 0) {
    config::PBScenarioConf row;
    row.pk = scenario;
    row.serialIndex = serial;
    row.localization = std::move(textKey);
    row.roleId = role;
    return row;
}

// Reads the map in its own iteration order, so comparing the result checks the sorting along with
// the content. Each key must also equal the serialIndex stored in its line.
std::vector<int32_t> Serials(const config::ScenarioSequence& sequence) {
    std::vector<int32_t> serials;
    for (const auto& [serial, line] : sequence.lines) {
        EXPECT_EQ(serial, line.serialIndex);
        serials.push_back(serial);
    }
    return serials;
}

TEST(ScenarioCatalogueTest, LinesAreGroupedByScenarioAndSortedBySerialIndex) {
    config::ScenarioCatalogue catalogue;
    // The rows of both scenarios are interleaved and out of order: 7 arrives as 3, 1, 2 and must
    // come back as 1, 2, 3.
    catalogue.BuildScenarios({Line(7, 3, "c"), Line(9, 2, "y"), Line(7, 1, "a"), Line(9, 1, "x"), Line(7, 2, "b")});

    const config::ScenarioSequence* seven = catalogue.GetScenario(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->scenarioId, 7);
    EXPECT_EQ(Serials(*seven), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(seven->lines.at(1).localization, "a");
    EXPECT_EQ(seven->lines.at(3).localization, "c");
    EXPECT_EQ(seven->Count(), 3u);

    const config::ScenarioSequence* nine = catalogue.GetScenario(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(Serials(*nine), (std::vector<int32_t>{1, 2}));
}

TEST(ScenarioCatalogueTest, EveryFieldOfTheRowReachesTheLine) {
    config::PBScenarioConf row = Line(5, 4, "scenario.5.4", 90001);
    // These eight numbers all differ, so a build that mixes up two of the fields fails below.
    row.leftSide = 1;
    row.animationType = 2;
    row.expressionType = 3;
    row.dialogType = 4;
    row.paramType1 = 5;
    row.paramType2 = 6;
    row.paramType3 = 7;
    row.relationParam = 8;
    row.dialogId = "not kept";
    config::ScenarioCatalogue catalogue;
    catalogue.BuildScenarios({row});
    const config::ScenarioLine& line = catalogue.GetScenario(5)->lines.at(4);
    EXPECT_EQ(line.localization, "scenario.5.4");
    EXPECT_EQ(line.roleId, 90001);
    EXPECT_EQ(line.leftSide, 1);
    EXPECT_EQ(line.animationType, 2);
    EXPECT_EQ(line.expressionType, 3);
    EXPECT_EQ(line.dialogType, 4);
    EXPECT_EQ(line.paramType1, 5);
    EXPECT_EQ(line.paramType2, 6);
    EXPECT_EQ(line.paramType3, 7);
    EXPECT_EQ(line.relationParam, 8);
    EXPECT_EQ(line.serialIndex, 4);
}

TEST(ScenarioCatalogueTest, ARepeatedSerialKeepsTheLaterRow) {
    config::ScenarioCatalogue catalogue;
    // Serial 1 comes twice. The last row wins with its text and its role, and the count is 2
    // although three rows went in.
    catalogue.BuildScenarios({Line(3, 1, "first", 1), Line(3, 2, "second"), Line(3, 1, "replacement", 2)});
    const config::ScenarioSequence* three = catalogue.GetScenario(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->Count(), 2u);
    EXPECT_EQ(three->lines.at(1).localization, "replacement");
    EXPECT_EQ(three->lines.at(1).roleId, 2);
}

TEST(ScenarioCatalogueTest, IdsWithoutRowsGiveNothing) {
    config::ScenarioCatalogue catalogue;
    // A lookup before the first build is allowed and finds nothing.
    EXPECT_EQ(catalogue.GetScenario(0), nullptr);
    catalogue.BuildScenarios({Line(1001, 1, "a")});
    EXPECT_EQ(catalogue.GetScenario(0), nullptr) << "a step without scenario";
    EXPECT_EQ(catalogue.GetScenario(1002), nullptr);
    EXPECT_EQ(catalogue.GetScenario(-1), nullptr);
}

TEST(ScenarioCatalogueTest, ASecondBuildReplacesTheWholeCatalogue) {
    config::ScenarioCatalogue catalogue;
    catalogue.BuildScenarios({Line(1, 1, "a"), Line(2, 1, "b")});
    // Scenario 1 is absent from this input and must vanish; scenario 2 must hold serial 5 alone,
    // not 1 and 5 merged.
    catalogue.BuildScenarios({Line(2, 5, "c")});
    EXPECT_EQ(catalogue.GetScenario(1), nullptr);
    ASSERT_NE(catalogue.GetScenario(2), nullptr);
    EXPECT_EQ(Serials(*catalogue.GetScenario(2)), (std::vector<int32_t>{5}));
}

TEST(ScenarioCatalogueTest, TextsAreLookedUpWhenAskedInTheCurrentLanguage) {
    services::Localization texts(services::LanguageIds::Lang2);
    services::Localization::SetShared(&texts);
    config::ScenarioCatalogue catalogue;
    catalogue.BuildScenarios({Line(1, 1, "line.key")});
    // The same reference is asked three times with no rebuild in between, so every change of its
    // text comes from the localization.
    const config::ScenarioLine& line = catalogue.GetScenario(1)->lines.at(1);
    EXPECT_EQ(line.GetText(), "<<line.key>>");  // a missing key shows marked

    ASSERT_TRUE(texts.LoadXml("<entries><entry><key>line.key</key><lang1>Eins</lang1><lang2>One</lang2></entry></entries>",
                              true));
    EXPECT_EQ(line.GetText(), "One");
    texts.SetCurrentLanguage(services::LanguageIds::Lang1);
    EXPECT_EQ(line.GetText(), "Eins");
    // The shared pointer refers to a local object, so it is cleared before that object goes out of
    // scope.
    services::Localization::SetShared(nullptr);
}

}  // namespace
