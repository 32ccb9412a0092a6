#include <chrono>

#include "Game/g1043/tests/GunGameFixture.h"
#include "engine_base/TextFormat.h"

namespace gamelayer::g1043 {
namespace {

using namespace gungametest;
using namespace testing;
using namespace std::chrono_literals;

TEST(Kills, AHeadshotAndADeadlyHitShowOnceInTheFeed) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    GamePlayer& killer = gun.player(ann);
    GamePlayer& victim = gun.player(bob);
    killer.isHeadshot = true;
    victim.killBySpike = true;
    killer.onKill(victim);
    killer.onKill(victim);
    const auto feed = gun.game.calls("sendKillMsg");
    ASSERT_THAT(feed, SizeIs(2));
    EXPECT_EQ(feed[0].json(1)["head"].integer(), 1);
    EXPECT_EQ(feed[0].json(1)["spike"].integer(), 1);
    EXPECT_EQ(feed[0].json(1)["kills"].integer(), 1);
    EXPECT_EQ(feed[0].json(1)["color"].text(), TextFormat::colorAqua);
    EXPECT_EQ(feed[1].json(1)["head"].integer(), 0);
    EXPECT_EQ(feed[1].json(1)["spike"].integer(), 0);
    EXPECT_EQ(feed[1].json(1)["kills"].integer(), 2);
    EXPECT_EQ(killer.headshots, 1);
    EXPECT_EQ(killer.kills, 2);
}

TEST(Kills, OnlyADeathByAPlayerRespawnsByItself) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    gun.player(ann).onDie(false, false);
    gun.player(bob).onDie(false, true);
    EXPECT_FALSE(gun.player(ann).respawnTaskKey);
    EXPECT_TRUE(gun.player(bob).respawnTaskKey);
    EXPECT_EQ(gun.player(bob).dies, 1);
    EXPECT_FALSE(gun.player(bob).isLife);
    gun.game.run(std::chrono::seconds{gun.match().config.autoRespawnTime} - 1s);
    EXPECT_THAT(gun.game.calls("sendRespawnCountDown"), IsEmpty());
    gun.game.run(2s);
    EXPECT_THAT(gun.game.callTexts({"sendRespawnCountDown"}),
                ElementsAre("sendRespawnCountDown(" + bob.rakssid().text() + ", 0)"));
}

TEST(Kills, TheReviveScreenOfAKillerWithoutALoadout) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    gun.player(ann).setHealth(0.4);
    gun.player(bob).sendReviveData(gun.player(ann));
    const auto screens = gun.game.commonData(bob, "ReviveData");
    ASSERT_THAT(screens, SizeIs(1));
    const Value data = parseJson(screens[0]);
    EXPECT_EQ(member(data, "cur_hp"), Value(1));
    EXPECT_THAT(elements(member(data, "arms")), IsEmpty());
    EXPECT_THAT(elements(member(data, "gadgets")), IsEmpty());
    EXPECT_EQ(member(data, "killer_block_img"), Value(""));
    EXPECT_EQ(member(data, "killer_name"), Value(ann.name()));
}

} // namespace
} // namespace gamelayer::g1043
