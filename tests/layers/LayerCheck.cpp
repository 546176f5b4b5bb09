#include "layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace layers {
namespace {

// Compared with the whole trimmed heading line, so any extra word in the README heading hides the
// list.
constexpr const char* kLayerHeading = "## Layers";
// Searched for anywhere in a layer line; it then applies to all the subsystems that open that
// line.
constexpr const char* kRootOnlyMark = "included by app/ and tests only";

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps any '\r',
// which Words() treats as a blank.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Text of nothing but blanks gives an empty string; past that test a last non-blank is sure to
// exist. Stripping '\r' lets files with Windows line ends compare equal.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A text shorter than the prefix compares unequal, so no length test is needed first.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool IsSourceFile(const fs::path& file) {
    const auto ext = file.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

// Folds "." and ".." and uses forward slashes, so one file has one spelling. The maps in CheckTree
// are keyed by these strings and would miss on any other form.
std::string Generic(const fs::path& path) { return path.lexically_normal().generic_string(); }

// "# include "x.h"" or "#include <x>": the name and whether it was quoted.
bool ParseInclude(const std::string& line, std::string& name, bool& quoted) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    // The name must be followed by a quote or '<', which the next test checks, so #include_next is
    // turned down as well.
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return false;
    quoted = line[i] == '"';
    const auto end = line.find(quoted ? '"' : '>', i + 1);
    if (end == std::string::npos) return false;
    name = line.substr(i + 1, end - i - 1);
    return true;
}

struct Include {
    std::string file;    // the including file, relative to src/
    int line = 0;
    std::string name;    // as written
    std::string target;  // the included file relative to src/, "" when outside src/
    bool quoted = false;
};

// Returns the includes in the order of the files given and of their lines; CheckTree relies on
// this when it keeps the first place of an edge. Those in angle brackets are kept too, with an
// empty target, because the SDL rule goes by the written name.
std::vector<Include> ReadIncludes(const fs::path& srcRoot, const std::vector<std::string>& files) {
    std::vector<Include> includes;
    for (const auto& file : files) {
        std::ifstream in(srcRoot / file);
        std::string text;
        int lineNo = 0;
        while (std::getline(in, text)) {
            ++lineNo;
            Include inc;
            if (!ParseInclude(text, inc.name, inc.quoted)) continue;
            inc.file = file;
            inc.line = lineNo;
            if (inc.quoted) {
                // The include root is src/; a path relative to the file's own folder
                // counts as what it points at.
                std::error_code ec;
                // The error_code overload makes a path that cannot be examined count as not found
                // instead of throwing.
                if (fs::is_regular_file(srcRoot / inc.name, ec)) {
                    inc.target = Generic(inc.name);
                } else {
                    const fs::path local = fs::path(file).parent_path() / inc.name;
                    if (fs::is_regular_file(srcRoot / local, ec)) inc.target = Generic(local);
                }
                // A path that climbs out of src/ belongs to no subsystem, so it is treated like an
                // include that was not found.
                if (StartsWith(inc.target, "../")) inc.target.clear();
            }
            includes.push_back(std::move(inc));
        }
    }
    return includes;
}

// Splits an airport_library( ... ) call into words with their line numbers, dropping
// comments and generator expressions.
std::vector<std::pair<std::string, int>> Words(const std::string& text, size_t begin, size_t end, int firstLine) {
    std::vector<std::pair<std::string, int>> words;
    int line = firstLine;
    std::string word;
    int wordLine = line;
    int genexDepth = 0;
    // Also called where a comment or a generator expression begins, so a word touching one ends
    // there: a$<...>b gives a and b.
    auto flush = [&] {
        if (!word.empty()) words.emplace_back(word, wordLine);
        word.clear();
    };
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        // Skips to the newline, which the loop's own ++i then steps over; that is why the line is
        // counted here.
        if (c == '#' && genexDepth == 0) {
            flush();
            while (i < end && text[i] != '\n') ++i;
            ++line;
            continue;
        }
        // Tested before the depth check, so nested expressions count as well: in
        // $<$<CONFIG:Debug>:x> the depth goes 1, 2, 1, 0 and nothing of it becomes a word.
        if (c == '$' && i + 1 < end && text[i + 1] == '<') {
            flush();
            ++genexDepth;
            ++i;
            continue;
        }
        if (genexDepth > 0) {
            if (c == '<') ++genexDepth;
            if (c == '>') --genexDepth;
            if (c == '\n') ++line;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            flush();
            if (c == '\n') ++line;
            continue;
        }
        // Taken at the first character, since by the time flush() runs the line may have moved on.
        if (word.empty()) wordLine = line;
        word += c;
    }
    flush();
    return words;
}

