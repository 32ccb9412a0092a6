#include <ranges>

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
    const auto annsSends = [&] {
        return game.callTexts({"sendEnterOtherGame"}) | std::views::filter([&](const std::string& call) {
                   return call.starts_with("sendEnterOtherGame(" + std::to_string(ann.rakssid().value()) + ",");
               });
    };
    EXPECT_EQ(std::ranges::distance(annsSends()), 3);
    EXPECT_THAT(game.messages(host::MessageId{Messages::msgWaitBackHall.number}), SizeIs(1));
    ann.leave();
    game.run(30s);
    EXPECT_EQ(std::ranges::distance(annsSends()), 3) << "nothing after his logout";
}

} // namespace
} // namespace gamelayer::g1043
