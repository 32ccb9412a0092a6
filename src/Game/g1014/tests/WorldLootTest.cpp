/*
 * Runs the loot side of the mode by itself on an editable copy of the g1014 map and checks chests,
 * producers, vehicles, merchants and gun settings. Loot builds its objects in the game init
 * callback, so a bad file stops the start; after that a tick drives the producers and the chest
 * listener reports refills. Init runs while the Playtest is being constructed, so map edits and
 * scripted draws have to be in place before that line. Each Loot is declared ahead of its Playtest
 * because the callbacks keep its address.
 */
#include <optional>
#include <string>
#include <vector>

#include "Game/g1014/server/WorldLoot.h"
#include "engine_base/Random.h"
#include "engine_base/define/EntityDefine.h"
#include "engine_base/value/Field.h"
#include "engine_base/value/Files.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/task/GameTimeTask.h"
#include "engine_server/util/FileUtil.h"
#include "host/server/HostApi.h"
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

// The first chest is configured with the name 1301 and the second with 0, which stands for
// unnamed.
constexpr Vector3i namedChest{3, 64, -3}, plainChest{-3, 64, -3};
constexpr int POLICE = 1, PRISONER = 3;

/// The loot, producers, vehicles and merchants of the map, made at game init in the mode's order; the world tick
/// counts from 0.
struct Loot {
    // Optional because these objects need a Room, which is there only once the game starts. The
    // listener and the tick are declared after the objects they use, so they are destroyed before
    // them.
    std::optional<ChestConfig> chest;
    std::optional<MerchantConfig> merchant;
    std::optional<ProduceConfig> produce;
    std::optional<VehicleConfig> vehicle;
    std::optional<ChestListener> listener;
    std::optional<GameTimeTask> tick;
    struct Refill {
        Rakssid opener;
        int name;
    };
    std::vector<Refill> refills;
    // Numbers that the room's Random hands out in this order instead of drawing. An empty list
    // scripts nothing.
    std::vector<std::int64_t> draws;

    // The returned function captures this struct by address, so a Loot must neither move nor die
    // while its game runs.
    Playtest::SetUp setUp() {
        return [this](Room& room) {
            room.baseListener().registerCallBack<host::GameInitEvent>([this, &room](const Field&) {
                // Scripted before the files are loaded, because loading may already draw a waiting
                // time.
                room.random().script(draws);
                const FileUtil& files = room.fileUtil();
                chest.emplace(room, files.getConfigFromYml("chest"));
                merchant.emplace(room, files.getConfigFromYml("merchant"));
                produce.emplace(room, files.getConfigFromYml("produce"));
                vehicle.emplace(room, files.getConfigFromYml("vehicle"));
                chest->prepareChest();
                vehicle->prepareVehicle();
                // Stands where the mode would send its message: it notes who caused a refill and
                // the name of the chest.
                listener.emplace(room, *chest, [this](Rakssid opener, const Chest& opened) {
                    refills.push_back({opener, opened.name});
                });
                // The task counts from 1 and the producers from 0, hence the minus one. A wait of
                // 20 therefore ends in the 21st second.
                tick.emplace(room, [this](Ticks ticks) { produce->addPropToWorld(ticks - 1); }).start();
            });
        };
    }
};

// An empty slot has id 0 and is skipped. The slot order is kept, so the last id found is the last
// stack filled in.
std::vector<int> ids(const std::vector<host::ItemStackInfo>& contents) {
    std::vector<int> found;
    for (const host::ItemStackInfo& stack : contents)
        if (stack.id != 0) found.push_back(stack.id);
    return found;
}

