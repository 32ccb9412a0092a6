/*
 * Checks how a player's stored documents become his fields and how his fields become documents
 * again. Documents passed to join are applied when he gets ready, and a test can also apply one
 * itself with initDataFromDB, which takes a single document and its sub key. The way back is
 * buildGameData for the game document alone, or a save, after which stored reads what arrived. The
 * last tests cover the task records kept in one of these documents: how equal ones merge and how
 * those that need a win are held back.
 */
#include <gmock/gmock.h>

#include "Game/g1043/server/data/DbUtil.h"
#include "Game/g1043/tests/PlayerBench.h"
#include "engine_base/util/DateUtil.h"
#include "support/EditedMap.h"

namespace gamelayer::g1043::playerbench {
namespace {

using namespace ::testing;
using namespace std::chrono_literals;

// Marks the document of a player for whom nothing is stored yet. It must leave his creation values
// alone, which is not what an empty document does: for the armour, {} gives level 1 while this
// leaves 0.
const Object first{{"__first", true}};

Object document(std::string_view json) {
    return parseJson(json).as_object();
}

TEST(HallDocuments, AStoredRecordIsAppliedAtReadyAndSavedBackWithWhatTheHallKeepsBesideIt) {
    Bench bench;
    // The keys hall_only and seen have no field in the player. They have to survive the load and
    // come back in the saved documents, or a save from here would wipe what the hall keeps there.
    const auto ann = bench.join({{SubKey::GAME_DATA, R"({"level": 2, "money": 9, "hall_only": 1})"},
                                 {SubKey::PROTECT_ARMOR, R"({"armor_level": 3})"},
                                 {SubKey::REWARD_DATA, R"({"rewards": [{"Id": 5, "Count": 2, "Type": 1}], "seen": 4})"},
                                 {SubKey::TASK_PROGRESS_DATA, R"({"task_progresses": {}})"}});
    EXPECT_EQ(ann->level, 2);
    EXPECT_EQ(ann->getCurrency(), 9);
    EXPECT_EQ(ann->armor_level, 3);
    EXPECT_THAT(ann->rewards, SizeIs(1));

    // Set before addFragment, because the reward it adds takes its Id from the current map, "m7"
    // below.
    ann->cur_map_id = "m7";
    ann->addFragment();
    DbUtil::savePlayerData(*ann, true);
    // Room time for the save to reach the store before it is read.
    bench.game.run(1s);

    EXPECT_EQ(bench.stored(*ann, SubKey::GAME_DATA).at("hall_only"), Value(1));
    // The new fragment is appended behind the stored reward, and the unknown key stays beside the
    // list.
    EXPECT_TRUE(deepEqual(bench.stored(*ann, SubKey::REWARD_DATA), parseJson(R"({"seen": 4, "rewards": [
        {"Id": 5, "Count": 2, "Type": 1}, {"Id": "m7", "Count": 1, "Type": 4}]})")));
    EXPECT_TRUE(deepEqual(bench.stored(*ann, SubKey::PROTECT_ARMOR), parseJson(R"({"armor_level": 3})")));
    // No advert document was given at join, yet the save writes one, already dated with the room's
    // current day.
    EXPECT_EQ(bench.stored(*ann, SubKey::ADVERT_DATA).at("advert_record").at("DayKey"),
              Value(DateUtil::getYearDay(bench.game.room().clock())));
}

TEST(HallDocuments, AGameDocumentKeepsWhatThisGameDoesNotKnowAndTakesEmptyValuesInEitherForm) {
    Bench bench;
    const auto ann = bench.join();
    // Empty tables arrive as either [] or {}, so the load has to accept both forms for maps and
    // for lists. The document also has a level below the first, a fraction of money and a map id
    // that is a number.
    ann->initDataFromDB(document(R"({"level": 0, "money": 7.5, "hall_only": {"a": [1, 2]}, "chests": {"3": {"x": 1}},
        "equip_guns": [], "equip_props": {}, "equip_modules": [], "mode_first": "", "cur_map_id": 0,
        "gun_ticket": {"t": 1}})"),
                        SubKey::GAME_DATA);

