/*
 * Plays whole duels on a copy of the map and checks what leaves the game: host calls, data sent to
 * the players, and requests and records at the platform. Most cases seat two players, run to the
 * fight, let one defeat the other and run on to the result; others break that path by leaving,
 * idling, tying or asking for another duel. The first seat is team 1, blue and left, the second is
 * team 2, red and right, and the expected values depend on the order of joining. The end of a duel
 * is first seen in the loser's payment, and the results follow later.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Game/g1043/tests/DuelFixture.h"
#include "engine_server/messages/IMessages.h"
#include "standin/platform/GameDataService.h"

namespace gamelayer::g1043::dueltest {
namespace {

using namespace testing;

/// The season honour uploaded for him, in all; none if nothing was.
std::optional<double> honourOf(const Playtest& game, const Actor& actor) {
    // Starts empty rather than at 0, so that a case can tell no upload from uploads that add up to
    // 0.
    std::optional<double> honour;
    for (const auto& request : game.platform.requests("user/segment/integral")) {
        for (const Field& entry : request.json().items()) {
            if (entry["userId"].int64() == actor.userId().value())
                honour = honour.value_or(0) + entry["integral"].number();
        }
    }
    return honour;
}

/// The platform rank under which he was last queued for a reward.
std::optional<int> platformRank(const Playtest& game, const Actor& actor) {
    // Later entries overwrite earlier ones, so the last request that names him decides.
    std::optional<int> rank;
    for (const auto& request : game.platform.requests("settlement/list")) {
        for (const Field& entry : request.json().items()) {
            if (entry["userId"].int64() == actor.userId().value()) rank = entry["rank"].integer();
        }
    }
    return rank;
}

// The host call expected when he pays for a chest: chest 4 at price 10 gives 70004 and 10 as
// second and third arguments. The cast keeps decimals out of the text.
std::string payment(const Actor& payer, int chest, double price) {
    return "consumeDiamonds(" + payer.rakssid().text() + ", " + std::to_string(70000 + chest) + ", " +
           std::to_string(static_cast<int>(price)) + ", \"1\", true)";
}

TEST(Duel, TheLowerOfTheTwoPicksIsStakedAndAPickThatNamesNoChestCountsForNothing) {
    // Picks are listed in the order of sending. With 3 against 2 the stake is 2. After a 4, a
    // later 9, 0 or x leaves the 4 standing, while a 9 sent first leaves the initial 1, which is
    // then the lower of the two.
    const struct {
        std::vector<std::string_view> ann, bob;
        int bobsPick, stake;
    } cases[] = {
        {{"index=3"}, {"index=2"}, 2, 2},
        {{"index=4"}, {"index=4"}, 4, 4},
        {{}, {}, 1, 1},
        {{"index=4"}, {"index=4", "index=9"}, 4, 4},
        {{"index=4"}, {"index=4", "index=0"}, 4, 4},
        {{"index=4"}, {"index=4", "index=x"}, 4, 4},
        {{"index=3"}, {"index=9"}, 1, 1},
    };
    for (const auto& picks : cases) {
        const DuelMap map;
        Playtest game{"g1045", map.options()};
        auto [ann, bob] = game.join<2>();
        game.run(2s);
        for (const auto pick : picks.ann) ann.send("Select1v1Box", pick);
        for (const auto pick : picks.bob) bob.send("Select1v1Box", pick);
        // The preparation's panel shows the stake that the selection left.
        game.runUntilMessage(Messages::msgGameStartTip);
        const Field panel = payloads(game, bob, "1v1Data").back();
        // State 1 is the preparation; the selection before it has state 0.
        EXPECT_EQ(panel["state"].integer(), 1);
        EXPECT_EQ(panel["final_select_index"].integer(), picks.stake) << picks.stake;
        EXPECT_EQ(panel["right_select_index"].integer(), picks.bobsPick);
        // Bob joined second, so his own pick is the one on the right.
        EXPECT_EQ(panel["self_select_index"].integer(), panel["right_select_index"].integer());
    }
}

TEST(Duel, TheWinnerInSeatTwoGetsTheChestAndRankOneTheHallHearsOfItAndTheLoserPays) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    game.run(2s);
    ann.send("Select1v1Box", "index=4");
    bob.send("Select1v1Box", "index=4");
    runToFight(game);
    // The second seat wins here, so a rank or a payment that followed the seats would come out the
    // wrong way round.
    defeat(bob, ann);
    runToResult(game, bob);

    EXPECT_THAT(game.callTexts({"consumeDiamonds"}), ElementsAre(payment(ann, 4, 10)));
    const auto notices = game.platform.requests("msg/send");
    ASSERT_THAT(notices, SizeIs(1));
    const Field notice = notices[0].json();
    EXPECT_EQ(notice["msgType"].integer(), 4);
    EXPECT_EQ(notice["scope"].text(), "game");
    // The notice goes to the hall's game, g1042, though the duel is played in g1045.
    EXPECT_EQ(notice["gameType"].text(), "g1042");
    EXPECT_EQ(notice["targets"].size(), 0U);
    // The content is JSON inside a JSON string and has to be parsed a second time.
    const Field content{parseJson(notice["content"].text()), "content"};
    EXPECT_EQ(content["message"].text(), "A diamond chest was won in a duel");
    EXPECT_EQ(content["params"].text(), "bob");
    // The winner ranks first with the platform, whichever seat he had.
    EXPECT_EQ(platformRank(game, bob), 1);
    EXPECT_EQ(platformRank(game, ann), 2);
    for (const Actor& receiver : {ann, bob}) {
        const Field result = payloads(game, receiver, "1v1ResultData").back();
        EXPECT_EQ(result["win_team"].integer(), 2);
        EXPECT_EQ(result["red_kills"].integer(), 1);
        EXPECT_TRUE(result["revenge_btn_enable"].boolean());
    }

    // The stored record is read after he has left; it lies under the hall's game id and holds one
    // chest with the staked number 4.
    bob.leave();
    const Value stored = game.platform.service<standin::GameDataService>().stored({"g1042", bob.userId(), "5"});
    EXPECT_THAT(toJson(stored), HasSubstr(R"({"Id":4,"Count":1,"Type":3})"));
}

TEST(Duel, ATieRunsAnotherExtraTimeUntilAKillDecidesItAtItsEnd) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    // The fight, 20 s, and a whole extra time, 5 s, without a kill; the second extra time begins.
    game.runUntilMessage(Messages::msgGameStartTip);
    // 20 s and 5 s end the fight and the first extra time, and one more second lies in the second
    // extra time, which ends about 30 s after the start. The payment is therefore still missing at
    // 29 s and made at 31 s.
    game.run(26s);
    defeat(ann, bob);
    game.run(3s);
    EXPECT_THAT(game.calls("consumeDiamonds"), IsEmpty()) << "a kill in extra time waits for its end";
    game.run(2s);
    EXPECT_THAT(game.callTexts({"consumeDiamonds"}), ElementsAre(payment(bob, 1, 1)));
    // A bar with time=1 comes once in each countdown, so three of them prove one fight and two
    // extra times. The kill appears only in the third.
    std::vector<std::string> lastSeconds;
    for (const std::string& bar : game.commonData(ann, "Vortiq1v1Data")) {
        if (bar.starts_with("time=1&")) lastSeconds.push_back(bar);
    }
    EXPECT_THAT(lastSeconds,
                ElementsAre("time=1&redKills=0&blueKills=0&selfTeam=1", "time=1&redKills=0&blueKills=0&selfTeam=1",
                            "time=1&redKills=0&blueKills=1&selfTeam=1"))
        << "the last second of the fight and of each extra time";
}

TEST(Duel, EverySecondOfAnExtraTimeSoundsTheLastThreeAndItsEndAsTheFinalOnes) {
    const DuelMap map;
    // The longer extra time leaves nine ordinary seconds, 12 to 4, before the final sounds of 3,
    // 2, 1 and 0.
    map.edit("extraTime: 5", "extraTime: 12");
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    // The fight, 20 s, ends in a tie; the extra time counts from 12 down to 0 and ends in a kill.
    game.runUntilMessage(Messages::msgGameStartTip);
    game.run(22s);
    defeat(ann, bob);
    game.run(11s);
    // The clock stands at 33 s, just past 20 + 12, so the duel is over and the last sounds heard
    // belong to this extra time.
    ASSERT_THAT(game.calls("consumeDiamonds"), SizeIs(1));
    std::vector<std::string> heard;
    for (const std::string& sound : game.callTexts({"sendPlaySound"})) {
        // The call's text begins with the receiver, so this keeps only the sounds sent to ann.
        if (sound.starts_with("sendPlaySound(" + ann.rakssid().text())) heard.push_back(sound);
    }
    ASSERT_GE(heard.size(), 13);
    // Counting from 12 down to 0 gives 13 sounds; those before them belong to the earlier phases.
    const std::vector<std::string> extraTime(heard.end() - 13, heard.end());
    const std::string tick = "sendPlaySound(" + ann.rakssid().text() + ", 11)";
    const std::string finalTick = "sendPlaySound(" + ann.rakssid().text() + ", 12)";
    EXPECT_THAT(extraTime, ElementsAre(tick, tick, tick, tick, tick, tick, tick, tick, tick, finalTick, finalTick,
                                       finalTick, finalTick));
}

TEST(Duel, ARematchAskedAtOnceWaitsForTheResultsAndKeepsTheStake) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    game.run(2s);
    ann.send("Select1v1Box", "index=3");
    bob.send("Select1v1Box", "index=3");
    runToFight(game);
    defeat(ann, bob);
    // Stops at the payment, when the duel is decided but its results have not been shown, so that
    // both wishes fall in between.
    game.runUntil([&] { return !game.calls("consumeDiamonds").empty(); }, "the end of the duel");
    ann.send("1v1Revenge");
    bob.send("1v1Revenge");
    game.run(1s);
    EXPECT_THAT(game.commonData(ann, "ShowGameResult"), IsEmpty()) << "no rematch before the results";

    runToResult(game, ann);
    game.run(2s);
    EXPECT_EQ(payloads(game, ann, "1v1ResultData").back()["blue_kills"].integer(), 1);
    // The rematch closes the result panel. A lone "isOpen=true" would mean that the window is
    // still waiting.
    EXPECT_THAT(game.commonData(ann, "ShowGameResult"), ElementsAre("isOpen=true", "isOpen=false"));
    // The rematch's selection: both picks back to 1, the stake that of the duel before.
    const Field panel = payloads(game, ann, "1v1Data").back();
    EXPECT_EQ(panel["state"].integer(), 0);
    EXPECT_EQ(panel["left_select_index"].integer(), 1);
    EXPECT_EQ(panel["right_select_index"].integer(), 1);
    EXPECT_EQ(panel["final_select_index"].integer(), 3);
    // Time and kills are back at 0, so ann's kill of the first duel does not carry over.
    EXPECT_EQ(game.commonData(ann, "Vortiq1v1Data").back(), "time=0&redKills=0&blueKills=0&selfTeam=1");

    // A pick that names no chest changes neither her pick of this selection nor the kept stake.
    ann.send("Select1v1Box", "index=9");
    const Field ignored = payloads(game, ann, "1v1Data").back();
    EXPECT_EQ(ignored["left_select_index"].integer(), 1);
    EXPECT_EQ(ignored["final_select_index"].integer(), 3);
}

TEST(Duel, APlayerWhoLeavesTheFightPaysAndLosesHonourAndTheOtherWinsAlone) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    runToFight(game);
    ann.leave();
    // Checked without running the game further: the payment belongs to the leaving itself, not to
    // the end of the fight.
    EXPECT_THAT(game.callTexts({"consumeDiamonds"}), ElementsAre(payment(ann, 1, 1)));
    runToResult(game, bob);
    const Field result = payloads(game, bob, "1v1ResultData").back();
    EXPECT_EQ(result["win_team"].integer(), 2);
    EXPECT_EQ(result["blue_name"].text(), "");
    // An empty seat is reported with no name and -1 kills, which sets it apart from a player who
    // killed nobody.
    EXPECT_EQ(result["blue_kills"].integer(), -1);
    EXPECT_FALSE(result["revenge_btn_enable"].boolean());
    // The penalty is looked for only after two more seconds, since the result may be shown before
    // the upload.
    game.run(2s);
    EXPECT_EQ(honourOf(game, ann), -10);
}

TEST(Duel, APlayerSentOffForIdlingInTheLastSecondOfATiedFightEndsTheDuelOnce) {
    const DuelMap map;
    // The fight's 21 player seconds, from 20 down to 0: the kick falls in its last.
    map.edit("standByTime: 600", "standByTime: 21");
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    game.runUntilMessage(Messages::msgGameStartTip);
    // Bob steps back and forth each second so that only ann counts as idle; the offsets of 0.5
    // cancel out and keep him in place.
    for (int second = 0; second < 20; ++second) {
        Vector3 step = bob.position();
        step.x += second % 2 == 0 ? 0.5 : -0.5;
        bob.move(step);
        game.run(1s);
    }
    ASSERT_THAT(game.callTexts({"sendGameover"}), ElementsAre("sendGameover(" + ann.rakssid().text() + ", 23, 1)"));
    runToResult(game, bob);
    // Leaves time for a second settlement, which would show as another payment, result or chest
    // below.
    game.run(5s);

    EXPECT_THAT(game.callTexts({"consumeDiamonds"}), ElementsAre(payment(ann, 1, 1)));
    EXPECT_THAT(game.commonData(bob, "1v1ResultData"), SizeIs(1));
    EXPECT_EQ(payloads(game, bob, "1v1ResultData").back()["win_team"].integer(), 2);
    EXPECT_EQ(honourOf(game, ann), -10);
    // No extra time for the tie: the fight's last second and the unseating are the last bars.
    std::vector<std::string> bars = game.commonData(bob, "Vortiq1v1Data");
    // An extra time would count down through 1 as well and add a second such bar.
    EXPECT_EQ(std::ranges::count(bars, std::string{"time=1&redKills=0&blueKills=0&selfTeam=2"}), 1);
    ASSERT_GE(bars.size(), 2U);
    EXPECT_THAT(std::vector(bars.end() - 2, bars.end()), Each(Eq("time=0&redKills=0&blueKills=0&selfTeam=2")));
    bob.leave();
    const std::string stored =
        toJson(game.platform.service<standin::GameDataService>().stored({"g1042", bob.userId(), "5"}));
    const std::string chest = R"({"Id":1,"Count":1,"Type":3})";
    // First and last occurrence agree when there is one chest, but also when there is none, so the
    // next check is needed too.
    EXPECT_EQ(stored.find(chest), stored.rfind(chest)) << "one chest";
    EXPECT_NE(stored.find(chest), std::string::npos);
}

TEST(Duel, TheWinnerWhoLeavesBeforeHisRewardIsBookedLosesHonourAndAfterItNothing) {
    for (const bool booked : {false, true}) {
        const DuelMap map;
        Playtest game{"g1045", map.options()};
        auto [ann, bob] = game.join<2>();
        runToFight(game);
        defeat(ann, bob);
        // The kill has been settled with the loser at this point, but the winner's reward is not
        // booked yet. Only the booked case runs on to the result before she leaves.
        game.runUntil([&] { return !game.calls("consumeDiamonds").empty(); }, "the end of the duel");
        if (booked) runToResult(game, ann);
        ann.leave();
        game.run(5s);
        std::vector<double> uploads;
        for (const auto& request : game.platform.requests("user/segment/integral")) {
            for (const Field& entry : request.json().items()) {
                if (entry["userId"].int64() == ann.userId().value()) uploads.push_back(entry["integral"].number());
            }
        }
        if (booked) {
            EXPECT_THAT(uploads, AllOf(Not(IsEmpty()), Not(Contains(-10)))) << "her win's honour, no penalty";
        } else {
            EXPECT_THAT(uploads, ElementsAre(-10)) << "nothing but the penalty";
        }
        // The loser pays once in both cases; the winner's leaving neither cancels the payment nor
        // moves it to her.
        EXPECT_THAT(game.callTexts({"consumeDiamonds"}), ElementsAre(payment(bob, 1, 1)));
    }
}

TEST(Duel, APlayerWhoLeavesTheSelectionLosesNothingAndTheOtherWaitsAgain) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    game.run(2s);
    ann.send("Select1v1Box", "index=3");
    bob.send("Select1v1Box", "index=3");
    // Both have picked, but the fight has not begun, so nothing is owed yet.
    ann.leave();
    // Long enough for a payment or a penalty to show if leaving had caused one.
    game.run(10s);
    EXPECT_THAT(game.calls("consumeDiamonds"), IsEmpty());
    EXPECT_EQ(honourOf(game, ann), std::nullopt);
    EXPECT_THAT(game.messages(server::IMessages::msgWaitPlayer), Not(IsEmpty()));
    EXPECT_EQ(game.commonData(bob, "Show1v1").back(), "isOpen=false");

    // A newcomer plays for the first chest, whatever the one before picked.
    const Actor cat = game.join();
    game.run(2s);
    // Ann had picked 3 on the left; the panel after cat's arrival shows 1 there again.
    const Field panel = payloads(game, cat, "1v1Data").back();
    EXPECT_EQ(panel["final_select_index"].integer(), 1);
    EXPECT_EQ(panel["left_select_index"].integer(), 1);
}

TEST(Duel, ANewcomerInTheRematchWindowIsNeitherSettledNorPenalisedAndGoesToTheHallWithTheOther) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    runToFight(game);
    // Bob's leaving decides the duel for ann, and cat takes the free place before the result is
    // shown.
    bob.leave();
    const Actor cat = game.join();
    runToResult(game, ann);
    EXPECT_THAT(game.commonData(cat, "1v1ResultData"), IsEmpty());
    EXPECT_EQ(payloads(game, ann, "1v1ResultData").back()["red_name"].text(), "") << "cat fought nobody here";
    EXPECT_EQ(platformRank(game, cat), std::nullopt);

    cat.leave();
    game.run(2s);
    // Cat leaves during the window without having fought, so no upload names cat, while bob, who
    // left the fight, has his penalty.
    EXPECT_EQ(honourOf(game, cat), std::nullopt);
    EXPECT_EQ(honourOf(game, bob), -10);

    const Actor dan = game.join();
    game.runUntil([&] { return !game.calls("sendEnterOtherGame").empty(); }, "the end of the rematch window");
    // The number in each call follows the order of joining: ann came first and has 1001, dan came
    // fourth and has 1004. Which of them is moved first does not matter.
    EXPECT_THAT(game.callTexts({"sendEnterOtherGame"}),
                UnorderedElementsAre("sendEnterOtherGame(" + ann.rakssid().text() + ", \"g1042\", 1001, \"\")",
                                     "sendEnterOtherGame(" + dan.rakssid().text() + ", \"g1042\", 1004, \"\")"));
}

TEST(Duel, TheWindowRunsOutAndBothGoToTheHallWhileTheServerStaysOpen) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    runToFight(game);
    defeat(ann, bob);
    runToResult(game, bob);
    game.runUntil([&] { return !game.calls("sendEnterOtherGame").empty(); }, "the end of the rematch window");
    EXPECT_THAT(game.calls("sendEnterOtherGame"), SizeIs(2));
    // A server that closed or restarted once its players had gone would do so within this time.
    game.run(30s);
    EXPECT_FALSE(game.hasStopped());
    EXPECT_THAT(game.calls("sendStartGame"), IsEmpty());

    const Actor cat = game.join();
    game.run(5s);
    // Cat is counted alone; the two who went to the hall no longer take up places.
    EXPECT_EQ(game.messages(server::IMessages::msgGamePlayerNum).back()[4].text(), "1\t2");
    // Takes the first bar rather than the last: what cat sees on arrival must already be free of
    // the earlier duel's kills.
    EXPECT_EQ(game.commonData(cat, "Vortiq1v1Data").front(), "time=0&redKills=0&blueKills=0&selfTeam=1");
}

TEST(Duel, PlayingAgainJoinsThePlayerWhoWaitsAndThatDuelIsBookedToo) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob, cat] = game.join<3>();
    runToFight(game);
    defeat(ann, bob);
    runToResult(game, ann);
    // Taken after the first reward, so that only a second one can raise it.
    const double afterFirst = ann.body().getCurrency();
    // She asks for a rematch with bob and then for another duel; the later wish takes her away
    // from this arena.
    ann.send("1v1Revenge");
    ann.send("PlayAgain");
    game.run(2s);
    // Cat waited alone in the other arena, in its first seat.
    const Field panel = payloads(game, ann, "1v1Data").back();
    EXPECT_EQ(panel["left_name"].text(), "cat");
    EXPECT_EQ(panel["right_name"].text(), "ann");
    EXPECT_EQ(game.commonData(ann, "Vortiq1v1Data").back(), "time=0&redKills=0&blueKills=0&selfTeam=2");

    runToFight(game);
    defeat(ann, cat);
    runToResult(game, ann);
    EXPECT_GT(ann.body().getCurrency(), afterFirst) << "the second duel's reward is booked";
    // Ann sits second this time, so her kill is counted as red.
    EXPECT_EQ(payloads(game, ann, "1v1ResultData").back()["red_kills"].integer(), 1);
    EXPECT_EQ(honourOf(game, ann).value_or(0) > 0, true);
}

TEST(Duel, ALoserWhoPlaysAgainWhileDeadIsBroughtBackForHisNextDuel) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob, cat] = game.join<3>();
    // Killed in the last second of the fight, he would come back in the window, which refuses him that.
    game.runUntilMessage(Messages::msgGameStartTip);
    // The kill comes 19 s into the 20 s fight and a respawn takes 3 s, so his would fall after the
    // fight's end.
    game.run(19s);
    defeat(ann, bob);
    runToResult(game, ann);
    game.run(3s);
    // Makes sure that he is still dead, since otherwise his standing later would prove nothing.
    ASSERT_FALSE(bob.isStanding());
    bob.send("PlayAgain");
    game.run(2s);
    EXPECT_TRUE(bob.isStanding());
    EXPECT_EQ(payloads(game, bob, "1v1Data").back()["left_name"].text(), "cat");
}

TEST(Duel, PlayersStillSeatedAfterTheWindowBeginTheNextDuelAfresh) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    // As if the hall had no room for them.
    game.host.movesPlayers = false;
    auto [ann, bob] = game.join<2>();
    runToFight(game);
    defeat(ann, bob);
    runToResult(game, ann);
    // Only ann asks, so this window must run out. Her wish has to be forgotten with it, which the
    // second window checks.
    ann.send("1v1Revenge");
    game.runUntil([&] { return game.calls("sendEnterOtherGame").size() == 2; }, "the end of the rematch window");
    const double afterFirst = ann.body().getCurrency();

    runToFight(game);
    // The roles are swapped: ann loses this duel, and her currency must still grow.
    defeat(bob, ann);
    runToResult(game, ann);
    EXPECT_GT(ann.body().getCurrency(), afterFirst) << "the second duel's reward is booked";
    // Now only bob asks. If ann's earlier wish still counted, the two together would start a
    // rematch.
    bob.send("1v1Revenge");
    // The calls add up over the test: two from the first window and two from the second.
    game.runUntil([&] { return game.calls("sendEnterOtherGame").size() == 4; }, "the end of the second window");
    // A rematch would have sent "isOpen=false", as it closes the panel.
    EXPECT_THAT(game.commonData(ann, "ShowGameResult"), Each(Eq("isOpen=true")))
        << "her wish of the first window started no rematch";
}

TEST(Duel, OnlyTheKillsOfAWonDuelCountForTheWin) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    runToFight(game);
    // Each respawn comes 3 s after the death, with 2 s of invincibility.
    defeat(ann, bob);
    // Six seconds cover the respawn and its invincibility, 3 + 2. With the 3 s at the start, both
    // waits end 15 s into the fight, before its 20 s are over.
    game.run(6s);
    defeat(bob, ann);
    game.run(6s);
    // Bob leads by two kills to one, so ann loses the first duel with one kill of her own.
    defeat(bob, ann);
    runToResult(game, ann);
    ann.send("1v1Revenge");
    bob.send("1v1Revenge");
    runToFight(game);
    defeat(ann, bob);
    runToResult(game, ann);
    ann.leave();
    // One kill waited for a win in each duel; only that of the won duel counts.
    const Value stored = game.platform.service<standin::GameDataService>().stored({"g1042", ann.userId(), "7"});
    // A value of 2 would mean that the kill of the lost duel had been counted too.
    EXPECT_THAT(toJson(stored), HasSubstr(R"({"Type":214,"GameType":"g1045","Remarks":0,"Value":1})"));
}

TEST(Duel, PlayingAgainWithoutAnotherFreeArenaQueuesHimForAnotherRoom) {
    const DuelMap map;
    // Four players fill both arenas, and the higher limit keeps the room itself below its maximum.
    map.edit("maxPlayers: 4", "maxPlayers: 8");
    Playtest game{"g1045", map.options()};
    auto players = game.join<4>();
    const Actor& ann = players[0];
    game.run(2s);
    ann.send("PlayAgain");
    // The move waits for his save.
    game.run(1s);
    // He is sent to the duels' own game, g1045, and not to the hall, g1042.
    EXPECT_THAT(game.callTexts({"sendEnterOtherGame"}),
                ElementsAre("sendEnterOtherGame(" + ann.rakssid().text() + ", \"g1045\", 1001, \"\")"));
    EXPECT_EQ(game.commonData(ann, "Show1v1").back(), "isOpen=false");
}

TEST(Duel, APlayerWhoPlaysAgainTwiceIsNotSettledForTheDuelHeLeftWhereverHeSitsDown) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob, cat] = game.join<3>();
    // Stops in the preparation, when the stakes are fixed but nobody has fought yet.
    game.runUntilMessage(server::IMessages::msgGameStartTimeHint);
    // To cat's arena, paying the stake of the duel that he leaves, and back into his seat there.
    ann.send("PlayAgain");
    ann.send("PlayAgain");
    runToResult(game, bob);
    // Two requests cost him one stake: the second finds him in an arena whose duel has not begun.
    EXPECT_THAT(game.callTexts({"consumeDiamonds"}), ElementsAre(payment(ann, 1, 1)));
    EXPECT_THAT(game.commonData(ann, "1v1ResultData"), IsEmpty());
    EXPECT_EQ(payloads(game, bob, "1v1ResultData").back()["blue_name"].text(), "");
    EXPECT_EQ(platformRank(game, ann), std::nullopt);
}

TEST(Duel, ADuelDecidedBeforeItsFightIsBookedWithThePlatformUnderARoundOfItsOwn) {
    const DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob] = game.join<2>();
    runToFight(game);
    defeat(ann, bob);
    runToResult(game, ann);
    ann.send("1v1Revenge");
    bob.send("1v1Revenge");
    // The rematch is still being prepared when bob leaves, so this duel is decided without ever
    // reaching a fight.
    game.runUntilMessage(server::IMessages::msgGameStartTimeHint);
    bob.leave();
    runToResult(game, ann);
    // Collects the round id of each of ann's bookings. There must be two, one for each duel, and
    // the second must not reuse the id of the first.
    std::vector<std::string> rounds;
    for (const auto& request : game.platform.requests("settlement/list")) {
        for (const Field& entry : request.json().items()) {
            if (entry["userId"].int64() == ann.userId().value()) rounds.push_back(entry["recordId"].text());
        }
    }
    ASSERT_THAT(rounds, SizeIs(2));
    EXPECT_NE(rounds[0], rounds[1]);
}

} // namespace
} // namespace gamelayer::g1043::dueltest
