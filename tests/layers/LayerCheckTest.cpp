/*
 * Runs the layer checker on two kinds of tree and compares what it finds with an exact
 * expectation. The project's own tree is checked against the stored baseline in both directions,
 * so a new break and a baseline line that no longer happens both fail. The fixture tests keep a
 * small project as a map from path to text, change some entries, write the map to a temporary
 * folder and check that. Results are compared by violation key, with the line number kept beside
 * it where a test needs it.
 */
#include "layers/LayerCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Defined before kBaseline because constants of one file are initialised in order of definition,
// and kBaseline is built from this one.
const fs::path kProject = AIRPORT_PROJECT_DIR;
const fs::path kBaseline = kProject / "tests" / "layers" / "layer_baseline.txt";

// What each kind of break means, for the failure message.
std::string RuleOf(const std::string& reason) {
    // Each entry is matched against the start of a violation's reason. "dependency" has no colon
    // because that reason reads "dependency up: low -> top". No prefix here begins another, so the
    // order of the entries does not matter; keep that true when adding one.
    const std::pair<const char*, const char*> rules[] = {
        {"up:", "includes point down the layer list of src/README.md"},
        {"peer:", "subsystems on one line of src/README.md do not include each other"},
        {"app-only:", "this line of src/README.md is included by app/ and tests only"},
        {"dependency", "declared CMake dependencies point down the layer list of src/README.md"},
        {"unlinked:", "a library declares (DEPS) every library whose headers it includes"},
        {"subsystems", "no cycle between subsystems"},
        {"sdl:", "SDL only in src/engine/sdl"},
        {"unplaced:", "every folder of src/ is on a line of src/README.md"},
        {"order:", "the layer list of src/README.md must read"},
    };
    // rfind with position 0 can match only at the start of the text, so "dependency up: low ->
    // top" does not count as "up:".
    for (const auto& [prefix, rule] : rules)
        if (reason.rfind(prefix, 0) == 0) return rule;
    return "layer rule";
}

std::string Describe(const layers::Violation& v) {
    std::string place = v.file + (v.line > 0 ? ":" + std::to_string(v.line) : std::string());
    return place + ": " + v.target + ": " + v.reason + " (rule: " + RuleOf(v.reason) + ")" + v.detail;
}

// The real tree: every break of the order is one of the baseline's, and every baseline
// line still happens, so the list only shrinks and stays true.
TEST(LayerCheck, SourceTreeBreaksOnlyWhatTheBaselineLists) {
    const layers::Report report = layers::CheckTree(kProject);
    // Stops before the baseline is read, so a missing file is reported by its path and not as a
    // list of breaks.
    ASSERT_TRUE(fs::exists(kBaseline)) << kBaseline;
    const auto diff = layers::CompareWithBaseline(report, layers::ReadBaseline(kBaseline));
    // The totals come from the report and not from the diff, so they include breaks the baseline
    // accepts. They are printed on a passing run too.
    std::cout << "layer check: " << report.upward << " includes up the order, " << report.upwardDeps
              << " CMake dependencies up the order, " << report.unlinked << " includes of undeclared libraries, "
              << report.cycles.size() << " subsystem cycle(s)";
    for (const auto& cycle : report.cycles) {
        std::cout << " [" << cycle.size() << ":";
        for (const auto& name : cycle) std::cout << " " << name;
        std::cout << "]";
    }
    std::cout << "\n";
    std::ostringstream fresh;
    for (const auto& v : diff.fresh) fresh << Describe(v) << "\n";
    // EXPECT and not ASSERT, so one run shows the fresh breaks and the stale lines together.
    EXPECT_TRUE(diff.fresh.empty()) << diff.fresh.size()
                                    << " break(s) of the layer order in src/README.md (fix the include or the "
                                       "dependency; lower code reaches higher code through an interface):\n"
                                    << fresh.str();
    std::ostringstream stale;
    for (const auto& line : diff.stale) stale << "    " << line << "\n";
    EXPECT_TRUE(diff.stale.empty()) << diff.stale.size() << " line(s) of " << kBaseline.generic_string()
                                    << " no longer happen; remove them:\n"
                                    << stale.str();
}

TEST(LayerCheck, OrderInReadmeKeepsTheFixedRules) {
    const auto order = layers::ReadLayerOrder(kProject / "src" / "README.md");
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(order.errors.empty()) << order.errors.front();
    std::string breaks;
    for (const auto& text : layers::FixedRuleBreaks(order)) breaks += text + "\n";
    EXPECT_TRUE(breaks.empty()) << breaks;
}

