/*
 * Filters levelled messages by the switches before they reach the sink, and flips all levels at
 * once.
 */
#include "engine_base/LogUtil.h"

#include <string>

#include <fmt/core.h>

#include "engine_base/Errors.h"

namespace gamelayer {
namespace {

std::string_view nameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "Debug";
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Fatal: return "Fatal";
    }
    throw UsageError(fmt::format("{} is no log level", static_cast<int>(level)));
}

} // namespace

void LogUtil::log(std::string_view message, LogLevel level) const {
    // Looked up before the filter, so an unknown level throws a UsageError even if its message
    // would be dropped.
    const std::string_view name = nameOf(level);
    // Debug also needs setDebug(true). With highestLevel at Warning (500), Info (300) is dropped
    // and Error (800) passes.
    if ((level <= LogLevel::Debug && !isDebug) || level < highestLevel || disableList.at(level)) return;
    hostLog(fmt::format("[{}] {}", name, message));
}

void LogUtil::switchAll(std::string_view tag, bool dropped) {
    std::string table;
    for (auto& [level, isDropped] : disableList) {
        isDropped = dropped;
        table += fmt::format("{}{} = {}", table.empty() ? "" : ", ", nameOf(level), dropped);
    }
    // Bypasses the switches, so the line appears even when everything was just disabled.
    hostLog(fmt::format("{}{{{}}}", tag, table));
}

} // namespace gamelayer
