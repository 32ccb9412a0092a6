#include "engine_base/define/BlockID.h"
#include "engine_server/framework/Framework.h"
#include "engine_server/world/EngineWorld.h"
#include "engine_server/world/EntityCache.h"
#include "standin/server/BehaviorTrees.h"

namespace gamelayer::server::framework {
namespace {

TEST(EngineWorld, BeforeGameInitItIsAnErrorOfUseAndSpawnsAreIgnored) {
    Playtest game{[](Room& room) {
        EXPECT_THROW(room.engineWorld().stopWorldTime(), UsageError);
        on<SpawnEntityEvent>(room, [](IEntity&) { ADD_FAILURE() << "there is no world"; });
    }};
    game.room().engineWorld().setWorld(nullptr);
    const EntityId early = game.host.world->addMerchant({}, 0, "");
    game.settle();
    EXPECT_FALSE(game.room().entityCache().getEntity(early));
}

TEST(EngineWorld, TheSecondHalfOfEachDayIsNight) {
    Playtest game{bareMode};
    for (const auto& [time, isNight] :
         {std::pair{11999, false}, {12000, true}, {23999, true}, {24000, false}, {36000, true}}) {
        game.room().engineWorld().stopWorldTime(time);
        EXPECT_EQ(game.room().engineWorld().isNight(), isNight) << time;
    }
}

TEST(EngineWorld, FillsInDefaultsAndPutsArgumentsIntoTheHostsOrder) {
    Playtest game{bareMode};
    EngineWorld& world = game.room().engineWorld();
    const Vector3i at{1, 2, 3};
    const SchematicOptions how{
        .reversalZ = true, .placeRakssid = Rakssid{100}, .placeBlockId = 4, .placeOffset = 5, .extraParam = 6};
    game.trace.clear();

    world.startWorldTime();
    world.setBlock(at, 54);
    world.createSchematic("hut", at);
    world.createSchematic("hut", at, how);
    world.destroySchematic("hut", at, how);
    world.addSimpleEffect("smoke", at, 90);
    world.addEntityItem(264, 2, 0, 600, at);
    EXPECT_THAT(allCalls(game),
                ElementsAre("setTimeStopped(false)", "setWorldTime(6000)", "setBlock([1,2,3], 54, 0, 0, true)",
                            R"(createSchematic("hut", [1,2,3], 0, false, false, true, 0, 0, 0))",
                            R"(createSchematic("hut", [1,2,3], 100, false, true, true, 4, 5, 6))",
                            R"(destroySchematic("hut", [1,2,3], 100, false, true, 5, 6))",
                            R"(addSimpleEffect("smoke", [1,2,3], 90, -1, 0, 1))",
                            "spawnItemInWorld(264, 2, 0, 600, [1,2,3], [0,0,0], false, false)"));
    game.settle();
    EXPECT_THAT(game.calls("EntityItemSpawnEvent"), IsEmpty());
}

TEST(EngineWorld, AResetUndoesWhatPlayersChangedAndKeepsWhatTheLayerSet) {
    Playtest game{bareMode};
    EngineWorld& world = game.room().engineWorld();
    const Actor ann = game.join();
    const Vector3i chest{1, 2, 3};
    const Vector3i broken{4, 2, 3};
    const Vector3i placed{5, 2, 3};
    game.host.world->build(broken, broken, {BlockID::GRASS, 0});

    world.setBlock(chest, BlockID::CHEST);
    ann.breakBlock(chest);
    ann.breakBlock(broken);
    ann.placeBlock(placed, BlockID::COBBLESTONE);
    EXPECT_TRUE(world.isBlockChange(chest));
    world.resetMap();
    world.setBlock(broken, BlockID::PLANKS, 1);
    world.resetMap();

    EXPECT_EQ(world.getBlockId(chest), BlockID::CHEST);
    EXPECT_EQ(world.getBlockId(placed), 0);
    EXPECT_EQ(world.getBlockId(broken), BlockID::PLANKS);
    EXPECT_EQ(world.getBlockMeta(broken), 1);
    for (const Vector3i& at : {chest, broken, placed}) EXPECT_FALSE(world.isBlockChange(at));
}

TEST(EngineWorld, ACreatorSeesTheEntityBeforeItIsInTheWorld) {
    Playtest game{bareMode};
    EngineWorld& world = game.room().engineWorld();
    std::vector<EntityId> seen;
    const EntityId id = world.addActorNpc({}, 0, "", [&](Entity& entity) {
        EXPECT_FALSE(world.getEntity(entity.hashCode()));
        seen.push_back(entity.hashCode());
    });

    EXPECT_THAT(seen, ElementsAre(id));
    EXPECT_TRUE(world.getEntity(id));
}

/// A merchant with a tree, which writes down what happens to it.
struct Trader final : IEntity {
    Trader(const Spawn& spawn, Texts& diary) : IEntity(spawn), heard(diary) {}

    void onCreate() override {
        heard.push_back(getEntity() ? "created" : "created without its entity");
        registerDataCallBack("Haggle", [this](UserId, Payload&) { heard.push_back("haggled"); });
        offerTreeFunction("greet", [] { return 1; });
        offerTreeFunction("shrug", [] { return std::nullopt; });
        offerTreeFunction("trip", []() -> int { throw std::runtime_error("tripped"); });
        offerTreeValue("price", [] { return 12.5; });
        initBtTree("Trade");
    }
    void onDestroy() override { heard.push_back(getEntity() ? "destroyed with its entity" : "destroyed"); }

