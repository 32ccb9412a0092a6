/*
 * Checks what a kill and a death bring about: the feed, the combo notices, the respawn, the revive
 * screen and the task records. GunGame takes its players no further than login, so the tests call
 * onKill, onDie and sendReviveData themselves and read the answers from the host's calls and the
 * players' fields. A player starts without a loadout. A test that needs weapons fills the three
 * equip fields, then calls initEquipItems, and only then picks a slot.
 */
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
    // Each flag describes a single hit and is used up by the next onKill. Without that, the second
    // kill would show as a headshot again and headshots would reach 2.
    killer.isHeadshot = true;
    victim.killBySpike = true;
    killer.onKill(victim);
    killer.onKill(victim);
    const auto feed = gun.game.calls("sendKillMsg");
    // Asserted because both entries are indexed below.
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
    // The two deaths differ in the second argument alone, and just the one with true plans a
    // respawn.
    gun.player(ann).onDie(false, false);
    gun.player(bob).onDie(false, true);
    EXPECT_FALSE(gun.player(ann).respawnTaskKey);
    EXPECT_TRUE(gun.player(bob).respawnTaskKey);
    EXPECT_EQ(gun.player(bob).dies, 1);
    EXPECT_FALSE(gun.player(bob).isLife);
    // Ends one second before the respawn is due, and the run below ends one second after it. The
    // countdown therefore has to come in between, and for bob alone.
    gun.game.run(std::chrono::seconds{gun.match().config.autoRespawnTime} - 1s);
    EXPECT_THAT(gun.game.calls("sendRespawnCountDown"), IsEmpty());
    gun.game.run(2s);
    EXPECT_THAT(gun.game.callTexts({"sendRespawnCountDown"}),
                ElementsAre("sendRespawnCountDown(" + bob.rakssid().text() + ", 0)"));
}

TEST(Kills, TheReviveScreenOfAKillerWithoutALoadout) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    // Cut to a whole number this would be 0, but a killer who is still alive is shown with at
    // least 1.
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

/// The remarks of his task records of that type, in the order of their first record.
std::vector<int> remarksOf(const GamePlayer& player, int type) {
    std::vector<int> remarks;
    for (const Value& record : player.task_progresses)
        if (asInteger(member(record, "Type")) == type)
            remarks.push_back(asInteger(member(record, "Remarks")).value_or(-1));
    return remarks;
}

TEST(Kills, TheTaskRecordsOfAKillNameTheTypeOfTheWeaponInHand) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    GamePlayer& killer = gun.player(ann);
    // Slots: 0 a rifle, 3 a sniper, 6 a knife (a prop), 7 an item without a row, 8 nothing.
    killer.equip_guns = Object{{"1", Object{{"ItemId", 426}}}, {"4", Object{{"ItemId", 427}}}};
    killer.equip_props = Array{Object{{"ItemId", 267}}, Object{{"ItemId", 9999}}};
    killer.equip_blocks = Object{};
    // Puts the three equip fields into the slots, so it has to follow their assignment. Key "1"
    // lands in slot 0 and key "4" in slot 3, and the props start at slot 6.
    killer.initEquipItems();
    for (const int slot : {0, 3, 6, 7, 8}) {
        ann.holdItem(slot);
        killer.onKill(gun.player(bob));
        // Each kill starts a new streak.
        gun.match().curTick += gun.match().config.comboKillTime + 1;
    }
    // Five kills leave four records, as slots 7 and 8 both count as type 0 and merge.
    EXPECT_THAT(remarksOf(killer, TaskType::GeneralKill), ElementsAre(1, 4, 6, 0));
    EXPECT_THAT(remarksOf(killer, TaskType::ComboKill), IsEmpty());
}

