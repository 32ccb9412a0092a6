#include <fmt/core.h>

#include "Game/g1035/server/RoomConfig.h"
#include "engine_base/Random.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/value/Field.h"
#include "host/server/ItemApi.h"
#include "host/server/TolvrinPanelApi.h"
#include "host/server/WorldBlocks.h"
#include "playtest/chaos/Chaos.h"
#include "standin/platform/GameDataService.h"
#include "standin/server/Body.h"
#include "standin/server/World.h"
#include "support/EditedMap.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1035 {
namespace {

using namespace playtest;
using namespace testing;

constexpr int weightedPlate = 217;
constexpr Vector3i cagedChest{14, 61, 6};
constexpr Vector3i plateA{12, 61, 2};
constexpr Vector3i plateB{16, 61, 2};
constexpr Vector3i jumpRoomChest{2, 61, 12};
constexpr Vector3 insideGate{4, 64, 0};

/// The round on its own map, whose rooms the scenario builds.
struct Exploration : Playtest {
    explicit Exploration(RigOptions options = {}) : Playtest("g1035", std::move(options)) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    Value stored(const Actor& actor) { return documents().stored({"g1031", actor.userId(), "10"}); }

    /// A user whose document of the home mode holds that money joins.
    Actor joinWithMoney(double money) {
        const standin::User user = newUser();
        documents().preset({"g1031", user.attr.userId, "10"}, Object{{"money", money}});
        return join(user);
    }

    /// Two join, one asks to begin, and the countdown runs out.
    std::array<Actor, 2> playing() {
        auto both = join<2>();
        run(1s);
        raise<host::TolvrinerExBeginEvent>(both[0].rakssid());
        runUntilPhase("Start");
        return both;
    }

    void press(const Actor& actor, const Vector3i& plate, int power = 15) {
        raise<host::BlockPressurePlateWeightedEvent>(actor.body().hashCode(), power, weightedPlate, plate);
    }
    /// True when the opening looted the chest.
    bool loot(const Actor& actor, const Vector3i& chest) {
        return !raise<host::ChestOpenSpHandleEvent>(chest, actor.body().hashCode());
    }
    void handIn(const Actor& actor, int itemId, int num) { actor.raise<host::TolvrinerExTaskFinishEvent>(itemId, num); }

    /// The arguments of that message, each time that it went out.
    std::vector<std::string> texts(host::MessageId message) const {
        std::vector<std::string> sent;
        for (const standin::TraceEntry& entry : messages(message)) sent.push_back(entry[entry.args.size() - 1].text());
        return sent;
    }

    std::vector<Field> mails() const {
        std::vector<Field> sent;
        for (const auto& request : platform.requests("mailType")) sent.push_back(request.json());
        return sent;
    }
    /// The last haul panel that he was shown.
    Field haul(const Actor& actor) const {
        const auto shown = calls("showTolvrinExItem");
        for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry)
            if ((*entry)[0].int64() == actor.rakssid().value()) return entry->json(2);
        return {};
    }
    std::vector<int> tips(int kind) const {
        std::vector<int> values;
        for (const auto& entry : calls("showTolvrinExTip"))
            if (entry[0].integer() == kind) values.push_back(entry[1].integer());
        return values;
    }
};

TEST(Exploration, ExplorersGetTheirMoneyAndKitFromTheHomeModesDocument) {
    Exploration game;
    const Actor ann = game.joinWithMoney(120);
    const Actor bob = game.join();
    game.settle();

    EXPECT_EQ(ann.body().getCurrency(), 120);
    EXPECT_EQ(bob.body().getCurrency(), 0);
    for (const Actor& explorer : {ann, bob}) {
        EXPECT_EQ(explorer.itemCount(ItemID::PICKAXE_STONE), 1);
        EXPECT_EQ(explorer.itemCount(BlockID::TORCH_WOOD), 5);
        EXPECT_EQ(explorer.body().getMaxHealth(), 200);
        EXPECT_EQ(explorer.position(), (Vector3{0, 64.5, 0}));
    }
}

