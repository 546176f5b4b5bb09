// The airport executable: its command line, and a headless run that writes a PNG of its
// last frame, the same bytes for the same seed.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

namespace fs = std::filesystem;

// The arguments mix two spellings, a value as the next argument and a value joined on with an
// equals sign. Checking each field separately shows that no flag swallows its neighbour: a parser
// that skipped one argument too many after 30 would lose the screenshot name.
TEST(AppOptionsTest, ParsesEveryFlagInBothForms) {
    app::ParseResult r = app::ParseAppOptions({"--headless", "--frames", "30", "--screenshot=shot.png", "--seed", "7",
                                               "--data-dir", "/tmp/d", "--content-dir=/tmp/c", "--level", "gallery"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.screenshot, "shot.png");
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.contentDir, "/tmp/c");
    EXPECT_EQ(r.options.level, "gallery");

    // With no arguments the frame count must stay an empty optional, so a caller can tell "not
    // given" from a number. Zero could not serve as that mark, since the next test has it refused.
    app::ParseResult defaults = app::ParseAppOptions({});
    EXPECT_EQ(defaults.error, "");
    EXPECT_FALSE(defaults.options.headless);
    EXPECT_EQ(defaults.options.level, "main");
    EXPECT_FALSE(defaults.options.frames.has_value());
    EXPECT_TRUE(app::ParseAppOptions({"--help"}).options.help);
}

TEST(AppOptionsTest, RejectsBadValuesWithAMessage) {
    // Each row breaks one rule: a value missing at the end of the line, zero or negative counts,
    // text that is not a number or only starts as one (5x), a level name with path parts in it, an
    // empty value after the equals sign, and an unknown flag.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},          {"--frames", "0"},        {"--frames", "ten"}, {"--frames", "-3"},
        {"--frames", "5x"},    {"--seed", "-1"},         {"--screenshot"},    {"--level", "../secrets"},
        {"--level", "/etc/x"}, {"--data-dir="},          {"--fly"},
    };
    for (const auto& args : bad) {
        // Indexing args[0] needs at least one argument in every row of the table.
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_NE(app::ParseAppOptions(args).error, "");
    }
}

#ifdef AIRPORT_EXE

// Each test gets a temporary folder of its own for the captured output, the data folder and the
// screenshots, so files from one test cannot satisfy the checks of another.
class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "airport-app-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, which is why it gets the string's own
        // buffer and why pattern holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs the executable; returns its exit status.
    int Run(const std::string& args) {
        // The shell splits this line, so the executable and output paths stand in single quotes,
        // and callers must quote the paths inside args themselves. Standard output is redirected
        // first and standard error then joins it; each run overwrites the text of the one before.
        std::string command = std::string("'") + AIRPORT_EXE + "' " + args + " > '" + dir + "/out.txt' 2>&1";
        int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code, so the code has to be unpacked. A
        // command that did not exit normally gives -1, which matches no code expected here.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Output() { return Read(dir + "/out.txt"); }
    std::string dir;
};

TEST_F(AppRunTest, HeadlessRunWritesAPngOfTheLastFrameRepeatablyForASeed) {
    // Both runs share one data folder, so the second starts with whatever the first left there and
    // must still draw the same picture.
    const std::string common = "--headless --frames 20 --seed 42 --data-dir '" + dir + "/data' --content-dir '" +
                               APP_TEST_CONTENT_DIR + "' --level app_test";
    ASSERT_EQ(Run(common + " --screenshot '" + dir + "/a.png'"), 0) << Output();
    ASSERT_EQ(Run(common + " --screenshot '" + dir + "/b.png'"), 0) << Output();
    std::string a = Read(dir + "/a.png");
    // Two missing files would read as equal empty strings, so the size is checked before the
    // comparison.
    ASSERT_GT(a.size(), 1000u);
    // A PNG file starts with one byte that is not a letter, then the letters P, N, G, hence offset
    // 1.
    EXPECT_EQ(a.substr(1, 3), "PNG");
    EXPECT_EQ(a, Read(dir + "/b.png")) << "same seed, same frames, same picture";
    EXPECT_TRUE(fs::exists(dir + "/data/airport.log"));
}