TEST(Kills, AStreakNamesItsComboNoticeAndItsComboRecordsStopAtFive) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    GamePlayer& killer = gun.player(ann);
    killer.isHeadshot = true;
    // No room time passes between the kills, so all six belong to one streak.
    for (int kill = 0; kill < 6; ++kill) killer.onKill(gun.player(bob));
    std::vector<std::string> notices;
    for (const auto& call : gun.callsFor(ann, "notifyKills"))
        notices.push_back(call[1].text() + "/" + call[2].text() + "/" + call[3].text() + "/" + call[4].text());
    // The first kill is named for its headshot, and later ones by their place in the streak. There
    // is no name past five, so the sixth repeats kill_5.
    EXPECT_THAT(notices, ElementsAre("kill_headshot/7/1000/500", "kill_2/2/1000/500", "kill_3/3/1000/500",
                                     "kill_4/4/1000/500", "kill_5/5/1000/500", "kill_5/5/1000/500"));
    EXPECT_THAT(remarksOf(killer, TaskType::BlowUpKill), ElementsAre(0));
    EXPECT_THAT(remarksOf(killer, TaskType::ComboKill), ElementsAre(2, 3, 4, 5));
    int fives = 0;
    // The fifth and sixth kill share the record with remark 5, so the sixth shows in its value and
    // not as another record.
    for (const Value& record : killer.task_progresses)
        if (asInteger(member(record, "Type")) == TaskType::ComboKill && asInteger(member(record, "Remarks")) == 5)
            fives = asInteger(member(record, "Value")).value_or(0);
    EXPECT_EQ(fives, 2) << "the fifth and the sixth kill";
}

TEST(Kills, TheReviveScreenShowsTheKillersArmsByTypeHisGadgetsAndHisBlock) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    GamePlayer& killer = gun.player(ann);
    // Given out of order to show that the screen sorts arms by key: 1, 2, 3, 4. Item 9999 has no
    // row and leaves an empty entry in second place, so the later arms do not move up. The knife
    // is no gun and is found among the props.
    killer.equip_guns = Object{{"4", Object{{"ItemId", 427}}},
                               {"1", Object{{"ItemId", 426}}},
                               {"3", Object{{"ItemId", 267}}},
                               {"2", Object{{"ItemId", 9999}}}};
    // Gadgets are looked up as props alone, so rifle 426 gives an empty entry here although it has
    // a name among the arms.
    killer.equip_props = Array{Object{{"ItemId", 1501}}, Object{{"ItemId", 426}}};
    killer.equip_blocks = Object{{"7", Object{{"ItemId", 5}, {"Count", 4}}}, {"8", Object{{"ItemId", 9998}}}};
    killer.initEquipItems();
    ann.holdItem(0);
    // The fractions show that the screen cuts numbers down: 2.7 becomes 2, 30.5 becomes 30, 120.9
    // becomes 120 and the health of 55.5 becomes 55.
    killer.armour = {.curDefense = 2.7, .maxDefense = 30.5};
    killer.maxHealth = 120.9;
    killer.changeMaxHealth(killer.maxHealth);
    killer.setHealth(55.5);
    gun.player(bob).sendReviveData(killer);
    ASSERT_THAT(gun.game.commonData(bob, "ShowRevive"), SizeIs(1));
    const auto screens = gun.game.commonData(bob, "ReviveData");
    ASSERT_THAT(screens, SizeIs(1));
    const Value expected = parseJson(R"({
        "killer_use_gun_img": "gun_rifle", "killer_use_gun_name": "Rifle", "killer_name": "NAME",
        "arms": [{"img": "gun_rifle", "name": "Rifle"}, {"img": "", "name": ""},
                 {"img": "prop_knife", "name": "Knife"}, {"img": "gun_sniper", "name": "Sniper"}],
        "gadgets": [{"img": "prop_grenade", "name": "Grenade"}, {"img": "", "name": ""}],
        "killer_block_img": "prop_block", "killer_block_name": "Cover block",
        "battle_time": 3, "killer_entityId": 0, "killer_itemId": 426,
        "cur_hp": 55, "max_hp": 120, "cur_defence": 2, "max_defence": 30})");
    Value want = expected;
    // The name and the entity id are known just at run time, so they replace the placeholders of
    // the expected document.
    want.as_object()["killer_name"] = ann.name();
    want.as_object()["killer_entityId"] = killer.getEntityId().value();
    EXPECT_TRUE(deepEqual(parseJson(screens[0]), want)) << screens[0];
}

} // namespace
} // namespace gamelayer::g1043
