/*
 * Loads blocks, places, doors, damage, strongboxes and gates from a copy of the g1014 map, without
 * the rest of the mode, and checks what they do to the world. Objects makes them in the game init
 * callback, which fails the start when a file is wrong. From then on the block listener decides on
 * breaking and placing by the block config, and reports broken sand to a callback, while the tick
 * moves the timed blocks. Edits to the map and scripted draws must come before the Playtest, whose
 * construction runs the init.
 */
#include <optional>
#include <string>
#include <vector>

#include "Game/g1014/server/WorldObjects.h"
#include "engine_base/Random.h"
#include "engine_base/value/Field.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/task/GameTimeTask.h"
#include "engine_server/util/FileUtil.h"
#include "host/server/WorldBlocks.h"
#include "standin/server/World.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1014 {
namespace {

using namespace playtest;
using test::EditedMap;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int SAND = 12, GLASS = 20, STONE = 1, DOOR = 64, ENDER_CHEST = 130;
constexpr int PICKAXE = 257, STICK = 280;
// Two of the places that change on a timer. One test puts stone on the first and leaves air on the
// second, so it sees both kinds come back.
constexpr Vector3i timedA{12, 64, -12}, timedB{13, 64, -12};

/// The world objects of the map, made at game init in the mode's order and ticked once a second.
struct Objects {
    std::optional<BlockConfig> block;
    std::optional<LocationConfig> location;
    std::optional<DoorConfig> door;
    std::optional<DamageConfig> damage;
    std::optional<StrongboxConfig> strongbox;
    std::optional<TransferGateConfig> gates;
    std::optional<GameTimeTask> tick;
    std::vector<Rakssid> sandBreakers;
    /// Scripted before the first draw of the load.
    std::vector<std::int64_t> draws;

