/*
 * Checks the host calls that a disarming hit causes, from the hit itself to the lifting at the
 * end, and that a target who leaves gets no more of them.
 */
#include <chrono>
#include <string>
#include <vector>

#include "Game/g1043/tests/GunGameFixture.h"

namespace gamelayer::g1043 {
namespace {

using namespace gungametest;
using namespace testing;
using namespace std::chrono_literals;

/// Ann holds an item with the disarm row (3 s, every 1 s) and hits bob.
void disarm(GunGame& gun, const playtest::Actor& ann, const playtest::Actor& bob) {
    GamePlayer& attacker = gun.player(ann);
    attacker.onGetProperties(1001, "6");
    attacker.onEquipItem(1001);
    double damage = 1;
    attacker.onUsedItem(gun.player(bob), damage);
}

TEST(Disarm, TheHostDisarmsHimAtTheHitAndEachPeriodAndLiftsItAtTheEnd) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    const std::string disarmed = "setDisarmament(" + bob.rakssid().text() + ", true)";
    disarm(gun, ann, bob);
    EXPECT_THAT(gun.game.callTexts({"setDisarmament"}), ElementsAre(disarmed)) << "at the moment of the hit";
    gun.game.run(5s);
    const std::vector<std::string> calls = gun.game.callTexts({"setDisarmament"});
    // One call at the hit, at least one repeat and the lifting; the exact number of repeats is
    // left open.
    ASSERT_GE(calls.size(), 3U);
    EXPECT_EQ(calls.back(), "setDisarmament(" + bob.rakssid().text() + ", false)");
    EXPECT_THAT(std::vector(calls.begin(), calls.end() - 1), Each(disarmed));
}

TEST(Disarm, ATargetWhoLeftIsNeitherDisarmedAgainNorLifted) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    disarm(gun, ann, bob);
    bob.leave();
    gun.game.run(5s);
    // The single call is that of the hit. Five seconds outlast the 3 s effect, so a repeat or a
    // lifting sent after he left would be counted here.
    EXPECT_THAT(gun.game.calls("setDisarmament"), SizeIs(1));
    EXPECT_EQ(gun.match().deBuffs.find(bob.userId(), "6"), nullptr) << "it ends all the same";
}

} // namespace
} // namespace gamelayer::g1043