TEST(PoliceWorldChests, AFreshChestIsRefilledOnceAndChargedToItsFirstOpener) {
    EditedMap map{"g1014"};
    // With both bounds at 60 the refill time is fixed whatever is drawn, and the 59 and 60 seconds
    // below are exact.
    map.replace("resetTime: [60, 120]", "resetTime: [60, 60]", "chest.yml");
    Loot loot;
    Playtest game{loot.setUp(), {.map = map.path()}};
    auto [ann, bob] = game.join<2>();
    EXPECT_EQ(game.host.world->blockAt(namedChest).id, 54);
    EXPECT_EQ(game.host.world->blockAt(namedChest).meta, 2);
    EXPECT_THAT(ids(game.host.world->chestAt(namedChest).contents()), IsEmpty()) << "not filled before it is opened";

    // Type "1" is written as a number; "food" comes after it.
    const std::vector<int> first = ids(ann.openChest(namedChest));
    // One or two stacks of 264 or 265 come first and a single 297 closes the list, which makes two
    // or three in all.
    ASSERT_THAT(first, SizeIs(testing::AllOf(testing::Ge(2u), testing::Le(3u))));
    EXPECT_EQ(first.back(), 297);
    for (std::size_t kind = 0; kind + 1 < first.size(); ++kind) EXPECT_THAT(first[kind], testing::AnyOf(264, 265));
    ASSERT_THAT(loot.refills, SizeIs(1));
    EXPECT_EQ(loot.refills[0].opener, ann.rakssid());
    EXPECT_EQ(loot.refills[0].name, 1301);

    // Taking out the first stack makes a chest that was left alone look different from a refilled
    // one.
    game.host.world->chestAt(namedChest).stacks[0] = {};
    // Opening it after 59 seconds neither refills the chest nor restarts the wait, since one
    // second later the refill is due.
    game.run(59s);
    const std::vector<int> left(first.begin() + 1, first.end());
    EXPECT_EQ(ids(bob.openChest(namedChest)), left) << "he finds what was left";
    EXPECT_THAT(loot.refills, SizeIs(1));

    game.run(1s);
    EXPECT_THAT(ids(bob.openChest(namedChest)), SizeIs(testing::Ge(2u))) << "emptied and refilled";
    ASSERT_THAT(loot.refills, SizeIs(2));
    EXPECT_EQ(loot.refills[1].opener, bob.rakssid());

    EXPECT_FALSE(ann.openFurnace());
}

TEST(PoliceWorldChests, OnlyConfiguredChestsOpenedByPlayersAreTouched) {
    const EditedMap map{"g1014"};
    Loot loot;
    Playtest game{loot.setUp(), {.map = map.path()}};
    const Actor ann = game.join();

    // No chest is configured at this place, so opening it fills nothing.
    EXPECT_THAT(ids(ann.openChest({9, 64, 9})), IsEmpty());
    // The id 999 belongs to no player who joined. The chest must stay empty and keep its first
    // filling, which ann gets below.
    game.raise<host::ChestOpenEvent>(plainChest, game.host.world->chestAt(plainChest), Rakssid{999});
    EXPECT_THAT(ids(game.host.world->chestAt(plainChest).contents()), IsEmpty());
    EXPECT_THAT(loot.refills, IsEmpty());

    EXPECT_THAT(ids(ann.openChest(plainChest)), ElementsAre(297));
    ASSERT_THAT(loot.refills, SizeIs(1));
    EXPECT_EQ(loot.refills[0].name, 0) << "unnamed: the mode sends no message";
}

TEST(PoliceWorldProduce, DropsAfterTheDrawnWaitAndDrawsAgainASecondLater) {
    const EditedMap map{"g1014"};
    Loot loot;
    // In order of use: a wait of 20, the drop position 3, 64, -2, then the next wait of 25.
    loot.draws = {20, 3, 64, -2, 25};
    Playtest game{loot.setUp(), {.map = map.path()}};

    // After 20 seconds the producer has seen count 19, and the drop comes at count 20.
    game.run(20s);
    EXPECT_THAT(game.calls("spawnItemInWorld"), IsEmpty());
    game.run(1s);
    const auto drops = game.calls("spawnItemInWorld");
    ASSERT_THAT(drops, SizeIs(1));
    EXPECT_EQ(drops[0].text(), "spawnItemInWorld(266, 1, 0, 60, [3,64,-2], [0,0,0], false, false)");
    // The new wait is drawn at count 21, one after the drop, so the second drop is due at count
    // 46. After 46 seconds the count is 45; the 47th second brings it.
    game.run(25s);
    EXPECT_THAT(game.calls("spawnItemInWorld"), SizeIs(1));
    game.run(1s);
    EXPECT_THAT(game.calls("spawnItemInWorld"), SizeIs(2));
}

