/*
 * Tests who may place, shoot and break blocks, how many shots a block takes, and what is put back
 * when a player's block records are cleared. The first tests raise host events in a running game
 * and read the results from recorded host calls and task records. The duel test checks that an
 * arena refuses blocks and shots until its own duel begins. The restore tests call the block
 * manager directly, so they need no running phase and see its records through `lifeAt`.
 */
#include <map>
#include <string>
#include <string_view>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/tests/DuelFixture.h"
#include "Game/g1043/tests/GunGameFixture.h"
#include "host/server/WorldBlocks.h"
#include "standin/platform/GameDataService.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace testing;
using namespace std::chrono_literals;

// The map's guns: the rifle 426 takes 5 from a block, the sniper 427 nothing, the bazooka 430 20. Map blocks of id 1
// have 20 hit points, of id 5 10; id 2 has no row. The no-build box runs from (-3, 60, -3) to (3, 70, 3).
constexpr int rifle = 426;
constexpr int sniper = 427;
constexpr int bazooka = 430;
// Not a gun: a shot event that names it is refused.
constexpr int knife = 267;
constexpr int stone = 1;
constexpr int coverBlock = 5;

/// The team fight, whose players may bring hall documents.
struct Fight : Playtest {
    Fight() : Playtest("g1043") {}

    Actor enter(std::string_view gameData = "{}") {
        const standin::User user = newUser();
        // The document is stored under the new user's id before he joins, so that it is there when
        // his data is loaded.
        platform.service<standin::GameDataService>().preset(
            {"g1042", user.attr.userId, std::to_string(SubKey::GAME_DATA)}, parseJson(gameData).as_object());
        return join(user);
    }

    GamePlayer& player(const Actor& actor) {
        // The actor must be in the room already, since the result of the lookup is dereferenced at
        // once.
        return *Players<GamePlayer>(room().playerManager()).byUserId(actor.userId());
    }

    // Returns whether the shot was taken, which is also true for a gun that does no damage. It is
    // static so that a test with another kind of game can use it.
    static bool shoot(const Actor& shooter, int blockId, const Vector3i& block, int gun) {
        return shooter.raise<host::BlockBreakWithGunEvent>(blockId, block, gun);
    }

    /// Shots of that gun until the block breaks; 0 when it stands after ten.
    int shotsToBreak(const Actor& shooter, int blockId, const Vector3i& block, int gun) {
        // Earlier breaks are counted first, so that only a new one ends the loop. The position of
        // the broken block is not compared, so nothing else may break meanwhile.
        const std::size_t broken = calls("setBlockToAir").size();
        for (int shot = 1; shot <= 10; ++shot) {
            EXPECT_TRUE(shoot(shooter, blockId, block, gun));
            if (calls("setBlockToAir").size() > broken) return shot;
        }
        return 0;
    }

    // Adds up the values of all records of the type, because records with different remarks or
    // game types are kept apart. One record of Value 2 and one of Value 1 give 3.
    int tasksOf(const Actor& actor, int type) {
        int count = 0;
        for (const Value& record : player(actor).task_progresses)
            if (asInteger(member(record, "Type")) == type) count += asInteger(member(record, "Value")).value_or(0);
        return count;
    }
};

TEST(Blocks, CoverIsPlacedOnlyWhilePlayRunsAndOutsideTheNoBuildBoxWhoseFacesCount) {
    Playtest game{"g1043"};
    auto [ann, bob] = game.join<2>();
    EXPECT_FALSE(ann.placeBlock({10, 64, 10}, 5)) << "not before play";
    game.runUntilPhase("Running");
    EXPECT_TRUE(ann.placeBlock({10, 64, 10}, 5));
    // x = 3, y = 70 and z = -3 are all limits of the box, and the limits belong to it. The place
    // at x = 4 further down is the first one outside on that side.
    EXPECT_FALSE(ann.placeBlock({3, 70, -3}, 5)) << "a corner of the box";
    EXPECT_FALSE(ann.placeBlock({-3, 65, 0}, 5)) << "a face of the box";
    EXPECT_TRUE(ann.placeBlock({4, 65, 0}, 5));
    EXPECT_FALSE(bob.breakBlock({10, 64, 10})) << "nobody breaks a block by hand";

    // The event must be refused and the attributes must come back with block breaking off.
    host::ExplosionAttributes explosion;
    EXPECT_FALSE(ann.igniteTnt({10, 64, 10}, explosion));
    EXPECT_FALSE(explosion.isBreakBlock);
}

