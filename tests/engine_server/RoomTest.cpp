/*
 * Tests what a room does when its mode cannot start. One mode requires a subject that the host
 * does not offer; the other throws inside its init handler after it has already registered an
 * event handler and started a timer task.
 */
#include "engine_server/listener/BaseListener.h"
#include "engine_server/task/GameTimeTask.h"
#include "host/EventBus.h"
#include "support/Playtest.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace testing;

struct UnofferedApi {
    static constexpr std::string_view subjectName = "UnofferedApi";
};

TEST(Room, AModeThatLacksASubjectFailsAtStartAndNamesIt) {
    Playtest game{[](Room& room) { room.host().require<UnofferedApi>(); }};

    EXPECT_FALSE(game.hasStarted());
    EXPECT_THAT(game.takeFailures(), ElementsAre("the host does not offer UnofferedApi"));
    EXPECT_THAT(game.logLines("UnofferedApi"), SizeIs(1));
}

TEST(Room, NothingReachesAModeWhoseInitFailedEvenIfTheHostGoesOn) {
    int calls = 0;
    std::optional<GameTimeTask> task;
    Playtest game{[&](Room& room) {
        room.baseListener().registerCallBack<host::GameInitEvent>([&](const Field& config) {
            room.events().registerCallBack<host::BlockBreakEvent>([&](Rakssid, int, Vector3i) { return ++calls > 0; });
            task.emplace(room, nullptr, [&](Ticks) { ++calls; }).start();
            // The missing field throws here, after the handler and the task exist, so both have to
            // be disabled afterwards.
            config["missing"].number();
        });
    }};
    EXPECT_THAT(game.takeFailures(), SizeIs(1));

    // Connects the room's events to the host all the same, so block breaks are really delivered.
    game.host.link->attach(game.room().events());
    game.join().breakBlock({0, 0, 0});
    game.run(3s);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace gamelayer::server