TEST(Exploration, AReconnectingExplorerIsBackAtTheStartWithoutASecondKitAndKeepsHisMoney) {
    Exploration game;
    const Actor ann = game.joinWithMoney(120);
    game.settle();
    ann.body().addCurrency(30);
    ann.move({7, 64, 7});
    // The save made at his return is still on its way when the document is read again.
    game.platform.fail("POST /api/v2/game/data", standin::WebFault::delayed(2s), 1);
    ann.reconnect();
    game.settle();

    EXPECT_EQ(ann.itemCount(ItemID::PICKAXE_STONE), 1);
    EXPECT_EQ(ann.itemCount(BlockID::TORCH_WOOD), 5);
    EXPECT_EQ(ann.body().getCurrency(), 150);
    EXPECT_EQ(ann.position(), (Vector3{0, 64.5, 0}));
    EXPECT_EQ(ann.body().getMaxHealth(), 200);
}

TEST(Exploration, AShopPurchaseHandsOverAllThatWasBought) {
    Exploration game;
    const Actor ann = game.join();
    game.settle();
    EXPECT_FALSE(ann.raise<host::PlayerBuyGoodsAddItemEvent>(BlockID::TORCH_WOOD, 0, 16));
    EXPECT_EQ(ann.itemCount(BlockID::TORCH_WOOD), 5 + 16);
    EXPECT_FALSE(ann.raise<host::PlayerBuyGoodsAddItemEvent>(ItemID::PICKAXE_IRON, 3, 1));
    EXPECT_EQ(ann.body().inventory->getItemNum(ItemID::PICKAXE_IRON, 0), 1);

    // What is given, as (item, count, meta, durability): the pickaxes wear from the durability of their tool entry.
    constexpr int wool = 35;
    EXPECT_FALSE(ann.raise<host::PlayerBuyGoodsAddItemEvent>(ItemID::PICKAXE_DIAMOND, 0, 1));
    EXPECT_FALSE(ann.raise<host::PlayerBuyGoodsAddItemEvent>(wool, 2, 4));
    std::vector<std::array<int, 4>> given;
    for (const auto& entry : game.calls("addItem")) {
        if (entry[1].integer() == ItemID::PICKAXE_STONE) continue; // the kit
        given.push_back({entry[1].integer(), entry[2].integer(), entry[3].integer(), entry[5].integer()});
    }
    EXPECT_THAT(given,
                ElementsAre(std::array{BlockID::TORCH_WOOD, 5, 0, 0}, // the kit
                            std::array{BlockID::TORCH_WOOD, 16, 0, 0}, std::array{ItemID::PICKAXE_IRON, 1, 0, 250},
                            std::array{ItemID::PICKAXE_DIAMOND, 1, 0, 1500}, std::array{wool, 4, 2, 0}));
    // Somebody who is not playing gets nothing.
    EXPECT_FALSE(game.raise<host::PlayerBuyGoodsAddItemEvent>(Rakssid{4242}, wool, 0, 1));
    EXPECT_THAT(game.calls("addItem"), SizeIs(given.size() + 1));
}

TEST(Exploration, TheRoomClosesAtTheStartCountAndWaitsForABeginRequest) {
    Exploration game;
    const Actor ann = game.join();
    game.raise<host::TolvrinerExBeginEvent>(ann.rakssid());
    EXPECT_EQ(game.timesSent({10035007, "PlayerNotEnough"}), 1);

    game.join();
    game.run(1s);
    EXPECT_EQ(game.phase(), "WaitingPlayerToStart");
    EXPECT_EQ(game.timesSent({75, "msgCanStartGame"}), 1);
    EXPECT_EQ(game.timesSent({10035003, "WaitPlayerToStartHint"}), 1);
    EXPECT_THAT(game.calls("sendStartGame"), SizeIs(1));

    // A login after the start count is refused, even after someone left.
    ann.leave();
    game.settle();
    const Actor late = game.join();
    EXPECT_FALSE(late.connection().isPlaying());

    game.run(30s);
    EXPECT_EQ(game.phase(), "WaitingPlayerToStart");
}

