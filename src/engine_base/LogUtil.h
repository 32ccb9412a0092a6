#pragma once

#include <map>
#include <optional>
#include <string_view>

namespace gamelayer {

/// Where the layer's lines go. The host implements it.
class LogSink {
public:
    /// The host's own level for a failure that was caught.
    static constexpr int failureLevel = 2;

    virtual ~LogSink() = default;
    /// Writes a line to the host log.
    virtual void log(std::string_view text, std::optional<int> hostLevel) = 0;
    /// Writes a line to the process's standard output.
    virtual void print(std::string_view text) = 0;
};

enum class LogLevel { Debug = 100, Info = 300, Warning = 500, Error = 800, Fatal = 1000 };

/// Levelled logging, and the way to the host log and the standard output for lines that bring their own tag.
class LogUtil {
public:
    explicit LogUtil(LogSink& output) : sink(output) {}

    /// Writes "[Level] message" unless the switches drop it.
    void log(std::string_view message, LogLevel level = LogLevel::Debug) const;
    /// Writes the line to the host log as it is, past all switches.
    void hostLog(std::string_view line, std::optional<int> hostLevel = {}) const { sink.log(line, hostLevel); }
    void print(std::string_view line) const { sink.print(line); }

    /// Sets the lowest level that is written.
    void setHighest(LogLevel level) { highestLevel = level; }
    void setDebug(bool on) { isDebug = on; }
    void disable(LogLevel level) { disableList[level] = true; }
    void enable(LogLevel level) { disableList[level] = false; }
    void disableAll() { switchAll("LogUtil.disableAll ", true); }
    void enableAll() { switchAll("LogUtil.enableAll ", false); }

private:
    void switchAll(std::string_view tag, bool dropped);

    LogSink& sink;
    bool isDebug = false;
    LogLevel highestLevel = LogLevel::Debug;
    std::map<LogLevel, bool> disableList{{LogLevel::Debug, false},
                                         {LogLevel::Info, false},
                                         {LogLevel::Warning, false},
                                         {LogLevel::Error, false},
                                         {LogLevel::Fatal, false}};
};

} // namespace gamelayer