    // Captures the struct by address, so an Objects has to be declared before its game and stay
    // where it is.
    Playtest::SetUp setUp() {
        return [this](Room& room) {
            room.baseListener().registerCallBack<host::GameInitEvent>([this, &room](const Field&) {
                room.random().script(draws);
                const FileUtil& files = room.fileUtil();
                block.emplace(room, files.getConfigFromYml("block"));
                // Locations and damage are plain data and take no Room; the other objects act on
                // the world or draw numbers and need it.
                location.emplace(files.getConfigFromYml("location"));
                door.emplace(room, files.getConfigFromYml("door"));
                damage.emplace(files.getConfigFromYml("damage"));
                strongbox.emplace(room, files.getConfigFromYml("strongbox"));
                gates.emplace(room, files.getConfigFromYml("transferGate"));
                block->prepareAutoChangeBlock();
                door->prepareDoor();
                strongbox->prepareStrongbox();
                // The listener works on the block config made above, so it is registered after the
                // load. Its callback notes who broke sand.
                listenToBlocks(room, *block, [this](Rakssid player) { sandBreakers.push_back(player); });
                tick.emplace(room, [this](Ticks) { block->onTick(); }).start();
            });
        };
    }
};

// Item 0 means an empty hand.
struct Holding {
    int item;
    int block;
    bool allowed;
};

TEST(PoliceWorldBlocks, BreakOnlyListedBlocksWithTheirToolsAndPlaceOnlyListedItems) {
    const EditedMap map{"g1014"};
    Objects objects;
    Playtest game{objects.setUp(), {.map = map.path()}};
    const Actor ann = game.join();

    // Sand is listed with no tool and yields to anything, even a bare hand. Glass is listed with
    // tools and yields to the pickaxe but not to the stick. Stone is not listed, so the right kind
    // of tool does not help.
    const Holding cases[] = {
        {0, SAND, true},   {STICK, SAND, true},   {PICKAXE, GLASS, true},
        {0, GLASS, false}, {STICK, GLASS, false}, {PICKAXE, STONE, false},
    };
    int x = 0;
    for (const auto& [item, block, allowed] : cases) {
        // Without this the tool of the previous case would still be in slot 0 when the next one
        // wants an empty hand.
        ann.body().inventory->clear();
        if (item != 0) ann.body().addItemByIndex(item, 1, 0, 0);
        ann.holdItem(0);
        // Each case gets a cell of its own, so a block that was refused cannot stand in the way of
        // the next.
        const Vector3i at{++x, 64, 1};
        game.host.world->build(at, at, {block});
        EXPECT_EQ(ann.breakBlock(at), allowed) << item << " on " << block;
    }
    // Two entries for the two sand cases: the broken glass and the refused blocks are not
    // reported.
    EXPECT_THAT(objects.sandBreakers, ElementsAre(ann.rakssid(), ann.rakssid()));

    EXPECT_TRUE(ann.placeBlock({2, 64, 2}, 4));
    EXPECT_FALSE(ann.placeBlock({2, 64, 2}, 5));

    // The same sand and the same item 4 are allowed to ann. An id without a player is refused for
    // both and is not noted as a breaker.
    const Rakssid stranger{999};
    EXPECT_FALSE(game.raise<host::BlockBreakEvent>(stranger, SAND, Vector3i{1, 64, 1}));
    EXPECT_FALSE(game.raise<host::PlayerPlaceBlockEvent>(stranger, 4, 0, Vector3i{2, 64, 2}));
    EXPECT_THAT(objects.sandBreakers, SizeIs(2));

    // The handler gets the attributes by reference, so the test checks two things: the event is
    // refused and the flag for breaking blocks is off.
    host::ExplosionAttributes explosion;
    EXPECT_FALSE(game.raise<host::BlockTNTExplodeEvent>(EntityId{1}, Vector3{0, 64, 0}, explosion));
    EXPECT_FALSE(explosion.isBreakBlock);
}

TEST(PoliceWorldBlocks, SandThatMayNotBeBrokenIsNoEscape) {
    EditedMap map{"g1014"};
    // Sand now asks for tool 269, and ann holds nothing.
    map.replace("{id: 12, toolId: []}", "{id: 12, toolId: [269]}", "block.yml");
    Objects objects;
    Playtest game{objects.setUp(), {.map = map.path()}};
    const Actor ann = game.join();
    game.host.world->build({1, 64, 1}, {1, 64, 1}, {SAND});

    // The permission is settled before the report, so a refused break leaves the list of breakers
    // empty.
    EXPECT_FALSE(ann.breakBlock({1, 64, 1}));
    EXPECT_THAT(objects.sandBreakers, IsEmpty());
}

TEST(PoliceWorldBlocks, DoorsAndStrongboxesStandFromTheStart) {
    const EditedMap map{"g1014"};
    Objects objects;
    Playtest game{objects.setUp(), {.map = map.path()}};

    const auto block = [&](const Vector3i& at) {
        const auto [id, meta] = game.host.world->blockAt(at);
        return std::pair{id, meta};
    };
    EXPECT_EQ(block({15, 64, -9}), std::pair(DOOR, 1));
    EXPECT_EQ(block({-15, 64, -9}), std::pair(DOOR, 0));
    // The meta is the fourth number of the listed position: [8, 64, 8, 3] gives 3.
    EXPECT_EQ(block({-12, 64, -12}), std::pair(ENDER_CHEST, 2));
    EXPECT_EQ(block({8, 64, 8}), std::pair(ENDER_CHEST, 3));

    const Door* named = objects.door->getDoor({15, 64, -9});
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->name, 1201);
    EXPECT_EQ(named->threat, 5);
    EXPECT_EQ(objects.door->getDoor({-15, 64, -9})->name, 0);
    // The lookup goes by the exact listed cell. One block higher there is no entry, and the result
    // is a null pointer that a caller must check.
    EXPECT_EQ(objects.door->getDoor({15, 65, -9}), nullptr);
}

TEST(PoliceWorldBlocks, TimedBlocksChangeAndComeBackWithTheirIdAndMeta0) {
    struct Case {
        // The second scripted draw, the seconds between the change and the return.
        int resetWait;
        /// After the change, when the blocks come back.
        int backAfter;
    };
    for (const auto& [resetWait, backAfter] : {Case{10, 10}, Case{0, 0}}) {
        EditedMap map{"g1014"};
        // The lower bound goes down to 0 so that a draw of 0 lies within the range and the second
        // case can happen.
        map.replace("reset: [10, 20]", "reset: [0, 20]", "block.yml");
        Objects objects;
        // The first draw, 30, is the wait before the change; the second is the wait before the
        // return.
        objects.draws = {30, resetWait};
        // The stone has to stand before init, so it is built in prepare. It gets meta 3 so that
        // the 0 checked below shows that the meta is not brought back.
        Playtest game{objects.setUp(), {.map = map.path(), .prepare = [](Rig& rig) {
                                            rig.host.world->build(timedA, timedA, {STONE, 3});
                                        }}};
        const auto id = [&](const Vector3i& at) { return game.host.world->blockAt(at).id; };

        game.run(29s);
        EXPECT_EQ(id(timedA), STONE);
        game.run(1s);
        // With a wait of 0 the blocks change and return within the same second, so the glass
        // cannot be seen from here and is looked for in the recorded calls.
        if (backAfter > 0) {
            EXPECT_EQ(id(timedA), GLASS);
            EXPECT_EQ(id(timedB), GLASS);
            // Stone is put over the changed block to show that the return writes the block
            // remembered from the start, here air, and ignores what stands there now.
            game.host.world->changeBlock(timedB, {STONE});
            game.run(std::chrono::seconds{backAfter});
        }
        EXPECT_EQ(game.host.world->blockAt(timedA).id, STONE) << resetWait;
        EXPECT_EQ(game.host.world->blockAt(timedA).meta, 0);
        EXPECT_EQ(id(timedB), 0) << "air stood there at start";
        // Both the change and the restore were set, whether a second lay between them or not.
        std::vector<int> setIds;
        for (const auto& set : game.calls("setBlock"))
            if (set[0].vector3() == static_cast<Vector3>(timedA)) setIds.push_back(set[1].integer());
        EXPECT_THAT(setIds, ElementsAre(GLASS, STONE));
    }
}