TEST(Exploration, AWatcherCannotBeginTheMatchAndTheScriptedExplorersStillDo) {
    Exploration game;
    auto [ann, bob] = game.join<2>();
    const Actor watcher = game.follow(ann);
    game.run(1s);
    game.raise<host::TolvrinerExBeginEvent>(watcher.rakssid());
    game.run(10s);
    EXPECT_EQ(game.phase(), "WaitingPlayerToStart");

    // Runs in which the scripted begin request came only from a watcher, or never from a player who had come to
    // watch somebody already gone, once waited for ever.
    const playtest::Scenario scenario = playtest::findScenario(playtest::scenarios(), "g1035");
    for (const std::uint64_t seed : {17, 1999}) {
        playtest::Chaos chaos{scenario, {.seed = seed}};
        EXPECT_THAT(chaos.play().breaches(), IsEmpty()) << seed;
    }
}

TEST(Exploration, ARoomThatEverybodyLeavesBeforeTheBeginCloses) {
    Exploration game;
    auto [ann, bob] = game.join<2>();
    game.run(1s);
    ann.leave();
    bob.leave();
    game.runUntilStopped();
    EXPECT_THAT(game.calls("stopServer"), SizeIs(1));
}

TEST(Exploration, TheCountdownRunsFromTheBeginRequestAndPlayShowsTheTasks) {
    Exploration game;
    auto [ann, bob] = game.join<2>();
    game.run(1s);
    game.raise<host::TolvrinerExBeginEvent>(bob.rakssid());
    game.run(1s);
    EXPECT_THAT(game.texts({10035002, "readyToStartTimeHint"}), ElementsAre("4"));
    game.runUntilPhase("Start");

    const auto shown = game.calls("showTolvrinExTask");
    ASSERT_THAT(shown, SizeIs(1));
    const Field tasks = shown[0].json(1);
    EXPECT_THAT(tasks["task_list"].items(), SizeIs(2));
    EXPECT_EQ(tasks["task_list"][0]["task_status"].integer(), 0);
    EXPECT_THAT(game.tips(1), ElementsAre(40));
    EXPECT_THAT(game.tips(3), ElementsAre(2));
}

TEST(Exploration, TheSecondOfTheResetDrawsTheTasksAndTheChestsWhateverTheRunsSeed) {
    // The seed is the last seven digits of the time, backwards.
    const struct {
        UnixTime clock;
        std::uint64_t seed;
    } cases[] = {{1700000021, 1200000}, {1623844857, 7584483}, {1623844800, 84483}};
    for (const auto& [clock, seed] : cases) {
        // The task group comes first, then the chest of the jump room: its one good, and its money.
        Random expected{seed};
        const int group = expected.between(1, 2);
        ASSERT_THAT(RoomConfig::randomItem(expected, {{7, 1, 2, 2}}, 1, 1), ElementsAre(Gain{7, 2}));
        const int draw = expected.between(1, 100);
        const double money = draw <= 30 ? 5 : draw <= 50 ? 50 : 0;
        for (const std::uint64_t runSeed : {1, 99}) {
            Exploration game{{.seed = runSeed, .prepare = [clock](Rig& rig) { rig.scheduler.setWallClock(clock); }}};
            auto [ann, bob] = game.playing();
            const auto shown = game.calls("showTolvrinExTask");
            ASSERT_THAT(shown, Not(IsEmpty()));
            EXPECT_EQ(shown[0].json(1)["groupId"].integer(), group) << clock << " run " << runSeed;
            ASSERT_TRUE(game.loot(ann, jumpRoomChest));
            EXPECT_EQ(ann.body().getCurrency(), money) << clock << " run " << runSeed;
        }
    }
}

