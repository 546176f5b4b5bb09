// Reads the layer order of src/README.md, the libraries of the CMake files and every
// include under src/, and lists each include or dependency that breaks the order.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

// The numbered layer list of src/README.md, top layer first.
struct LayerOrder {
    // layers[i] holds the subsystems of line i + 1; a name ending in "/*" stands for
    // each subfolder of that folder.
    std::vector<std::vector<std::string>> layers;
    // Subsystems whose line says "included by app/ and tests only".
    std::set<std::string> rootOnly;
    std::vector<std::string> errors;

    // The subsystem a path under src/ belongs to ("ui/screens/hud", "core"), or "" when
    // no line names it.
    std::string SubsystemOf(const std::string& srcPath) const;
    // The line number (1 = top) of a subsystem, or 0 when it is on no line.
    int LineOf(const std::string& subsystem) const;
};

LayerOrder ReadLayerOrder(const std::filesystem::path& readme);

// The rules that hold whatever the order says (engine knows no game code, config no
// model, the model no screen, scene, server client, save file, audio or hub): one text
// per rule the order breaks.
std::vector<std::string> FixedRuleBreaks(const LayerOrder& order);

// One airport_library() of a CMakeLists.txt.
struct Library {
    std::string name;
    std::string cmakeFile;  // relative to the project root
    std::string folder;     // the CMakeLists.txt's folder, relative to src/
    std::vector<std::string> sources;  // relative to src/
    std::vector<std::pair<std::string, int>> deps;  // public, with the line of each
    std::vector<std::pair<std::string, int>> privateDeps;
};

std::vector<Library> ReadLibraries(const std::filesystem::path& srcRoot);

// One break of the rules, at a file and line.
struct Violation {
    std::string file;    // relative to the project root
    int line = 0;
    std::string target;  // the included header, the dependency, or the subsystems of a cycle
    std::string reason;  // the rule and the subsystems or libraries involved
    std::string detail;  // more for the reader (the edges of a cycle); not part of the key

    // The form of a baseline line: file, target, reason.
    std::string Key() const { return file + " " + target + " " + reason; }
};

struct Report {
    std::vector<Violation> violations;
    int upward = 0;        // includes pointing up (or sideways to a peer)
    int upwardDeps = 0;    // declared CMake dependencies pointing up
    int unlinked = 0;      // includes of a library not declared
    std::vector<std::vector<std::string>> cycles;  // subsystems that reach each other
};

// Checks the tree under projectRoot (its src/ and src/README.md).
Report CheckTree(const std::filesystem::path& projectRoot);

// The baseline's lines (comments and blank lines dropped, spaces squeezed).
std::set<std::string> ReadBaseline(const std::filesystem::path& file);

struct BaselineDiff {
    std::vector<Violation> fresh;    // found but not in the baseline
    std::vector<std::string> stale;  // in the baseline but no longer found
};

BaselineDiff CompareWithBaseline(const Report& report, const std::set<std::string>& baseline);

}  // namespace layers