TEST(LayerCheck, OrderWithTheModelAboveTheHubBreaksAFixedRule) {
    layers::LayerOrder order;
    order.layers = {{"model"}, {"core"}, {"config"}, {"engine/base"}};
    const auto breaks = layers::FixedRuleBreaks(order);
    ASSERT_FALSE(breaks.empty());
    EXPECT_NE(breaks.front().find("the model knows no"), std::string::npos) << breaks.front();
}

// A small tree of three layers (top, mid with two peers, low) and one library each.
class LayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time in separate
        // folders. The removal below clears what an earlier process with the same id may have
        // left.
        root = fs::temp_directory_path() / ("airport-layers-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        files = {
            {"src/README.md", "# Source\n\n## Layers\n\n1. `top` the root\n2. `mid` `side` peers\n3. `low`\n\n## Folders\n"},
            {"src/low/CMakeLists.txt", "airport_library(lib_low\n  SOURCES Low.cpp)\n"},
            {"src/low/Low.h", "#pragma once\n"},
            {"src/low/Low.cpp", "#include \"low/Low.h\"\n"},
            {"src/mid/CMakeLists.txt", "# mid\nairport_library(lib_mid\n  SOURCES Mid.cpp\n  DEPS lib_low)\n"},
            {"src/mid/Mid.h", "#pragma once\n#include \"low/Low.h\"\n"},
            {"src/mid/Mid.cpp", "#include \"mid/Mid.h\"\n"},
            {"src/side/CMakeLists.txt", "airport_library(lib_side\n  SOURCES Side.cpp\n  DEPS lib_low)\n"},
            {"src/side/Side.h", "#pragma once\n"},
            {"src/side/Side.cpp", "#include \"side/Side.h\"\n"},
            {"src/top/CMakeLists.txt", "airport_library(lib_top\n  SOURCES Top.cpp\n  DEPS lib_mid lib_side)\n"},
            {"src/top/Top.h", "#pragma once\n"},
            {"src/top/Top.cpp", "#include \"top/Top.h\"\n#include \"mid/Mid.h\"\n#include \"low/Low.h\"\n"},
        };
    }
    void TearDown() override { fs::remove_all(root); }

    layers::Report Check() {
        // Writes and overwrites but never deletes, so a file dropped from the map stays on disk
        // until the root is removed. Each stream is a temporary that closes at the end of its
        // statement, which puts the text on disk before the check reads it.
        for (const auto& [path, text] : files) {
            fs::create_directories((root / path).parent_path());
            std::ofstream(root / path) << text;
        }
        return layers::CheckTree(root);
    }

    // Two violations with the same key become one entry holding the later one's line, so a
    // repeated include of one header in one file is not counted twice.
    static std::map<std::string, int> Found(const layers::Report& report) {
        std::map<std::string, int> found;
        for (const auto& v : report.violations) found[v.Key()] = v.line;
        return found;
    }

    fs::path root;
    std::map<std::string, std::string> files;
};

TEST_F(LayerFixture, CleanTreeHasNothingToReport) {
    const auto report = Check();
    std::string all;
    for (const auto& v : report.violations) all += Describe(v) + "\n";
    EXPECT_TRUE(report.violations.empty()) << all;
}

