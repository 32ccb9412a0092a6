/*
 * Checks how players are sorted by fields and when a player's rank board is sent to him. Each test
 * joins players into a room without rules, calls the rank manager itself and reads the returned
 * order, the pair callback or the recorded sendRankData calls. A board needs both a day and a week
 * entry, so the sending test adds such a pair before it expects one.
 */
#include "engine_server/player/PlayerManager.h"
#include "engine_server/rank/RankManager.h"
#include "engine_server/services/ServiceTest.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;

struct Ranks : Test {
    Playtest game{noRules};
    RankManager& ranks = game.room().rankManager();

    PlayerPtr join() { return game.room().playerManager().getPlayerByUserId(game.join().userId()); }
};

TEST_F(Ranks, FieldsDecideInTheirOrderAndTheUserIdLast) {
    const PlayerPtr ann = join(), bob = join(), cat = join(), dan = join();
    dan->gold = 9;
    cat->vip = 2;
    const RankField<BasePlayer> gold{&BasePlayer::gold}, vip{&BasePlayer::vip};
    const RankField<BasePlayer> lowVip{&BasePlayer::vip, true}, adSwitch{&BasePlayer::adSwitch};

    // Gold 9 puts dan first. The others tie at 0, so vip 2 lifts cat, and ann and bob, equal in
    // both fields, follow their user ids.
    EXPECT_THAT(ranks.sortPlayer({gold, vip}), ElementsAre(dan, cat, ann, bob));
    EXPECT_THAT(ranks.sortPlayer({lowVip, gold}), ElementsAre(dan, ann, bob, cat));

    bob->adSwitch = 1;
    const auto sorted = RankManager::sortPlayer<BasePlayer>({adSwitch, gold}, {bob, ann, dan});
    EXPECT_THAT(sorted, ElementsAre(dan, ann, bob));
    EXPECT_EQ(RankManager::getPlayerRank(sorted, *ann), 2);
    // Ranks count from 1, and a player who is not in the list gets the place after its end, here 3
    // + 1.
    EXPECT_EQ(RankManager::getPlayerRank(sorted, *cat), 4);
}

TEST_F(Ranks, EachPairNeedsBothHalvesAnew) {
    const PlayerPtr ann = join();
    std::string story;
    const auto onPair = [&] { story += '!'; };
    // Repeating a half completes nothing: w, w, d makes one pair, which uses up both halves, so
    // the next d, d must wait for a w.
    for (const char half : std::string_view{"wwdddwwd"}) {
        story += half;
        if (half == 'd') ranks.addPlayerDayRank(*ann, "kills", 1, 5, onPair);
        if (half == 'w') ranks.addPlayerWeekRank(*ann, "kills", 1, 5, onPair);
    }
    EXPECT_EQ(story, "wwd!ddw!wd!");
}

TEST_F(Ranks, ABoardIsSentWithHisPairAndOnlyWhenItHasChanged) {
    PlayerPtr ann = join();
    const auto addPair = [&] {
        ranks.addPlayerWeekRank(*ann, "kills", 7, 30);
        ranks.addPlayerDayRank(*ann, "kills", 2, 5);
    };
    const auto isSent = [&](std::string_view title, int npc) {
        game.trace.clear();
        ranks.sendPlayerRank(ann->rakssid, "kills", {{"title", title}}, EntityId{npc});
        return !game.calls("sendRankData").empty();
    };
    EXPECT_FALSE(isSent("Top", 1));
    addPair();
    ASSERT_TRUE(isSent("Top", 1));
    EXPECT_THAT(game.calls("sendRankData")[0].json(2), IsJson(R"({"title":"Top","own":{
        "day":{"rank":2,"userId":1001,"score":5,"name":"ann","vip":0},
        "week":{"rank":7,"userId":1001,"score":30,"name":"ann","vip":0}}})"));

    // Equal values make an equal board, so entity 1 gets nothing. The comparison is kept per
    // entity, and a changed title counts as a change.
    addPair();
    EXPECT_FALSE(isSent("Top", 1));
    EXPECT_TRUE(isSent("Top", 2));
    EXPECT_TRUE(isSent("Best", 1));

    ranks.clearRanks();
    // Without a pair even a new title stays unsent. Clearing also forgets the last board, since
    // Best then goes to entity 1 a second time.
    EXPECT_FALSE(isSent("Other", 1));
    addPair();
    EXPECT_TRUE(isSent("Best", 1));

    game.actors()[0].leave();
    EXPECT_FALSE(isSent("Other", 1));
    game.actors()[0].reconnect();
    ann = game.room().playerManager().getPlayerByUserId(ann->userId);
    EXPECT_FALSE(ranks.buildPlayerRank(ann->userId, "kills").at("kills").isPair());
    addPair();
    EXPECT_TRUE(isSent("Best", 1));
}

} // namespace
} // namespace gamelayer::server