int LineAt(const std::string& text, size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

}  // namespace

std::string LayerOrder::SubsystemOf(const std::string& srcPath) const {
    std::string best;
    for (const auto& line : layers) {
        for (const auto& name : line) {
            std::string candidate;
            if (name.size() > 2 && name.compare(name.size() - 2, 2, "/*") == 0) {
                const std::string base = name.substr(0, name.size() - 1);
                if (!StartsWith(srcPath, base)) continue;
                const auto slash = srcPath.find('/', base.size());
                if (slash == std::string::npos) continue;
                candidate = srcPath.substr(0, slash);
            } else if (srcPath == name || StartsWith(srcPath, name + "/")) {
                candidate = name;
            }
            if (candidate.size() > best.size()) best = candidate;
        }
    }
    return best;
}

// Lines count from 1, the top one, so 0 is free to mean that the subsystem is on no line. Callers
// must test for 0 before comparing, or an unplaced name would rank above everything.
int LayerOrder::LineOf(const std::string& subsystem) const {
    for (size_t i = 0; i < layers.size(); ++i) {
        for (const auto& name : layers[i]) {
            if (name == subsystem) return static_cast<int>(i) + 1;
            if (name.size() > 2 && name.compare(name.size() - 2, 2, "/*") == 0) {
                const std::string base = name.substr(0, name.size() - 1);
                if (StartsWith(subsystem, base) && subsystem.size() > base.size() &&
                    subsystem.find('/', base.size()) == std::string::npos)
                    return static_cast<int>(i) + 1;
            }
        }
    }
    return 0;
}

// Problems are gathered in order.errors and reading goes on, so one run shows them all; only an
// unreadable file ends it at once. A layer's rank is its position in the list, not the number
// printed before it.
LayerOrder ReadLayerOrder(const fs::path& readme) {
    LayerOrder order;
    std::ifstream in(readme);
    if (!in) {
        order.errors.push_back(readme.generic_string() + ": cannot be read");
        return order;
    }
    std::string text;
    bool inSection = false;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        const std::string line = Trim(text);
        // A deeper heading such as "### " does not start with "## ", so it leaves the section
        // open.
        if (StartsWith(line, "## ")) {
            inSection = line == kLayerHeading;
            continue;
        }
        // The cast matters: isdigit is undefined for negative values, which a char of UTF-8 text
        // can have.
        if (!inSection || line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
        const auto dot = line.find_first_not_of("0123456789");
        if (dot == std::string::npos || line[dot] != '.') continue;
        const int number = std::stoi(line.substr(0, dot));
        // Compared with the count read so far: for 1, 3, 4 the 3 is reported because 2 was due,
        // and then the 4 because 3 was due.
        if (number != static_cast<int>(order.layers.size()) + 1) {
            order.errors.push_back(readme.generic_string() + ":" + std::to_string(lineNo) + ": layer " +
                                   std::to_string(number) + " out of sequence");
        }
        // The subsystems are the backticked names that open the line.
        std::vector<std::string> names;
        size_t i = dot + 1;
        while (true) {
            // Stops at the first thing that is neither a separator nor a backtick, so names quoted
            // later in the description are not taken: "2. `a`, `b` use `c`" gives a and b.
            i = line.find_first_not_of(" \t,", i);
            if (i == std::string::npos || line[i] != '`') break;
            const auto close = line.find('`', i + 1);
            if (close == std::string::npos) break;
            names.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        }
        if (names.empty()) {
            order.errors.push_back(readme.generic_string() + ":" + std::to_string(lineNo) +
                                   ": layer line names no `subsystem`");
        }
        // Has to copy the names before the next statement moves them away.
        if (line.find(kRootOnlyMark) != std::string::npos) order.rootOnly.insert(names.begin(), names.end());
        // A line without names is stored as well, so that the lines after it keep their rank.
        order.layers.push_back(std::move(names));
    }
    if (order.layers.empty()) order.errors.push_back(readme.generic_string() + ": no numbered list under \"" + kLayerHeading + "\"");
    return order;
}