TEST(GunsOnBlocks, AMapBlockIsWornDownByEachShotAndBreaksWithItsFragmentsAtZero) {
    Fight game;
    const Actor ann = game.enter();
    const Actor bob = game.enter();
    // Outside the no-build box, so a refusal here has another reason than the place.
    const Vector3i wall{10, 64, 10};
    EXPECT_FALSE(Fight::shoot(ann, stone, wall, rifle)) << "not before play";
    game.runUntilPhase("Running");
    EXPECT_FALSE(Fight::shoot(ann, stone, {-3, 65, 0}, rifle)) << "a face of the no-build box";
    EXPECT_FALSE(Fight::shoot(ann, stone, wall, knife)) << "no gun";
    EXPECT_FALSE(Fight::shoot(ann, 2, wall, rifle)) << "a block without a life";
    // The sniper takes 0 from a block, so these five shots must leave all 20 hit points for the
    // count that follows.
    for (int shot = 0; shot < 5; ++shot) EXPECT_TRUE(Fight::shoot(ann, stone, wall, sniper)) << "taken, but harmless";
    EXPECT_THAT(game.calls("setBlockToAir"), IsEmpty());

    // 20, 15, 10, 5, 0: the fourth shot breaks it. Had the sniper done damage, the rifle would
    // need fewer.
    EXPECT_EQ(game.shotsToBreak(bob, stone, wall, rifle), 4) << "20 hit points, 5 a shot";
    EXPECT_THAT(game.callTexts({"setBlockToAir"}), ElementsAre("setBlockToAir([10,64,10])"));
    const auto effects = game.calls("addSimpleEffect");
    ASSERT_THAT(effects, SizeIs(1));
    // The effect plays in the middle of the block, half a block from its corner on each axis.
    EXPECT_THAT(effects[0].text(), StartsWith(R"(addSimpleEffect("fragment_block.effect", [10.5,64.5,10.5], 0, 1000)"));
    EXPECT_THAT(effects[0].text(), EndsWith(", 2)"));
    // The task goes to the one who breaks the block; ann, who also shot at it, gets nothing.
    EXPECT_EQ(game.tasksOf(bob, TaskType::DestroyBlock), 1);
    EXPECT_EQ(game.tasksOf(ann, TaskType::DestroyBlock), 0);

    // The bazooka's 20 is more than the 10 hit points, so the first shot is enough.
    EXPECT_EQ(game.shotsToBreak(bob, coverBlock, {12, 64, 10}, bazooka), 1) << "10 hit points";
}

TEST(GunsOnBlocks, APlacedBlockHasTheLifeOfHisEquippedBlockOfThatItem) {
    struct Case {
        std::string equipped;
        int placed;
        int gun;
        int shots;
    };
    // A life of 8 takes two rifle shots, 8 - 5 = 3 and then below zero. Block 7 is not equipped
    // and has 1 hit point, so one rifle shot breaks it, while ten sniper shots do nothing and give
    // 0. Block 1 without a life of its own falls back to the 20 of its id, four shots.
    for (const Case& block : {
             Case{R"({"1": {"ItemId": 5, "Life": 8}})", coverBlock, rifle, 2},
             Case{R"({"1": {"ItemId": 5, "Life": 8}})", 7, rifle, 1},
             Case{R"({"1": {"ItemId": 5, "Life": 8}})", 7, sniper, 0},
             // Without a life of its own it is worn down as a map block of its id.
             Case{R"({"1": {"ItemId": 1}})", stone, rifle, 4},
         }) {
        // A new game for each case, as the equipped blocks are brought along when joining.
        Fight game;
        const Actor ann = game.enter(R"({"equip_blocks": )" + block.equipped + "}");
        const Actor bob = game.enter();
        game.runUntilPhase("Running");
        const Vector3i spot{10, 64, 10};
        ASSERT_TRUE(ann.placeBlock(spot, block.placed));
        // Placing counts for the task even when the block is not among the equipped ones.
        EXPECT_EQ(game.tasksOf(ann, TaskType::PlaceBlock), 1);
        EXPECT_EQ(game.shotsToBreak(bob, block.placed, spot, block.gun), block.shots)
            << block.equipped << " placing " << block.placed << " shot by " << block.gun;
    }
}

