#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine_base/define/EntityType.h"
#include "standin/server/World.h"
#include "support/Playtest.h"

namespace gamelayer::g1033::matchtest {

using namespace playtest;

/// The match's map (two teams, two players to start, two kills to win), played through the front door.
struct Match : Playtest {
    explicit Match(RigOptions options = {}) : Playtest("g1033", std::move(options)) {}

    /// Runs until the play has begun.
    void toRunning() { runUntilPhase("Running"); }

    /// The seconds at which the message was shown in that way (0 chat, 1 top, 2 bottom tips).
    std::vector<std::int64_t> ticksOf(host::MessageId message, int kind) const {
        std::vector<std::int64_t> ticks;
        for (const auto& sent : messages(message))
            if (sent[1].integer() == kind) ticks.push_back(sent.milliseconds / 1000);
        return ticks;
    }
};

} // namespace gamelayer::g1033::matchtest
