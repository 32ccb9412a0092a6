#include <string>
#include <vector>

#include "Game/g1043/server/Define.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace testing;

/// The team fight's map: two players start it, Red and Blue.
struct TeamFight : Playtest {
    explicit TeamFight(RigOptions options = {}) : Playtest("g1043", std::move(options)) {}

    void toRunning() { runUntilPhase("Running"); }
};

TEST(PlayerHurt, EachDamageTypeIsRefusedPassedOrChangedAsItsRuleSays) {
    TeamFight game;
    auto [ann, bob] = game.join<2>();
    EXPECT_FALSE(ann.hit(bob, 5, "explosion")) << "nothing hurts before play";
    EXPECT_FALSE(bob.suffer(5, "outOfWorld")) << "not even the void";
    game.toRunning();

    struct Case {
        std::string type;
        double damage;
        bool allowed;
        double taken;
    };
    for (const Case& hurt : {
             Case{"explosion", 5, true, 10},
             Case{"explosion.player", 20, true, 26},
             Case{"fall", 5, false, 0},
             Case{"inWall", 5, false, 0},
             Case{"generic", 5, false, 0},
             Case{"onFire", 3, true, 3},
             Case{"magic", 4, true, 4},
             Case{"player.gun.headshot", 7, true, 7},
             Case{"player", 50, true, 2},
         }) {
        const double health = bob.body().getHealth();
        EXPECT_EQ(ann.hit(bob, hurt.damage, hurt.type), hurt.allowed) << hurt.type;
        EXPECT_DOUBLE_EQ(health - bob.body().getHealth(), hurt.taken) << hurt.type;
    }
    EXPECT_TRUE(bob.suffer(1, "outOfWorld"));
    EXPECT_FALSE(bob.isStanding()) << "the void takes 10000";
}

TEST(PlayerRequests, BackHallSendsHimToTheHallUntilHeLeavesAndGarbledPicksChangeNothing) {
    TeamFight game;
    auto [ann, bob] = game.join<2>();
    ann.send("Select1v1Box", "index=x&&=");
    ann.send("Select1v1Box", "index=99999999999999999999");
    ann.send("1v1Revenge", "{");
    ann.send("BackHall");
    game.run(2s);
    EXPECT_THAT(game.callTexts({"sendEnterOtherGame"}), ElementsAre(R"(sendEnterOtherGame(100, "g1042", 1001, ""))"));
    EXPECT_THAT(game.messages(host::MessageId{Messages::msgWaitBackHall.number}), SizeIs(1));
    ann.leave();
    game.run(30s);
    EXPECT_THAT(game.calls("sendEnterOtherGame"), SizeIs(1)) << "nothing more after his logout";
}

TEST(GMCommands, HealthAndArmourGoUpByAThousandForAPlayer) {
    RigOptions options;
    options.settings.gmUserIds = {UserId{1001}};
    TeamFight game{std::move(options)};
    auto [ann, bob] = game.join<2>();
    const double health = ann.body().getMaxHealth();
    ann.send("GMCommand", R"({"name":"addHp","params":[]})");
    EXPECT_DOUBLE_EQ(ann.body().getMaxHealth() - health, 1000);
    ann.send("GMCommand", R"({"name":"addArmor","params":[]})");
    EXPECT_THAT(game.callTexts({"changeDefense"}), Contains("changeDefense(100, 1000, 1000)"));
}

} // namespace
} // namespace gamelayer::g1043
