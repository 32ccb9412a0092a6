#include <sstream>

#include "engine_base/util/StringUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/Room.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "playtest/Narrator.h"
#include "support/Playtest.h"

namespace gamelayer {
namespace {

using namespace playtest;
using namespace testing;
using namespace std::chrono_literals;

constexpr std::string_view header = "rank  player           kills  gold  result";

/// The lines of the table that closes a run.
std::vector<std::string> resultTable(const Rig& rig) {
    std::ostringstream out;
    Narrator{rig, out}.printResult();
    std::vector<std::string> lines = StringUtil::split(out.str(), "\n");
    std::erase(lines, "");
    return lines;
}

/// A mode of the test's own, which the test settles by hand.
struct Settling : Test {
    Playtest game{[](server::Room&) {}};
    std::array<Actor, 3> players = game.join<3>();
    server::RewardManager& rewards = game.room().rewardManager();
    server::ReportManager& reports = game.room().reportManager();
};

TEST_F(Settling, ThePlatformsListTellsEachPlayersLastSettlement) {
    const auto& [ann, bob, cat] = players;
    // A first round: ann wins with two kills, bob is second with one.
    rewards.startGame();
    rewards.addRewardQueue(ann.userId(), 1);
    rewards.addRewardQueue(bob.userId(), 2);
    rewards.getQueueReward(nullptr);
    reports.reportUserWin(ann.userId());
    reports.reportUserData(ann.userId(), 2, 1, 1);
    reports.reportUserData(bob.userId(), 1, 2, 1);
    game.run(2s);
    // A second, of bob alone, who wins it with three kills. Cat is never settled.
    rewards.startGame();
    rewards.addRewardQueue(bob.userId(), 1);
    rewards.getQueueReward(nullptr);
    reports.reportUserWin(bob.userId());
    reports.reportUserData(bob.userId(), 3, 1, 1);
    game.run(2s);
    // The stand-in platform pays 100 gold for rank 1.
    EXPECT_THAT(resultTable(game), ElementsAre(header,                                    //
                                               "   1  ann                  2   100  won", //
                                               "   1  bob                  3   100  won"));
}

TEST_F(Settling, AReportWithoutAWinIsALossAndWhatNobodyToldStaysUnknown) {
    const auto& [ann, bob, cat] = players;
    game.platform.fail("settlement/list", standin::WebFault::held());
    rewards.startGame();
    rewards.addRewardQueue(bob.userId(), 2);
    rewards.addRewardQueue(cat.userId(), 3);
    rewards.getQueueReward(nullptr);
    reports.reportUserData(cat.userId(), 1, 3, 1);
    // Of bob only his time is reported, which tells nothing of his match.
    reports.reportUserTime(bob.userId(), 30);
    game.run(2s);
    EXPECT_THAT(resultTable(game), ElementsAre(header,                                  //
                                               "   2  bob                  -     -  -", //
                                               "   3  cat                  1     -  lost"));
    game.platform.recover();
}

TEST_F(Settling, TheHostsSettlementsTellEachPlayersLastToo) {
    const auto& [ann, bob, cat] = players;
    host::MatchApi& match = game.room().host().match();
    const auto entry = [](std::string_view name, int rank, int isWin) {
        return Object{{"name", name}, {"rank", rank}, {"isWin", isWin}, {"kills", rank}, {"gold", 100 - rank}};
    };
    match.sendGameSettlement(ann.rakssid(), toJson(Object{{"players", Array{entry("ann", 1, 1), entry("bob", 2, 0)}}}),
                             true);
    // A later round without ann, who has left.
    match.sendGameSettlement(bob.rakssid(), toJson(Object{{"players", Array{entry("bob", 1, 2)}}}), true);
    EXPECT_THAT(resultTable(game), ElementsAre(header,                                    //
                                               "   1  ann                  1    99  won", //
                                               "   1  bob                  1    99  no winner"));
}

TEST_F(Settling, ARunThatSettlesNobodySaysSo) {
    game.run(2s);
    EXPECT_THAT(resultTable(game), ElementsAre("3 played; the mode settles nobody."));
}

} // namespace
} // namespace gamelayer