TEST(Exploration, ABreakNeedsATool) {
    Exploration game;
    auto [ann, bob] = game.playing();
    EXPECT_TRUE(ann.breakBlock({11, 61, 0}));
    bob.holdItem(1); // the torches
    EXPECT_FALSE(bob.breakBlock({12, 61, 0}));
    // Outside the exploration space nothing breaks.
    EXPECT_FALSE(ann.breakBlock({0, 63, 45}));
}

TEST(Exploration, BothPlatesOpenTheCageAndTheChestFillsTheHaul) {
    Exploration game;
    auto [ann, bob] = game.playing();
    game.press(ann, plateA);
    EXPECT_THAT(game.texts({10035006, "PressureTip"}), ElementsAre("1"));
    EXPECT_NE(game.host.world->getBlockId({13, 61, 5}), BlockID::AIR);

    game.press(bob, plateB);
    for (const Vector3i& bar : {Vector3i{13, 61, 5}, Vector3i{15, 62, 7}, Vector3i{14, 62, 6}})
        EXPECT_EQ(game.host.world->getBlockId(bar), BlockID::AIR);
    EXPECT_EQ(game.host.world->getBlockId(cagedChest), BlockID::CHEST);

    ASSERT_TRUE(game.loot(ann, cagedChest));
    EXPECT_EQ(game.host.world->getBlockId(cagedChest), BlockID::AIR);
    const Field haul = game.haul(ann);
    EXPECT_THAT(haul["item_list"].items(), Not(IsEmpty()));
    EXPECT_THAT(game.tips(3), ElementsAre(2, 1));
    EXPECT_THAT(game.calls("sendTolvrinGain"), SizeIs(1));
    // A looted chest gives nothing again.
    EXPECT_FALSE(game.loot(bob, cagedChest));
}

TEST(Exploration, AMerchantPurchaseOfACountThatNoOfferGivesChangesNothing) {
    Exploration game;
    auto [ann, bob] = game.playing();
    ASSERT_TRUE(ann.buyCommodity(1, 12, 1 << 30).isAllowed);
    // The haul cannot hold twice as much, and a count of none or less is no purchase.
    for (const int forged : {1 << 30, 0, -5}) EXPECT_FALSE(ann.buyCommodity(1, 12, forged).isAllowed) << forged;
    EXPECT_EQ(game.haul(ann)["item_list"][0]["itemNum"].integer(), 1 << 30);

    // A hostile run in which two forged purchases once overflowed the haul.
    const playtest::Scenario scenario = playtest::findScenario(playtest::scenarios(), "g1035");
    playtest::Chaos chaos{scenario, {.seed = 658}};
    EXPECT_THAT(chaos.play().breaches(), IsEmpty());
}

TEST(Exploration, AMerchantPurchaseGoesIntoTheHaulAndAHandInPaysAndLengthensPlay) {
    // The first group: five torches for task 1, then three stones for task 2.
    const test::EditedMap map{"g1035"};
    map.replace("taskInfo: [1, 2]", "taskInfo: [1, 1]");
    Exploration game{{.map = map.path()}};
    auto [ann, bob] = game.playing();
    const Actor::Purchase bought = ann.buyCommodity(1, 12, 5);
    EXPECT_TRUE(bought.isAllowed);
    EXPECT_FALSE(bought.isAddGoods);
    EXPECT_EQ(game.haul(ann)["item_list"][0]["itemNum"].integer(), 5);
    EXPECT_EQ(game.haul(ann)["item_list"][0]["itemImg"].text(), "lantern.png");

    game.run(10s);
    game.handIn(bob, BlockID::TORCH_WOOD, 3);
    EXPECT_EQ(bob.itemCount(BlockID::TORCH_WOOD), 5);
    game.handIn(bob, BlockID::TORCH_WOOD, 5);
    EXPECT_EQ(bob.itemCount(BlockID::TORCH_WOOD), 0);
    EXPECT_EQ(bob.body().getCurrency(), 20);
    EXPECT_EQ(game.tips(1).back(), 40 + 30 - 10);

    // The same task for another player is done already.
    game.handIn(ann, BlockID::TORCH_WOOD, 5);
    EXPECT_EQ(game.timesSent({10035004, "TaskHasFinished"}), 1);
    EXPECT_EQ(ann.body().getCurrency(), 0);
}