// Looks only at the order, not at any source file. An empty result means that the README keeps all
// the rules below.
std::vector<std::string> FixedRuleBreaks(const LayerOrder& order) {
    std::vector<std::string> breaks;
    std::vector<std::string> all;
    for (const auto& line : order.layers)
        for (const auto& name : line) all.push_back(name);
    auto below = [&](const std::string& lower, const std::string& upper, const std::string& rule) {
        const int lowLine = order.LineOf(lower);
        const int upLine = order.LineOf(upper);
        if (lowLine == 0 || upLine == 0) {
            breaks.push_back(rule + ": " + (lowLine == 0 ? lower : upper) + " is on no line");
        } else if (lowLine <= upLine) {
            breaks.push_back(rule + ": " + lower + " (line " + std::to_string(lowLine) + ") is not below " + upper +
                             " (line " + std::to_string(upLine) + ")");
        }
    };
    for (const auto& engine : all) {
        if (!StartsWith(engine, "engine/")) continue;
        for (const auto& game : all) {
            if (StartsWith(game, "engine/")) continue;
            below(engine, game, "engine knows no game code");
        }
    }
    below("config", "model", "config knows no model");
    for (const char* upper : {"ui/screens/*", "scene", "net", "services/saves", "audio", "core", "core/states"}) {
        std::string name = upper;
        // LineOf() accepts any single folder name after the base, so the made-up "x" finds the
        // wildcard's line.
        if (name == "ui/screens/*") {
            // Any screen folder stands for all of them.
            name = "ui/screens/x";
        }
        below("model", name, "the model knows no screen, scene, server client, save file, audio or hub");
    }
    if (order.LineOf("core") != 1) breaks.push_back("the composition root (core) is not on the top line");
    for (const char* root : {"core", "engine/sdl"}) {
        if (!order.rootOnly.count(root))
            breaks.push_back(std::string(root) + " is not marked \"" + kRootOnlyMark + "\"");
    }
    return breaks;
}

// Finds the calls by scanning text, without running CMake, so variables are not expanded. The root
// must exist, as the directory iterator throws otherwise.
std::vector<Library> ReadLibraries(const fs::path& srcRoot) {
    std::vector<Library> libraries;
    std::vector<fs::path> lists;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot))
        if (entry.is_regular_file() && entry.path().filename() == "CMakeLists.txt") lists.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the result, and which library comes
    // first, the same on every machine.
    std::sort(lists.begin(), lists.end());
    for (const auto& list : lists) {
        const std::string text = ReadFile(list);
        const std::string folder = Generic(fs::relative(list.parent_path(), srcRoot));
        size_t pos = 0;
        const std::string call = "airport_library(";
        while ((pos = text.find(call, pos)) != std::string::npos) {
            // Skip a mention inside a comment.
            const auto lineStart = text.rfind('\n', pos);
            const std::string before = text.substr(lineStart == std::string::npos ? 0 : lineStart + 1,
                                                   pos - (lineStart == std::string::npos ? 0 : lineStart + 1));
            const size_t open = pos + call.size();
            const size_t close = text.find(')', open);
            // Moved on before any continue below, otherwise the search would find the same call
            // for ever.
            pos = open;
            if (before.find('#') != std::string::npos || close == std::string::npos) continue;
            // Generator expressions hold ')' too; find the call's own end.
            size_t end = open;
            int depth = 1;
            // Ends one past the closing parenthesis, which is why Words() is given end - 1.
            // Comments are skipped so that a parenthesis inside one does not change the depth.
            for (; end < text.size() && depth > 0; ++end) {
                if (text[end] == '(') ++depth;
                if (text[end] == ')') --depth;
                if (text[end] == '#')
                    while (end < text.size() && text[end] != '\n') ++end;
            }
            const auto words = Words(text, open, end - 1, LineAt(text, open));
            if (words.empty()) continue;
            Library lib;
            lib.name = words[0].first;
            lib.cmakeFile = Generic(fs::path("src") / folder / "CMakeLists.txt");
            lib.folder = folder;
            enum { kNone, kSources, kDeps, kPrivate } mode = kNone;
            // The first word is the library's name. Words before the first keyword fall under
            // kNone and are ignored.
            for (size_t w = 1; w < words.size(); ++w) {
                const auto& [word, line] = words[w];
                if (word == "SOURCES") mode = kSources;
                else if (word == "DEPS") mode = kDeps;
                else if (word == "PRIVATE_DEPS") mode = kPrivate;
                else if (mode == kSources) lib.sources.push_back(Generic(fs::path(folder) / word));
                else if (mode == kDeps) lib.deps.emplace_back(word, line);
                else if (mode == kPrivate) lib.privateDeps.emplace_back(word, line);
            }
            libraries.push_back(std::move(lib));
        }
    }
    return libraries;
}

