/*
 * Plays whole rooms through Playtest and checks what game init, the way back to the hall, the
 * choice of play mode and the online task send to the host or leave in the player. A test that
 * needs another map edits a copy with EditedMap first and passes its path, because the room reads
 * the map as it is made. After that the test moves time with run, so each expected number of calls
 * follows from the seconds run so far. Results are read from the recorded host calls, or from the
 * players of the room.
 */
#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

#include "Game/g1043/server/Define.h"
#include "Game/g1043/server/GamePlayer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/player/Players.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;

TEST(GunGameEntry, GameInitSetsTheHostsSwitchesAndTheGameTypesApart) {
    EditedMap map{"g1043"};
    // With the map's hall type changed to g1099, the g1042 expected from the reward manager below
    // cannot have come from this key.
    map.replace("hallGameType: g1042", "hallGameType: g1099", "config.yml");
    Playtest game{"g1043", {.map = map.path()}};
    EXPECT_THAT(game.callTexts({"setNeedFoodStats", "setFoodHeal", "setAllowHeadshot", "setRenderYawThresholdAndScale",
                                "putIntPrefs", "setServerGameType"}),
                ElementsAre("setNeedFoodStats(false)", "setFoodHeal(false)", "setAllowHeadshot(true)",
                            "setRenderYawThresholdAndScale(1, 1)", R"(putIntPrefs("HurtProtectTime", 0))",
                            R"(setServerGameType("g1043"))"));
    EXPECT_EQ(game.room().rewardManager().getGameType(), "g1042");
}

TEST(GunGameEntry, APlayerSentToTheHallIsSentAgainEveryTenSecondsUntilHeLeaves) {
    Playtest game{"g1043"};
    // The host keeps him, as one whose server was full.
    game.host.movesPlayers = false;
    auto [ann, bob] = game.join<2>();
    game.run(1s);
    ann.send("BackHall");
    // Sends are due at 0, 10 and 20 s after the request, so 25 s gives three and stops halfway to
    // the fourth.
    game.run(25s);
    const auto annsSends = [&] {
        return game.callTexts({"sendEnterOtherGame"}) | std::views::filter([&](const std::string& call) {
                   // The comma closes the id, so that a connection 1 does not also match the calls
                   // of a connection 12.
                   return call.starts_with("sendEnterOtherGame(" + std::to_string(ann.rakssid().value()) + ",");
               });
    };
    EXPECT_EQ(std::ranges::distance(annsSends()), 3);
    // The tip is given once per request, while the send itself has been made three times by now.
    EXPECT_THAT(game.messages(host::MessageId{Messages::msgWaitBackHall.number}), SizeIs(1));
    ann.leave();
    // Long enough for three more sends if the entry outlived his logout.
    game.run(30s);
    EXPECT_EQ(std::ranges::distance(annsSends()), 3) << "nothing after his logout";
}

TEST(GunGameEntry, ASecondRequestSendsAtOnceAndRestartsTheWaitOfTheOneEntry) {
    Playtest game{"g1043"};
    game.host.movesPlayers = false;
    auto [ann, bob] = game.join<2>();
    game.run(1s);
    ann.send("BackHall");
    game.run(6s);
    ann.send("PlayAgain");
    std::vector<int> topTips;
    for (const auto& call : game.calls("broadCastMsgByType")) {
        // Keeps ann's broadcasts with these two arguments, so that tips of another kind cannot
        // disturb the order compared below.
        if (call[0].int64() == ann.rakssid().value() && call[1].integer() == 1 && call[2].integer() == 3600)
            topTips.push_back(call[3].integer());
    }
    EXPECT_THAT(topTips, ElementsAre(Messages::msgWaitBackHall.number, Messages::msgWaitMatching.number,
                                     Messages::msgWaitBackHall.number))
        << "the play-again tip comes before the tip of the queue";
    game.run(2s);
    const auto annsSends = [&] {
        std::vector<std::string> sent;
        for (const auto& call : game.calls("sendEnterOtherGame")) {
            if (call[0].int64() == ann.rakssid().value()) sent.push_back(call[1].text());
        }
        return sent;
    };
    // Both requests send at once, each to its own destination: BackHall to g1042 and PlayAgain to
    // g1043.
    EXPECT_THAT(annsSends(), ElementsAre("g1042", "g1043"));
    // The second request was made 6 s after the first: nothing 10 s after the first, again 10 s after the second.
    game.run(5s);
    // Now 13 s after the first request and 7 s after the second. A wait still counted from the
    // first would have sent again at 10 s.
    EXPECT_THAT(annsSends(), SizeIs(2));
    game.run(5s);
    // Now 12 s after the second request, so its first repeat is in. It goes to g1043 alone: the
    // second request took over the entry of the first instead of adding another.
    EXPECT_THAT(annsSends(), ElementsAre("g1042", "g1043", "g1043"));
}

