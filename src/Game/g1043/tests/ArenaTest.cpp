/*
 * Tests the chest and arena tables of the duel game, then the arenas in play. The table tests
 * build rows in memory and feed them to the readers, checking both the values read and the errors
 * that refuse a bad table. The play tests start a whole game from an edited duel map, seat players
 * in it and check messages, panels and positions. One follows how players are spread over arenas,
 * the other where they respawn.
 */
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Game/g1043/server/config/ChestConfig.h"
#include "Game/g1043/server/config/SiteConfig.h"
#include "Game/g1043/tests/DuelFixture.h"
#include "engine_base/Errors.h"
#include "engine_server/messages/IMessages.h"

namespace gamelayer::g1043::dueltest {
namespace {

using namespace testing;

/// A table of rows keyed by their first cell, as the table reader gives it.
Field table(std::string_view file, const std::vector<Object>& rows) {
    Object byKey;
    // The first member of a row must be its key, as text, so the row builders below put it first.
    // Of two rows with one key the later would replace the earlier.
    for (const Object& row : rows) byKey[std::string{row.begin()->value().as_string()}] = row;
    return Field{Value(std::move(byKey)), std::string{file}};
}

// Cells are text, as in a file, so number parsing is tested too. The default notice "#" stands for
// an empty cell.
Object chest(std::string_view row, std::string_view id, std::string_view money, std::string_view notice = "#") {
    return {{"key", row},
            {"chestId", id},
            {"money", money},
            {"description", "box " + std::string{id}},
            {"notification", notice}};
}

// Rows 2 and 4 hold the chests 7 and 9, so a lookup that mixed up row and chest id would give a
// wrong answer.
std::vector<Object> fourChests() {
    return {chest("1", "1", "1"), chest("2", "7", "2"), chest("3", "3", "5"), chest("4", "9", "10", "won!")};
}

// A valid arena with two spawn points on side a and one on side b. Each coordinate has its own
// cell, and the n-th numbers of the four cells of a side make its n-th point.
Object site(std::string_view id, std::string_view ax = "1#2", std::string_view ay = "64#65") {
    return {{"id", id},    {"initPos", "0#64#0#90"}, {"ax", ax},  {"ay", ay},
            {"az", "3#4"}, {"ayaw", "0#180"},        {"bx", "9"}, {"by", "64"},
            {"bz", "9"},   {"byaw", "270"}};
}

TEST(Arenas, ChestsAreListedByRowAndFoundByChestId) {
    ChestConfig chests;
    chests.read(table("ChestConfig.csv", fourChests()));
    EXPECT_THAT(chests.getMoneyList(), ElementsAre(1, 2, 5, 10));
    EXPECT_EQ(chests.getChestMoneyById(7), 2);
    EXPECT_EQ(chests.getChestMoneyById(2), 0) << "2 is a row, not a chest";
    EXPECT_EQ(chests.getDesById(9), "box 9");
    // 4 is a row but no chest, so the text is empty, just as an unknown chest costs 0.
    EXPECT_EQ(chests.getDesById(4), "");
    EXPECT_EQ(chests.getChestById(1)->notification, "") << "\"#\" is no notice";
    EXPECT_EQ(chests.getChestById(9)->notification, "won!");
}

// Each case spoils one thing in a table of chests. The message must name the file as well as the
// fault, so that whoever edits the table can find the cell.
TEST(Arenas, ABadChestTableIsRefusedWithFileRowAndKey) {
    const struct {
        std::vector<Object> rows;
        std::string_view error;
    } cases[] = {
        {{chest("1", "1", "1"), chest("2", "2", "2"), chest("4", "4", "4")}, "needs the row 3"},
        {{chest("1", "5", "1"), chest("2", "2", "2"), chest("3", "3", "3"), chest("4", "4", "4")}, "needs the chest 1"},
        {{chest("1", "1", "1"), chest("2", "1", "2"), chest("3", "3", "3"), chest("4", "4", "4")},
         "2.chestId: another row has this chest"},
        {{chest("1", "1", "x"), chest("2", "2", "2"), chest("3", "3", "3"), chest("4", "4", "4")},
         "1.money: expected a number"},
        {{chest("1", "1", "-1"), chest("2", "2", "2"), chest("3", "3", "3"), chest("4", "4", "4")},
         "1.money: a price is 0 or more"},
        {{chest("1", "1", "1"), chest("2", "2", "2"), chest("3", "3", "3"), chest("x", "4", "4")},
         "expected a whole number as key"},
    };
    for (const auto& bad : cases) {
        ChestConfig chests;
        // Reading happens inside the lambda, so that the matcher can catch what it throws. Each
        // case has a fresh config and cannot lean on rows read before.
        EXPECT_THAT([&] { chests.read(table("ChestConfig.csv", bad.rows)); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("ChestConfig.csv"), HasSubstr(bad.error))));
    }
}

TEST(Arenas, SpawnPointsAreReadPositionByPosition) {
    const auto sites = SiteConfig::read(table("Site.csv", {site("1"), site("2", "5#6", "70#71")}));
    ASSERT_THAT(sites, SizeIs(2));
    const SiteRow& first = sites[0];
    EXPECT_EQ(first.initPos.position, (Vector3{0, 64, 0}));
    EXPECT_EQ(first.initPos.yaw, 90);
    ASSERT_THAT(first.apos, SizeIs(2));
    // The second numbers of "1#2", "64#65" and "3#4" give (2, 65, 4), and "0#180" gives the yaw
    // 180.
    EXPECT_EQ(first.apos[1].position, (Vector3{2, 65, 4}));
    EXPECT_EQ(first.apos[1].yaw, 180);
    EXPECT_EQ(first.bpos.at(0).position, (Vector3{9, 64, 9}));
}

TEST(Arenas, ABadArenaTableIsRefusedWithFileRowAndKey) {
    Object waitingPoint = site("1");
    // Three numbers instead of four: the yaw is missing.
    waitingPoint["initPos"] = "0#64#0";
    const struct {
        std::vector<Object> rows;
        std::string_view error;
    } cases[] = {
        {{site("1", "1#2", "64")}, "1.ay: expected as many numbers as in ax: 2"},
        {{site("1", "#", "#")}, "1.ax: a side needs a spawn point at least"},
        {{site("1", "1#a", "64#64")}, "1.ax: expected numbers joined by \"#\""},
        {{waitingPoint}, "1.initPos: expected x, y, z and yaw"},
        {{}, "needs an arena at least"},
    };
    // The cases cover coordinate lists of unequal length, a side without points, a cell with a
    // letter, a short waiting point and a table without rows.
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { SiteConfig::read(table("Site.csv", bad.rows)); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("Site.csv"), HasSubstr(bad.error))))
            << bad.error;
    }
}