TEST(PoliceWorldProduce, AnEmptyFileHoldsNoProducer) {
    EditedMap map{"g1014"};
    // An empty file is no error, unlike the reversed interval in the last test: the load goes on
    // and logs one line.
    map.write("produce.yml", "");
    Loot loot;
    Playtest game{loot.setUp(), {.map = map.path()}};
    game.run(120s);
    EXPECT_THAT(game.calls("spawnItemInWorld"), IsEmpty());
    EXPECT_THAT(game.logLines("ProduceConfig is nil"), SizeIs(1));
}

TEST(PoliceWorldVehicles, OnlyVehiclesThatNobodyRidesGoBack) {
    EditedMap map{"g1014"};
    // The line is replaced by itself and a second vehicle. The fourth number of pos becomes the
    // last argument of addVehicle.
    map.replace("  - {id: 1, pos: [0, 64, 10, 90]}",
                "  - {id: 1, pos: [0, 64, 10, 90]}\n  - {id: 2, pos: [5, 64, 10, 0]}", "vehicle.yml");
    Loot loot;
    Playtest game{loot.setUp(), {.map = map.path()}};
    const auto made = game.calls("addVehicle");
    ASSERT_THAT(made, SizeIs(2));
    EXPECT_EQ(made[1].text(), "addVehicle([5,64,10], 2, 0)");

    const Actor ann = game.join();
    const auto vehicles = game.host.world->things(EntityType::Vehicle);
    ASSERT_THAT(vehicles, SizeIs(2));
    ASSERT_TRUE(ann.board(vehicles[1]->hashCode()));
    // Called directly, so the test need not wait for the mode's periodic job. One of the two
    // vehicles has a rider by now and must be left where it is.
    loot.vehicle->checkAndResetPosition();

    const auto reset = game.calls("resetVehiclePosition");
    ASSERT_THAT(reset, SizeIs(1));
    EXPECT_EQ(reset[0][0].integer(), vehicles[0]->hashCode().value());
}

TEST(PoliceWorldWeapons, GunsWithoutABulletFireBullet441) {
    const Field weapon = readYaml(R"(
gun:
  - {id: 1001, damage: 4, maxBulletNum: 30}
  - {id: 1002, damage: 9, bulletId: 442, knockback: 0.5, maxBulletNum: 5}
bullet:
  - {id: 441, capacity: 30}
)",
                                  "config.yml");
    // The reader takes the parsed file alone, so no game is started here. Gun 1001 names no bullet
    // and falls back to 441.
    const common::GunSettings guns = readWeaponConfig(weapon);
    EXPECT_EQ(guns.getBulletIdByWeapon(1001), 441);
    EXPECT_EQ(guns.getBulletIdByWeapon(1002), 442);
    EXPECT_EQ(guns.getGunMaxBullet(1002), 5);
    // Asking for a gun that is not listed is allowed: it gets bullet 441 and a magazine of 10.
    EXPECT_EQ(guns.getBulletIdByWeapon(7), 441);
    EXPECT_EQ(guns.getGunMaxBullet(7), 10);
    // A knockback that the file leaves out reads as -1, which keeps it apart from a listed 0.
    EXPECT_EQ(guns.guns[0].knockback, -1);

    // An entry with just an id and a damage is refused, while a file without any section gives an
    // empty list of guns.
    EXPECT_THROW(readWeaponConfig(readYaml("gun: [{id: 1, damage: 1}]", "config.yml")), DataError);
    EXPECT_THAT(readWeaponConfig(readYaml("{}", "config.yml")).guns, IsEmpty());
}

