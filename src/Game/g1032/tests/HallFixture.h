#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine_base/define/EntityType.h"
#include "standin/server/World.h"
#include "support/Playtest.h"

namespace gamelayer::g1032::halltest {

using namespace playtest;

/// The hall's map, played through the front door.
struct Hall : Playtest {
    explicit Hall(RigOptions options = {}) : Playtest("g1032", std::move(options)) {}

    /// The seconds at which the message was shown in that way (0 chat, 1 top, 2 bottom tips).
    std::vector<std::int64_t> ticksOf(host::MessageId message, int kind) const {
        std::vector<std::int64_t> ticks;
        for (const auto& sent : messages(message))
            if (sent[1].integer() == kind) ticks.push_back(sent.milliseconds / 1000);
        return ticks;
    }
};

} // namespace gamelayer::g1032::halltest