// Follows the three events of a blueprint: the beginning, each block, and the finish that takes
// the used blocks away. The id 424242 belongs to no player, so events from it must be refused.
TEST(Blueprints, ABlueprintIsPlacedByTheRulesOfCoverAndUsesUpTheEquippedBlocks) {
    Fight game;
    const Actor ann = game.enter(R"({"equip_blocks": {"1": {"ItemId": 5, "Life": 8}}})");
    const Actor bob = game.enter();
    const Vector3i spot{10, 64, 10};
    // A corner of the no-build box, whose limits belong to it.
    const Vector3i inBox{3, 60, 3};
    EXPECT_FALSE(game.raise<host::SchemeticPlaceBlockBeginEvent>(Rakssid{424242}, spot)) << "nobody";
    EXPECT_FALSE(ann.raise<host::SchemeticPlaceBlockBeginEvent>(spot)) << "not before play";
    game.runUntilPhase("Running");
    EXPECT_TRUE(ann.raise<host::SchemeticPlaceBlockBeginEvent>(spot));
    EXPECT_FALSE(ann.raise<host::SchemeticPlaceBlockBeginEvent>(inBox));

    EXPECT_FALSE(ann.raise<host::SchemeticPlaceBlockEvent>(inBox, coverBlock, 0, 0));
    EXPECT_TRUE(ann.raise<host::SchemeticPlaceBlockEvent>(spot, coverBlock, 0, 0));
    // A block set by a blueprint gets the same life as one placed by hand: 8 hit points, two rifle
    // shots.
    EXPECT_EQ(game.shotsToBreak(bob, coverBlock, spot, rifle), 2) << "the life of his equipped block";

    GamePlayer& builder = game.player(ann);
    // Ten blocks to pay from, so that the finish with a count of 4 leaves 6.
    builder.addItem(coverBlock, 10);
    EXPECT_FALSE(game.raise<host::SchemeticPlaceBlockFinishEvent>(Rakssid{424242}, coverBlock, 0, 4));
    ann.raise<host::SchemeticPlaceBlockFinishEvent>(coverBlock, 0, 4);
    EXPECT_EQ(ann.itemCount(coverBlock), 6);
    ann.raise<host::SchemeticPlaceBlockFinishEvent>(7, 0, 3);
    EXPECT_EQ(ann.itemCount(coverBlock), 6) << "a block that he has not equipped takes none of his";
    // A removal of 3 is still called for, so it is the unchanged count of 6 that shows his own
    // blocks were spared.
    EXPECT_THAT(game.callTexts({"removeItem"}), Contains(HasSubstr(", 0, 3, ")));
    const std::size_t removals = game.calls("removeItem").size();
    ann.raise<host::SchemeticPlaceBlockFinishEvent>(coverBlock, 0, -4);
    EXPECT_EQ(ann.itemCount(coverBlock), 6) << "a count below nothing takes nothing";
    // The number of removal calls is compared as well, because an unchanged item count alone would
    // not show that no call was made.
    EXPECT_THAT(game.calls("removeItem"), SizeIs(removals));

    const Vector3i built{14, 64, 10};
    ASSERT_TRUE(bob.placeBlock(built, coverBlock));
    // A place where a player has built during the game takes no cover, while the untouched place
    // in the next check does.
    EXPECT_FALSE(game.raise<host::SchemeticPlaceCoverEvent>(Rakssid{}, built)) << "changed during the game";
    EXPECT_TRUE(game.raise<host::SchemeticPlaceCoverEvent>(Rakssid{}, Vector3i{16, 64, 10}));
}

TEST(Blocks, ADuelArenaThatWaitsOrSelectsTakesNoBlockAndNoShotUntilItsDuelBegins) {
    const dueltest::DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann] = game.join<1>();
    const Vector3i spot{10, 64, 20};
    const Vector3i wall{12, 64, 20};
    // A lambda, so that each check raises a new shot in the state the arena has reached by then.
    const auto shot = [&] { return Fight::shoot(ann, stone, wall, rifle); };
    game.run(2s);
    EXPECT_FALSE(ann.placeBlock(spot, coverBlock)) << "waiting for a second player";
    EXPECT_FALSE(shot()) << "waiting for a second player";
    // The second player ends the waiting and opens the choice of the stake, which must refuse
    // blocks and shots just the same.
    const Actor bob = game.join(game.newUser());
    game.run(2s);
    EXPECT_FALSE(ann.placeBlock(spot, coverBlock)) << "choosing the stake";
    EXPECT_FALSE(shot()) << "choosing the stake";
    EXPECT_FALSE(game.raise<host::SchemeticPlaceBlockBeginEvent>(bob.rakssid(), spot)) << "choosing the stake";
    dueltest::runToFight(game);
    EXPECT_TRUE(ann.placeBlock(spot, coverBlock));
    EXPECT_TRUE(shot());
}

