#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Plain text diagnostics. Every line is kept so tests can read them, and echoed to standard
// error (standard output stays free for the tools that print JSON).
class Log {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void info(std::string text) { write(LogLevel::Info, std::move(text)); }
    void warning(std::string text) { write(LogLevel::Warning, std::move(text)); }
    void error(std::string text) { write(LogLevel::Error, std::move(text)); }
    void write(LogLevel level, std::string text);

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;
    int errorCount() const;
    void clear() { lines_.clear(); }

    // Which lines reach standard error; tests usually keep only warnings and errors.
    void setEchoLevel(LogLevel level) { echoLevel_ = level; }
    void setEcho(bool on) { echo_ = on; }
    // The kept history is bounded so a long run cannot grow without end.
    void setCapacity(size_t lines) { capacity_ = lines; }

  private:
    std::vector<Line> lines_;
    LogLevel echoLevel_ = LogLevel::Info;
    bool echo_ = true;
    size_t capacity_ = 100000;
};

}  // namespace engine