TEST_F(AppRunTest, HelpUsageErrorsAndAMissingLevelGiveTheirExitCodes) {
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_NE(Output().find("--screenshot FILE"), std::string::npos);
    EXPECT_EQ(Run("--frames nope"), 2);
    EXPECT_NE(Output().find("--frames"), std::string::npos);
    EXPECT_EQ(Run("--headless --frames 1 --level no-such-level --content-dir '" + std::string(APP_TEST_CONTENT_DIR) +
                  "' --data-dir '" + dir + "/data'"), 1);
    EXPECT_NE(Output().find("no-such-level"), std::string::npos);
    // Here the level loads and only the screenshot has nowhere to go, which must also fail the run
    // with 1 and not pass unnoticed.
    EXPECT_EQ(Run("--headless --frames 1 --level app_test --content-dir '" + std::string(APP_TEST_CONTENT_DIR) +
                  "' --screenshot /nonexistent-folder/x.png --data-dir '" + dir + "/data'"), 1);
}

// A data folder that cannot be written (a file in its place, which holds for root as
// well): the headless run plays, says so in one log line, and ends with exit code 3.
TEST_F(AppRunTest, AHeadlessRunWithADataFolderItCannotWriteSaysSoOnceAndExitsWithThree) {
    const std::string blocked = dir + "/a-file";
    std::ofstream(blocked) << "not a folder";
    // The first path is the file itself and the second lies below it, so the same error text is
    // expected for both.
    for (const std::string& dataDir : {blocked, blocked + "/below"}) {
        SCOPED_TRACE(dataDir);
        EXPECT_EQ(Run("--headless --frames 20 --level app_test --content-dir '" + std::string(APP_TEST_CONTENT_DIR) +
                      "' --data-dir '" + dataDir + "'"),
                  3)
            << Output();
        const std::string out = Output();
        const std::string line = "data folder " + dataDir + " cannot be written (Not a directory): progress will not be kept";
        const size_t at = out.find(line);
        EXPECT_NE(at, std::string::npos) << out;
        // The search resumes just past the first match, so a repeat of the message anywhere later
        // in the output fails.
        EXPECT_EQ(out.find("progress will not be kept", at + line.size()), std::string::npos) << "one line: " << out;
    }
}

// No display to open a window on: said in one line, exit code 1, whether SDL finds no
// video at all or only a driver without a screen.
TEST_F(AppRunTest, WithoutADisplayTheGameSaysSoAndExitsWithOne) {
    for (const std::string& environment :
         {std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"),
          std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy"),
          std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen")}) {
        SCOPED_TRACE(environment);
        // Run puts the executable first on its command line, so the env prefix needs a command
        // built here.
        const std::string command = environment + " '" + AIRPORT_EXE + "' --frames 30 --level app_test --content-dir '" +
                                    APP_TEST_CONTENT_DIR + "' --data-dir '" + dir + "/data' > '" + dir + "/out.txt' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << Output();
        EXPECT_NE(Output().find("airport: no display: run with --headless, or set DISPLAY"), std::string::npos) << Output();
    }
}

// The game itself, seeded, twice from a fresh data folder: 6000 frames (the first flight
// is on its way) give the same picture to the byte.
TEST_F(AppRunTest, TheSameSeedGivesTheSameGameToTheByte) {
    // Separate data folders keep anything saved by run a from reaching run b.
    for (const std::string run : {"a", "b"}) {
        ASSERT_EQ(Run("--headless --frames 6000 --seed 1 --data-dir '" + dir + "/data-" + run + "' --screenshot '" +
                      dir + "/" + run + ".png'"),
                  0)
            << Output();
    }
    const std::string a = Read(dir + "/a.png");
    ASSERT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == Read(dir + "/b.png")) << "same seed, same frames, same picture";
}

#endif

}  // namespace