/// The restore of a duel, by the block records themselves.
struct Restore : gungametest::GunGame {
    // Both kinds of change in one list, so the tests can check the order of breaking and
    // restoring.
    std::vector<std::string> worldChanges() const { return game.callTexts({"setBlock", "setBlockToAir"}); }
};

TEST(BlockRestore, AMapBlockComesBackForWhoeverDamagedItFirstOverWhatWasPlacedThere) {
    Restore room;
    auto [ann, bob, cat] = room.game.join<3>();
    BlockManager& blocks = room.match().blocks;
    GamePlayer& first = room.player(ann);
    GamePlayer& breaker = room.player(bob);
    const Vector3i wall{10, 64, 10};
    // The first damage, 20 to 15, ties the restore of this block to ann. bob's three shots then
    // take the remaining 15 and break it.
    EXPECT_TRUE(blocks.onPlayerShootBlock(first, wall, stone, rifle));
    for (int shot = 0; shot < 3; ++shot) blocks.onPlayerShootBlock(breaker, wall, stone, rifle);
    EXPECT_THAT(room.worldChanges(), ElementsAre("setBlockToAir([10,64,10])"));
    // The manager takes the block id before the position here, but the position before the id in
    // `onPlayerShootBlock`.
    blocks.onPlayerPlaceBlock(room.player(cat), coverBlock, wall);

    blocks.clearPlayerBlock(breaker);
    EXPECT_THAT(room.worldChanges(), SizeIs(1)) << "not the one who broke it";
    blocks.clearPlayerBlock(first);
    // The block comes back with its old id 1, replacing the cover that cat has put there in the
    // meantime.
    EXPECT_THAT(room.worldChanges().back(), StartsWith("setBlock([10,64,10], 1, 0,"));
    blocks.clearPlayerBlock(room.player(cat));
    // cat's placed block was overwritten by the restore. If her record had stayed, clearing it
    // would change the world a third time and remove the map's own block.
    EXPECT_THAT(room.worldChanges(), SizeIs(2)) << "its records went with the restore";
}

TEST(BlockRestore, ADamagedBlockComesBackWholeAndAPlacedOneBrokenByGunsNever) {
    Restore room;
    auto [ann, bob] = room.game.join<2>();
    BlockManager& blocks = room.match().blocks;
    GamePlayer& placer = room.player(ann);
    GamePlayer& shooter = room.player(bob);
    const Vector3i damaged{10, 64, 10};
    const Vector3i placed{12, 64, 10};
    blocks.onPlayerShootBlock(shooter, damaged, stone, rifle);
    // One rifle shot takes 5 of the 20 hit points; the block still stands, but it now has a record
    // to restore.
    EXPECT_EQ(blocks.lifeAt(damaged), 15);
    blocks.onPlayerPlaceBlock(placer, coverBlock, placed);
    blocks.onPlayerShootBlock(shooter, placed, coverBlock, rifle);
    EXPECT_EQ(blocks.lifeAt(placed), std::nullopt) << "a placed block of an item not equipped has 1 hit point";

    blocks.clearPlayerBlock(placer);
    blocks.clearPlayerBlock(shooter);
    // Clearing adds a single change, the damaged map block set anew. The placed block was already
    // gone, and neither its placer nor its shooter brings it back.
    EXPECT_THAT(room.worldChanges(),
                ElementsAre("setBlockToAir([12,64,10])", StartsWith("setBlock([10,64,10], 1, 0,")));
    EXPECT_EQ(blocks.lifeAt(damaged), std::nullopt);
    blocks.onPlayerShootBlock(shooter, damaged, stone, rifle);
    // 15 and not 10: the restore dropped the old damage, so the count starts from 20 again.
    EXPECT_EQ(blocks.lifeAt(damaged), 15) << "full hit points again";
}

} // namespace
} // namespace gamelayer::g1043
