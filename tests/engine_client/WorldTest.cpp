/*
 * Checks how entities of the host's world reach the game's own entity objects, and how the world
 * facade passes calls on to the host. The fixture's plugin registers a class for birds and two
 * listeners, and all of them print to the game's log. A test spawns through the host's world or
 * raises the spawn event itself, runs frames, and compares the printed lines in order. The order
 * of those lines is therefore what most expectations are about.
 */
#include "engine_client/data/EngineWorld.h"
#include "engine_client/entity/EntityCache.h"
#include "engine_client/entity/IEntity.h"
#include "engine_client/listener/BaseListener.h"
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace host::client;
using namespace test;
using namespace testing;

/// Prints its hooks. One whose properties name an entity removes that in its update.
struct Talker : IEntity {
    using IEntity::IEntity;
    void say(const std::string& hook) { game.log().print(hook + ' ' + entityId.text()); }
    void onCreate() override { say("create"); }
    void onUpdate(Millis /*frameTime*/) override {
        // Removal comes before the print, so the victim's "destroy" and "removed" lines stand
        // ahead of this "update" line even when the victim is this very object.
        if (const auto victim = asInteger(properties)) game.engineWorld().removeEntity(EntityId{*victim});
        say("update");
    }
    // Shows whether the host's entity is still attached when the hook runs. The tests expect the
    // plain "destroy", so it must be detached by then.
    void onDestroy() override { say(entity ? "destroy with entity" : "destroy"); }
};

class ClientWorld : public ClientTest {
protected:
    ClientWorld() {
        plugin = [](ClientGame& game) {
            game.entityCache().registerEntityType<Talker>(EntityType::Bird);
            game.baseListener().registerCallBack<SpawnEntityEvent>(
                [&](IEntity& entity) { game.log().print("spawned " + entity.entityId.text()); });
            game.baseListener().registerCallBack<RemoveEntityEvent>(
                [&](EntityId id) { game.log().print("removed " + id.text()); });
        };
    }

    standin::client::World& world() { return rig.host().game().world(); }
    // Raises the event directly, so that the announced type can differ from the type the entity
    // really has, and an id can be used twice.
    void spawn(int id, int actualType, int announcedType, const Value& properties = {}) {
        rig.raise<SpawnEntityEvent>(std::make_shared<standin::client::Entity>(EntityId{id}, actualType), announcedType,
                                    properties);
    }
    std::vector<std::string> printed() {
        std::vector<std::string> lines;
        for (const auto& call : rig.calls("print")) lines.push_back(call[0].text());
        // Clearing the whole trace makes each call return only what was printed since the last
        // one. It also drops the other recorded calls, so look at those first if they matter.
        trace.clear();
        return lines;
    }
};

TEST_F(ClientWorld, BeforeTheGameIsReadyThereIsNoWorld) {
    rig.initGame(gameType);
    rig.loadMap();
    EngineWorld& facade = rig.game().engineWorld();
    // The host already has this bird, yet the facade must not find it, as the game was never made
    // ready.
    const EntityId early = world().spawn(EntityType::Bird);

    EXPECT_THAT(printed(), IsEmpty());
    EXPECT_FALSE(facade.setBlock({1, 2, 3}, 5));
    EXPECT_FALSE(facade.getEntity(early));
    EXPECT_FALSE(facade.addActorNpc({}, 0));
    EXPECT_FALSE(facade.addEntityItem({}));
    EXPECT_THAT(rig.calls(), IsEmpty());
}

TEST_F(ClientWorld, AnUpdateMayRemoveItsOwnEntityOrAnother) {
    startGame();
    world().spawn(EntityType::Bird, 2);
    world().spawn(EntityType::Bird, 4);
    world().spawn(EntityType::Bird);
    EXPECT_THAT(printed(), ElementsAre("create 2", "spawned 2", "create 3", "spawned 3", "create 4", "spawned 4"));

    // In the first frame 2 removes itself and still finishes its update, then 3 removes 4, which
    // gets no update. In the second frame 3 names 4 again; that is already gone, so only "update
    // 3" is printed.
    rig.runFrames(2);
    EXPECT_THAT(printed(),
                ElementsAre("destroy 2", "removed 2", "update 2", "destroy 4", "removed 4", "update 3", "update 3"));
}

TEST_F(ClientWorld, AReplacedOrLeftOverEntityGetsNoHookAndItsClassEndsWithTheGame) {
    startGame();
    spawn(9, EntityType::Bird, EntityType::Bird, "first");
    spawn(9, EntityType::Bird, EntityType::Bird, "second");
    // Server id 90 now stands for client id 9, so the lookup shows which of the two objects is
    // kept under 9.
    rig.host().network().clientIds[EntityId{90}] = EntityId{9};
    EXPECT_THAT(rig.game().entityCache().getEntityByServerId(EntityId{90})->properties, IsJson(R"("second")"));

    rig.destroyGame();
    rig.startGame("g1002");
    // This bird must print nothing: the four expected lines all come from the first game's two
    // spawns.
    world().spawn(EntityType::Bird);
    EXPECT_THAT(printed(), ElementsAre("create 9", "spawned 9", "create 9", "spawned 9"));
}

TEST_F(ClientWorld, AnEntityIsCheckedOnlyAgainstKindsThatHaveAClass) {
    const EntityCache& cache = startGame().entityCache();
    // Both entities are arrows announced as something else. Only the Merchant mismatch leaves the
    // entry without its entity; the Zombie one goes unnoticed.
    spawn(7, EntityType::Arrow, EntityType::Merchant);
    spawn(8, EntityType::Arrow, EntityType::Zombie);

    EXPECT_FALSE(cache.getEntity(EntityId{7})->entity);
    EXPECT_TRUE(cache.getEntity(EntityId{8})->entity);
}

TEST_F(ClientWorld, AnNpcIsSetUpBeforeItEntersTheWorld) {
    EngineWorld& facade = startGame().engineWorld();
    const auto id = facade.addSessionNpc({1, 2, 3}, 90, 4, "guide.actor", [&](const Entity& npc) {
        rig.game().log().print(facade.getEntity(npc.hashCode()) ? "too late" : "set up");
    });

    EXPECT_THAT(printed(), ElementsAre("set up", "spawned " + id.value().text()));
}

TEST_F(ClientWorld, BlocksEffectsAndNightKeepTheirOddLimits) {
    EngineWorld& facade = startGame().engineWorld();
    facade.setBlock({1, 2, 3}, 5);
    EXPECT_THAT(rig.calls("setBlock"), ElementsAre(Call("setBlock([1,2,3], 5, 1, 1)")));

    EXPECT_EQ(facade.addSimpleEffect("1234567", {}, 0, 1), "");
    EXPECT_NE(facade.addSimpleEffect("12345678", {}, 0, 1), "");
    facade.removeSimpleEffect("");
    EXPECT_THAT(rig.calls("addSimpleEffect"),
                ElementsAre(Call(R"(addSimpleEffect("12345678", [0,0,0], 0, 1, [1,1,1]))")));
    EXPECT_THAT(rig.calls("removeSimpleEffect"), IsEmpty());

    // Night covers 12000 up to and including 23999, and 24000 already counts as the next day.
    for (const auto& [time, isNight] : {std::pair{11999, false}, {12000, true}, {23999, true}, {24000, false}}) {
        world().worldTime = time;
        EXPECT_EQ(facade.isNight(), isNight) << time;
    }
}

} // namespace
} // namespace gamelayer::client
