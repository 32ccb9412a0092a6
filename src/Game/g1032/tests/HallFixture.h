#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine_base/define/EntityType.h"
#include "standin/platform/GameDataService.h"
#include "standin/server/World.h"
#include "support/Playtest.h"

namespace gamelayer::g1032::halltest {

using namespace playtest;

/// The hall's map, played through the front door.
struct Hall : Playtest {
    explicit Hall(RigOptions options = {}) : Playtest("g1032", std::move(options)) {}

    /// A user of whom that record is stored joins.
    Actor joinWith(std::string_view record) {
        const standin::User user = newUser();
        platform.service<standin::GameDataService>().preset({"g1032", user.attr.userId, "1"},
                                                            parseJson(record).as_object());
        return join(user);
    }

    /// The entity of the actor figure standing at x, z.
    EntityId actorAt(double x, double z) const {
        for (const auto& figure : host.world->things(EntityType::ActorNpc)) {
            const Vector3 at = figure->getPosition();
            if (at.x == x && at.z == z) return figure->hashCode();
        }
        ADD_FAILURE() << "no actor figure at " << x << ", " << z;
        return EntityId{0};
    }

    /// The seconds at which the message was shown in that way (0 chat, 1 top, 2 bottom tips).
    std::vector<std::int64_t> ticksOf(host::MessageId message, int kind) const {
        std::vector<std::int64_t> ticks;
        for (const auto& sent : messages(message))
            if (sent[1].integer() == kind) ticks.push_back(sent.milliseconds / 1000);
        return ticks;
    }
};

} // namespace gamelayer::g1032::halltest