TEST(PoliceWorldPlaces, GatesSendThroughAndOldMapGatesOnlyOnce) {
    const EditedMap map{"g1014"};
    Objects objects;
    Playtest game{objects.setUp(), {.map = map.path()}};
    const TransferGateConfig& gates = *objects.gates;

    std::vector<Vector3> sent;
    const auto record = [&](const Vector3& to) { sent.push_back(to); };
    // The flag is passed by reference and set by the first passage, so the second step into the
    // old-map gate sends nobody. The gate at 40 works on with the flag set.
    bool oldMapTeleport = false;
    gates.sendThrough({32, 66, 32}, oldMapTeleport, record);
    gates.sendThrough({31, 64, 31}, oldMapTeleport, record);
    EXPECT_TRUE(oldMapTeleport);
    EXPECT_THAT(sent, ElementsAre(Vector3{100, 64, 100}));

    // The draws are indexes into the gate's targets: 1 gives 2, 64, 2 and 0 gives 0, 64, 0. The
    // third step, at x 42, is out of reach and sends nowhere.
    game.room().random().script({1, 0});
    gates.sendThrough({40, 63, 41}, oldMapTeleport, record);
    gates.sendThrough({40.5, 66, 40}, oldMapTeleport, record);
    gates.sendThrough({42, 64, 40}, oldMapTeleport, record);
    EXPECT_THAT(sent, ElementsAre(Vector3{100, 64, 100}, Vector3{2, 64, 2}, Vector3{0, 64, 0}));
}

TEST(PoliceWorldPlaces, LocationsAndDamageAreReadAsListed) {
    const EditedMap map{"g1014"};
    Objects objects;
    Playtest game{objects.setUp(), {.map = map.path()}};

    const auto& locations = objects.location->locations();
    ASSERT_THAT(locations, SizeIs(2));
    EXPECT_EQ(locations[1].id, LocationConfig::JAIL);
    EXPECT_EQ(locations[1].name, 1102);
    // The corner itself belongs to the area, as its upper bounds are 20, 70 and -10. A hundredth
    // more in x is outside.
    EXPECT_TRUE(locations[1].area.inArea({20, 70, -10}));
    EXPECT_FALSE(locations[1].area.inArea({20.01, 70, -10}));

    EXPECT_EQ(objects.damage->getDamage(STICK), 2.5);
    // An item that is not listed gives no value at all, so a caller can tell it from a listed
    // damage of 0.
    EXPECT_EQ(objects.damage->getDamage(PICKAXE), std::nullopt);
}

struct BadMap {
    std::string file, from, to, error;
};

TEST(PoliceWorldPlaces, BadFilesStopTheInitAndSayWhere) {
    // The first case shows the full form of an error: file, line and path of the entry. The others
    // check the path alone, for a missing key, an empty list or a number that is not whole.
    const BadMap cases[] = {
        {"block.yml", "change: [30, 60]", "change: [60, 30]", "block.yml:9: autoChange[0].change"},
        {"block.yml", "placeBlock:", "place:", "placeBlock"},
        {"door.yml", "name: 0, ", "", "door[1].name"},
        {"location.yml", "area: [[10, 60, -20], [20, 70, -10]]", "area: []", "location[1].area"},
        {"transferGate.yml", "      - {pos: [100, 64, 100]}\n", "        []\n", "transferGate[0].transferPos"},
        {"strongbox.yml", "[8, 64, 8, 3]", "[8, 64, 8, 3.5]", "strongbox[1].initPos[3]"},
    };
    for (const auto& [file, from, to, error] : cases) {
        EditedMap map{"g1014"};
        map.replace(from, to, file);
        Objects objects;
        Playtest game{objects.setUp(), {.map = map.path()}};
        // The error text is printed with a failing check, so one can tell which case it was.
        EXPECT_FALSE(game.hasStarted()) << error;
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(error)));
    }
}

} // namespace
} // namespace gamelayer::g1014