TEST(GunGameEntry, AMapThatLacksWhatItsPlayModeNeedsStopsAtGameInitNamingTheKey) {
    struct Case {
        // The key is looked for as a part of the failure text, so a case may give the file and
        // line with it or just the name.
        std::string_view map, from, to, key;
    };
    const Case cases[] = {
        {"g1043", "gameType: g1043", "gameType: g1099", "config.yml:4: gameType"},
        // A number key that is no number is a fault of the map, not a default.
        {"g1043", "prepareTime: 5", "prepareTime: soon", "config.yml:15: prepareTime"},
        {"g1043", "maxGameAdTimes: 1", "maxGameAdTimes: [1]", "maxGameAdTimes"},
        {"g1045", "waitRevengeTime: 10", "", "waitRevengeTime"},
        {"g1053", "creatSupplyTime:", "creatSupplyTimes:", "creatSupplyTime"},
        {"g1053", "initialConfig:", "initialConfigs:", "initialConfig"},
        {"g1043", "initPos:\n  - {x: 0, y: 64, z: 0}", "initPos: []", "initPos"},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.key);
        const EditedMap map{edit.map};
        map.replace(edit.from, edit.to);
        // The copy is declared before the room and is therefore destroyed after it.
        Playtest game{edit.map, {.map = map.path()}};
        EXPECT_FALSE(game.hasStarted());
        // One matcher also demands exactly one failure: the room must not add follow-up faults to
        // the one that stopped it.
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(edit.key)));
    }
}

TEST(GunGameEntry, EachGameTypePicksItsPlayModeAndAMapWithoutOneIsATeamFight) {
    struct Case {
        std::string_view map, from, to, toolBar;
    };
    // An empty replacement takes the gameType line out of the map, and the room is then expected
    // to show the team's data. The g3043, g3044 and g3045 cases must pick the same mode as their
    // g1 counterparts.
    const Case cases[] = {
        {"g1043", "gameType: g1043", "", "VortiqTeamData"},
        {"g1043", "gameType: g1043", "gameType: g3043", "VortiqTeamData"},
        {"g1044", "gameType: g1044", "gameType: g3044", "VortiqPersonData"},
        {"g1045", "gameType: g1045", "gameType: g3045", "Vortiq1v1Data"},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.to);
        const EditedMap map{edit.map};
        map.replace(edit.from, edit.to);
        Playtest game{edit.map, {.map = map.path()}};
        ASSERT_TRUE(game.hasStarted());
        const auto [ann, bob] = game.join<2>();
        game.runUntilPhase("Running");
        game.run(2s);
        EXPECT_THAT(game.commonData(ann, edit.toolBar), Not(IsEmpty()));
        // The first 10 characters are "gameType: ", so "gameType: g3044" leaves g3044. With the
        // line removed the host is told g1043, the name of the map's own folder.
        const std::string gameType = edit.to.empty() ? "g1043" : std::string{edit.to.substr(10)};
        EXPECT_THAT(game.callTexts({"setServerGameType"}), ElementsAre(R"(setServerGameType(")" + gameType + R"("))"));
    }
}

TEST(GunGameEntry, EveryPlayerPresentOnEverySixtiethTickMakesOneOnlineProgress) {
    const EditedMap map{"g1043"};
    // Two players join below, which would be enough to start a match with the map's own value of
    // 2.
    map.replace("startPlayers: 2", "startPlayers: 6");
    Playtest game{"g1043", {.map = map.path()}};
    const Players<GamePlayer> players{game.room().playerManager()};
    // Gives the value of his first Online record, or 0 while he has none. On the way it checks
    // that the record names the game and carries no remark.
    const auto online = [&](const Actor& actor) {
        for (const Value& record : players.byUserId(actor.userId())->task_progresses) {
            if (member(record, "Type") == Value(TaskType::Online)) {
                EXPECT_EQ(member(record, "GameType"), Value("g1043"));
                EXPECT_TRUE(member(record, "Remarks").is_null());
                return asNumber(member(record, "Value")).value_or(0);
            }
        }
        return 0.0;
    };
    const Actor ann = game.join();
    game.run(59s);
    EXPECT_EQ(online(ann), 0);
    game.run(1s);
    EXPECT_EQ(online(ann), 1);
    // Half a second puts bob's login between the 60th tick and the next. After 59 s the room is at
    // 119.5 s, one tick short of the mark at 120. One second later the mark counts for both, which
    // makes ann's second and bob's first.
    game.run(500ms);
    const Actor bob = game.join();
    game.run(59s);
    EXPECT_EQ(online(bob), 0) << "59 ticks between two marks count for nothing";
    game.run(1s);
    EXPECT_EQ(online(ann), 2);
    EXPECT_EQ(online(bob), 1);
}

} // namespace
} // namespace gamelayer::g1043
