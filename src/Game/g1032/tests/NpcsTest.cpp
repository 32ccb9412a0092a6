/*
 * Checks the hall's figures from the tables that place them to what a player gets by hitting them.
 * A hit leads either to a gun, to an offer of a paint, or to a prompt whose yes opens the camp
 * choice; the choice then saves the player and asks the host to move him. The tests raise these
 * steps as host events, in that order, and read the recorded host calls, whose arguments are taken
 * by position. The prompts carry the figure's entity id in their text, so an answer has to give
 * that text back. Times are counted from the start of the game, and many expectations rest on
 * exact seconds.
 */
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1032/tests/HallFixture.h"
#include "host/server/DialogApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/RoleChoiceApi.h"
#include "standin/platform/GameDataService.h"
#include "support/EditedMap.h"

namespace gamelayer::g1032::halltest {
namespace {

using namespace testing;

constexpr host::MessageId sameGun{1032002};
constexpr host::MessageId paintBought{1032006};
constexpr host::MessageId paintNotBought{1032007};
constexpr host::MessageId waitMatching{1032011};
// The kind under which a message is shown at the bottom of the screen; it is the second argument
// of a sent message.
constexpr int bottomTip = 2;

/// The hall's map with visitors who bring their records, and what its figures did.
struct Figures : Hall {
    using Hall::Hall;

    /// A user of whom that record is stored joins.
    Actor joinWith(std::string_view record) {
        const standin::User user = newUser();
        // The record has to be in place before the join, because that is when the hall loads it.
        // The key is made of the game, the user and "1", and `stored` must use the same one.
        platform.service<standin::GameDataService>().preset({"g1032", user.attr.userId, "1"},
                                                            parseJson(record).as_object());
        return join(user);
    }

    Field stored(const Actor& actor) {
        // Reads what the data service holds now, not the player's live state, so a change shows
        // here only once it has been saved.
        return Field{platform.service<standin::GameDataService>().stored({"g1032", actor.userId(), "1"}), "stored"};
    }

    /// The entity of the actor figure standing at x, z.
    EntityId actorAt(double x, double z) const {
        for (const auto& figure : host.world->things(EntityType::ActorNpc)) {
            const Vector3 at = figure->getPosition();
            // The height is left out, and the other two coordinates must match exactly.
            if (at.x == x && at.z == z) return figure->hashCode();
        }
        // ADD_FAILURE marks the test as failed but does not end it, and it may stand in a method
        // that returns a value, which the ASSERT macros may not. The caller goes on with entity 0.
        ADD_FAILURE() << "no actor figure at " << x << ", " << z;
        return EntityId{0};
    }

    /// The texts that the figure of that entity was given under that name.
    std::vector<std::string> setOn(EntityId figure, std::string_view call) const {
        std::vector<std::string> texts;
        // The first argument of such a call is the entity and the second the text. The texts keep
        // the order of the calls, so a name that is set twice shows up twice.
        for (const auto& entry : calls(call))
            if (entry[0].int64() == figure.value()) texts.push_back(entry[1].text());
        return texts;
    }

    /// The moves asked of the host for him: the second of each, from the start, and its game type.
    std::vector<std::pair<std::int64_t, std::string>> movesOf(const Actor& actor) const {
        std::vector<std::pair<std::int64_t, std::string>> moves;
        for (const auto& move : calls("sendEnterOtherGame")) {
            // The host is told the connection first, then the game type, then the user, so the
            // moves of other players are passed over by connection.
            if (move[0].int64() != actor.rakssid().value()) continue;
            EXPECT_EQ(move[2].int64(), actor.userId().value()) << "he is his own target";
            // The division drops the part of a second: a move at 1,000 ms and one at 1,999 ms both
            // count as second 1.
            moves.emplace_back(move.milliseconds / 1000, move[1].text());
        }
        return moves;
    }

    /// He hits the figure and confirms its prompt, which opens the camp choice.
    void confirm(const Actor& actor, EntityId figure) {
        // The answer is raised without waiting for the prompt to be recorded, with the text that
        // the mode figure's prompt carries. The player has no camp yet when this returns; the test
        // still has to raise the role choice.
        actor.raise<host::PlayerAttackActorNpcEvent>(figure);
        actor.raise<host::CustomTipMsgEvent>(std::string_view{fmt::format("GameMode={}", figure.value())}, true);
        settle();
    }

