/*
 * Plays short matches through simulated players and checks what the game answers to host events:
 * damage, death, movement, respawn, gliding, casts, client requests and second logins. A test
 * builds a match, lets players join, runs the clock to the phase it needs, acts through the
 * actors, then compares the recorded host calls and the player objects. Many actions are followed
 * by a run of the clock, because their effects may come after the call that caused them. The order
 * of steps matters: several rules differ before play, during it and after the match is over.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/g1043/server/Define.h"
#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/config/AwardConfig.h"
#include "Game/g1043/tests/DuelFixture.h"
#include "Game/g1043/tests/GunGameFixture.h"
#include "Game/g1043/tests/RoyaleFixture.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/PlayerMotion.h"
#include "standin/platform/GameDataService.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace testing;

/// The team fight's map: two players start it, Red and Blue.
struct TeamFight : Playtest {
    // Settings such as the GM user ids must be handed over here, at construction; the other tests
    // take the defaults.
    explicit TeamFight(RigOptions options = {}) : Playtest("g1043", std::move(options)) {}

    void toRunning() { runUntilPhase("Running"); }

    /// A user enters with these documents of the hall, by sub-key.
    Actor enter(const std::map<int, std::string_view>& documents) {
        // The user is made first because the documents are stored under his id, and they are
        // stored before he joins so that they are there when the game prepares him. An empty map
        // leaves him without any.
        const standin::User user = newUser();
        for (const auto& [subKey, json] : documents) {
            platform.service<standin::GameDataService>().preset({"g1042", user.attr.userId, std::to_string(subKey)},
                                                                parseJson(json).as_object());
        }
        return join(user);
    }

    // The lookup is dereferenced at once, so the actor's player must still be held by the room's
    // manager.
    GamePlayer& player(const Actor& actor) {
        return *Players<GamePlayer>(room().playerManager()).byUserId(actor.userId());
    }

    /// The killers named by the kill feed, in order.
    std::vector<std::string> killers() const {
        // Argument 1, counted from 0, is the JSON of the kill message. With no kill reported the
        // list is empty, which is how a death without credit shows.
        std::vector<std::string> names;
        for (const auto& kill : calls("sendKillMsg")) names.push_back(kill.json(1)["killer"].text());
        return names;
    }
};

/// A shot that kills whatever armour he has.
constexpr double deadlyShot = 1000;

TEST(PlayerHurt, EachDamageTypeIsRefusedPassedOrChangedAsItsRuleSays) {
    TeamFight game;
    auto [ann, bob] = game.join<2>();
    EXPECT_FALSE(ann.hit(bob, 5, "explosion")) << "nothing hurts before play";
    EXPECT_FALSE(bob.suffer(5, "outOfWorld")) << "not even the void";
    game.toRunning();

    // The damage is what is asked for, and taken is what his health really loses; the two differ
    // where a rule changes the amount.
    struct Case {
        std::string type;
        double damage;
        bool allowed;
        double taken;
    };
    // The rows run on one Bob without a reset, so his losses add up: 10 + 26 + 3 + 4 + 7 + 2 = 52.
    // He must outlive that for the void check below; a new row adds to the sum.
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
        // Read anew for each row, so the difference is this row's loss alone. It also shows that a
        // refused hit takes nothing.
        const double health = bob.body().getHealth();
        EXPECT_EQ(ann.hit(bob, hurt.damage, hurt.type), hurt.allowed) << hurt.type;
        EXPECT_DOUBLE_EQ(health - bob.body().getHealth(), hurt.taken) << hurt.type;
    }
    // This comes last because it kills him, even though just 1 is asked for.
    EXPECT_TRUE(bob.suffer(1, "outOfWorld"));
    EXPECT_FALSE(bob.isStanding()) << "the void takes 10000";
}

TEST(PlayerHurt, ADuelistHurtsOnlyTheOtherPlayerOfHisArena) {
    const dueltest::DuelMap map;
    Playtest game{"g1045", map.options()};
    auto [ann, bob, cat, dan] = game.join<4>();
    dueltest::runToFight(game);
    const auto siteOf = [&](const Actor& actor) { return royaletest::playerOf(game, actor).siteId; };
    // The pairing comes from the matchmaking, so it is asserted first; with other pairs the hits
    // below would prove nothing.
    ASSERT_EQ(siteOf(ann), siteOf(bob));
    ASSERT_EQ(siteOf(cat), siteOf(dan));
    ASSERT_NE(siteOf(ann), siteOf(cat));
    const double health = ann.body().getHealth();
    EXPECT_FALSE(cat.hit(ann, 5, "player.gun")) << "from the other arena";
    // A refusal has to show in his health as well as in the answer.
    EXPECT_DOUBLE_EQ(ann.body().getHealth(), health);
    // The same damage and type from his own opponent goes through, so it was the arena that
    // stopped Cat's hit, and not some protection of Ann's.
    EXPECT_TRUE(bob.hit(ann, 5, "player.gun"));
    EXPECT_LT(ann.body().getHealth(), health);
}

TEST(KillCredit, TheHitterThenTheSkillThenTheBurnOrPoisonOfHisDeathThenAnyPoisonThenAnyFire) {
    // The table is written before anyone has joined, so it names people by role, and the ids are
    // filled in for each match. These names are taken inside the test, which is why the actors are
    // called annActor and catActor.
    enum Who { nobody, ann, cat };
    struct Case {
        std::string name;
        bool shotByAnn;
        std::string damageType;
        Who skill;
        Who fire;
        Who poison;
        Who credited;
    };
    // The rows walk down the chain. The two rows with "onFire" and "magic" share the same burner
    // and poisoner, Cat and Ann, so the damage type alone turns the credit from one to the other.
    // With an empty type the same pair goes to the poisoner, and without a poisoner to the burner.
    for (const Case& death : {
             Case{"the hitter first", true, "onFire", cat, cat, cat, ann},
             Case{"a grenade's thrower over a burn", false, "onFire", cat, ann, nobody, cat},
             Case{"the burn he died of", false, "onFire", nobody, cat, ann, cat},
             Case{"the poison he died of", false, "magic", nobody, cat, ann, ann},
             Case{"any poison before any fire", false, "", nobody, cat, ann, ann},
             Case{"any fire at last", false, "", nobody, cat, nobody, cat},
             Case{"nobody", false, "onFire", nobody, nobody, nobody, nobody},
         }) {
        // Each row needs a fresh match, because kills and deaths are compared with absolute
        // counts.
        TeamFight game;
        auto [annActor, bobActor, catActor] = game.join<3>();
        game.toRunning();
        // For nobody the field stays empty, which is different from naming a user who is not
        // there.
        const auto uid = [&](Who who) -> std::optional<UserId> {
            if (who == nobody) return std::nullopt;
            return who == ann ? annActor.userId() : catActor.userId();
        };
        GamePlayer& bob = game.player(bobActor);
        // The traces of earlier damage are written straight into the player, so that a row can
        // combine causes without playing them out. They must be set before the death, which reads
        // them.
        bob.damageType = death.damageType;
        bob.onSkillDamageUid = uid(death.skill);
        bob.onFireDamageUid = uid(death.fire);
        bob.onPosionDamageUid = uid(death.poison);
        // The shot gives the death a hitter, while die() ends him without one and leaves the
        // credit to the traces.
        if (death.shotByAnn) {
            annActor.hit(bobActor, deadlyShot, "player.gun.headshot");
        } else {
            bobActor.die();
        }
        game.run(1s);

        const std::vector<std::string> expected =
            death.credited == nobody ? std::vector<std::string>{}
                                     : std::vector{death.credited == ann ? annActor.name() : catActor.name()};
        EXPECT_EQ(game.killers(), expected) << death.name;
        // When nobody is credited it is Ann's count that is looked at, and it must be 0.
        EXPECT_EQ(game.player(death.credited == cat ? catActor : annActor).kills, death.credited == nobody ? 0 : 1)
            << death.name;
        EXPECT_EQ(bob.dies, 1) << death.name;
        // The traces must be gone after the death, or his next one could be credited to somebody
        // who had no part in it.
        EXPECT_EQ(bob.damageType, "") << death.name;
        EXPECT_FALSE(bob.onSkillDamageUid || bob.onFireDamageUid || bob.onPosionDamageUid) << death.name;
        EXPECT_EQ(bob.respawnTaskKey.has_value(), death.credited != nobody) << "only a kill respawns by itself";
    }
}

TEST(KillCredit, APoisonerWhoLeftIsPassedOverForTheNextInTheChain) {
    TeamFight game;
    auto [ann, bob, cat] = game.join<3>();
    game.toRunning();
    GamePlayer& victim = game.player(bob);
    // The type "magic" asks the poisoner first, so Cat would get this kill by staying. With Cat
    // gone the search goes on to the burner, Ann, instead of ending without a killer.
    victim.damageType = "magic";
    victim.onPosionDamageUid = cat.userId();
    victim.onFireDamageUid = ann.userId();
    // The leaving has to come before the death, since the credit is worked out when he dies.
    cat.leave();
    bob.die();
    game.run(1s);
    EXPECT_THAT(game.killers(), ElementsAre(ann.name()));
}

TEST(KillNotice, TheKillerSeesTheIconAndSoundOfHisKillForTheConfiguredTimes) {
    TeamFight game;
    auto [ann, bob] = game.join<2>();
    game.toRunning();
    // The damage type "explosion" does not by itself make this a grenade's kill: the icon is the
    // combo's "kill_1". The last test gets "kill_grenade" by casting the grenade skill.
    ann.hit(bob, deadlyShot, "explosion");
    game.run(1s);
    // ComboKill.csv: a first kill is combo 1, "kill_1" with sound 1; config.yml shows it 1000 ms, 500 of them moving.
    EXPECT_THAT(game.callTexts({"notifyKills"}),
                ElementsAre("notifyKills(" + ann.rakssid().text() + ", \"kill_1\", 1, 1000, 500)"));
}

TEST(PlayerMove, TheDeathLineKillsOnlyWhilePlayRunsAndOnceWhetherTheDeathComesInsideTheChangeOrAfterIt) {
    for (const bool nested : {true, false}) {
        TeamFight game;
        // Decides whether the host raises the death inside the call that causes it or after the
        // handler has returned. Both orders must end in one death.
        game.host.link->nestsEvents = nested;
        auto [ann, bob] = game.join<2>();
        GamePlayer& player = game.player(ann);
        const double line = player.match.config.deathLineY;
        // Before play the same height is harmless. The move is accepted in every phase here: the
        // line kills, but does not hold anybody back.
        EXPECT_TRUE(ann.move({5, line, 5}));
        EXPECT_TRUE(ann.isStanding()) << "not before play";
        game.toRunning();
        // One block above the line he lives and on the line he dies, so the comparison includes
        // the line itself.
        EXPECT_TRUE(ann.move({5, line + 1, 5}));
        EXPECT_TRUE(ann.isStanding());
        EXPECT_TRUE(ann.move({5, line, 5})) << "the line itself kills, and the move goes ahead";
        // With events not nested the death is still to come when move() returns, so his state is
        // read after this second.
        game.run(1s);
        EXPECT_FALSE(ann.isStanding()) << nested;
        EXPECT_FALSE(player.isLife) << nested;
        // He is dead already and moves deeper below the line; a handler that did not check for
        // that would count a second death.
        EXPECT_TRUE(ann.move({5, line - 10, 5}));
        game.run(1s);
        EXPECT_EQ(player.dies, 1) << nested;
        EXPECT_EQ(game.player(bob).dies, 0) << nested;
    }
}

TEST(PlayerRespawn, AKilledPlayerComesBackWithNightVisionUntilTheMatchIsOver) {
    TeamFight game;
    auto [ann, bob] = game.join<2>();
    game.toRunning();
    ann.hit(bob, deadlyShot, "player.gun.headshot");
    const int autoRespawn = game.player(bob).match.config.autoRespawnTime;
    // One second more than the configured wait, so that the respawn has surely come due.
    game.run(std::chrono::seconds{autoRespawn} + 1s);
    ASSERT_TRUE(bob.isStanding());
    EXPECT_THAT(game.callTexts({"addNightVisionPotionEffect"}),
                Contains("addNightVisionPotionEffect(" + bob.rakssid().text() + ", 43200)"));
    EXPECT_TRUE(game.player(bob).isInvincible());

    // Red wins by that kill; after that a respawn is refused.
    GamePlayer& loser = game.player(bob);
    // Both keep moving, or they would be sent off as idle first.
    for (int step = 0; !loser.match.Process->isGameOver(loser); ++step) {
        // A bound on the loop, so that a match which fails to end fails the test instead of
        // hanging it.
        ASSERT_LT(step, 60) << "the match does not end";
        // The last coordinate switches between 0 and 1, so each step is a real change of place.
        ann.move({1, 64, static_cast<double>(step % 2)});
        bob.move({2, 64, static_cast<double>(step % 2)});
        game.run(1s);
    }
    // Counted after the end, so that the grants of earlier respawns do not hide a new one.
    const std::size_t given = game.calls("addNightVisionPotionEffect").size();
    // This time he dies without a killer and asks to come back himself, as such a death plans no
    // respawn.
    bob.die();
    bob.comeBack();
    game.run(1s);
    EXPECT_EQ(game.calls("addNightVisionPotionEffect").size(), given) << "the answer -1 gives no night vision";
    EXPECT_FALSE(loser.isInvincible());
}

TEST(PlayerRespawn, AfterTheRevivalStageOnlyAPendingRespawnIsAnsweredAndEveryRefusalGoesToTheRoyale) {
    const royaletest::RoyaleMap map;
    Playtest game{"g1043", map.options()};
    auto [ann, bob, cat, dan] = game.join<4>();
    // The references are taken once and used through death and return, so both players must stay
    // in the match for the whole test.
    GamePlayer& shot = *Players<GamePlayer>(game.room().playerManager()).byUserId(bob.userId());
    GamePlayer& fallen = *Players<GamePlayer>(game.room().playerManager()).byUserId(cat.userId());
    BaseProcess& royale = *shot.match.Process;
    game.runUntil([&] { return royale.startFly(); }, "the flight");
    // Both die 3 s before the revival stage ends and come back after it: one killed by a player, one by nothing.
    game.run(std::chrono::seconds{shot.match.config.canReviveTime - 3});
    ASSERT_TRUE(royale.canRespawn());
    // Any protection left over would refuse the shot, and no respawn would be planned.
    shot.invincibleTime = 0;
    ann.hit(bob, deadlyShot, "player.gun.headshot");
    cat.die();
    ASSERT_FALSE(shot.isLife || fallen.isLife);
    // This is the difference the test rests on: a kill by a player leaves a respawn pending, a
    // death by nothing does not.
    ASSERT_TRUE(shot.respawnTaskKey);
    ASSERT_FALSE(fallen.respawnTaskKey);
    const std::size_t given = game.calls("addNightVisionPotionEffect").size();
    // The wait has to cover both Bob's respawn and the 3 s left of the revival stage, so the
    // configured respawn time must be at least 2 s. The assertion after it confirms that the stage
    // is over.
    game.run(std::chrono::seconds{shot.match.config.autoRespawnTime + 1});
    ASSERT_FALSE(royale.canRespawn());

    const std::vector<std::string> vision = game.callTexts({"addNightVisionPotionEffect"});
    // Night vision from before the deaths is cut off; what remains must name Bob alone.
    const std::vector<std::string> since(vision.begin() + static_cast<std::ptrdiff_t>(given), vision.end());
    EXPECT_THAT(since, ElementsAre("addNightVisionPotionEffect(" + bob.rakssid().text() + ", 43200)"));
    // The royale places the refused one back like one killed by a player.
    EXPECT_TRUE(shot.isLife);
    // Cat is alive again and protected, yet missing from the night vision list, so the return came
    // by the royale's own way and not by the granted respawn.
    EXPECT_TRUE(fallen.isLife);
    EXPECT_TRUE(fallen.isInvincible());
}

TEST(PlayerReady, HeIsGivenTheMoveStateHisModulesAndNamesSeenAsAnEnemysAcrossTeams) {
    TeamFight game;
    // Modules 7 and 9 lie in slots 1 and 3. The host is told three slots, with 0 for an empty one,
    // hence "1-7,2-0,3-9"; Bob, without a document, gets three zeros.
    const Actor ann = game.enter({{SubKey::GAME_DATA, R"({"equip_modules": {"1": {"Id": 7}, "3": {"Id": 9}}})"}});
    const Actor bob = game.enter({});
    const std::string annId = ann.rakssid().text();
    const std::string bobId = bob.rakssid().text();
    EXPECT_THAT(game.callTexts({"sendSetMoveState"}),
                ElementsAre("sendSetMoveState(" + annId + ", 2)", "sendSetMoveState(" + bobId + ", 2)"));
    EXPECT_THAT(game.callTexts({"setModuleBlockData"}),
                ElementsAre("setModuleBlockData(" + annId + ", \"1-7,2-0,3-9\")",
                            "setModuleBlockData(" + bobId + ", \"1-0,2-0,3-0\")"));
    // The calls are looked up without regard to order, as both entries add to the list. The flag
    // is true between enemies and false for a player's own name.
    const std::vector<std::string> perspectives = game.callTexts({"changeNamePerspective"});
    EXPECT_THAT(perspectives, Contains("changeNamePerspective(" + annId + ", " + bobId + ", true)"));
    EXPECT_THAT(perspectives, Contains("changeNamePerspective(" + bobId + ", " + annId + ", true)"));
    EXPECT_THAT(perspectives, Contains("changeNamePerspective(" + annId + ", " + annId + ", false)"));
    // The checks above would still pass if a contradicting call had been made as well; this one
    // rules it out.
    EXPECT_THAT(perspectives, Not(Contains("changeNamePerspective(" + annId + ", " + bobId + ", false)")));
}

TEST(SecondLogin, HeKeepsHisTeamAndTheHostLearnsItForHisNewConnection) {
    TeamFight game;
    auto [ann, bob] = game.join<2>();
    GamePlayer& player = game.player(ann);
    const int team = player.teamId;
    const TeamManager& teams = player.match.teamManager;
    // Taken before the second login, because joining the team again would raise it by one.
    const int counted = teams.team(team)->getPlayerNum();
    ann.reconnect();
    game.run(1s);
    EXPECT_EQ(game.player(ann).teamId, team);
    EXPECT_EQ(teams.team(team)->getPlayerNum(), counted) << "counted once";
    // The connection id is read after the reconnect, so the expected call is the one for the
    // connection he has now.
    EXPECT_THAT(game.callTexts({"changePlayerTeam"}),
                Contains("changePlayerTeam(" + ann.rakssid().text() + ", " + ann.userId().text() + ", " +
                         std::to_string(team) + ")"));
}

TEST(PlayerReview, ANameIsSeenAsAnEnemysOnlyAcrossTeams) {
    TeamFight game;
    auto [ann, bob, cat] = game.join<3>();
    ASSERT_EQ(game.player(ann).teamId, game.player(cat).teamId) << "the third joins the first's team";
    // Joining has already set perspectives, so only calls past this count belong to the looks
    // below.
    const std::size_t before = game.calls("changeNamePerspective").size();
    ann.lookAt(bob);
    ann.lookAt(cat);
    const std::vector<std::string> all = game.callTexts({"changeNamePerspective"});
    const std::vector<std::string> seen(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    // The player looked at comes first and the one who looks second. The exact list also demands
    // one call for each look.
    EXPECT_THAT(
        seen, ElementsAre("changeNamePerspective(" + bob.rakssid().text() + ", " + ann.rakssid().text() + ", true)",
                          "changeNamePerspective(" + cat.rakssid().text() + ", " + ann.rakssid().text() + ", false)"));
}

TEST(PlayerGlide, AnOpenGlideShieldsHimAndOpensTheParachuteOnceAndClosingItUndoesBoth) {
    TeamFight game;
    auto [ann, bob] = game.join<2>();
    game.toRunning();
    const std::string annId = ann.rakssid().text();
    game.raise<host::PlayerOpenGlideEvent>(ann.userId(), true);
    // An event for a user who is not in the match must be ignored; the exact list of calls below
    // would show any effect of it.
    game.raise<host::PlayerOpenGlideEvent>(UserId{424242}, true);
    EXPECT_TRUE(game.player(ann).isFlyInvincible);
    EXPECT_TRUE(game.player(ann).isParachute);
    EXPECT_FALSE(bob.hit(ann, 5, "player.gun.headshot")) << "invincible while gliding";
    // The three kinds of call are compared as one list, so their order counts too: control off,
    // wing on, perspective changed.
    EXPECT_THAT(
        game.callTexts({"sendChangeAircraftUI", "changeClothes", "changePlayerPerspece"}),
        ElementsAre("sendChangeAircraftUI(" + annId + ", false)",
                    "changeClothes(" + annId + ", \"custom_wing\", 105302)", "changePlayerPerspece(" + annId + ", 1)"));

    game.raise<host::PlayerOpenGlideEvent>(ann.userId(), false);
    EXPECT_FALSE(game.player(ann).isFlyInvincible);
    EXPECT_THAT(game.calls("resetClothes"), SizeIs(1));
    EXPECT_EQ(game.callTexts({"changePlayerPerspece"}).back(), "changePlayerPerspece(" + annId + ", 0)");
    // The same hit as before is now allowed, so the protection ended with the glide.
    EXPECT_TRUE(bob.hit(ann, 5, "player.gun.headshot"));

    game.raise<host::PlayerOpenGlideEvent>(ann.userId(), true);
    EXPECT_TRUE(game.player(ann).isFlyInvincible);
    // The two calls are the first opening, with 1, and the closing, with 0. Opening again restores
    // the protection but adds no third.
    EXPECT_THAT(game.calls("changePlayerPerspece"), SizeIs(2)) << "the parachute is open already";
}

TEST(PlayerEvents, MoneyFollowsTheHostAndTheHandItsItemAndOnlyAFinishedGameAdvertDoubles) {
    TeamFight game;
    auto [ann, bob] = game.join<2>();
    GamePlayer& player = game.player(ann);
    player.addCurrency(7);
    game.run(1s);
    EXPECT_EQ(player.money, 7);
    // From here the host reports the money after addCurrency has returned, so the total 7 + 2 = 9
    // has to be right by that way as well.
    game.host.link->nestsEvents = false;
    player.addCurrency(2);
    game.run(1s);
    EXPECT_EQ(player.money, 9) << "also when the change comes after the call";

    player.addItem(267, 1);
    ann.holdItem(0);
    // Compared with what the slot holds, so the test does not depend on where the item was put.
    EXPECT_EQ(player.curUseItemId, ann.body().inventory->getItemStackInfo(0).id);

    // A reward has to be there first, since it is what the advert doubles.
    player.getRewardInfo(AwardRow{.money = 10}, true);
    const double rewarded = player.getCurrency();
    // The second argument tells whether the advert was watched to its end: 0 for no, 1 for yes.
    ann.finishAdvert(AdType::Game, 0);
    ann.finishAdvert(AdType::Shop, 1);
    EXPECT_EQ(player.getCurrency(), rewarded) << "an advert not finished, or of another type";
    ann.finishAdvert(AdType::Game, 1);
    EXPECT_GT(player.getCurrency(), rewarded);
    // Three adverts were reported, but only the finished one of the game type is counted.
    EXPECT_TRUE(deepEqual(player.advert_record.at("GameAdTimes"), Value(1)));
}

TEST(ItemSkills, ACastCountsAsUsedWithOrWithoutASkillButOnlyForALivePlayerInPlay) {
    // Skill.csv: 1502 heals for 6 s; 1599 has no row.
    constexpr int heal = 1502;
    constexpr int noSkill = 1599;
    TeamFight game;
    auto [ann, bob] = game.join<2>();
    GamePlayer& caster = game.player(ann);
    // Adds up the values of his task records for using this item. A record without a value counts
    // as 0, and no record at all gives 0.
    const auto uses = [&](int itemId) {
        int count = 0;
        for (const Value& record : caster.task_progresses) {
            if (asInteger(member(record, "Type")) == TaskType::UseProp &&
                asInteger(member(record, "Remarks")) == itemId)
                count += asInteger(member(record, "Value")).value_or(0);
        }
        return count;
    };
    ann.castSkill(heal, {1, 64, 1});
    EXPECT_EQ(uses(heal), 0) << "not before play";
    EXPECT_EQ(caster.match.skills.size(), 0U);
    game.toRunning();
    // The same cast that was ignored before play now counts, so the phase is what decides.
    ann.castSkill(heal, {1, 64, 1});
    EXPECT_EQ(caster.match.skills.size(), 1U);
    EXPECT_EQ(uses(heal), 1);
    ann.castSkill(noSkill, {1, 64, 1});
    EXPECT_EQ(caster.match.skills.size(), 1U);
    EXPECT_EQ(uses(noSkill), 1) << "a gadget without a skill of its own still counts";
    ann.die();
    // The event is raised directly and names the caster by the hash code of his body, not by user
    // id. The skill count of 1 afterwards is the heal cast earlier.
    game.raise<host::ItemSkillAttackEvent>(ann.body().hashCode(), heal, Vector3{1, 64, 1});
    EXPECT_EQ(uses(heal), 1) << "not when dead";
    EXPECT_EQ(caster.match.skills.size(), 1U);
}

TEST(PlayerRequests, BackHallSendsHimToTheHallUntilHeLeavesAndGarbledPicksChangeNothing) {
    TeamFight game;
    auto [ann, bob] = game.join<2>();
    // An index that is no number, one too large for a 64-bit integer, and JSON that breaks off.
    // None may stop the requests after them from being handled.
    ann.send("Select1v1Box", "index=x&&=");
    ann.send("Select1v1Box", "index=99999999999999999999");
    ann.send("1v1Revenge", "{");
    ann.send("BackHall");
    game.run(2s);
    // 100 and 1001 are the connection and the user id of the first to join, here Ann.
    EXPECT_THAT(game.callTexts({"sendEnterOtherGame"}), ElementsAre(R"(sendEnterOtherGame(100, "g1042", 1001, ""))"));
    EXPECT_THAT(game.messages(host::MessageId{Messages::msgWaitBackHall.number}), SizeIs(1));
    ann.leave();
    // Long enough for a further attempt to show, had one been left pending when he left.
    game.run(30s);
    EXPECT_THAT(game.calls("sendEnterOtherGame"), SizeIs(1)) << "nothing more after his logout";
}

TEST(GMCommands, ExperienceHealthAndArmourGoUpForAPlayerAndTheArmourBarShowsAThousand) {
    RigOptions options;
    // The first to join gets user id 1001, so Ann may send the commands and Bob may not.
    options.settings.gmUserIds = {UserId{1001}};
    TeamFight game{std::move(options)};
    auto [ann, bob] = game.join<2>();
    GamePlayer& player = game.player(ann);
    const double health = ann.body().getMaxHealth();
    ann.send("GMCommand", R"({"name":"addHp","params":[]})");
    // The host's maximum and the game's own copy must both rise by 1000; the next command moves
    // them apart.
    EXPECT_DOUBLE_EQ(ann.body().getMaxHealth() - health, 1000);
    EXPECT_DOUBLE_EQ(player.maxHealth, health + 1000);

    // The level's maximum is his again, but the host is not told.
    const int level = player.level;
    ann.send("GMCommand", R"({"name":"addExp","params":[]})");
    EXPECT_GT(player.level, level);
    EXPECT_DOUBLE_EQ(player.maxHealth, player.match.config.exp.getMaxHp(player.level));
    EXPECT_DOUBLE_EQ(ann.body().getMaxHealth(), health + 1000);

    // Starting from 2, the added 1000 gives 1002, just past what the bar shows. The player keeps
    // 1002 while the host is told 1000 of 1000.
    player.armor_value = 2;
    ann.send("GMCommand", R"({"name":"addArmor","params":[]})");
    EXPECT_DOUBLE_EQ(player.armor_value, 1002);
    EXPECT_DOUBLE_EQ(player.armour.curDefense, 1002);
    EXPECT_DOUBLE_EQ(player.armour.maxDefense, 1002);
    EXPECT_THAT(game.callTexts({"changeDefense"}), Contains("changeDefense(100, 1000, 1000)"));
}

TEST(SecondLogin, TheDuelKeepsHisSeatAndTheRoyaleKeepsHisTeamBeforeItsStartAndSendsHimOffAfterIt) {
    {
        const dueltest::DuelMap map;
        Playtest game{"g1045", map.options()};
        auto [ann, bob] = game.join<2>();
        game.run(2s);
        // The reference is taken before the second login and read after it, so it must be the same
        // player object that lives on.
        GamePlayer& player = royaletest::playerOf(game, ann);
        const auto site = player.siteId;
        const int team = player.teamId;
        ASSERT_TRUE(site);
        const GameSite* arena = player.match.config.sites.getSitesById(site);
        ann.reconnect();
        game.run(1s);
        EXPECT_EQ(player.siteId, site);
        EXPECT_EQ(player.teamId, team);
        // Ann and Bob make 2; seating Ann again would make it 3.
        EXPECT_EQ(arena->playernum, 2) << "seated once";
        EXPECT_THAT(game.callTexts({"changePlayerTeam"}),
                    Contains("changePlayerTeam(" + ann.rakssid().text() + ", " + ann.userId().text() + ", " +
                             std::to_string(team) + ")"));
    }
    const royaletest::CalmRoyale map;
    Playtest game{"g1043", map.options()};
    auto [ann, bob, cat, dan] = game.join<4>();
    GamePlayer& early = royaletest::playerOf(game, ann);
    const int team = early.teamId;
    ann.reconnect();
    // Here the match is still waiting to start, so he is taken back with his team and sees no
    // message of an end.
    game.settle();
    EXPECT_EQ(early.teamId, team);
    EXPECT_FALSE(ann.screen().gameOverMessage);

    royaletest::runUntilPhase(game, "Flying");
    bob.reconnect();
    game.settle();
    ASSERT_TRUE(bob.screen().gameOverMessage) << "nobody comes back into a royale that has begun";
    EXPECT_EQ(bob.screen().gameOverMessage->number, IMessages::msgGameHasStarting.number);
}

TEST(KillCredit, TheKindOfTheSkillThatKilledIsClearedByTheDeathWhetherItComesInsideTheDamageOrAfterIt) {
    // Skill.csv: the grenade 1501 deals 30 to everybody within 2 of its cast.
    constexpr int grenade = 1501;
    // Both event orders are played, because the kind must be still known when the kill is
    // announced and gone afterwards, whether the death comes early or late.
    for (const bool nested : {true, false}) {
        SCOPED_TRACE(nested ? "the death inside the damage" : "the death after the handler");
        gungametest::GunGame gun;
        gun.game.host.link->nestsEvents = nested;
        auto [ann, bob] = gun.game.join<2>();
        GamePlayer& caster = gun.player(ann);
        GamePlayer& victim = gun.player(bob);
        // Bob is made sure to die of one grenade: he stands at the centre, is on another team,
        // wears no armour and has 10 health against 30 damage.
        victim.teleportPos(caster.getPosition());
        victim.teamId = caster.teamId + 1;
        victim.armour = {};
        victim.setHealth(10);
        gun.match().skills.createSkill(*gun.match().config.skills.getSkill(grenade), caster, caster.getPosition());
        gun.game.settle();
        // Everything below speaks of this kill, so without it the test stops here.
        ASSERT_EQ(caster.kills, 1);
        // Argument 1 is the icon; it is the grenade's own and not that of a first combo.
        EXPECT_EQ(gun.callsFor(ann, "notifyKills").at(0)[1].text(), "kill_grenade");
        EXPECT_EQ(caster.killType, "") << "his next kill is no grenade's";
    }
}

} // namespace
} // namespace gamelayer::g1043