TEST(Exploration, AHandInCompletesTheFirstOpenTaskForItsItemAndEachCompletionMovesTheEnd) {
    // The second group: two torches for task 3, then five torches for task 1.
    const test::EditedMap map{"g1035"};
    map.replace("taskInfo: [1, 2]", "taskInfo: [2, 2]");
    Exploration game{{.map = map.path()}};
    auto [ann, bob] = game.playing();
    const UnixTime started = game.room().clock().now();
    const auto statuses = [&] {
        std::vector<int> status;
        for (const Field& task : game.calls("showTolvrinExTask").back().json(1)["task_list"].items())
            status.push_back(task["task_status"].integer());
        return status;
    };

    // Too few for either: nothing happens, and nothing is shown.
    game.handIn(bob, BlockID::TORCH_WOOD, 1);
    EXPECT_EQ(bob.itemCount(BlockID::TORCH_WOOD), 5);
    EXPECT_THAT(game.calls("showTolvrinExTask"), SizeIs(1));
    // Enough for both: only the first open one is done.
    game.handIn(bob, BlockID::TORCH_WOOD, 5);
    EXPECT_THAT(statuses(), ElementsAre(1, 0));
    EXPECT_EQ(bob.itemCount(BlockID::TORCH_WOOD), 3);
    EXPECT_EQ(bob.body().getCurrency(), 10);
    // The next hand-in passes the done one and completes the other, without a tip.
    game.handIn(ann, BlockID::TORCH_WOOD, 5);
    EXPECT_THAT(statuses(), ElementsAre(1, 1));
    EXPECT_EQ(ann.itemCount(BlockID::TORCH_WOOD), 0);
    EXPECT_EQ(ann.body().getCurrency(), 20);
    EXPECT_EQ(game.timesSent({10035004, "TaskHasFinished"}), 0);
    game.handIn(bob, BlockID::TORCH_WOOD, 3);
    EXPECT_EQ(game.timesSent({10035004, "TaskHasFinished"}), 1);
    EXPECT_EQ(bob.body().getCurrency(), 10);

    // 40 s of play, 10 and 30 more for the two tasks.
    game.runUntilPhase("GameOver");
    EXPECT_EQ(game.room().clock().now() - started, 40 + 10 + 30);
    // After play a hand-in does nothing.
    game.handIn(ann, BlockID::TORCH_WOOD, 5);
    EXPECT_EQ(game.timesSent({10035004, "TaskHasFinished"}), 1);
}

TEST(Exploration, ADeathKeepsTheInventoryAndTakesTheExplorerBackToTheStart) {
    Exploration game;
    auto [ann, bob] = game.playing();
    ann.breakBlock({11, 61, 0});
    ann.body().inventory->initByItem(0, ItemID::PICKAXE_STONE, 1, 10); // worn
    ann.body().inventory->initByItem(1, BlockID::TORCH_WOOD, 10, 0);
    ann.holdItem(1);
    ann.move({12, 64, 12});
    ann.fallOutOfWorld();
    EXPECT_EQ(ann.itemCount(ItemID::PICKAXE_STONE), 0);
    game.run(4s);
    ASSERT_FALSE(ann.body().isDead());
    EXPECT_EQ(ann.body().inventory->getItemNum(ItemID::PICKAXE_STONE, 10), 1);
    EXPECT_EQ(ann.itemCount(BlockID::TORCH_WOOD), 10);
    EXPECT_EQ(ann.position(), (Vector3{0, 64.5, 0}));
    EXPECT_EQ(ann.body().state.heldSlot, 0);
    const auto given = game.calls("addItem");
    ASSERT_THAT(given, Not(IsEmpty()));
    const auto pickaxe = std::ranges::find_if(given, [](const standin::TraceEntry& entry) {
        return entry[1].integer() == ItemID::PICKAXE_STONE && entry[3].integer() == 10;
    });
    ASSERT_NE(pickaxe, given.end());
    EXPECT_EQ((*pickaxe)[5].integer(), 60); // it wears on from the durability of its tool entry
}