    // Level 0 is raised to 1, the lowest there is.
    EXPECT_EQ(ann->level, 1);
    EXPECT_EQ(ann->getCurrency(), 7.5);
    const Object saved = ann->buildGameData();
    EXPECT_TRUE(deepEqual(saved.at("hall_only"), parseJson(R"({"a": [1, 2]})")));
    EXPECT_TRUE(deepEqual(saved.at("chests"), parseJson(R"({"3": {"x": 1}})")));
    EXPECT_TRUE(deepEqual(saved.at("gun_ticket"), parseJson(R"({"t": 1})")));
    // Each empty value is saved in the form of its field, not in the form it came in: equip_guns
    // came as [] and leaves as {}, equip_props came as {} and leaves as []. mode_first keeps its
    // empty text.
    EXPECT_TRUE(deepEqual(saved.at("equip_guns"), Object{}));
    EXPECT_TRUE(deepEqual(saved.at("equip_props"), Array{}));
    EXPECT_TRUE(deepEqual(saved.at("mode_first"), Value("")));
    // The map id is held as text, so the number 0 comes back as "0".
    EXPECT_EQ(saved.at("cur_map_id"), Value("0"));
    EXPECT_EQ(saved.at("money"), Value(7.5));
}

TEST(HallDocuments, ALevelBeyondTheTableLoadsAsTheHighestAndAFirstDocumentKeepsTheCreationValues) {
    Bench bench;
    const auto ann = bench.join();
    // The table ends at level 3. A value of 1e12 does not fit a 32-bit int, so it has to be
    // limited before it is narrowed, as a plain conversion from floating point would be undefined.
    // A level stored as text is read as its number.
    for (const auto& [stored, loaded] : std::vector<std::pair<std::string_view, int>>{{R"({"level": 99})", 3},
                                                                                      {R"({"level": 1e12})", 3},
                                                                                      {R"({"level": -1e12})", 1},
                                                                                      {R"({"level": "2"})", 2}}) {
        // The same player takes all four documents in turn, so a load also has to lower a level,
        // here from 3 to 1.
        ann->initDataFromDB(document(stored), SubKey::GAME_DATA);
        EXPECT_EQ(ann->level, loaded) << stored;
    }

    const auto bob = bench.join();
    bob->initDataFromDB(first, SubKey::GAME_DATA);
    bob->initDataFromDB(first, SubKey::PROTECT_ARMOR);
    bob->initDataFromDB(first, SubKey::REWARD_DATA);
    EXPECT_EQ(bob->level, 1);
    EXPECT_EQ(bob->armor_level, 0);
    EXPECT_THAT(bob->rewards, IsEmpty());
    // The mark itself must not get into a saved document, or the next load would take a real
    // record for a first one.
    EXPECT_FALSE(bob->buildGameData().contains("__first"));

    bob->initDataFromDB(document("{}"), SubKey::PROTECT_ARMOR);
    EXPECT_EQ(bob->armor_level, 1);
}

TEST(HallDocuments, ANewPlayerBringsTheInitialLoadoutToTheRoyaleOnly) {
    for (const bool royale : {false, true}) {
        test::EditedMap map{"g1043"};
        // Both cases use one kind of copy, and the path alone decides whether the room runs the
        // royale's map.
        Bench bench{{.map = royale ? map.path("g1053/") : map.path()}};
        const auto ann = bench.join();
        // The royale's map gives a rifle, pistol, close-in gun and sniper, one gadget, a block and armour 2.
        const Object saved = ann->buildGameData();
        // The keys are read with at in both cases, so a player without a loadout must still save
        // them, just empty.
        EXPECT_THAT(members(saved.at("equip_guns")), SizeIs(royale ? 4 : 0)) << royale;
        EXPECT_THAT(elements(saved.at("equip_props")), SizeIs(royale ? 1 : 0)) << royale;
        EXPECT_EQ(asNumber(saved.at("armor_value")), royale ? 2 : 0) << royale;
        EXPECT_EQ(ann->level, 1);
    }
}

TEST(HallDocuments, AdvertCountersOfAnotherDayStartAgainFromZero) {
    Bench bench;
    const auto ann = bench.join();
    // Taken from the room's clock, not the machine's, as this is the day the counters are compared
    // with.
    const std::string today = DateUtil::getYearDay(bench.game.room().clock());

    // The stored day is long past, so the counts of 2 and 3 are dropped. ShopAdTimes is absent
    // here and is filled in with 0.
    ann->initDataFromDB(document(R"({"advert_record": {"DayKey": "1999001", "GoldAdTimes": 2, "GameAdTimes": 3}})"),
                        SubKey::ADVERT_DATA);
    EXPECT_TRUE(deepEqual(ann->advert_record,
                          Object{{"DayKey", today}, {"GoldAdTimes", 0}, {"ShopAdTimes", 0}, {"GameAdTimes", 0}}));

    // With today's key the same load must leave the counters untouched, or a new login would give
    // the player his adverts back.
    const Object kept{{"DayKey", today}, {"GoldAdTimes", 2}, {"ShopAdTimes", 1}, {"GameAdTimes", 1}};
    ann->initDataFromDB(Object{{"advert_record", kept}}, SubKey::ADVERT_DATA);
    EXPECT_TRUE(deepEqual(ann->advert_record, kept));

    const auto bob = bench.join();
    // A first document has no day at all, and the record still has to carry today's.
    bob->initDataFromDB(first, SubKey::ADVERT_DATA);
    EXPECT_EQ(bob->advert_record.at("DayKey"), Value(today));
}

TEST(HallDocuments, TheRoyaleLoadoutNeverReachesTheHallOnceTheBroughtOneIsKept) {
    Bench bench;
    const auto ann = bench.join();
    ann->equip_guns = document(R"({"1": {"Id": 5, "ItemId": 426}})");
    // These are the things he brought along. Once they are set, buildGameData takes guns, props
    // and blocks from here, so rifle 426, which he holds in the match, stays out of the saved
    // document.
    ann->original_equip = document(R"({"equip_guns": {"2": {"Id": 1, "ItemId": 300}}, "equip_props": [{"Id": 2}],
        "equip_blocks": {"7": {"Id": 3, "Count": 9}}})");

