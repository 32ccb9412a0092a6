#include "Game/g1043/server/Define.h"
#include "engine_server/RewardManager.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;

TEST(GunGameEntry, GameInitSetsTheHostsSwitchesAndTheGameTypesApart) {
    EditedMap map{"g1043"};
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
    game.run(25s);
    EXPECT_THAT(game.calls("sendEnterOtherGame"), SizeIs(3));
    EXPECT_THAT(game.messages(host::MessageId{Messages::msgWaitBackHall.number}), SizeIs(1));
    ann.leave();
    game.run(30s);
    EXPECT_THAT(game.calls("sendEnterOtherGame"), SizeIs(3));
}

} // namespace
} // namespace gamelayer::g1043