TEST(Exploration, AtTheEndOneLeavesByTheGateAndEachGetsOneMailAndGoesHome) {
    Exploration game;
    auto [ann, bob] = game.playing();
    ann.buyCommodity(1, 12, 5);
    bob.buyCommodity(2, 20, 1);
    // The gate does nothing during play.
    ann.move(insideGate);
    EXPECT_THAT(game.calls("sendEnterOtherGame"), IsEmpty());

    game.runUntilPhase("GameOver");
    ann.move({4, 64, 1});
    ann.move(insideGate);
    game.run(1s);
    EXPECT_THAT(game.calls("sendEnterOtherGame"), SizeIs(1));
    game.runUntilStopped();

    const auto mails = game.mails();
    ASSERT_THAT(mails, SizeIs(2));
    for (const Field& mail : mails) {
        EXPECT_EQ(mail["mailType"].integer(), 1);
        EXPECT_EQ(mail["gameType"].text(), "g1031");
        EXPECT_EQ(mail["title"].text(), "Your exploration haul");
    }
    EXPECT_EQ(parseJson(mails[0]["content"].text()).as_object().at("msg").as_string(), "Goods found while exploring");
    EXPECT_THAT(game.calls("stopServer"), SizeIs(1));
    EXPECT_EQ(game.stored(ann).as_object().at("money").to_number<double>(), 0);
    EXPECT_TRUE(game.stored(bob).as_object().contains("achievements"));
}

TEST(Exploration, AnExplorerWhoseSaveIsStillInFlightAtTheEndReachesTheHomeModeOnceItLands) {
    Exploration game;
    auto [ann, bob] = game.playing();
    ann.buyCommodity(1, 12, 5);
    game.runUntilPhase("GameOver");
    game.platform.fail("POST /api/v2/game/data", standin::WebFault::delayed(2s), 4);
    game.runUntilStopped();

    std::vector<std::int64_t> moved;
    for (const auto& entry : game.calls("sendEnterOtherGame")) moved.push_back(entry[0].int64());
    EXPECT_THAT(moved, UnorderedElementsAre(ann.rakssid().value(), bob.rakssid().value()));
    EXPECT_THAT(game.mails(), SizeIs(1));
}

TEST(Exploration, AWoodenPlateLaunchesOnlyInARoomThatHasAJump) {
    Exploration game;
    auto [ann, bob] = game.playing();
    standin::World& world = *game.host.world;
    const Vector3i jumpRoomPlate{3, 61, 11}; // the room with a jump
    const Vector3i cageRoomPlate{11, 61, 1}; // a room without one
    const Vector3i outsidePlate{-5, 64, -5}; // in no room
    const Vector3i weightedInJumpRoom{4, 61, 11};
    for (const Vector3i& plate : {jumpRoomPlate, cageRoomPlate, outsidePlate})
        world.setBlock(plate, BlockID::PRESSURE_PLATE_PLANKS, 0, 0, true);
    world.setBlock(weightedInJumpRoom, weightedPlate, 0, 0, true);

    EXPECT_TRUE(ann.pressPlate(jumpRoomPlate));
    const auto jumps = game.calls("specialJump");
    ASSERT_THAT(jumps, SizeIs(1));
    EXPECT_EQ(jumps[0][0].int64(), ann.rakssid().value());
    EXPECT_EQ(jumps[0][1].number(), 0);
    EXPECT_EQ(jumps[0][2].number(), 1.2);
    EXPECT_EQ(jumps[0][3].number(), 0);

    // Rising, in a room without a jump, outside the rooms, or another plate: the plate moves and nobody flies.
    EXPECT_TRUE(ann.pressPlate(jumpRoomPlate, false));
    EXPECT_TRUE(bob.pressPlate(cageRoomPlate));
    EXPECT_TRUE(bob.pressPlate(outsidePlate));
    EXPECT_TRUE(bob.pressPlate(weightedInJumpRoom));
    EXPECT_THAT(game.calls("specialJump"), SizeIs(1));

    // Something that is no explorer does not move the plate.
    EXPECT_FALSE(
        game.raise<host::BlockSwitchEvent>(EntityId{987654}, true, BlockID::PRESSURE_PLATE_PLANKS, jumpRoomPlate));
}

