#pragma once
// The development log: one line per event, to stderr and to a file in the data folder.
// Tests can capture lines with a sink.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);
    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    // Lines below this level are dropped (default Info; Debug when AIRPORT_LOG=debug).
    static void SetMinLevel(LogLevel level);
    // Also append every line to this file (the data folder's log). Empty closes it.
    static void SetFile(const std::string& path);
    // Silence stderr (tests keep the sink only).
    static void SetStderr(bool enabled);
    // Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Captures log lines while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    size_t Count(LogLevel atLeast) const;
    void Clear() { lines_.clear(); levels_.clear(); }

private:
    int sinkId_ = 0;
    std::vector<std::string> lines_;
    std::vector<LogLevel> levels_;
};

}  // namespace engine
