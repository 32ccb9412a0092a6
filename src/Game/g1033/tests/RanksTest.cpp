/*
 * Plays one short match for each variant of the map and compares the recorded sorted-set calls
 * with those expected for its number of rank NPCs. The map's text is edited first and the clock is
 * set in the prepare hook, so the week in the keys is fixed. Then ann kills bob twice, which ends
 * the match. The start-up calls repeat for each NPC, while the winner's kills are added once.
 */
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "Game/g1033/tests/MatchFixture.h"
#include "standin/platform/GameDataService.h"
#include "support/EditedMap.h"

namespace gamelayer::g1033::matchtest {
namespace {

using namespace ::testing;

/// Wednesday 10 October 2018, 12:00, in week 41.
constexpr UnixTime aWednesday = 1539172800;
constexpr std::string_view weekKey = "g1032.score.week.201841";
constexpr std::string_view lastWeekKey = "g1032.score.week.201840";

constexpr std::string_view firstRankNpc = R"(rankNpc:
  - id: 1
    initPos: [-6, 64, 6, 180]
    name: "Top gunners"
    title: "Kills this week"
)";

TEST(MatchBoards, TheKillsOfTheWinnerReachTheWeeksBoardOnceAndAPlayerWithoutAKillOrAMapWithoutARankNpcAddNothing) {
    struct Case {
        std::string_view name;
        std::string rankNpcs;
        int npcCount;
    };
    const Case cases[] = {
        {"one rank NPC", std::string{firstRankNpc}, 1},
        {"two rank NPCs",
         fmt::format("{}  - id: 2\n    initPos: [6, 64, 6, 0]\n    name: \"More\"\n    title: \"Again\"\n",
                     firstRankNpc),
         2},
        {"no rank NPC", "rankNpc: []\n", 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const test::EditedMap map{"g1033"};
        // The searched text must match the map's own, indentation included. The first case puts
        // back the same text, so it plays the map as it is.
        map.replace(firstRankNpc, item.rankNpcs);
        Match game{{.map = map.path(), .prepare = [](Rig& rig) { rig.scheduler.setWallClock(aWednesday); }}};
        // The same keys as the hall's; without a rank NPC nothing goes to the sorted-set store.
        std::vector<std::string> atInit;
        // The expiry is eleven and a half days after the clock's noon, one full week after week 41
        // ends, so the board can still be read as last week's. The expiries of all NPCs come
        // before the first read.
        for (int npc = 0; npc < item.npcCount; ++npc)
            atInit.push_back(fmt::format(R"(ZExpireat("{}", "1540166400"))", weekKey));
        for (int npc = 0; npc < item.npcCount; ++npc) {
            atInit.push_back(fmt::format(R"(ZRange("{}", 0, 9))", weekKey));
            atInit.push_back(fmt::format(R"(ZRange("{}", 0, 9))", lastWeekKey));
        }
        EXPECT_THAT(game.callTexts({"ZExpireat", "ZRange"}), ElementsAreArray(atInit));

        const Actor ann = game.join();
        const standin::User user = game.newUser();
        // The record must be there before bob joins, for it puts him in team 2, against ann.
        game.platform.service<standin::GameDataService>().preset({"g1032", user.attr.userId, "1"},
                                                                 Object{{"teamId", 2}});
        const Actor bob = game.join(user);
        game.toRunning();
        game.run(3s);
        ann.kill(bob);
        game.run(5s);
        ann.kill(bob);
        ASSERT_EQ(game.phase(), "GameOver");
        game.run(2s);
        // Bob made no kill: no increment of 0 for him.
        std::vector<std::string> added;
        // Two rank NPCs share one key, so a second increment would count the kills double.
        if (item.npcCount > 0) added.push_back(fmt::format(R"(ZIncrBy("{}", "{}", 2))", weekKey, ann.userId().value()));
        EXPECT_THAT(game.callTexts({"ZIncrBy"}), ElementsAreArray(added));
    }
}

} // namespace
} // namespace gamelayer::g1033::matchtest