TEST(Exploration, TntBreaksOnlyDuringPlayTheBlocksOfEveryMetaInsideTheSpace) {
    Exploration game;
    const Vector3 at{12, 61, 0};
    const auto explode = [&] {
        host::ExplosionAttributes attr{.isBreakBlock = false, .isCanHurt = true, .customExplosionSize = 0};
        EXPECT_FALSE(game.raise<host::BlockTNTExplodeEvent>(EntityId{1}, at, attr));
        return attr;
    };
    const struct {
        Vector3i at;
        int blockId;
        bool duringPlay;
    } blocks[] = {
        {{12, 61, 0}, BlockID::STONE, true},   // listed with meta -1, inside
        {{11, 61, 4}, 48, true},               // a marker block
        {{12, 61, 1}, BlockID::DIRT, false},   // listed with meta 0 only
        {{12, 61, 1}, BlockID::GRASS, false},  // not listed
        {{-10, 61, 0}, BlockID::STONE, false}, // on the space's lower x bound
        {{12, 72, 0}, BlockID::STONE, false},  // above the space
    };
    const auto check = [&](bool isPlay) {
        for (const auto& [pos, blockId, duringPlay] : blocks) {
            const bool expected = isPlay && duringPlay;
            EXPECT_EQ(game.raise<host::BlockTNTExplodeBreakBlockEvent>(pos, blockId), expected)
                << blockId << " at " << VectorUtil::hashVector3(pos) << (isPlay ? " in play" : "");
        }
        // Ores give nothing, and pickaxes harvest nothing, of what may be broken by TNT, but only during play.
        EXPECT_EQ(game.raise<host::BlockOreDroppedEvent>(BlockID::STONE), !isPlay);
        EXPECT_EQ(game.raise<host::ItemPickaxeCanHarvestEvent>(BlockID::STONE), !isPlay);
        EXPECT_TRUE(game.raise<host::BlockOreDroppedEvent>(BlockID::DIRT));
        EXPECT_TRUE(game.raise<host::ItemPickaxeCanHarvestEvent>(BlockID::DIRT));
    };

    // Before play the host's own explosion stands.
    auto [ann, bob] = game.join<2>();
    game.run(1s);
    host::ExplosionAttributes before = explode();
    EXPECT_FALSE(before.isBreakBlock);
    EXPECT_TRUE(before.isCanHurt);
    EXPECT_EQ(before.customExplosionSize, 0);
    check(false);

    game.raise<host::TolvrinerExBeginEvent>(ann.rakssid());
    game.runUntilPhase("Start");
    const host::ExplosionAttributes during = explode();
    EXPECT_TRUE(during.isBreakBlock);
    EXPECT_FALSE(during.isCanHurt);
    EXPECT_EQ(during.customExplosionSize, 3);
    check(true);

    game.runUntilPhase("GameOver");
    EXPECT_FALSE(explode().isBreakBlock);
    check(false);
}