// Paths in the report start with src/, while the lookups inside use paths relative to src/. Files
// are sorted first, so that the violations and the first places of edges come out in the same
// order on each run.
Report CheckTree(const fs::path& projectRoot) {
    Report report;
    const fs::path srcRoot = projectRoot / "src";
    const LayerOrder order = ReadLayerOrder(srcRoot / "README.md");
    for (const auto& error : order.errors) report.violations.push_back({"src/README.md", 0, "-", "order: " + error, ""});

    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot))
        if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(Generic(fs::relative(entry.path(), srcRoot)));
    std::sort(files.begin(), files.end());

    const auto libraries = ReadLibraries(srcRoot);
    // These maps point into libraries, which must not change after this point.
    std::map<std::string, const Library*> byName;
    std::map<std::string, const Library*> bySource;
    std::map<std::string, const Library*> byFolder;  // the first library of each CMakeLists.txt
    for (const auto& lib : libraries) {
        byName[lib.name] = &lib;
        // emplace keeps the first library of a folder, whereas byName above keeps the last of a
        // repeated name.
        byFolder.emplace(lib.folder, &lib);
        for (const auto& source : lib.sources) bySource[source] = &lib;
    }
    // A source belongs to the library that lists it, a header to the library of its
    // .cpp, anything else to the library of the nearest CMakeLists.txt above it.
    auto ownerOf = [&](const std::string& file) -> const Library* {
        if (auto it = bySource.find(file); it != bySource.end()) return it->second;
        const fs::path path(file);
        for (const char* ext : {".cpp", ".cc"}) {
            if (auto it = bySource.find(Generic(fs::path(path).replace_extension(ext))); it != bySource.end()) return it->second;
        }
        for (fs::path dir = path.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (auto it = byFolder.find(Generic(dir)); it != byFolder.end()) return it->second;
        }
        return nullptr;
    };
    // What a library may use: what it declares, and what those declare publicly.
    std::map<std::string, std::set<std::string>> reachable;
    for (const auto& lib : libraries) {
        std::set<std::string>& seen = reachable[lib.name];
        std::vector<std::string> todo;
        for (const auto& [dep, line] : lib.deps) todo.push_back(dep);
        for (const auto& [dep, line] : lib.privateDeps) todo.push_back(dep);
        while (!todo.empty()) {
            const std::string dep = todo.back();
            todo.pop_back();
            // An entry already seen is not expanded again, which also ends the walk when libraries
            // depend on each other in a ring.
            if (!seen.insert(dep).second) continue;
            if (auto it = byName.find(dep); it != byName.end())
                for (const auto& [next, line] : it->second->deps) todo.push_back(next);
        }
    }

    std::set<std::string> seenKeys;
    // Keeps the first violation for each Key() and drops repeats. The counters in the report are
    // raised outside it, so they count repeats as well.
    auto add = [&](Violation v) {
        if (seenKeys.insert(v.Key()).second) report.violations.push_back(std::move(v));
    };
    // Subsystem edges with the first place each is seen, for the cycle search.
    std::map<std::string, std::map<std::string, std::string>> edges;
    auto direction = [&](const std::string& from, const std::string& to) -> std::string {
        const int fromLine = order.LineOf(from);
        const int toLine = order.LineOf(to);
        if (fromLine == 0 || toLine == 0) return {};
        if (toLine < fromLine) return "up: " + from + " -> " + to;
        if (toLine == fromLine) return "peer: " + from + " -> " + to;
        if (order.rootOnly.count(to)) return "app-only: " + from + " -> " + to;
        return {};
    };

    for (const auto& file : files) {
        if (order.SubsystemOf(file).empty())
            add({"src/" + file, 0, "-", "unplaced: its folder is on no line of src/README.md", ""});
    }
    for (const auto& inc : ReadIncludes(srcRoot, files)) {
        const std::string where = "src/" + inc.file;
        const std::string from = order.SubsystemOf(inc.file);
        // Runs before the test for an empty target, because <SDL.h> never gets one. The prefix
        // also covers names such as SDL2/SDL.h.
        if (StartsWith(inc.name, "SDL") && !StartsWith(inc.file, "engine/sdl/")) {
            add({where, inc.line, inc.name, "sdl: SDL is included only in src/engine/sdl", ""});
        }
        // A file without a subsystem was already reported by the loop above, so it is not judged
        // again for each include.
        if (inc.target.empty() || from.empty()) continue;
        const std::string to = order.SubsystemOf(inc.target);
        if (to.empty() || to == from) {
            // Within one subsystem the files may use each other.
        } else {
            // emplace keeps the first place seen. Includes run before the CMake dependencies, so a
            // cycle is traced to an include where there is one.
            edges[from].emplace(to, where + ":" + std::to_string(inc.line));
            const std::string rule = direction(from, to);
            if (!rule.empty()) {
                add({where, inc.line, inc.target, rule, ""});
                ++report.upward;
            }
        }
        const Library* user = ownerOf(inc.file);
        const Library* owner = ownerOf(inc.target);
        // Applies inside one subsystem too: two libraries of the same folder still have to declare
        // each other. Files that no library owns are passed over.
        if (user && owner && user != owner && !reachable[user->name].count(owner->name)) {
            add({where, inc.line, inc.target, "unlinked: " + user->name + " does not declare " + owner->name, ""});
            ++report.unlinked;
        }
    }
    for (const auto& lib : libraries) {
        const std::string from = order.SubsystemOf(lib.folder + "/CMakeLists.txt");
        auto checkDeps = [&](const std::vector<std::pair<std::string, int>>& deps) {
            for (const auto& [dep, line] : deps) {
                auto it = byName.find(dep);
                // Names that are not libraries found under src/, such as external ones, have no
                // rank to compare.
                if (it == byName.end() || from.empty()) continue;
                const std::string to = order.SubsystemOf(it->second->folder + "/CMakeLists.txt");
                if (to.empty() || to == from) continue;
                edges[from].emplace(to, lib.cmakeFile + ":" + std::to_string(line));
                const std::string rule = direction(from, to);
                if (!rule.empty()) {
                    add({lib.cmakeFile, line, dep, "dependency " + rule, ""});
                    ++report.upwardDeps;
                }
            }
        };
        checkDeps(lib.deps);
        checkDeps(lib.privateDeps);
    }

    // Tarjan's strongly connected components over the subsystem edges.
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    int counter = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        index[node] = low[node] = counter++;
        stack.push_back(node);
        onStack.insert(node);
        // The nested visit may add an empty entry to edges through edges[node]; std::map keeps
        // references valid on insertion, so this loop is not disturbed. An unordered or flat map
        // would need more care here.
        for (const auto& [next, place] : edges[node]) {
            if (!index.count(next)) {
                visit(next);
                low[node] = std::min(low[node], low[next]);
            } else if (onStack.count(next)) {
                low[node] = std::min(low[node], index[next]);
            }
        }
        // Only the first visited node of a component goes on; the others stay on the stack for it
        // to collect.
        if (low[node] != index[node]) return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            component.push_back(member);
        } while (member != node);
        // One node alone is no cycle: edges from a subsystem to itself are never recorded.
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            report.cycles.push_back(component);
        }
    };
    // The names are copied first because visit() can add keys to edges while it runs.
    std::vector<std::string> nodes;
    for (const auto& [node, targets] : edges) nodes.push_back(node);
    for (const auto& node : nodes)
        if (!index.count(node)) visit(node);
    std::sort(report.cycles.begin(), report.cycles.end());
    for (const auto& cycle : report.cycles) {
        std::string members;
        std::string detail;
        // Limits the detail to edges with both ends in the cycle, the ones among which a link has
        // to be cut.
        const std::set<std::string> inCycle(cycle.begin(), cycle.end());
        for (const auto& name : cycle) {
            members += (members.empty() ? "" : ",") + name;
            for (const auto& [next, place] : edges[name])
                if (inCycle.count(next)) detail += "\n    " + name + " -> " + next + " (first at " + place + ")";
        }
        add({"cycle", 0, members, "subsystems that reach each other", detail});
    }
    return report;
}

// Blank lines and those starting with '#' are skipped. A missing file gives an empty set, so every
// violation then counts as fresh.
std::set<std::string> ReadBaseline(const fs::path& file) {
    std::set<std::string> lines;
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
        const std::string line = Trim(text);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        // Runs of blanks become one space, so columns in the baseline may be lined up freely
        // without affecting the comparison with Key().
        std::string word, squeezed;
        while (words >> word) squeezed += (squeezed.empty() ? "" : " ") + word;
        lines.insert(squeezed);
    }
    return lines;
}

// Fresh violations keep the order of the report, and stale lines come out sorted, as the set holds
// them. Matching is by exact Key() text, so a changed key shows up once as fresh and once as
// stale.
BaselineDiff CompareWithBaseline(const Report& report, const std::set<std::string>& baseline) {
    BaselineDiff diff;
    std::set<std::string> found;
    for (const auto& v : report.violations) {
        found.insert(v.Key());
        if (!baseline.count(v.Key())) diff.fresh.push_back(v);
    }
    for (const auto& line : baseline)
        if (!found.count(line)) diff.stale.push_back(line);
    return diff;
}

}  // namespace layers