    /// The tips of that message and kind that he was shown: when, and for how many seconds.
    std::vector<std::pair<std::int64_t, int>> tipsTo(const Actor& actor, host::MessageId message, int kind) const {
        // The time stays in milliseconds here, unlike in `movesOf`, so a tip shown at once has the
        // time 0.
        std::vector<std::pair<std::int64_t, int>> tips;
        for (const auto& sent : messages(message))
            if (sent[0].int64() == actor.rakssid().value() && sent[1].integer() == kind)
                tips.emplace_back(sent.milliseconds, sent[2].integer());
        return tips;
    }
};

TEST(HallFigures, GameInitPutsUpTheFiguresOfEachTableInRowOrderWithTheirNamesLooksAndContents) {
    Figures game;
    ASSERT_TRUE(game.hasStarted()) << PrintToString(game.takeFailures());

    std::vector<std::string> actors;
    for (const auto& made : game.calls("addActorNpc")) actors.push_back(made.text());
    // Position, yaw and model come from the tables. The two try-out figures come before the mode
    // figure, and within a table the rows keep their order.
    EXPECT_THAT(actors, ElementsAre(R"(addActorNpc([4,64,6], 180, "exgun.actor"))",
                                    R"(addActorNpc([8,64,6], 180, "exgun.actor"))",
                                    R"(addActorNpc([0,64,10], 180, "mode.actor"))"));
    const EntityId rifle = game.actorAt(4, 6);
    const EntityId golden = game.actorAt(8, 6);
    const EntityId mode = game.actorAt(0, 10);
    EXPECT_THAT(game.setOn(rifle, "setHeadName"), ElementsAre("Rifle"));
    EXPECT_THAT(game.setOn(golden, "setHeadName"), ElementsAre("Golden rifle"));
    EXPECT_THAT(game.setOn(mode, "setHeadName"), ElementsAre("Gun match"));
    for (const EntityId figure : {rifle, golden, mode})
        EXPECT_THAT(game.setOn(figure, "setSkillName"), ElementsAre("idle"));
    // The halo is set for the mode figure alone; for a figure without one the host is not called
    // at all, rather than given an empty name.
    EXPECT_THAT(game.setOn(mode, "setHaloEffectName"), ElementsAre("flag_halo_2.effect"));
    EXPECT_THAT(game.setOn(rifle, "setHaloEffectName"), IsEmpty());

    // The forge figure, then the two tip figures: talking figures of session types 6, 4 and 5.
    std::vector<std::string> talking;
    for (const auto& made : game.calls("addSessionNpc")) talking.push_back(made.text());
    EXPECT_THAT(talking, ElementsAre(R"(addSessionNpc([-4,64,-6], 0, 6, "forge.actor"))",
                                     R"(addSessionNpc([6,64,-6], 0, 4, "tip.actor"))",
                                     R"(addSessionNpc([10,64,-6], 0, 5, "tip.actor"))"));
    std::vector<std::string> names;
    for (const auto& named : game.calls("setNameLang")) names.push_back(named[1].text());
    EXPECT_THAT(names, ElementsAre("forge.npc", "tip.forge", "tip.guide"));
    const auto effects = game.calls("setEffectName");
    // Of the three talking figures only the forge figure has an effect. Its entity is taken from
    // the first setNameLang call, which is its own because it is put up first.
    ASSERT_THAT(effects, SizeIs(1));
    EXPECT_EQ(effects[0].text(),
              fmt::format(R"(setEffectName({}, "flag_halo_1.effect"))", game.calls("setNameLang")[0][0].int64()));
    const auto contents = game.calls("setSessionContent");
    // The figure of type 6 gets no content. Type 4 gets its text as it stands, while type 5 gets a
    // JSON object with a title and a list of tips.
    ASSERT_THAT(contents, SizeIs(2));
    EXPECT_EQ(contents[0][1].text(), "tip.forge.content");
    EXPECT_EQ(contents[1].json(1)["title"].text(), "tip.guide.title");
    EXPECT_THAT(contents[1].json(1)["tips"].list(&Field::text),
                ElementsAre("tip.guide.1", "tip.guide.2", "tip.guide.3"));
}

TEST(HallFigures, FigureTablesKeyedByTheirFirstColumnStandAndATipOfAnotherKindStandsWithItsNameOnly) {
    // The forge and tip tables without an id column, as a map maker may write them; the first tip of kind 7.
    const test::EditedMap map{"g1032"};
    // Both the heading and the first cell of the row have to go; with only one of them removed,
    // the cells would no longer stand under their headings.
    map.replace("id\tx", "x", "GunsForgeNpc.csv").replace("\n1\t-4", "\n-4", "GunsForgeNpc.csv");
    map.replace("id\tname", "name", "TipNpc.csv")
        .replace("\n1\ttip.forge", "\ntip.forge", "TipNpc.csv")
        .replace("\n2\ttip.guide", "\ntip.guide", "TipNpc.csv")
        .replace("\t0\t4\t", "\t0\t7\t", "TipNpc.csv");
    Figures game{{.map = map.path()}};
    ASSERT_TRUE(game.hasStarted()) << PrintToString(game.takeFailures());

    std::vector<std::string> talking;
    for (const auto& made : game.calls("addSessionNpc")) talking.push_back(made.text());
    // The figures have to come out as with the id column, except for the first tip's type, which
    // is now 7.
    EXPECT_THAT(talking, ElementsAre(R"(addSessionNpc([-4,64,-6], 0, 6, "forge.actor"))",
                                     R"(addSessionNpc([6,64,-6], 0, 7, "tip.actor"))",
                                     R"(addSessionNpc([10,64,-6], 0, 5, "tip.actor"))"));
    std::vector<std::string> names;
    for (const auto& named : game.calls("setNameLang")) names.push_back(named[1].text());
    // The tip of type 7 still gets its name, although it has no content.
    EXPECT_THAT(names, ElementsAre("forge.npc", "tip.forge", "tip.guide"));
    const auto contents = game.calls("setSessionContent");
    ASSERT_THAT(contents, SizeIs(1)) << "only the tip of kind 5 has content";
    EXPECT_EQ(contents[0].json(1)["title"].text(), "tip.guide.title");
}

TEST(HallFigures, TheHostGetsTheSettingsOfEveryGunRowThenOfEveryPaint) {
    Figures game;
    std::vector<std::int64_t> guns;
    for (const auto& setting : game.calls("setGunSetting")) guns.push_back(setting[0]["gunId"].int64());
    // The first three come from the gun rows, where 426 stands twice because a gun may have
    // several rows, and the last three from the paints. The order counts below: index 4 is the
    // paint 4261.
    EXPECT_THAT(guns, ElementsAre(426, 426, 427, 426, 4261, 427));
    // A field that the table leaves at "#" is not set.
    EXPECT_EQ(toJson(game.calls("setGunSetting")[4][0].value()),
              R"({"gunId":4261,"gunType":1,"damage":5,"maxBulletNum":30,"bulletId":441,"shootRange":40,"cdTime":0.2,)"
              R"("bulletPerShoot":1,"bulletOffset":0.1,"recoil":0.5})");
}

TEST(HallFigures, ATryOutFigureHandsItsGunOutOnceAndAPaintVariantOnlyToAnOwnerOfThePaint) {
    Figures game;
    const EntityId rifle = game.actorAt(4, 6);
    const EntityId golden = game.actorAt(8, 6);
    // The record names the painted gun 4261 among the paints, so this player owns the variant
    // before his first hit. The other brings only money.
    const Actor owner = game.joinWith(R"({"money": 0, "gunSprayPaints": {"4261": 2}})");
    const Actor buyer = game.joinWith(R"({"money": 10})");
    game.settle();

    owner.raise<host::PlayerAttackActorNpcEvent>(rifle);
    // The second hit on the same figure must not add a rifle: two hits leave one gun and one tip.
    owner.raise<host::PlayerAttackActorNpcEvent>(rifle);
    game.settle();
    EXPECT_EQ(owner.itemCount(426), 1);
    EXPECT_THAT(game.tipsTo(owner, sameGun, bottomTip), ElementsAre(Pair(_, 2))) << "the tip of 2 s, once";

    owner.raise<host::PlayerAttackActorNpcEvent>(golden);
    game.settle();
    EXPECT_EQ(owner.itemCount(4261), 1);

    // A player without the paint is offered it at its price, in hall money; paying hands out no gun yet.
    buyer.raise<host::PlayerAttackActorNpcEvent>(golden);
    game.settle();
    EXPECT_EQ(buyer.itemCount(4261), 0);
    const auto offers = game.calls("showConsumeCoinTip");
    ASSERT_THAT(offers, SizeIs(1));
    // The last argument is the text that comes back with the answer. It names the figure, not the
    // paint, so the purchase finds the paint through the figure.
    EXPECT_EQ(offers[0].text(), fmt::format(R"(showConsumeCoinTip({}, "exgun.buy.golden", 3, 5, "BuyExGun={}"))",
                                            buyer.rakssid().value(), golden.value()));
    // The offer's own text is sent back, so the test also shows that the hall understands the text
    // it wrote.
    buyer.raise<host::ConsumeTipMsgEvent>(std::string_view{offers[0][4].text()}, true);
    game.settle();
    EXPECT_EQ(buyer.itemCount(4261), 0);
    EXPECT_EQ(game.timesSent(paintBought), 1);
    // The paint is now his, so this hit hands out the gun, and the number of offers below stays at
    // 1.
    buyer.raise<host::PlayerAttackActorNpcEvent>(golden);
    game.settle();
    EXPECT_EQ(buyer.itemCount(4261), 1);
    EXPECT_THAT(game.calls("showConsumeCoinTip"), SizeIs(1));

    // Too little money: the paint is not his, and the next hit offers it again.
    const Actor poor = game.joinWith(R"({"money": 4})");
    game.settle();
    poor.raise<host::PlayerAttackActorNpcEvent>(golden);
    // The buyer's text serves here too, because it names only the figure and nothing of the
    // player. With 4 in hand and a price of 5 the purchase is refused.
    poor.raise<host::ConsumeTipMsgEvent>(std::string_view{offers[0][4].text()}, true);
    poor.raise<host::PlayerAttackActorNpcEvent>(golden);
    game.settle();
    EXPECT_EQ(game.timesSent(paintNotBought), 1);
    EXPECT_EQ(poor.itemCount(4261), 0);
    // One offer went to the buyer and two to this player, one for each of his hits.
    EXPECT_THAT(game.calls("showConsumeCoinTip"), SizeIs(3));
}

TEST(HallFigures, TheModeFigureOffersTheCampsWithTheModelsThatThePlayerWears) {
    Figures game;
    const EntityId mode = game.actorAt(0, 10);
    // Ann wears the golden police skin; Bob wears nothing of his own.
    const Actor ann = game.joinWith(R"({"specialClothing": {"3": "2", "1": "0"}})");
    const Actor bob = game.joinWith(R"({})");
    game.settle();

    for (const Actor& actor : {ann, bob}) actor.raise<host::PlayerAttackActorNpcEvent>(mode);
    game.settle();
    const auto asked = game.calls("sendCustomTip");
    ASSERT_THAT(asked, SizeIs(2));
    EXPECT_EQ(asked[0].text(), fmt::format(R"(sendCustomTip({}, "mode.enter.match", "GameMode={}"))",
                                           ann.rakssid().value(), mode.value()));

    // Both answer with the text of the first prompt, since they hit the same figure and the text
    // holds nothing but its entity.
    for (const Actor& actor : {ann, bob})
        actor.raise<host::CustomTipMsgEvent>(std::string_view{asked[0][2].text()}, true);
    game.settle();
    // The whole text is compared for Ann, so the order of the keys counts too. Her golden skin
    // replaces the police model only, and the criminal one stays at the figure's default.
    const auto offered = game.calls("sendSelectRoleData");
    ASSERT_THAT(offered, SizeIs(2));
    EXPECT_EQ(toJson(offered[0].json(1).value()),
              R"({"type":1,"forceOpen":false,)"
              R"("police":{"name":"camp.police","title":"camp.police","model":"police_golden.actor"},)"
              R"("criminal":{"name":"camp.criminal","title":"camp.criminal","model":"criminal.actor"}})");
    // Bob has no skins in his record, so both camps show the default models.
    EXPECT_EQ(offered[1].json(1)["police"]["model"].text(), "police.actor");
    EXPECT_EQ(offered[1].json(1)["criminal"]["model"].text(), "criminal.actor");
    // Two seconds are enough to tell: after a choice the move is asked for in second 1, as the
    // next test shows.
    game.run(2s);
    EXPECT_THAT(game.movesOf(ann), IsEmpty()) << "only the camp sends him";
}

TEST(HallFigures, WhoChoseACampIsSavedAndSentWithTheWaitingTipAndSentAgainAfterElevenSecondsWhileHeStays) {
    Figures game;
    // Every match server is full: the players stay.
    game.host.movesPlayers = false;
    const EntityId mode = game.actorAt(0, 10);
    const Actor ann = game.joinWith(R"({})");
    const Actor bob = game.joinWith(R"({})");
    game.settle();
    for (const Actor& actor : {ann, bob}) game.confirm(actor, mode);
    // Role 1 is stored as team 2 and role 2 as team 1, so the two players cover both ways.
    ann.raise<host::PlayerSelectRoleEvent>(1);
    bob.raise<host::PlayerSelectRoleEvent>(2);
    game.settle();
    // The tip comes at once, at 0 ms, before the save is through, and is set to stay for 3600
    // seconds.
    EXPECT_THAT(game.tipsTo(ann, waitMatching, bottomTip), ElementsAre(Pair(0, 3600)));
    EXPECT_THAT(game.tipsTo(bob, waitMatching, bottomTip), ElementsAre(Pair(0, 3600)));
    // The host is asked once his record is stored.
    game.run(2s);
    EXPECT_THAT(game.movesOf(ann), ElementsAre(Pair(1, "g1033")));
    EXPECT_EQ(game.stored(ann)["teamId"].integer(), 2) << "saved before the move, in the police camp's team";
    EXPECT_EQ(game.stored(bob)["teamId"].integer(), 1);

    // Bob leaves; Ann, still here after ten seconds, is sent again in the next one, and so on.
    bob.leave();
    // This brings the time to 10 s, the last moment at which Ann must still have a single move.
    game.run(8s);
    EXPECT_THAT(game.movesOf(ann), SizeIs(1));
    game.run(13s);
    // The time is now 23 s. The waits of 11 seconds count from the choice at 0, not from the first
    // move in second 1, which gives 11 and 22.
    EXPECT_THAT(game.movesOf(ann), ElementsAre(Pair(1, "g1033"), Pair(11, "g1033"), Pair(22, "g1033")));
    // Bob left before the first wait was over, so he is not sent again.
    EXPECT_THAT(game.movesOf(bob), ElementsAre(Pair(1, "g1033")));
}

TEST(HallFigures, AWaitingPlayerIsSentAgainWhereHeChoseLast) {
    const test::EditedMap map{"g1032"};
    // The new row goes in ahead of the blank line, which the replacement puts back. It sets up a
    // second mode figure at 4, 10 that leads to another game type, so the moves tell the two
    // figures apart.
    map.replace("\n\n",
                "\n2\tDuels\tmode.actor\t4\t64\t10\t180\tg1099\tmode.enter.duel\tcamp.a\tcamp.b\ta.actor\tb.actor\n\n",
                "ModeNpc.csv");
    Figures game{{.map = map.path()}};
    game.host.movesPlayers = false;
    const Actor ann = game.joinWith(R"({})");
    game.settle();
    game.confirm(ann, game.actorAt(0, 10));
    ann.raise<host::PlayerSelectRoleEvent>(2);
    // The first move falls in second 1 of this run, so it still goes to the first figure's game.
    game.run(5s);
    // He opens the other figure's camp choice, and leaves it without a choice.
    game.confirm(ann, game.actorAt(4, 10));
    // The time is now 12 s. Confirming the second prompt at 5 s was enough to change the target,
    // with no new role chosen, but it did not start the wait again: the next move comes at 11 s,
    // not at 16 s.
    game.run(7s);
    EXPECT_THAT(game.movesOf(ann), ElementsAre(Pair(1, "g1033"), Pair(11, "g1099")));
}

} // namespace
} // namespace gamelayer::g1032::halltest