    const Object saved = ann->buildGameData();
    EXPECT_TRUE(deepEqual(saved.at("equip_guns"), parseJson(R"({"2": {"Id": 1, "ItemId": 300}})")));
    EXPECT_TRUE(deepEqual(saved.at("equip_props"), parseJson(R"([{"Id": 2}])")));
    EXPECT_TRUE(deepEqual(saved.at("equip_blocks"), parseJson(R"({"7": {"Id": 3, "Count": 9}})")));
}

TEST(HallDocuments, ApplyingTheSameDocumentsAgainGrowsNothing) {
    Bench bench;
    const auto ann = bench.join();
    const Object game = document(R"({"level": 2, "money": 4, "yaoshi": 1, "mode_first": ["g1043"]})");
    const Object pending = document(R"({"rewards": [{"Id": "m1", "Count": 1, "Type": 4}]})");
    const Object tasks = document(R"({"task_progresses": [{"Type": 202, "GameType": "g1043", "Value": 3}]})");
    // Two rounds with the same documents must end like one: money is set rather than added, and
    // the lists are replaced rather than extended.
    for (int times = 0; times < 2; ++times) {
        ann->initDataFromDB(game, SubKey::GAME_DATA);
        ann->initDataFromDB(pending, SubKey::REWARD_DATA);
        ann->initDataFromDB(tasks, SubKey::TASK_PROGRESS_DATA);
    }
    EXPECT_EQ(ann->level, 2);
    EXPECT_EQ(ann->getCurrency(), 4);
    EXPECT_EQ(ann->yaoshi, 1);
    EXPECT_THAT(ann->rewards, SizeIs(1));
    EXPECT_THAT(ann->task_progresses, SizeIs(1));
    EXPECT_THAT(elements(ann->mode_first), SizeIs(1));
}

TEST(HallDocuments, TheStoreSavesAPlayerWhoStaysEveryNinetySeconds) {
    Bench bench;
    // The stored 1 and the 4 set next tell whether a save has happened: the store shows 1 until
    // the first one.
    const auto ann = bench.join({{SubKey::GAME_DATA, R"({"yaoshi": 1})"}});
    ann->yaoshi = 4;
    const auto keys = [&] { return member(bench.stored(*ann, SubKey::GAME_DATA), "yaoshi"); };
    // Twenty steps of 5 s make 100 s. The check at 85 s falls before the save is due, and the one
    // after the loop falls behind it.
    for (int second = 5; second <= 100; second += 5) {
        // He keeps moving, or the idle limit would send him off and save him at once.
        ann->onMove({0.5, 64, second * 1.0});
        bench.game.run(5s);
        if (second == 85) {
            EXPECT_EQ(keys(), Value(1)) << "saved before 90 s";
        }
    }
    EXPECT_EQ(keys(), Value(4));
    // A minute online is the one task that a stay alone makes.
    EXPECT_TRUE(deepEqual(member(bench.stored(*ann, SubKey::TASK_PROGRESS_DATA), "task_progresses"),
                          parseJson(R"([{"Type": 101, "GameType": "g1043", "Value": 1}])")));
    // He is still in the room, so the save came from the interval and not from a logout.
    EXPECT_TRUE(bench.game.room().playerManager().getPlayerByUserId(ann->userId));
}