    Texts& heard;
};

class Entities : public Test {
protected:
    Entities() {
        cache.registerEntityType(EntityType::Merchant, [this](const IEntity::Spawn& spawn) {
            return std::make_shared<Trader>(spawn, heard);
        });
        on<SpawnEntityEvent>(game.room(),
                             [this](IEntity& entity) { heard.push_back("kind " + std::to_string(entity.type)); });
    }

    std::shared_ptr<IEntity> spawnTrader() {
        const EntityId id = world.addMerchantNpc({}, 0);
        game.settle();
        return cache.getEntity(id);
    }
    BehaviorTreeCallbacks& callbacksOf(TreeId tree) {
        return dynamic_cast<standin::BehaviorTrees&>(game.host.require<BehaviorTreeApi>()).callbacksOf(tree);
    }
    Texts treeCalls() const { return game.callTexts({"addBtTree", "removeBtTree"}); }

    Texts heard;
    Playtest game{bareMode};
    EngineWorld& world = game.room().engineWorld();
    EntityCache& cache = game.room().entityCache();
};

TEST_F(Entities, AWrapperOfTheKindsClassLivesFromSpawnToRemoval) {
    const Actor ann = game.join();
    const auto trader = spawnTrader();
    EXPECT_TRUE(cache.getEntity(ann.body().hashCode())->getEntity<PlayerEntity>());
    EXPECT_FALSE(trader->getEntity<PlayerEntity>());
    ann.send("Haggle");

    world.removeEntity(trader->entityId);
    game.settle();
    game.raise<RemoveEntityEvent>(trader->entityId);
    ann.send("Haggle");
    EXPECT_THAT(heard, ElementsAre("kind 6", "created", "kind 44", "haggled", "destroyed"));
    EXPECT_FALSE(cache.getEntity(trader->entityId));
    EXPECT_THAT(treeCalls(), ElementsAre(R"(addBtTree("Trade", 0.5))", "removeBtTree(1)"));
}

TEST_F(Entities, ATreeIsEndedAtTheHostOnlyOnce) {
    const auto trader = spawnTrader();
    trader->initBtTree("");
    trader->initBtTree("Flee", 2);
    trader->removeBtTree();
    trader->removeBtTree();
    cache.removeEntityCache(trader->entityId);

    EXPECT_THAT(treeCalls(), ElementsAre(R"(addBtTree("Trade", 0.5))", "removeBtTree(1)", R"(addBtTree("Flee", 2))",
                                         "removeBtTree(2)"));
}

TEST_F(Entities, AReplacedWrapperIsNotToldAndItsTreeRunsOnUntilItEndsItself) {
    auto first = spawnTrader();
    const TreeId tree = first->getTreeId().value();
    first->offerTreeFunction("retire", [self = first.get()] { return self->removeBtTree(), self->type; });
    const auto second = cache.createEntityCache(first->getEntity(), EntityType::Zombie, Object{{"level", 2}});
    const std::weak_ptr<IEntity> replaced = std::exchange(first, nullptr);

    EXPECT_EQ(cache.getEntity(second->entityId), second);
    EXPECT_THAT(second->properties, IsJson(R"({"level": 2})"));
    EXPECT_EQ(callbacksOf(tree).callFunction("retire", tree), EntityType::Merchant);
    EXPECT_TRUE(replaced.expired());
    EXPECT_THAT(heard, Not(Contains("destroyed")));
}

TEST_F(Entities, TheHostsCallsFromATreeNeverFail) {
    const auto trader = spawnTrader();
    const TreeId tree{1};
    const TreeId unowned{9};
    BehaviorTreeCallbacks& bridge = callbacksOf(tree);

    EXPECT_EQ(bridge.callFunction("greet", tree), 1);
    EXPECT_EQ(bridge.callFunction("greet", unowned), 0);
    EXPECT_EQ(bridge.callFunction("price", tree), 0);
    EXPECT_EQ(bridge.callFunction("shrug", tree), standin::BehaviorTrees::failure);
    EXPECT_EQ(bridge.callFunction("trip", tree), standin::BehaviorTrees::failure);
    EXPECT_THAT(bridge.callValue("price", unowned), IsJson("0"));
    EXPECT_THAT(bridge.callValue("mood", tree), IsJson("0"));
    trader->watchTreeId = tree;
    EXPECT_THAT(bridge.callValue("price", tree), IsJson("12.5"));

    EXPECT_THAT(game.takeFailures(), ElementsAre("tripped"));
    EXPECT_THAT(
        game.logLines("[BtTree]"),
        ElementsAre("[Error] [BtTree] call function failed, tree is nil. function name=greet, treeId=9",
                    "[Error] [BtTree] call function failed, function is not exist. function name=price, treeId=1",
                    "[Error] [BtTree] call function failed, result is nil. value name=shrug, treeId=1",
                    "[Error] [BtTree] call value failed, tree is nil. value name=price, treeId=9",
                    "[Error] [BtTree] call value failed, value is not exist. value name=mood, treeId=1"));
    EXPECT_THAT(game.callTexts({"print"}), ElementsAre(R"(print("price\t1"))"));
}

TEST(BehaviorTrees, EndWithTheirRoom) {
    const auto stage = std::make_shared<Stage>();
    {
        Playtest game{bareMode, {.stage = stage}};
        game.room().entityCache().getEntity(game.join().body().hashCode())->initBtTree("Idle");
    }
    EXPECT_THAT(stage->trace.find("server", "removeBtTree"), SizeIs(1));
}

} // namespace
} // namespace gamelayer::server::framework
