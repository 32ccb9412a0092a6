/*
 * Builds the argument pair of a countdown: 2.5 minutes with ifHalf become a red 2 with the minute
 * unit, a separator, then a red 30 with the second unit.
 */
#include "engine_server/messages/Message.h"

#include <fmt/core.h>

namespace gamelayer::server {

std::string msgTimeTick(double time, TimeUnit unit, bool ifHalf) {
    using namespace TextFormat;
    const std::string minutes = getTipType(1);
    const std::string seconds = getTipType(2);
    if (unit == UNIT_MINUTE && ifHalf) {
        return fmt::format("{0}{1}{2}{3}{0}30{4}", colorRed, toText(std::trunc(time)), minutes, argsSplit, seconds);
    }
    return colorRed + toText(time) + argsSplit + (unit == UNIT_MINUTE ? minutes : seconds);
}

} // namespace gamelayer::server