TEST(Arenas, PlayersFillTheFullestFreeArenaAndHearOnlyTheirOwnArena) {
    const DuelMap map;
    // With 6 the map's count cannot be reached by three players, so the duel of ann and bob shows
    // that two seated players are enough.
    map.edit("startPlayers: 2", "startPlayers: 6");
    Playtest game{"g1045", map.options()};
    auto [ann, bob, cat] = game.join<3>();
    game.run(5s);
    // Two seated players start a duel whatever the map's count; the waiting word counts the arena's own players.
    EXPECT_THAT(game.commonData(ann, "Show1v1"), ElementsAre("isOpen=true"));
    // cat sits alone in the second arena and must not hear of the duel in the first.
    EXPECT_THAT(game.commonData(cat, "Show1v1"), IsEmpty());
    const auto counts = game.messages(server::IMessages::msgGamePlayerNum);
    // The one count message goes to cat, and its text has 1 player of 6: ann and bob are not
    // counted in.
    ASSERT_THAT(counts, SizeIs(1));
    EXPECT_EQ(counts[0][0].int64(), cat.rakssid().value());
    EXPECT_EQ(counts[0][4].text(), "1\t6");
    EXPECT_EQ(cat.position(), (Vector3{0, 64.5, 80})) << "the waiting point of the second arena";

    // dan gets the free seat beside cat, which completes the second pair.
    const Actor dan = game.join();
    game.run(1s);
    // The latest panel is the one checked, as several may have been sent by then.
    const Field panel = payloads(game, dan, "1v1Data").back();
    EXPECT_EQ(panel["left_name"].text(), "cat");
    EXPECT_EQ(panel["right_name"].text(), "dan");
    EXPECT_EQ(panel["state"].integer(), 0);
    EXPECT_EQ(panel["time"].integer(), 5);
    EXPECT_EQ(panel["left_honor_stage"].integer(), 2) << "the season segment + 1";
    const std::vector<int> prices{panel["box_money1"].integer(), panel["box_money2"].integer(),
                                  panel["box_money3"].integer(), panel["box_money4"].integer()};
    // The four chest prices, in the order of the table's rows.
    EXPECT_THAT(prices, ElementsAre(1, 2, 5, 10));
}

TEST(Arenas, EachRespawnTakesAPointOfTheSideAlike) {
    const DuelMap map;
    // Twelve rounds of 6 s take 72 s, so the duel must last longer than the map's 20.
    map.edit("gameTime: 20", "gameTime: 200");
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    runToFight(game);
    // Sets keep each place once, however often it is taken, and hold them in order, so the
    // expected points are listed in ascending order.
    std::set<std::tuple<double, double, double>> annAt;
    std::set<std::tuple<double, double, double>> bobAt;
    // Each round gives both players one new respawn. Twelve rounds give both points of ann's side
    // ample chance to turn up.
    for (int death = 0; death < 12; ++death) {
        defeat(bob, ann);
        defeat(ann, bob);
        // Respawned 3 s later, past the 2 s of invincibility after it.
        game.run(6s);
        annAt.emplace(ann.position().x, ann.position().y, ann.position().z);
        bobAt.emplace(bob.position().x, bob.position().y, bob.position().z);
    }
    // Half a block above the points of side a, and of side b, of the first arena.
    EXPECT_THAT(annAt, ElementsAre(std::tuple{-10.0, 64.5, 36.0}, std::tuple{-10.0, 64.5, 44.0}));
    // Side b has a single point in this arena, so bob comes back to it each time.
    EXPECT_THAT(bobAt, ElementsAre(std::tuple{10.0, 64.5, 40.0}));
}

} // namespace
} // namespace gamelayer::g1043::dueltest
