/*
 * Checks skills in a running game, and then the tables that feed them, the kits and the respawn
 * waits. An `Arena` is a room of `Fighter` players whose skill manager asks `FighterRules` about
 * teams, damage, speed and defence. A test changes cells of a standard row, reads it into a record
 * and casts it; `step` then moves the clock and ticks the manager. Results are read from the
 * bodies' health, the fighters' fields, the number of live skills and the recorded host calls.
 * Tables are built in memory.
 */
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Game/common/kit/InventoryConfig.h"
#include "Game/common/respawn/RespawnWaits.h"
#include "Game/common/skill/GameSkill.h"
#include "Game/common/skill/SkillPanel.h"
#include "Game/common/table/LastReached.h"
#include "engine_base/value/Field.h"
#include "engine_server/listener/BaseListener.h"
#include "standin/server/Body.h"
#include "support/Playtest.h"

namespace gamelayer::common {
namespace {

using namespace playtest;
using namespace testing;

/// A table as the reader yields it: rows by their first cell, in file order.
Field table(Object rows) {
    return Field{Value(std::move(rows)), "Skill.csv"};
}

/// A lasting damage skill of class 1, cast with item 300, in a box of 2 around the landing point.
Object skillRow(Object changes = {}) {
    Object row{{"itemId", 300},   {"occupationId", 1}, {"length", 2},       {"width", 2},     {"height", 2},
               {"targets", "3"},  {"effectNum", 5},    {"isMoment", 0},     {"duration", 10}, {"effectCd", 2},
               {"effectType", 2}, {"damage", 3},       {"effect", "0#0#0"}, {"effectId", 0}};
    // A change replaces a cell or adds a new one, such as `ifShow`. It cannot remove one, so a
    // test that needs a cell missing erases it from the row.
    for (const auto& [key, value] : changes) row[key] = value;
    return row;
}

// Carries what the rules write, so that a test can read a skill's result straight from the player.
// The team stays 0 until the login gives him one.
struct Fighter : BasePlayer {
    using BasePlayer::BasePlayer;
    int teamId = 0;
    double speed = 0;
    double addDefense = 0;
    int kills = 0;
};

/// The reference rules: a damage of 3 × the amount, speed set and set back to 0, defence kept on the player.
struct FighterRules : SkillRules<Fighter> {
    bool isTeamMate(const Fighter& caster, const Fighter& other) const override {
        return other.teamId == caster.teamId;
    }
    bool isOpponent(const Fighter& caster, const Fighter& other) const override {
        return other.teamId != caster.teamId;
    }
    double damageOf(const SkillRecord& skill, const Fighter&, const Fighter& target) const override {
        // The amount must be present, since it is read unchecked. An amount of 1 without defence
        // gives 3. The result may be negative, as in 0 × 3 - 4 = -4; the floor is applied by the
        // manager, not here.
        return *skill.damage * 3 - target.addDefense;
    }
    void onKill(Fighter& caster, Fighter& target) override {
        ++caster.kills;
        // The hook is emptied before it runs, so it runs once even if it causes another kill
        // itself.
        if (auto hook = std::exchange(onFirstKill, nullptr)) hook(target);
    }
    void setSpeed(Fighter& target, double amount) override { target.speed = amount; }
    void restoreSpeed(Fighter& target) override { target.speed = 0; }
    bool setDefence(Fighter& target, double amount) override {
        target.addDefense = amount;
        return true;
    }
    void restoreDefence(Fighter& target) override { target.addDefense = 0; }

    /// What the death of the first killed does to the match, run inside the hit as the host may.
    std::function<void(Fighter&)> onFirstKill;
};

/// A room whose first player is of team 1 and the others of team 2, until a test says otherwise.
struct Arena {
    Arena()
        : game{[this](Room& room) {
              room.baseListener().registerCallBack<host::PlayerLoginEvent>([&room](const host::ClientPeerPtr& peer) {
                  auto fighter = makePlayer<Fighter>(room, peer);
                  // The newcomer is not counted yet: the first finds 0 players and gets team 1,
                  // and the next finds 1 and gets team 2.
                  fighter->teamId = room.playerManager().getPlayerCount() == 0 ? 1 : 2;
                  return LoginAnswer{.player = fighter};
              });
              room.baseListener().registerCallBack<host::PlayerReadyEvent>([](BasePlayer&) { return 0; });
              skills.emplace(room, rules);
          }} {}

