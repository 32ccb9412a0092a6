#include <string>

#include "Game/g1043/server/config/SafeAreaConfig.h"
#include "Game/g1043/tests/RoyaleFixture.h"

namespace gamelayer::g1043::royaletest {
namespace {

using namespace testing;
using namespace std::chrono_literals;

TEST(RoyaleZones, TheRoyaleMapLoads) {
    const RoyaleMap map;
    Playtest game{"g1043", map.options()};
    ASSERT_TRUE(game.hasStarted()) << PrintToString(game.takeFailures());
}

TEST(RoyaleZones, BadZonesAndTreesAreRefusedAtLoadWithTheirPlace) {
    struct Bad {
        std::string file;
        std::string from;
        std::string to;
        std::string error;
    };
    for (const Bad& bad : {
             Bad{"AreaConfig.csv", "-60#0#-60", "-60#0", "startPos"},
             Bad{"AreaConfig.csv", "60#128#60", "-70#128#60", "endPos"},
             Bad{"AreaConfig.csv", "\t5\t10\t5\t#", "\tsoon\t10\t5\t#", "waitShrinkTime"},
             // The tree of id 1 is the one that a draw falls back to.
             Bad{"SafeAreaConfig.csv", "\n1\t1\t2#3", "\n3\t1\t2#3", "tree of id 1"},
             Bad{"SafeAreaConfig.csv", "\n2\t1\t2", "\n2\t9\t2", "area1"},
             // Zone 3 can be drawn at level 2, and nothing of level 3 may stand under it: the draw would never end.
             Bad{"AreaConfig.csv", "\t5\t3\t5\t#\t0", "\t5\t3\t5\t#\t2", "zone 3"},
         }) {
        const RoyaleMap map;
        map.edit(bad.from, bad.to, bad.file);
        Playtest game{"g1043", map.options()};
        EXPECT_FALSE(game.hasStarted()) << bad.to;
        EXPECT_THAT(game.takeFailures(), Contains(AllOf(HasSubstr(bad.file), HasSubstr(bad.error)))) << bad.to;
    }
}

/// The health that the poison took from the actor, one entry a hit, since the first `from` hits.
std::vector<std::string> poisonHits(const Playtest& game, const Actor& actor, std::size_t from = 0) {
    std::vector<std::string> hits;
    for (const std::string& call : game.callTexts({"heal"}))
        if (call.starts_with("heal(" + actor.rakssid().text() + ",")) hits.push_back(call);
    hits.erase(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(std::min(from, hits.size())));
    return hits;
}

TEST(RoyalePoison, OnlyAMoveOutOfThePoisonZoneSetsThePoisonAndOnlyAMoveBackInClearsIt) {
    const CalmRoyale map;
    Playtest game{"g1043", map.options()};
    auto [ann, bob] = game.join<2>();
    runUntilPhase(game, "Flying");
    bob.move({-50, 64, -50});
    // Before the second zone step there is no poison zone.
    game.run(8s);
    ann.move({70, 64, 0});
    EXPECT_THAT(game.commonData(ann, "ShowPoisonMask"), IsEmpty());

    // Zone 1 is the poison zone 17 s after the start of the flight, with a bleed of 5.
    game.run(10s);
    ann.move({70, 64, 1});
    EXPECT_THAT(game.commonData(ann, "ShowPoisonMask"), ElementsAre("isShow=true"));
    game.run(3s);
    const std::string bleed = "heal(" + ann.rakssid().text() + ", -5)";
    EXPECT_THAT(poisonHits(game, ann), ElementsAre(bleed, bleed, bleed));
    ann.move({0, 64, 0});
    EXPECT_THAT(game.commonData(ann, "ShowPoisonMask"), ElementsAre("isShow=true", "isShow=false"));
    game.run(3s);
    EXPECT_THAT(poisonHits(game, ann), SizeIs(3));

    // Zone 1 has shrunk past Bob by now, 32 s after the start, but he takes nothing until he moves.
    game.run(8s);
    EXPECT_THAT(poisonHits(game, bob), IsEmpty());
    bob.move({-50, 64, -49});
    game.run(2s);
    EXPECT_THAT(poisonHits(game, bob), SizeIs(2));
}

TEST(RoyalePoison, AKillInThePoisonShowsTheKillersLineAndThePoisonLine) {
    const CalmRoyale map;
    Playtest game{"g1043", map.options()};
    auto [ann, bob] = game.join<2>();
    runUntilPhase(game, "Flying");
    game.run(18s);
    ann.move({70, 64, 0});
    gunShot(bob, ann);
    const auto feed = game.calls("sendKillMsg");
    ASSERT_THAT(feed, SizeIs(2));
    EXPECT_EQ(feed[0].json(1)["killer"].text(), bob.name());
    EXPECT_EQ(feed[1].json(1)["killer"].text(), "");
    EXPECT_EQ(feed[1].json(1)["dead"].text(), ann.name());
    EXPECT_EQ(feed[1].json(1)["poison"].integer(), 1);
}

TEST(RoyalePoison, TheLastTwoInThePoisonFallInOnePassAndTheWinnerIsHurtNoMore) {
    const CalmRoyale map{1};
    Playtest game{"g1043", map.options()};
    auto [ann, bob] = game.join<2>();
    runUntilPhase(game, "Flying");
    game.run(18s);
    // Both lose the same health every second; Ann, the first of the match, falls first.
    ann.move({70, 64, 0});
    bob.move({70, 64, 1});
    runUntilPhase(game, "GameOver");
    EXPECT_TRUE(bob.isStanding());
    const std::size_t hits = poisonHits(game, bob).size();
    game.run(4s);
    EXPECT_THAT(poisonHits(game, bob, hits), IsEmpty());
    ASSERT_THAT(resultsOf(game, bob), SizeIs(1));
    EXPECT_EQ(member(resultsOf(game, bob)[0], "Rank"), Value(1));
    EXPECT_EQ(member(resultsOf(game, bob)[0], "Win"), Value(true));
    EXPECT_EQ(member(resultsOf(game, ann).at(0), "Rank"), Value(2));
}

} // namespace
} // namespace gamelayer::g1043::royaletest
