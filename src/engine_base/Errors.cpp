/*
 * Formats a source location as text for a log, such as "called from Room.cpp:42".
 */
#include "engine_base/Errors.h"

#include <fmt/core.h>

namespace gamelayer {

std::string describeCaller(const std::source_location& caller) {
    return fmt::format("called from {}:{}", caller.file_name(), caller.line());
}

} // namespace gamelayer