TEST_F(LayerFixture, EachBreakIsNamedWithItsFileAndLine) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> changes;
        // The complete result and not a subset: an extra violation fails the case just as a
        // missing one does.
        std::map<std::string, int> expected;  // key -> line
    };
    const std::vector<Case> cases = {
        {"an include up the order, undeclared, closing a loop",
         {{"src/mid/Mid.cpp", "#include \"mid/Mid.h\"\n\n#include \"top/Top.h\"\n"}},
         {{"src/mid/Mid.cpp top/Top.h up: mid -> top", 3},
          {"src/mid/Mid.cpp top/Top.h unlinked: lib_mid does not declare lib_top", 3},
          {"cycle mid,top subsystems that reach each other", 0}}},
        {"a relative path up counts as what it points at",
         {{"src/low/Low.cpp", "#include \"low/Low.h\"\n#include \"../mid/Mid.h\"\n"}},
         {{"src/low/Low.cpp mid/Mid.h up: low -> mid", 2},
          {"src/low/Low.cpp mid/Mid.h unlinked: lib_low does not declare lib_mid", 2},
          {"cycle low,mid subsystems that reach each other", 0}}},
        {"an include of a peer on the same line",
         {{"src/side/Side.h", "#pragma once\n#include \"mid/Mid.h\"\n"}},
         {{"src/side/Side.h mid/Mid.h peer: side -> mid", 2},
          {"src/side/Side.h mid/Mid.h unlinked: lib_side does not declare lib_mid", 2}}},
        {"a library behind a private dependency is not declared",
         {{"src/top/CMakeLists.txt", "airport_library(lib_top\n  SOURCES Top.cpp\n  DEPS lib_mid)\n"},
          {"src/mid/CMakeLists.txt", "airport_library(lib_mid\n  SOURCES Mid.cpp\n  PRIVATE_DEPS lib_low)\n"}},
         {{"src/top/Top.cpp low/Low.h unlinked: lib_top does not declare lib_low", 3}}},
        {"a CMake dependency up the order",
         {{"src/low/CMakeLists.txt", "airport_library(lib_low\n  SOURCES Low.cpp\n  DEPS\n    lib_top)\n"}},
         {{"src/low/CMakeLists.txt lib_top dependency up: low -> top", 4},
          {"cycle low,mid,side,top subsystems that reach each other", 0}}},
        {"an include of a line kept for app/ and tests",
         {{"src/README.md", "## Layers\n\n1. `top`\n2. `mid` `side`\n3. `low`\n4. `win` the window: included by app/ and tests only\n"},
          {"src/win/Win.h", "#pragma once\n"},
          {"src/mid/Mid.cpp", "#include \"mid/Mid.h\"\n#include \"win/Win.h\"\n"}},
         {{"src/mid/Mid.cpp win/Win.h app-only: mid -> win", 2}}},
        {"SDL outside engine/sdl",
         {{"src/low/Low.cpp", "#include \"low/Low.h\"\n#include <SDL.h>\n"}},
         {{"src/low/Low.cpp SDL.h sdl: SDL is included only in src/engine/sdl", 2}}},
        {"a folder on no line",
         {{"src/extra/Extra.h", "#pragma once\n"}},
         {{"src/extra/Extra.h - unplaced: its folder is on no line of src/README.md", 0}}},
    };
    const auto base = files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        files = base;
        for (const auto& [path, text] : c.changes) files[path] = text;
        // Needed because the check only adds files. Without it src/win/Win.h would survive into
        // the SDL case, whose README has no line for win, and show up as unplaced.
        fs::remove_all(root);
        EXPECT_EQ(Found(Check()), c.expected);
    }
}

TEST_F(LayerFixture, BaselineAcceptsKnownBreaksAndRejectsStaleOnes) {
    files["src/mid/Mid.cpp"] = "#include \"mid/Mid.h\"\n#include \"top/Top.h\"\n";
    const auto report = Check();
    // The first two lines match real breaks, the third matches none and must come back as stale.
    // The cycle is left out on purpose and must come back as fresh. Keys hold no line number, so
    // moving an include within its file does not upset a baseline.
    std::set<std::string> baseline = {
        "src/mid/Mid.cpp top/Top.h up: mid -> top",
        "src/mid/Mid.cpp top/Top.h unlinked: lib_mid does not declare lib_top",
        "src/low/Low.cpp top/Top.h up: low -> top",
    };
    const auto diff = layers::CompareWithBaseline(report, baseline);
    ASSERT_EQ(diff.fresh.size(), 1u);
    EXPECT_EQ(diff.fresh[0].Key(), "cycle mid,top subsystems that reach each other");
    // The detail is checked apart from the key because it names the line, here 2, where the edge
    // first occurs.
    EXPECT_NE(diff.fresh[0].detail.find("mid -> top (first at src/mid/Mid.cpp:2)"), std::string::npos)
        << diff.fresh[0].detail;
    EXPECT_EQ(diff.stale, std::vector<std::string>{"src/low/Low.cpp top/Top.h up: low -> top"});
}

TEST_F(LayerFixture, BaselineFileSqueezesSpacesAndSkipsComments) {
    // SetUp only fills the map, so the folder does not exist until a test creates it.
    fs::create_directories(root);
    // The run of spaces and the tab must each become one space, since Key() joins its parts with
    // single spaces and the comparison is by whole text.
    std::ofstream(root / "baseline.txt") << "# known today\n\nsrc/a.cpp   b/B.h\tup: a -> b\n";
    EXPECT_EQ(layers::ReadBaseline(root / "baseline.txt"), std::set<std::string>{"src/a.cpp b/B.h up: a -> b"});
}

}  // namespace
