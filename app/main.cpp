// The airport executable: parses the command line and runs the game.

#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
    // Skips the program name, which is passed to RunApp separately as a fallback for locating the
    // content folder.
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseAppOptions(args);
    // Errors are tested before help, so "--help --bogus" prints the error and returns kExitUsage.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "airport: %s\n\n%s", parsed.error.c_str(), app::UsageText().c_str());
        return app::kExitUsage;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return app::kExitOk;
    }
    return app::RunApp(parsed.options, argc > 0 ? argv[0] : nullptr);
}