    std::shared_ptr<Fighter> fighter(const Actor& actor) {
        return Players<Fighter>{game.room().playerManager()}.byUserId(actor.userId());
    }
    SkillRecord record(Object changes = {}) {
        SkillConfig reader;
        reader.init(table(Object{{"7", skillRow(std::move(changes))}}), itemSkills());
        // Returned by value, because the reader that owns the row ends with this call.
        return reader.skills.front();
    }
    host::ItemSkillApi& itemSkills() { return game.room().host().require<host::ItemSkillApi>(); }
    void cast(const SkillRecord& record, const Actor& caster, const Vector3& at = {0, 64, 0}) {
        skills->cast(record, fighter(caster), at);
    }
    /// One step of the registry, a second later.
    void step() {
        // The clock moves before the tick, because a skill's lifetime follows the clock and not
        // the number of ticks. Ticking first would act on the second before.
        game.run(1s);
        skills->onTick();
    }

    // `rules` and `skills` stand before `game`, since its set-up uses both and members are built
    // in this order. A hook that a test sets on `rules` later still takes effect, so the manager
    // works with this very object and not with a copy.
    FighterRules rules;
    std::optional<SkillManager<Fighter>> skills;
    Playtest game;
};

TEST(Skills, TargetsAreFixedAtTheCastByCodeAndAPlayerWhoComesLaterIsNeverHit) {
    struct Case {
        const char* codes;
        std::vector<std::string> parsed;
        // Health of the caster, his team mate and his enemy after one hit of 3 on each target.
        std::array<double, 3> health;
    };
    // Code 1 means the caster, 2 his team mates and 3 his opponents. Empty parts between the marks
    // are dropped, so "##2" leaves just "2". A code given twice hits twice: "3#3" takes the enemy
    // from 20 to 14.
    const Case cases[] = {
        {"1#3", {"1", "3"}, {17, 20, 17}},
        {"##2", {"2"}, {20, 17, 20}},
        {"3#3", {"3", "3"}, {20, 20, 14}},
        {"#", {}, {20, 20, 20}},
    };
    for (const Case& item : cases) {
        Arena arena;
        const auto team = arena.game.join<3>();
        // The login put him in team 2, and the cases need a mate for the caster.
        arena.fighter(team[1])->teamId = 1;
        for (const Actor& actor : team) actor.move({0, 64, 0});
        const SkillRecord record = arena.record({{"targets", item.codes}, {"isMoment", 1}, {"damage", 1}});
        EXPECT_EQ(record.targets, item.parsed);
        arena.cast(record, team[0]);
        for (const int index : {0, 1, 2}) EXPECT_EQ(team[index].body().getHealth(), item.health[index]) << item.codes;
    }

    Arena arena;
    auto [caster, enemy] = arena.game.join<2>();
    enemy.move({0, 64, 0});
    // This skill lasts, with hits of 3 at lifetimes 0 and 2, so two steps leave the enemy at 20 -
    // 3 - 3 = 14. The late player stands in the same box, but the targets were settled at the
    // cast.
    arena.cast(arena.record({{"damage", 1}}), caster);
    const Actor late = arena.game.join();
    late.move({0, 64, 0});
    arena.step();
    arena.step();
    EXPECT_EQ(enemy.body().getHealth(), 14);
    EXPECT_EQ(late.body().getHealth(), 20);
}

TEST(Skills, DamageHasAFloorAndOnlyALethalHitOnTheLivingScoresAKill) {
    Arena arena;
    auto [caster, target] = arena.game.join<2>();
    target.move({1, 65, -1});
    const SkillRecord weak = arena.record({{"isMoment", 1}, {"damage", 0}, {"effectId", 4}});
    arena.fighter(target)->addDefense = 4;
    arena.cast(weak, caster);
    // The rule gives 0 × 3 - 4 = -4, and the floor makes that a loss of 0.5 instead of a gain.
    EXPECT_EQ(target.body().getHealth(), 19.5);

    arena.fighter(target)->addDefense = 0;
    // An amount of 10 gives 30 damage, more than the 19.5 health left, so a single cast kills.
    const SkillRecord strong = arena.record({{"isMoment", 1}, {"damage", 10}});
    arena.cast(strong, caster);
    EXPECT_EQ(arena.fighter(caster)->kills, 1);
    EXPECT_TRUE(target.body().isDead());
    // A second lethal hit finds him at 0 and earns nothing.
    arena.cast(strong, caster);
    EXPECT_EQ(arena.fighter(caster)->kills, 1);

    // Outside the box nothing happens.
    const Actor far = arena.game.join();
    far.move({3, 64, 0});
    arena.cast(strong, caster);
    EXPECT_EQ(far.body().getHealth(), 20);
    // Only the skill with an effect plays it where it lands.
    EXPECT_THAT(arena.game.callTexts({"playSkillEffect"}), ElementsAre("playSkillEffect(4, [0,64,0])"));
}

TEST(Skills, TheCapLeavesThatManyChosenAtRandomAndZeroLeavesNobody) {
    Arena arena;
    const Actor caster = arena.game.join();
    std::vector<Actor> others;
    for (int count = 0; count < 5; ++count) others.push_back(arena.game.join());
    for (const Actor& other : others) other.move({0, 64, 0});

    // Removals at places 1, then 3, then 0 of what remains: the second, the fifth and the first go.
    arena.game.room().random().script({1, 3, 0});
    // Five players are in the box and two may stay, so exactly the three scripted draws are used
    // up. Each draw is a place in the list as already shortened.
    arena.cast(arena.record({{"isMoment", 1}, {"effectNum", 2}, {"damage", 1}}), caster);
    std::vector<double> health;
    for (const Actor& other : others) health.push_back(other.body().getHealth());
    EXPECT_THAT(health, ElementsAre(20, 20, 17, 17, 20));

    arena.cast(arena.record({{"isMoment", 1}, {"effectNum", 0}, {"damage", 1}}), caster);
    EXPECT_EQ(others[2].body().getHealth(), 17);
}

TEST(Skills, ALastingSkillActsOnMultiplesOfItsIntervalAndTakesItsChangeBackAtTheEnd) {
    Arena arena;
    auto [caster, target] = arena.game.join<2>();
    target.move({0, 64, 0});
    // Speed 2 for 10 s, every 2 s, with a potion effect at each action.
    const SkillRecord speed = arena.record({{"effectType", 3}, {"damage", 2}, {"effect", "1#5#1"}});
    arena.cast(speed, caster);
    EXPECT_EQ(arena.fighter(target)->speed, 2);
    EXPECT_EQ(arena.skills->liveCount(), 1);
    int actions = 1;
    for (int second = 1; second <= 10; ++second) {
        // Cleared before every step, so that a 2 found afterwards can only come from an action in
        // that step. The action at 10 is undone within its own step and is therefore not counted,
        // which leaves the cast and the steps at 2, 4, 6 and 8.
        arena.fighter(target)->speed = 0;
        arena.step();
        if (arena.fighter(target)->speed == 2) ++actions;
    }
    // At 0, 2, 4, 6 and 8, and at 10 just before the end, which takes that last change back too.
    EXPECT_EQ(actions, 5);
    EXPECT_EQ(arena.fighter(target)->speed, 0);
    EXPECT_EQ(arena.skills->liveCount(), 0);
    // Potion effects are not taken back, so their calls show all six actions, the one at 10
    // included.
    EXPECT_THAT(arena.game.calls("addEffect"), SizeIs(6));

    // An instant speed skill leaves no speed behind; its potion effect stays.
    arena.cast(arena.record({{"effectType", 3}, {"damage", 2}, {"isMoment", 1}, {"effect", "1#5#1"}}), caster);
    EXPECT_EQ(arena.fighter(target)->speed, 0);
    EXPECT_THAT(arena.game.calls("addEffect"), SizeIs(7));
}

TEST(Skills, AStepThatComesLateSkipsAnActionWhoseLifetimeItMissed) {
    Arena arena;
    auto [caster, target] = arena.game.join<2>();
    target.move({0, 64, 0});
    arena.cast(arena.record({{"damage", 1}}), caster);
    // The lifetime goes from 0 to 3 without a tick at 2. That action is lost and not made up for,
    // and the next one comes at 4.
    arena.game.run(3s);
    arena.skills->onTick(); // lifetime 3: no multiple of 2
    EXPECT_EQ(target.body().getHealth(), 17);
    arena.step(); // 4
    EXPECT_EQ(target.body().getHealth(), 14);
}

TEST(Skills, AResetEitherTakesTheLiveChangesBackOrLeavesThemAndIdsStartAgain) {
    Arena arena;
    auto [caster, target] = arena.game.join<2>();
    target.move({0, 64, 0});
    const SkillRecord defence = arena.record({{"effectType", 4}, {"damage", 0.3}});
    arena.cast(defence, caster);
    // This reset runs `restoreDefence` on the target, which brings the 0.3 back to 0.
    arena.skills->removeAllSkills();
    EXPECT_EQ(arena.fighter(target)->addDefense, 0);

    arena.cast(defence, caster);
    // This one drops the skill without restoring anything. The 0.3 stays, and no live skill is
    // left that would take it back later.
    arena.skills->clearSkill();
    EXPECT_EQ(arena.fighter(target)->addDefense, 0.3);
    EXPECT_EQ(arena.skills->liveCount(), 0);
}

TEST(Skills, ADeathInAnActionThatSendsATargetAwayOrClearsTheSkillsIsHeededAtOnce) {
    {
        Arena arena;
        auto [caster, first, second] = arena.game.join<3>();
        first.move({0, 64, 0});
        second.move({0, 64, 0});
        // The hook runs inside the first target's death, while the second is still waiting for his
        // turn in the same action.
        arena.rules.onFirstKill = [&](Fighter&) { second.leave(); };
        arena.cast(arena.record({{"isMoment", 1}, {"damage", 10}}), caster);
        // The one who left before his turn is no longer reached, and his kill is not scored.
        EXPECT_EQ(arena.fighter(caster)->kills, 1);
    }
    Arena arena;
    auto [caster, target] = arena.game.join<2>();
    target.move({0, 64, 0});
    // Hits of 12 at lifetimes 0 and 2; the second, on the expiry step, kills, and the death clears the skills and
    // sees a new skill cast, which takes id 1 again.
    arena.cast(arena.record({{"damage", 4}, {"duration", 2}}), caster);
    const SkillRecord speed = arena.record({{"effectType", 3}, {"damage", 2}});
    // The registry is emptied and refilled while the manager is still working on the skill that
    // killed. The first hit leaves 20 - 12 = 8 health, so it is the second that gets here.
    arena.rules.onFirstKill = [&](Fighter&) {
        arena.skills->clearSkill();
        arena.cast(speed, caster);
    };
    arena.step();
    arena.step();
    EXPECT_EQ(arena.fighter(caster)->kills, 1);
    // The new skill has the id of the old one. If the manager still ended the old skill by that id
    // after the kill, it would remove the new one, and the count and the speed would both be 0.
    EXPECT_EQ(arena.skills->liveCount(), 1);
    EXPECT_EQ(arena.fighter(target)->speed, 2);
}

TEST(SkillTables, CellsReadAsTheirColumnsSayAndAClassListsItsSkillsByNumber) {
    Arena arena;
    arena.game.settle();
    SkillEffectConfig effects;
    // A cell of "#" holds no value, so the duration is absent. The colour lacks its third part,
    // which is filled with 1.
    effects.init(table(Object{{"4", Object{{"name", "spark"}, {"duration", "#"}, {"color", "0.5#0.2"}}}}),
                 arena.itemSkills());
    EXPECT_EQ(effects.skillEffects.front().color, (Vector3{0.5, 0.2, 1}));
    EXPECT_FALSE(effects.skillEffects.front().duration);

    Object plain = skillRow();
    plain.erase("isMoment");
    plain.erase("effect");
    SkillConfig skills;
    // Row 12 comes first in the file but last in the class list, because ids are compared as
    // numbers; as texts, "12" would stand before "3".
    skills.init(table(Object{{"12", plain},
                             {"3", skillRow()},
                             {"7", skillRow({{"itemId", 301}})},
                             {"5", skillRow({{"occupationId", 2}})}}),
                arena.itemSkills());
    EXPECT_FALSE(skills.skills.front().isMoment);
    EXPECT_EQ(skills.skills.front().effect.id, 0);
    std::vector<std::string> ids;
    for (const SkillRecord* skill : skills.getSkillsByOccupationId(1)) ids.push_back(skill->id);
    EXPECT_THAT(ids, ElementsAre("3", "7", "12"));
    EXPECT_THAT(skills.getSkillsByOccupationId(9), IsEmpty());
    // Rows 12 and 3 both have item 300 and class 1, and the earlier one in the file is taken. Item
    // 301 exists for class 1 alone, so class 2 gets null.
    EXPECT_EQ(skills.getSkill(300, 1)->id, "12");
    EXPECT_EQ(skills.getSkill(301, 2), nullptr);
    // One call for each row, although three of the four share item 300.
    EXPECT_THAT(arena.game.calls("addSkillItem"), SizeIs(4));

    // The row has no name, image, level or price, and the panel still lists them: empty texts, -1
    // for the level and 0 for the numbers.
    EXPECT_EQ(skillPanel("t", skills.getSkillsByOccupationId(2)),
              R"({"title":"t","props":[{"id":"5","name":"","image":"","desc":"","level":-1,"price":0,"value":0,)"
              R"("nextValue":0}]})");

    // The hero form lists only what it shows, in file order.
    SkillConfig heroes{SkillConfig::Form::Heroes};
    heroes.init(table(Object{{"9", skillRow({{"ifShow", 1}})}, {"2", skillRow({{"ifShow", 0}})}}), arena.itemSkills());
    ASSERT_THAT(heroes.getSkillsByOccupationId(1), SizeIs(1));
    EXPECT_EQ(heroes.getSkillsByOccupationId(1).front()->id, "9");
}

TEST(SkillTables, ARowWithoutWhatItNeedsOrWithAnIdThatNoWholeNumberHoldsIsRefused) {
    Arena arena;
    arena.game.settle();
    // Each row spoils one cell of a valid lasting skill. The values 1e12, -3e9 and 5e10 are whole,
    // but lie beyond a 32-bit integer, which ends near 2.1e9 on either side.
    for (const Object& bad :
         {skillRow({{"effectCd", 0}}), skillRow({{"duration", "#"}}), skillRow({{"effectNum", "#"}}),
          skillRow({{"damage", "#"}}), skillRow({{"length", "#"}}), skillRow({{"itemId", 1e12}}),
          skillRow({{"effectType", -3e9}}), skillRow({{"effect", "1#5e10#1"}})}) {
        SkillConfig skills;
        EXPECT_THROW(skills.init(table(Object{{"1", bad}}), arena.itemSkills()), DataError);
    }
    SkillConfig huge;
    // The row's own key has to fit as well, not just its cells.
    EXPECT_THROW(huge.init(table(Object{{"1e10", skillRow()}}), arena.itemSkills()), DataError);
    SkillConfig instant;
    // An instant skill acts once, so it may lack the interval and the duration that a lasting one
    // is refused without.
    instant.init(table(Object{{"1", skillRow({{"isMoment", 1}, {"effectCd", "#"}, {"duration", "#"}})}}),
                 arena.itemSkills());
    EXPECT_EQ(instant.skills.size(), 1);
}

TEST(Kits, ItemsComeInTheOrderOfTheirPlacesAndAnUnknownKitFallsBackToTheTablesFirst) {
    InventoryConfig kits;
    const auto row = [](int id, const char* kit = "a") {
        return Object{{"inventoryId", kit}, {"id", id}, {"meta", 0}, {"num", 1}};
    };
    // The row keys are the places and are ordered as numbers: 2, 7 and 10 give the items 2, 3 and
    // 1. Kit "z" has the first row of the table, which makes it the fallback for the unknown "b".
    kits.init(table(Object{{"1", row(9, "z")}, {"10", row(1)}, {"2", row(2)}, {"7", row(3)}}));
    std::vector<int> ids;
    for (const KitItem& item : *kits.getInventory("a")) ids.push_back(item.id);
    EXPECT_THAT(ids, ElementsAre(2, 3, 1));
    EXPECT_FALSE(kits.getInventory("a")->front().isEquip);
    EXPECT_EQ(kits.getInventory("b"), kits.getInventory("z"));
    // Without any kit there is nothing to fall back to, so a caller must expect null.
    EXPECT_EQ(InventoryConfig{}.getInventory("a"), nullptr);
}

TEST(RespawnWaits, TheLastReachedEntryInListOrderElseTheFirst) {
    const auto waits = [](Array list) { return RespawnWaits::read(Field{Value(std::move(list)), "config.yml"}); };
    const auto entry = [](double time, double wait) { return Object{{"time", time}, {"wait", wait}}; };
    struct Case {
        RespawnWaits table;
        double second;
        double wait;
    };
    // At 400 all three entries of the third case are reached, and the last in the list wins with
    // 7, although 300 is the later time. At 50 the fourth case has reached none and takes its
    // first. An empty list gives a wait of 5.
    const Case cases[] = {
        {waits({entry(0, 5), entry(300, 10)}), 299, 5},
        {waits({entry(0, 5), entry(300, 10)}), 300, 10},
        {waits({entry(0, 5), entry(300, 10), entry(100, 7)}), 400, 7},
        {waits({entry(100, 7), entry(200, 9)}), 50, 7},
        {waits({}), 50, 5},
    };
    for (const Case& item : cases) EXPECT_EQ(item.table.getRespawnCd(item.second), item.wait) << item.second;
    // An empty list is accepted, but a missing one is an error.
    EXPECT_THROW(RespawnWaits::read(Field{}["respawn"]), DataError);
}

} // namespace
} // namespace gamelayer::common