TEST(PoliceWorldMerchants, EachStoreShowsEachSideItsOwnList) {
    const EditedMap map{"g1014"};
    Loot loot;
    Playtest game{loot.setUp(), {.map = map.path()}};
    auto [ann, bob] = game.join<2>();

    std::vector<std::string> added;
    for (const auto& commodity : game.calls("addCommodity")) added.push_back(commodity.text());
    EXPECT_THAT(added, ElementsAre(R"(addCommodity(1, 1, 451, 0, 1, 3, 50, "Handcuffs", 1, "handcuffs.png", false))",
                                   R"(addCommodity(2, 1, 280, 0, 1, 3, 30, "Crowbar", 0, "", false))",
                                   R"(addCommodity(2, 2, 306, 0, 1, 3, 100, "Iron helmet", 0, "", true))",
                                   R"(addCommodity(3, 1, 267, 0, 1, 3, 80, "Iron sword", 0, "", false))",
                                   R"(addCommodity(4, 1, 267, 0, 1, 3, 120, "Iron sword", 0, "", false))"));
    // Item 306 is the one commodity above whose last argument is true; that flag marks what can be
    // had for an advert.
    EXPECT_TRUE(loot.merchant->isVideoAdItem(306));
    EXPECT_FALSE(loot.merchant->isVideoAdItem(280));
    ASSERT_THAT(loot.merchant->coinMapping(), SizeIs(1));
    EXPECT_EQ(loot.merchant->coinMapping()[0].itemId, 266);

    const auto merchants = game.calls("addMerchant");
    ASSERT_THAT(merchants, SizeIs(2));
    // The lists are numbered in pairs, store by store, the odd number for the police and the even
    // one for the other side. Two stores give 1 and 3 to ann, 2 and 4 to bob.
    loot.merchant->prepareStore(ann.rakssid(), POLICE);
    loot.merchant->prepareStore(bob.rakssid(), PRISONER);
    std::vector<std::pair<std::int64_t, int>> shown;
    for (const auto& change : game.calls("changeCommodityList"))
        shown.emplace_back(change[1].int64(), change[2].integer());
    EXPECT_THAT(shown, ElementsAre(std::pair{std::int64_t{ann.rakssid().value()}, 1},
                                   std::pair{std::int64_t{ann.rakssid().value()}, 3},
                                   std::pair{std::int64_t{bob.rakssid().value()}, 2},
                                   std::pair{std::int64_t{bob.rakssid().value()}, 4}));
}

TEST(PoliceWorldLoot, BadFilesStopTheInitAndSayWhere) {
    // Each case spoils one spot of a good file and names the path that the error must contain; the
    // indexes in it count from 0. Equal bounds such as 30 and 30 are accepted, 31 and 30 are not.
    const struct {
        std::string file, from, to, error;
    } cases[] = {
        {"chest.yml", "threat: 10", "threat: much", "chest[0].threat"},
        {"chest.yml", "resetTime: [30, 30]", "resetTime: [31, 30]", "chest[1].resetTime"},
        {"chest.yml", "inventory:", "loot:", "inventory"},
        {"merchant.yml", "coinMapping:", "coins:", "coinMapping"},
        {"merchant.yml", "initPos: [20, 64, 20, 0]", "at: [20, 64, 20, 0]", "stores[1].initPos"},
        {"produce.yml", "interval: [20, 40]", "interval: [40, 20]", "produce[0].interval"},
        {"vehicle.yml", "vehicle:", "cars:", "vehicle"},
    };
    for (const auto& [file, from, to, error] : cases) {
        EditedMap map{"g1014"};
        map.replace(from, to, file);
        Loot loot;
        Playtest game{loot.setUp(), {.map = map.path()}};
        EXPECT_FALSE(game.hasStarted()) << error;
        // One failure and no more: the load ends at the first error.
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(error)));
    }
}

} // namespace
} // namespace gamelayer::g1014
