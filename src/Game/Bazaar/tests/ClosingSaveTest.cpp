// A closing server goes on saving the activities of players who have been sent off and buy before their logout, and
// lets none of them back in.

#include <gmock/gmock.h>

#include "engine_server/GameServer.h"
#include "engine_server/Room.h"
#include "playtest/Scenario.h"
#include "playtest/chaos/Chaos.h"

namespace gamelayer::g9000 {
namespace {

using namespace playtest;
using namespace std::chrono_literals;
using namespace testing;

TEST(ClosingServer, ADrawAfterTheSendOffIsStoredAsAStateHeHad) {
    const Scenario scenario = findScenario(scenarios(), "g9000");
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Chaos chaos{scenario, {.seed = seed}};
        Rig& rig = chaos.rig();
        rig.room().gameServer().closingEvent.registerCallBack([&rig] {
            rig.scheduler.after(300ms, [&rig] {
                for (const Actor& actor : rig.actors()) {
                    if (actor.isConnected()) actor.send("LuckyLottery", R"({"activityId":2,"type":1})");
                }
            });
        });
        EXPECT_THAT(chaos.play().breaches(), IsEmpty()) << "seed " << seed;
    }
}

TEST(ClosingServer, ASecondLoginAfterTheSendOffLeavesNothingUnsaved) {
    const Scenario scenario = findScenario(scenarios(), "g9000");
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Chaos chaos{scenario, {.seed = seed}};
        Rig& rig = chaos.rig();
        rig.room().gameServer().closingEvent.registerCallBack([&rig] {
            rig.scheduler.after(900ms, [&rig] {
                for (const Actor& actor : rig.actors()) {
                    if (!actor.isConnected() || actor.isWatcher()) continue;
                    actor.reconnect();
                    // Late in the closing, when no save of the framework's comes any more.
                    rig.scheduler.after(3s, [actor] {
                        if (actor.isConnected()) actor.send("Work", "hours=1&saveNow=false");
                    });
                    return;
                }
            });
        });
        EXPECT_THAT(chaos.play().breaches(), IsEmpty()) << "seed " << seed;
    }
}

} // namespace
} // namespace gamelayer::g9000
