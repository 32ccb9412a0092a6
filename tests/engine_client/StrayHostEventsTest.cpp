/*
 * Raises host events with missing, unknown, repeated or extreme arguments at each stage of a
 * game's life, to show that the client survives them. The fixture installs a plug-in whose
 * callbacks need a real player, and one method raises the whole series. The test runs that series
 * after init, after the map is loaded, when the game is ready and after it is destroyed, then
 * starts a new game to see that no player was left behind.
 */
#include <limits>

#include "engine_client/data/BasePlayer.h"
#include "engine_client/listener/BaseListener.h"
#include "engine_client/manager/PlayerManager.h"
#include "standin/client/Entities.h"
#include "standin/client/Game.h"
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace host::client;
using namespace testing;

class StrayHostEvents : public test::ClientTest {
protected:
    StrayHostEvents() {
        // The callbacks take a reference, so the listener must have a player object before it can
        // call them. Setting the plug-in in the constructor puts it in place before the first
        // initGame().
        plugin = [](ClientGame& game) {
            // A plug-in that trusts what it is handed.
            game.baseListener().registerCallBack<OtherPlayerSpawnEvent>([](BasePlayer&) {});
            game.baseListener().registerCallBack<PlayerRebirthEvent>([](BasePlayer&) {});
            game.baseListener().registerCallBack<PlayerLogoutEvent>([](BasePlayer&) {});
        };
    }

    /// Events that name nobody, someone unknown, or the client himself at the wrong time.
    void raiseStrayEvents(bool hasWorld = true) {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        constexpr double infinity = std::numeric_limits<double>::infinity();
        const UserId self = rig.userId();
        const auto entity = [](int id, int type) {
            return std::make_shared<standin::client::Entity>(EntityId{id}, type);
        };
        std::shared_ptr<PlayerEntity> other;
        // Without a world nobody can be spawned, so other stays null and the spawn events below
        // carry no entity.
        if (hasWorld) other = rig.host().game().spawnPlayer({UserId{2002}, "other"});

        rig.raise<SpawnEntityEvent>(std::shared_ptr<Entity>{}, 0, Value{});
        // Nothing, a text, a list and an object with a nested object: property values of different
        // shapes, each tried with an odd entity and with an ordinary one.
        for (const Value& properties : {Value{}, Value{"x"}, Value{Array{1, 2}}, Value{Object{{"a", Object{}}}}}) {
            rig.raise<SpawnEntityEvent>(entity(-1, -1), 999'999, properties);
            rig.raise<SpawnEntityEvent>(entity(7, 1), 1, properties);
        }
        // Entity 7 was announced above and is removed twice; 0 and 424242 were never announced
        // here.
        for (const int id : {7, 7, -1, 0, 424242}) rig.raise<RemoveEntityEvent>(EntityId{id});
        rig.raise<OtherPlayerSpawnEvent>(std::shared_ptr<PlayerEntity>{});
        rig.raise<OtherPlayerSpawnEvent>(other);
        rig.raise<OtherPlayerSpawnEvent>(other);
        rig.raise<PlayerRebirthEvent>(std::shared_ptr<LocalPlayer>{});
        // User 2002 comes twice, so his second round follows his own logout. The client himself
        // comes last, so the rebirth after the loop reaches him when he has already logged out.
        for (const UserId user : {UserId{-1}, UserId{0}, UserId{2002}, UserId{2002}, self}) {
            rig.raise<LuaPlayerDeathEvent>(user);
            rig.raise<PlayerLoginEvent>(user, -1);
            rig.raise<PlayerLogoutEvent>(user);
        }
        rig.raise<PlayerRebirthEvent>(std::shared_ptr<LocalPlayer>{});
        rig.raise<LuaLoadWorldEndEvent>();
        rig.raise<OtherPlayerSpawnEvent>(other);

        // Frame lengths that would turn a clock back, stop it or spoil its sum.
        for (const double length : {-1.0, 0.0, nan, infinity, -infinity}) {
            rig.frame(Millis{length});
        }
        rig.raise<GameAnalyticsDesignEvent>(UserId{-1}, nan, std::vector<std::string>{});
        rig.raise<GameAnalyticsDesignEvent>(self, infinity, std::vector<std::string>(50, std::string(1000, 'x')));
        rig.raise<ShowPluginLayoutEvent>("", "");
        // The text contains printf places, though no arguments come with it.
        rig.raise<ShowPluginLayoutEvent>("NoSuchLayout", "%s%n");
        rig.raise<GameActionTriggerEvent>(-1, "");
        // So many opening braces would nest very deeply if the text were parsed as JSON.
        rig.raise<GameActionTriggerEvent>(std::numeric_limits<int>::max(), std::string(100'000, '{'));
        rig.raise<HideAllLayoutEvent>();
        rig.raise<RecoverAllLayoutEvent>();
        rig.raise<ShowSettingMenuEvent>();
        rig.raise<GameOverEvent>(std::string(100'000, '"'));
        // Gives timers and tasks that the events may have started two seconds to run. The failures
        // are then taken out without being compared, since an error that is reported is acceptable
        // here and a crash is not.
        rig.run(2s);
        rig.takeFailures();
    }
};

TEST_F(StrayHostEvents, EntitiesAndPlayersThatNobodyKnowsCrashNothingAtAnyStage) {
    rig.initGame(gameType);
    raiseStrayEvents(false);
    rig.loadMap(folders());
    raiseStrayEvents();
    rig.ready();
    raiseStrayEvents();
    rig.destroyGame();
    raiseStrayEvents(false);

    // The new game must list the client's own player and nobody from the series before.
    startGame();
    EXPECT_THAT(rig.game().playerManager().getPlayers(), SizeIs(1));
}

} // namespace
} // namespace gamelayer::client
