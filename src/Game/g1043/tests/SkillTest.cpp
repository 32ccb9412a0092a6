#include <chrono>

#include "Game/g1043/server/skill/BaseSkill.h"
#include "Game/g1043/tests/GunGameFixture.h"

namespace gamelayer::g1043 {
namespace {

using namespace gungametest;
using namespace testing;
using namespace std::chrono_literals;

/// Health out of 100.
void withHealth(GamePlayer& player, double health) {
    player.changeMaxHealth(100);
    player.setHealth(health);
}

/// The row of the map's health pack: heals 10 at once and every 2 s for 6 s, the caster and his team mates, four at
/// most, in a box of 3 by 2 by 3 half-sizes.
SkillRow healthPack(GunGame& gun) {
    return *gun.match().config.skills.getSkill(1502);
}

TEST(GadgetSkills, EveryRowIsAHostSkillItemAndAnItemFindsItsRow) {
    GunGame gun;
    const auto items = gun.game.calls("addSkillItem");
    ASSERT_THAT(items, SizeIs(13));
    // The grenade: thrown in an arc, as its drop speed is above 0.
    const Value grenade = items[5][0].value();
    EXPECT_EQ(asNumber(grenade.at("skillId")), 6);
    EXPECT_EQ(asNumber(grenade.at("itemId")), 1501);
    EXPECT_EQ(asNumber(grenade.at("itemSkillDistace")), 15);
    EXPECT_EQ(asNumber(grenade.at("occupation")), 0);
    EXPECT_TRUE(grenade.at("parabola").as_bool());
    const Value healthItem = items[0][0].value();
    EXPECT_FALSE(healthItem.at("parabola").as_bool());
    EXPECT_EQ(gun.match().config.skills.getSkill(1501)->type, "6");
    EXPECT_EQ(gun.match().config.skills.getSkill(4242), nullptr);

    // A kind without a class makes nothing, and says nothing.
    auto [ann] = gun.game.join<1>();
    SkillRow unknown = healthPack(gun);
    unknown.type = "14";
    gun.match().skills.createSkill(unknown, gun.player(ann), gun.player(ann).getPosition());
    EXPECT_EQ(gun.match().skills.size(), 0U);
    EXPECT_EQ(gun.match().skills.find("1"), nullptr);
}

TEST(GadgetSkills, ASkillActsAtOnceThenAtEachMultipleOfItsPeriodByTheWallClockAndEndsAtItsDuration) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& caster = gun.player(ann);
    withHealth(caster, 40);
    gun.match().skills.createSkill(healthPack(gun), caster, caster.getPosition());
    std::vector<double> health{caster.getHealth()};
    for (int second = 1; second <= 7; ++second) {
        gun.game.run(1s);
        health.push_back(caster.getHealth());
    }
    // Ages 2, 4 and 6 act; the last action comes in the tick that ends it.
    EXPECT_THAT(health, ElementsAre(50, 50, 60, 60, 70, 70, 80, 80));
    EXPECT_EQ(gun.match().skills.size(), 0U);
}

TEST(GadgetSkills, WithoutAPeriodASkillActsOnlyAtItsCastAndAMomentSkillEndsWithinIt) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& caster = gun.player(ann);
    withHealth(caster, 40);
    SkillRow row = healthPack(gun);
    row.effectCd.reset();
    gun.match().skills.createSkill(row, caster, caster.getPosition());
    gun.game.run(7s);
    EXPECT_EQ(caster.getHealth(), 50);
    row.isMoment = true;
    gun.match().skills.createSkill(row, caster, caster.getPosition());
    EXPECT_EQ(caster.getHealth(), 60);
    EXPECT_EQ(gun.match().skills.size(), 0U);
}

TEST(GadgetSkills, TheBoxHoldsItsFacesAndTargetsAreFixedAtTheCast) {
    GunGame gun;
    auto [ann, bob, cat] = gun.game.join<3>();
    GamePlayer& caster = gun.player(ann);
    const Vector3 at = caster.getPosition();
    gun.player(bob).teleportPos({at.x + 3, at.y, at.z - 3});
    gun.player(cat).teleportPos({at.x + 3.01, at.y, at.z});
    for (const auto* actor : {&ann, &bob, &cat}) withHealth(gun.player(*actor), 40);
    gun.match().skills.createSkill(healthPack(gun), caster, at);
    EXPECT_EQ(gun.player(bob).getHealth(), 50);
    EXPECT_EQ(gun.player(cat).getHealth(), 40);

    // One who comes later is never reached; one who leaves the box is passed over, and reached again back in it.
    auto [dan] = gun.game.join<1>();
    gun.player(dan).teleportPos(at);
    withHealth(gun.player(dan), 40);
    gun.player(bob).teleportPos({at.x + 50, at.y, at.z});
    gun.game.run(2s);
    EXPECT_EQ(gun.player(dan).getHealth(), 40);
    EXPECT_EQ(gun.player(bob).getHealth(), 50);
    gun.player(bob).teleportPos({at.x + 3, at.y, at.z - 3});
    gun.game.run(2s);
    EXPECT_EQ(gun.player(bob).getHealth(), 60);
}

TEST(GadgetSkills, MoreCandidatesThanTheCapLoseOnesDrawnFromTheGameGenerator) {
    GunGame gun;
    auto [ann, bob, cat] = gun.game.join<3>();
    GamePlayer& caster = gun.player(ann);
    for (const auto* actor : {&bob, &cat}) gun.player(*actor).teleportPos(caster.getPosition());
    for (const auto* actor : {&ann, &bob, &cat}) withHealth(gun.player(*actor), 40);
    SkillRow row = healthPack(gun);
    row.effectNum = 1;
    // Of ann, bob and cat, the second drawn position goes first, then the first of the two left.
    gun.match().random.script({1, 0});
    gun.match().skills.createSkill(row, caster, caster.getPosition());
    EXPECT_EQ(gun.player(ann).getHealth(), 40);
    EXPECT_EQ(gun.player(bob).getHealth(), 40);
    EXPECT_EQ(gun.player(cat).getHealth(), 50);

    row.effectNum = 0;
    gun.match().skills.createSkill(row, caster, caster.getPosition());
    EXPECT_EQ(gun.player(cat).getHealth(), 50);
}

TEST(GadgetSkills, TeamCodesFollowTheTeamIdsAndACasterWithoutAGadgetEntryHasNoBonus) {
    GunGame gun;
    auto [ann, bob, cat] = gun.game.join<3>();
    GamePlayer& caster = gun.player(ann);
    gun.player(cat).teamId = 2;
    for (const auto* actor : {&bob, &cat}) gun.player(*actor).teleportPos(caster.getPosition());
    SkillRow row = healthPack(gun);
    row.targets = {"3", "2", "9"};
    gun.match().skills.createSkill(row, caster, caster.getPosition());
    const auto skill = gun.match().skills.find("1");
    ASSERT_NE(skill, nullptr);
    EXPECT_THAT(skill->targets, ElementsAre(cat.userId(), bob.userId()));
    EXPECT_EQ(skill->getAttributeById("6012"), 0);
}

} // namespace
} // namespace gamelayer::g1043