TEST(HallDocuments, ASecondLoginKeepsWhatTheStayGaveAndGrowsNothing) {
    Bench bench;
    // The rest of the test adds to these values, and the second login must not put them back to
    // level 1 and 5 money.
    const auto ann = bench.join({{SubKey::GAME_DATA, R"({"level": 1, "money": 5})"},
                                 {SubKey::REWARD_DATA, R"({"rewards": [{"Id": 5, "Count": 2, "Type": 1}]})"}});
    // The map's level 1 needs 100; level 2 gives 50 money and a key.
    ann->addExp(100);
    ann->cur_map_id = "m3";
    ann->addFragment();

    bench.game.actors()[0].reconnect();
    bench.game.run(1s);

    // The login has to find the same player object again. A new one would have lost whatever was
    // not yet saved.
    ASSERT_EQ(bench.player(bench.game.actors()[0]), ann);
    EXPECT_EQ(ann->level, 2);
    // The stored 5 and the 50 for reaching level 2.
    EXPECT_EQ(ann->getCurrency(), 55);
    EXPECT_EQ(ann->yaoshi, 1);
    // The stored reward and the fragment of map m3, each once although the player has logged in
    // twice.
    EXPECT_THAT(ann->rewards, SizeIs(2));
}

TEST(TaskProgress, RecordsOfOneTaskMergeAndOthersAreAppendedComparedExactly) {
    Bench bench;
    const auto ann = bench.join();
    // Starts with a record that has a key unknown to the controller, which must still be there
    // after a merge.
    ann->task_progresses =
        parseJson(R"([{"Type": 202, "GameType": "g1044", "Remarks": 1, "Value": 1, "Old": true}])").as_array();
    TaskController& tasks = ann->taskController;

    // Records merge when type, game type and remark are all equal, so this one raises the existing
    // value from 1 to 2. A call without an amount counts 1.
    tasks.packingProgressData(*ann, TaskType::GeneralKill, "g1044", 1);
    tasks.packingProgressData(*ann, TaskType::GeneralKill, "g1044", 2);
    // The text "1" is not the number 1, so this gets a record of its own.
    tasks.packingProgressData(*ann, TaskType::GeneralKill, "g1044", Value("1"));
    tasks.packingProgressData(*ann, TaskType::GeneralKill, "g1043", 1);
    // Without a remark the record has no Remarks key, and the second call still finds it and makes
    // the value 2.
    tasks.packingProgressData(*ann, TaskType::Online, "g1044");
    tasks.packingProgressData(*ann, TaskType::Online, "g1044");
    // An amount of 0 still makes a record.
    tasks.packingProgressData(*ann, TaskType::GainCoin, "g1044", Money::MONEY, 0);

    EXPECT_TRUE(deepEqual(ann->task_progresses, parseJson(R"([
        {"Type": 202, "GameType": "g1044", "Remarks": 1, "Value": 2, "Old": true},
        {"Type": 202, "GameType": "g1044", "Remarks": 2, "Value": 1},
        {"Type": 202, "GameType": "g1044", "Remarks": "1", "Value": 1},
        {"Type": 202, "GameType": "g1043", "Remarks": 1, "Value": 1},
        {"Type": 101, "GameType": "g1044", "Value": 2},
        {"Type": 102, "GameType": "g1044", "Remarks": 3, "Value": 0}])")));
}

TEST(TaskProgress, WinKillsWaitForAWin) {
    Bench bench;
    const auto ann = bench.join();
    TaskController& tasks = ann->taskController;
    tasks.packingProgressData(*ann, TaskType::WinKill, "g1043", 1);
    tasks.packingProgressData(*ann, TaskType::WinKill, "g1043", 1);
    // Nothing may show in the player's records yet: they are what gets saved, and a match that is
    // not won must not count these kills.
    EXPECT_THAT(ann->task_progresses, IsEmpty());

    // Moves the held kills over, merged into one record with the value 2.
    tasks.saveWinProgresses(*ann);
    EXPECT_TRUE(deepEqual(ann->task_progresses,
                          parseJson(R"([{"Type": 214, "GameType": "g1043", "Remarks": 1, "Value": 2}])")));
}

} // namespace
} // namespace gamelayer::g1043::playerbench
