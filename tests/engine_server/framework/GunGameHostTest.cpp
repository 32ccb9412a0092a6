/*
 * Tests the simulated host that the other tests play on. Operations are called on the host, its
 * bodies and its world, or an actor raises an event as a real client would, and the outcome is
 * compared with the trace, the blocks or the recorded screen. Modes listen through the room's
 * event bus, and their answers decide what the host does next. Joining and building up a scene may
 * be traced as well, so tests that compare whole traces clear them first. The last test needs no
 * game and resolves map folders from scenarios.
 */
#include <set>

#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_server/framework/Framework.h"
#include "host/EventBus.h"
#include "host/server/AircraftApi.h"
#include "host/server/ClientPeer.h"
#include "host/server/GunApi.h"
#include "host/server/MatchApi.h"
#include "host/server/MessageApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerItems.h"
#include "host/server/RulesApi.h"
#include "host/server/World.h"
#include "playtest/Scenario.h"
#include "playtest/chaos/HostilePlayers.h"

namespace gamelayer::server::framework {
namespace {

TEST(StandInGunGame, TheNewOperationsAreTracedAndTheStartFlagAndUnsetGunFieldsOnlyWhereGiven) {
    Playtest game{plainMode};
    const auto [ann, bob] = game.join<2>();
    warmUp(game);
    HostApi& host = game.room().host();
    host.match().sendStartGame(2);
    // The flag is optional and is traced just where the caller passes it: "sendStartGame(2)"
    // above, "sendStartGame(2, true)" here.
    host.match().sendStartGame(2, true);
    host.require<RulesApi>().setRenderYawThresholdAndScale(1, 1.5);
    // The trace shows everyone as the id 0, whereas ann and bob appear as 100 and 101.
    host.require<GunApi>().setAutoShootEnable(everyone, true);
    host.require<GunApi>().setGunSetting({.gunId = 2010, .damage = 4});
    // An empty effect, a range of 0 and a false flag are traced because they were set, while gun
    // 2010 shows nothing but its id and damage. A field that was left out must stay distinct from
    // one set to zero or empty.
    host.require<GunApi>().setGunSetting({.gunId = 2011,
                                          .bulletSpeed = 80.5,
                                          .bulletEffect = "bullet_trail.effect",
                                          .flameEffect = "",
                                          .isPiercing = true,
                                          .explosionRange = 0,
                                          .gravityVelocity = -0.5,
                                          .bounceTimes = 2,
                                          .isAutoShoot = false});
    host.players().sendSetMoveState(ann.rakssid(), 2);
    host.players().setDisarmament(bob.rakssid(), true);
    host.require<AircraftApi>().sendSetFlying(bob.rakssid());
    host.require<AircraftApi>().changePlayerPerspece(ann.rakssid(), 1);
    host.messages().notifyKills(ann.rakssid(), "set:combo.json image:kill_2", 12, 1500, 300);
    host.messages().sendSupplyTip(ann.rakssid(), 3, "set:items.json image:bullet05", 2.5);
    host.messages().notifyGetGoods(ann.rakssid(), "set:result.json image:key", 1);
    ann.connection().setModuleBlockData("1-0,2-7,3-0");
    ann.body().changeNamePerspective(bob.rakssid(), true);

    EXPECT_THAT(
        allCalls(game),
        ElementsAre("sendStartGame(2)", "sendStartGame(2, true)", "setRenderYawThresholdAndScale(1, 1.5)",
                    "setAutoShootEnable(0, true)", R"(setGunSetting({"gunId":2010,"damage":4}))",
                    R"(setGunSetting({"gunId":2011,"bulletSpeed":80.5,"bulletEffect":"bullet_trail.effect",)"
                    R"("flameEffect":"","isPiercing":true,"explosionRange":0,"gravityVelocity":-0.5,)"
                    R"("bounceTimes":2,"isAutoShoot":false}))",
                    "sendSetMoveState(100, 2)", "setDisarmament(101, true)", "sendSetFlying(101)",
                    "changePlayerPerspece(100, 1)", R"(notifyKills(100, "set:combo.json image:kill_2", 12, 1500, 300))",
                    R"(sendSupplyTip(100, 3, "set:items.json image:bullet05", 2.5))",
                    R"(notifyGetGoods(100, "set:result.json image:key", 1))",
                    R"(setModuleBlockData(100, "1-0,2-7,3-0"))", "changeNamePerspective(100, 101, true)"));
    // Some operations change state besides leaving a trace line, so the body and the screen are
    // checked as well.
    EXPECT_TRUE(bob.body().getIsFlying());
    EXPECT_EQ(ann.screen().moduleBlockData, "1-0,2-7,3-0");
    EXPECT_EQ(ann.body().state.namePerspectives.at(bob.rakssid()), true);
}

TEST(StandInGunGame, ADestroyedBlockIsAirInTheChangeRecordUntilTheMapIsReset) {
    Playtest game{plainMode};
    game.join();
    standin::World& world = *game.host.world;
    // What build places counts as part of the map: the untouched stone at x 1 is not in the change
    // record, and resetMap brings the destroyed one at x 0 back.
    world.build({0, 60, 0}, {1, 60, 0}, {BlockID::STONE, 0});

    world.destroyBlock({0, 60, 0}, false);
    // The id 0 is air. The record keeps the position even though no block is left there.
    EXPECT_EQ(world.getBlockId({0, 60, 0}), 0);
    EXPECT_TRUE(world.isInChangeRecord({0, 60, 0}));
    EXPECT_FALSE(world.isInChangeRecord({1, 60, 0}));
    world.resetMap();
    EXPECT_EQ(world.getBlockId({0, 60, 0}), BlockID::STONE);
}

/// Listens to the hand, and gives a gun into the held slot from inside the ready handler.
void handMode(Room& room) {
    plainMode(room);
    // The empty callback is needed, because a body raises this event just for a mode that listens
    // to it.
    room.events().registerCallBack<PlayerChangeItemInHandEvent>([](Rakssid, int, int) {});
}

TEST(StandInGunGame, TheLayerHearsOfEveryChangeOfTheHeldItemOnceInsideTheCallOrAfterIt) {
    // The host can raise an event within the call that causes it or deliver it later. Both ways
    // must give the same five events, so the whole sequence is played once for each.
    for (const bool nestsEvents : {true, false}) {
        SCOPED_TRACE(nestsEvents ? "inside the call" : "after it");
        Playtest game{handMode};
        game.host.link->nestsEvents = nestsEvents;
        const Actor ann = game.join();
        warmUp(game);
        PlayerEntity& body = ann.body();

        body.replaceItem(2010, 1, 0, 0, 30);
        // Before anything is settled, the event is already there when it nests inside the call and
        // still pending when it does not.
        EXPECT_THAT(game.calls("PlayerChangeItemInHandEvent"), SizeIs(nestsEvents ? 1 : 0));
        // Slot 0 is held at first. Filling slot 1 is silent, turning to it raises 2011, and
        // turning to it again is silent. Replacing 2011 by 2011 with other bullets is silent too,
        // as the item id stays the same. Removing it raises 0, going back to slot 0 raises 2010,
        // and clearing the inventory raises 0. With the first 2010 that makes five events from
        // eight changes.
        const std::vector<std::function<void()>> steps{[&] { body.addItemByIndex(2011, 1, 0, 1); },
                                                       [&] { body.changeCurrentItem(1); },
                                                       [&] { body.changeCurrentItem(1); },
                                                       [&] { body.replaceItem(2011, 1, 0, 1, 12); },
                                                       [&] { body.getInventory()->removeItem(2011, 1, 0); },
                                                       [&] { body.changeCurrentItem(0); },
                                                       [&] { body.getInventory()->clear(); }};
        for (const auto& step : steps) {
            // Settling before each step lets a pending event out before the hand changes again;
            // the call after the loop does so for the last step.
            game.settle();
            step();
        }
        game.settle();
        EXPECT_THAT(game.callTexts({"PlayerChangeItemInHandEvent"}),
                    ElementsAre("PlayerChangeItemInHandEvent(100, 2010, 0)",
                                "PlayerChangeItemInHandEvent(100, 2011, 0)", "PlayerChangeItemInHandEvent(100, 0, 0)",
                                "PlayerChangeItemInHandEvent(100, 2010, 0)", "PlayerChangeItemInHandEvent(100, 0, 0)"));
    }
}

TEST(StandInGunGame, ABodyRaisesNoHandChangeForAModeThatDoesNotListenNorForTheDead) {
    Playtest game{plainMode};
    const Actor ann = game.join();
    ann.body().replaceItem(2010, 1, 0, 0, 30);
    ann.body().changeCurrentItem(0);
    ann.body().replaceItem(2010, 1, 0, 0, 7);
    game.settle();
    // The bullet count of 7 proves that the replacement took effect, so the missing events are not
    // due to a missing change.
    EXPECT_EQ(ann.body().getBulletNum(0), 7);
    EXPECT_THAT(game.calls("PlayerChangeItemInHandEvent"), IsEmpty());

    Playtest listening{handMode};
    const Actor bob = listening.join();
    bob.body().replaceItem(2010, 1, 0, 0, 30);
    listening.settle();
    // Drops the event of the gun just given, so that the check after the death sees what the death
    // itself raised.
    listening.trace.clear();
    bob.die();
    EXPECT_THAT(listening.calls("PlayerChangeItemInHandEvent"), IsEmpty()) << "the dead body drops all without a word";
}

/// Refuses blueprints at x 9, each block at y 62 and covering a block at x 1.
void blueprintMode(Room& room) {
    plainMode(room);
    EventBus& events = room.events();
    // A false answer here ends the whole blueprint, while false from the next two callbacks skips
    // a single block.
    events.registerCallBack<SchemeticPlaceBlockBeginEvent>([](Rakssid, Vector3i at) { return at.x != 9; });
    events.registerCallBack<SchemeticPlaceBlockEvent>([](Rakssid, Vector3i at, int, int, int) { return at.y != 62; });
    events.registerCallBack<SchemeticPlaceCoverEvent>([](Rakssid, Vector3i at) { return at.x != 1; });
    events.registerCallBack<SchemeticPlaceBlockFinishEvent>([](Rakssid, int, int, int) { return true; });
}

TEST(StandInGunGame, ABlueprintAsksToBeginToCoverOccupiedBlocksForEachBlockAndEndsWithTheCount) {
    Playtest game{blueprintMode};
    const Actor ann = game.join();
    standin::World& world = *game.host.world;
    world.build({0, 60, 0}, {1, 60, 0}, {BlockID::STONE, 0});
    // Cobblestone on the second spot tells a refused cover apart from the stone of the first spot,
    // which gets covered.
    world.changeBlock({1, 60, 0}, {BlockID::COBBLESTONE, 0});
    game.trace.clear();

    // Each offset takes another path from the origin at y 60. The first covers stone and is
    // placed. The second is refused at the cover question, so its block event never comes. The
    // third is free, is asked no cover question and is placed. The fourth is refused by its block
    // event at y 62.
    const std::vector<Vector3i> offsets{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    // Two of the four blocks are placed, and the same 2 is passed to the finish event. The last
    // argument, 3, is the meta value that the placed cloth carries.
    EXPECT_EQ(ann.placeBlueprint({0, 60, 0}, BlockID::CLOTH, offsets, 3), 2);
    EXPECT_THAT(
        allCalls(game),
        ElementsAre("SchemeticPlaceBlockBeginEvent(100, [0,60,0])", "SchemeticPlaceCoverEvent(100, [0,60,0])",
                    "SchemeticPlaceBlockEvent(100, [0,60,0], 35, 3, 0)", "SchemeticPlaceCoverEvent(100, [1,60,0])",
                    "SchemeticPlaceBlockEvent(100, [0,61,0], 35, 3, 0)",
                    "SchemeticPlaceBlockEvent(100, [0,62,0], 35, 3, 0)",
                    "SchemeticPlaceBlockFinishEvent(100, 35, 0, 2)"));
    EXPECT_EQ(world.getBlockId({0, 60, 0}), BlockID::CLOTH);
    EXPECT_EQ(world.getBlockMeta({0, 61, 0}), 3);
    EXPECT_EQ(world.getBlockId({1, 60, 0}), BlockID::COBBLESTONE);
    EXPECT_EQ(world.getBlockId({0, 62, 0}), 0);
    EXPECT_TRUE(world.isInChangeRecord({0, 61, 0}));

    EXPECT_EQ(ann.placeBlueprint({9, 60, 0}, BlockID::CLOTH, offsets), 0);
    // The trace was not cleared in between, so the one finish event is that of the first
    // blueprint.
    EXPECT_THAT(game.calls("SchemeticPlaceBlockFinishEvent"), SizeIs(1)) << "a refused beginning ends there";
}

TEST(StandInGunGame, AShotAtABlockAGlideAndAFallReachTheLayerAsTheHostRaisesThem) {
    std::vector<std::string> heard;
    Playtest game{[&heard](Room& room) {
        plainMode(room);
        room.events().registerCallBack<BlockBreakWithGunEvent>([&heard](Rakssid, int blockId, Vector3i, int gunId) {
            heard.push_back(fmt::format("shot {} with {}", blockId, gunId));
            // The answer goes back to the shooter: shootBlock gives true for gun 2010 and false
            // for gun 0. The callback runs in both cases, so both shots are in the list.
            return gunId != 0;
        });
        // This event names the player by user id, which is why ann appears as 1001 and not as her
        // connection's 100.
        room.events().registerCallBack<PlayerOpenGlideEvent>(
            [&heard](UserId user, bool isOpen) { heard.push_back(fmt::format("{} glides {}", user.value(), isOpen)); });
    }};
    const Actor ann = game.join();
    game.host.world->build({0, 60, 0}, {0, 60, 0}, {BlockID::STONE, 0});

    EXPECT_TRUE(ann.shootBlock({0, 60, 0}, 2010));
    EXPECT_FALSE(ann.shootBlock({0, 60, 0}, 0));
    EXPECT_EQ(game.host.world->getBlockId({0, 60, 0}), BlockID::STONE) << "the layer breaks it, not the host";
    ann.openGlide(true);
    EXPECT_TRUE(ann.body().isGlide(true));
    ann.openGlide(false);
    // No callback for falling is registered; the fall still succeeds and leaves her below zero at
    // exactly the given height.
    EXPECT_TRUE(ann.fallTo(-3));
    EXPECT_EQ(ann.position().y, -3);
    EXPECT_THAT(heard, ElementsAre("shot 1 with 2010", "shot 1 with 0", "1001 glides true", "1001 glides false"));
}

TEST(StandInGunGame, HostilePlayersGlideShootBlocksAndPlaceBlueprintsWithForgedValuesWhereTheLayerListens) {
    std::set<std::string> heard;
    std::set<int> gunIds;
    Playtest game{[&](Room& room) {
        plainMode(room);
        EventBus& events = room.events();
        events.registerCallBack<PlayerOpenGlideEvent>([&](UserId, bool) { heard.insert("glide"); });
        events.registerCallBack<BlockBreakWithGunEvent>([&](Rakssid, int, Vector3i, int gunId) {
            gunIds.insert(gunId);
            return true;
        });
        events.registerCallBack<SchemeticPlaceBlockBeginEvent>(
            [&](Rakssid, Vector3i) { return heard.insert("begin"), true; });
        events.registerCallBack<SchemeticPlaceBlockFinishEvent>([&](Rakssid, int, int, int count) {
            // The callback notes just the counts outside 0 to 100, so that an ordinary finish
            // cannot pass for a forged one.
            if (count < 0 || count > 100) heard.insert("forged count");
            return true;
        });
    }};
    game.join<2>();
    // The fixed seed makes the players' choices repeat from run to run. With another seed or fewer
    // deeds, one of the expected events might not turn up.
    HostilePlayers hostile{game, Scenario{}, Random{1}};
    // 3000 deeds at 100 ms each make 300 s of play.
    for (int deed = 0; deed < 3000; ++deed) {
        hostile.act();
        game.run(100ms);
    }
    // Supersets are asked for because the hostile players also send other values, which are of no
    // concern here.
    EXPECT_THAT(heard, IsSupersetOf({"glide", "begin", "forged count"}));
    // The forged gun ids must reach both sides of the valid range: -1 and 1073741824.
    EXPECT_THAT(gunIds, IsSupersetOf({-1, 1 << 30}));
}

TEST(ScenarioMaps, AGameTypeWithAFolderOfItsOwnPlaysThatMapAndTheOthersTheModesMap) {
    // The scenario's own folder gives the mode's map. g3044 and g1053 have an entry that is
    // appended to it, and "royale/" shows that the entry need not repeat the game type; g1043 has
    // none and gets the plain path.
    Scenario scenario{.mode = {.gameTypes = {"g1043", "g3044", "g1053"}},
                      .folder = "g1043",
                      .mapFolders = {{"g3044", "g3044/"}, {"g1053", "royale/"}}};
    const std::string modeMap = sourceFolder() + "src/Game/g1043/map/";
    const std::vector<Scenario> table{scenario};
    EXPECT_EQ(findScenario(table, "g1043").mapFolder(), modeMap);
    EXPECT_EQ(findScenario(table, "g3044").mapFolder(), modeMap + "g3044/");
    EXPECT_EQ(findScenario(table, "g1053").mapFolder(), modeMap + "royale/");
    // The table above holds a copy, so clearing the entries here affects just the scenario passed
    // below, where g3044 falls back to the mode's map.
    scenario.mapFolders.clear();
    EXPECT_EQ(findScenario({scenario}, "g3044").mapFolder(), modeMap);
}

} // namespace
} // namespace gamelayer::server::framework
