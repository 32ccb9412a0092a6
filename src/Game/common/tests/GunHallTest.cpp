/*
 * Checks three parts that need no running game: the hall record read from a document and written
 * back, the armour pool that takes damage before health does, and the count of idle seconds. They
 * share no state, and each test builds its own values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/common/armour/ArmourPool.h"
#include "Game/common/gunhall/HallRecord.h"
#include "Game/common/idle/StandBy.h"

namespace gamelayer::common {
namespace {

TEST(HallRecord, AFirstDocumentGivesTheDefaultsAndEmptyMapsMayComeAsLists) {
    // With `__first` set, the 40 beside it is not taken over and the defaults stand.
    const HallRecord first = HallRecord::read(Object{{"__first", true}, {"money", 40}});
    EXPECT_EQ(first.money, 0);
    EXPECT_EQ(first.teamId, 1);
    EXPECT_TRUE(first.guns.empty());

    const HallRecord stored = HallRecord::read(
        parseJson(R"({"money": 12, "guns": [], "gunSprayPaints": {}, "specialClothing": [], "teamId": 2})"));
    EXPECT_EQ(stored.money, 12);
    EXPECT_EQ(stored.teamId, 2);
    EXPECT_TRUE(stored.guns.empty() && stored.gunSprayPaints.empty() && stored.specialClothing.empty());
}

TEST(HallRecord, ShortOrForgedEntriesReadAsZeroAndUnknownMembersSurviveASave) {
    // A gun's list is read place by place, so the null in "428" becomes 0 while 10 and 0.05 keep
    // their places. A paint given as the text "2" reads as a number, but an object or a list where
    // a single value belongs drops the entry.
    const Value document = parseJson(R"({
        "money": -5, "teamId": 1.5, "level": 7,
        "guns": {"426": [2], "427": [], "428": [null, 10, 0.05], "999": [1, "x", 0.05]},
        "gunSprayPaints": {"4260": 1, "4261": "2", "4262": {}},
        "specialClothing": {"3": "1", "4": 0, "5": [1]}
    })");
    const HallRecord record = HallRecord::read(document);
    EXPECT_EQ(record.money, 0);
    EXPECT_EQ(record.teamId, 0) << "a team that is no whole number names none";
    EXPECT_EQ(record.guns.at("426"), (HallRecord::Forged{2, 0, 0}));
    EXPECT_EQ(record.guns.at("427"), (HallRecord::Forged{0, 0, 0}));
    EXPECT_EQ(record.guns.at("428"), (HallRecord::Forged{0, 10, 0.05}));
    EXPECT_EQ(record.guns.at("999"), (HallRecord::Forged{1, 0, 0.05}));
    EXPECT_EQ(record.gunSprayPaints, (std::map<std::string, double>{{"4260", 1}, {"4261", 2}}));
    EXPECT_EQ(record.specialClothing, (std::map<std::string, std::string>{{"3", "1"}, {"4", "0"}}));

    // The guns are written at full length even where they were read short, and `level`, which the
    // record has no use for, is carried through.
    const Object written = record.write();
    EXPECT_EQ(toJson(written.at("level")), "7");
    EXPECT_EQ(toJson(written.at("guns")), R"({"426":[2,0,0],"427":[0,0,0],"428":[0,10,0.05],"999":[1,0,0.05]})");
    EXPECT_EQ(toJson(written.at("specialClothing")), R"({"3":"1","4":"0"})");
    EXPECT_FALSE(written.contains("__first"));
}

TEST(ArmourPool, APoolTakesHitsBeforeHealthAndABlastIsRaised) {
    struct Case {
        double pool;
        double damage;
        double passes;
        double left;
        bool changed;
    };
    // A pool of 3 against 8.5 falls to 0 and lets 5.5 through. An empty pool lets the whole damage
    // through and reports no change.
    const Case cases[] = {{20, 30, 10, 0, true}, {20, 10, 0, 10, true}, {0, 7, 7, 0, false}, {3, 8.5, 5.5, 0, true}};
    for (const Case& item : cases) {
        ArmourPool pool{.curDefense = item.pool, .maxDefense = 50};
        bool changed = false;
        EXPECT_EQ(pool.subDefense(item.damage, changed), item.passes) << item.pool << " against " << item.damage;
        EXPECT_EQ(pool.curDefense, item.left);
        EXPECT_EQ(changed, item.changed);
    }
    EXPECT_EQ(blastDamage("explosion", 4), 10);
    EXPECT_EQ(blastDamage("explosion.player", 30), 39);
    EXPECT_EQ(blastDamage("player", 4), 4);
}

TEST(StandBy, OnlyAChangeOfPositionRestartsTheCountAndAShortLimitKicksUnwarned) {
    StandBy idle{10};
    idle.onMove({1, 64, 1});
    std::vector<StandBy::Step> steps;
    for (int second = 1; second <= 20; ++second) {
        // This is the position he already has. Had it restarted the count, the warning would come
        // at the 14th tick and not at the tenth.
        if (second == 5) idle.onMove({1, 64, 1});
        steps.push_back(idle.tick(20));
    }
    EXPECT_EQ(steps[9], StandBy::Step::Warn);
    EXPECT_EQ(steps[19], StandBy::Step::Kick);
    EXPECT_EQ(std::ranges::count(steps, StandBy::Step::Warn), 1);

    // The limit of 8 is reached before the warning at 10 is due.
    StandBy shortLimit{10};
    for (int second = 1; second < 8; ++second) EXPECT_EQ(shortLimit.tick(8), StandBy::Step::None);
    EXPECT_EQ(shortLimit.tick(8), StandBy::Step::Kick);
}

} // namespace
} // namespace gamelayer::common
