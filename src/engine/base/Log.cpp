/*
 * Sends each line that passes the minimum level to stderr and an optional file, and every line to
 * the registered sinks. One process-wide state holds the settings and sinks behind a mutex.
 * LogCapture is a sink that registers itself for its own lifetime and stores what it receives.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel minLevel = LogLevel::Info;
    bool toStderr = true;
    std::ofstream file;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSinkId = 1;

    LogState() {
        if (const char* env = std::getenv("AIRPORT_LOG"); env && std::strcmp(env, "debug") == 0)
            minLevel = LogLevel::Debug;
    }
};

LogState& State() {
    // Built on first use, so logging also works during static initialisation; the language makes
    // that first construction thread-safe.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    auto& s = State();
    // Sinks are copied under the lock and called after its release, so a sink may itself log or
    // add and remove sinks without deadlocking on the mutex.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (level >= s.minLevel) {
            if (s.toStderr) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(line.size()), line.data());
            if (s.file.is_open()) {
                s.file << '[' << LevelName(level) << "] " << line << '\n';
                // Flushed per line so that the last lines survive a crash of the process.
                s.file.flush();
            }
        }
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    // Sinks see every line, whatever the level, so tests can check debug lines too.
    for (auto& sink : sinks) sink(level, line);
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minLevel = level;
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::SetStderr(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids only count up, so an old id cannot remove a newer sink.
    int id = s.nextSinkId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& e) { return e.first == id; });
}

LogCapture::LogCapture() {
    // The sink holds `this`, which is why the class cannot be copied and the destructor must
    // unregister.
    sinkId_ = Log::AddSink([this](LogLevel level, std::string_view line) {
        lines_.emplace_back(line);
        levels_.push_back(level);
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

// Relies on the enum's ascending order: after one Info, one Warning and one Error, Count(Warning)
// is 2.
size_t LogCapture::Count(LogLevel atLeast) const {
    size_t n = 0;
    for (auto level : levels_)
        if (level >= atLeast) ++n;
    return n;
}

}  // namespace engine