TEST(Exploration, GuidesStandWithTheirTextsAndTheMerchantShowsItsGoodsToEachExplorer) {
    const test::EditedMap map{"g1035"};
    map.replace("g1035.guide.tip1#g1035.guide.tip2", "#g1035.guide.tip1##g1035.guide.tip2#", "sessionNpc.csv");
    Exploration game{{.map = map.path()}};

    const auto talking = game.calls("addSessionNpc");
    ASSERT_THAT(talking, SizeIs(1));
    EXPECT_EQ(talking[0][0].vector3(), (Vector3{-2, 64, 2}));
    EXPECT_EQ(talking[0][1].number(), 90);
    EXPECT_EQ(talking[0][2].integer(), 9);
    EXPECT_EQ(talking[0][3].text(), "guide.actor");
    const auto names = game.calls("setNameLang");
    const auto contents = game.calls("setSessionContent");
    ASSERT_THAT(names, SizeIs(1));
    ASSERT_THAT(contents, SizeIs(1));
    EXPECT_EQ(names[0][1].text(), "g1035.guide");
    const Field content = contents[0].json(1);
    EXPECT_EQ(content["title"].text(), "g1035.guide.title");
    EXPECT_EQ(content["sureContent"].text(), "g1035.guide.ok");
    EXPECT_EQ(content["interactionType"].integer(), 1);
    std::vector<std::string> tips;
    for (const Field& tip : content["tips"].items()) tips.push_back(tip.text());
    EXPECT_THAT(tips, ElementsAre("g1035.guide.tip1", "g1035.guide.tip2"));

    // The figure without texts has no name and cannot be bumped into.
    const auto figures = game.calls("addActorNpc");
    ASSERT_THAT(figures, SizeIs(1));
    EXPECT_EQ(figures[0][2].text(), "statue.actor");
    const auto solid = game.calls("setCanCollided");
    ASSERT_THAT(solid, SizeIs(1));
    EXPECT_FALSE(solid[0][1].boolean());
    EXPECT_NE(solid[0][0].int64(), names[0][0].int64());

    // The merchant stood before anybody came; each explorer sees its goods once he is ready.
    const Actor ann = game.join();
    game.settle();
    const auto lists = game.calls("changeCommodityList");
    ASSERT_THAT(lists, Not(IsEmpty()));
    EXPECT_EQ(lists.back()[1].int64(), ann.rakssid().value());
}

TEST(Exploration, TheCurrentItemPanelShowsWhatIsLeftOfATool) {
    Exploration game;
    auto [ann, bob] = game.playing();
    constexpr int stonePickaxe = ItemID::PICKAXE_STONE; // durable 60
    const std::string pickaxeText = "Stone pickaxe: breaks stone and marker blocks";
    host::Inventory& inventory = *ann.body().inventory;
    inventory.initByItem(2, stonePickaxe, 1, 10);
    inventory.initByItem(3, stonePickaxe, 1, 70);
    inventory.initByItem(4, ItemID::PICKAXE_IRON, 1, 0);
    const auto shown = [&] {
        const auto panels = game.calls("showTolvrinExCurrentItemInfo");
        EXPECT_THAT(panels, Not(IsEmpty()));
        const standin::TraceEntry& last = panels.back();
        EXPECT_EQ(last[0].int64(), ann.rakssid().value());
        return std::tuple{last[1].boolean(), last[2].text(), last[3].integer(), last[4].integer()};
    };
    const struct {
        int slot;
        std::tuple<bool, std::string, int, int> panel;
    } cases[] = {
        {0, {true, pickaxeText, 0, 60}},                                 // the kit's pickaxe, unworn
        {2, {true, pickaxeText, 0, 50}}, {3, {true, pickaxeText, 0, 0}}, // worn past its durability
        {4, {true, "", 0, 250}},                                         // a tool without a description
        {1, {true, "Torch", 1, 0}},                                      // no tool
        {5, {false, "", 1, 0}},                                          // an empty slot hides the panel
    };
    for (const auto& [slot, panel] : cases) {
        ann.raise<host::ChangeCurrentItemInfoEvent>(slot);
        EXPECT_EQ(shown(), panel) << "slot " << slot;
    }

    // A break counts its own wear ahead.
    ann.holdItem(2);
    ASSERT_TRUE(ann.breakBlock({12, 61, 0}));
    EXPECT_EQ(shown(), std::tuple(true, pickaxeText, 0, 49));
}

} // namespace
} // namespace gamelayer::g1035
