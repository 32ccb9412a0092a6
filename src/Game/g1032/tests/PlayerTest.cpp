/*
 * Drives the hall through scripted visits and checks what a player is shown, charged and left
 * with: his panel, the forge, the shop for paints and skins, and the idle limit. A test opens a
 * Visit, lets players join with or without a stored record, and acts through the Actor. It then
 * reads the recorded host calls, chats and panel changes, and the stored record after the player
 * has left or been sent off. Forge rolls hang on the second of the wall clock, so a test sets the
 * clock before it buys. newChanges hands out a change once, so a call after joining clears the way
 * for the ones that count.
 */
#include <fmt/core.h>

#include "Game/g1032/server/Define.h"
#include "Game/g1032/tests/VisitorFixture.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/player/PlayerManager.h"

namespace gamelayer::g1032::halltest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The map: gun row "1" forges the damage of gun 426 for 3 up to 10 (outcomes +2, +3 and +5 of weights 50, 30 and
// 10), row "2" its bullets for 2 up to 20 (+5 always), row "3" the recoil of gun 427 for 4 up to 0.1 (+0.02 always).
// Paint "10" is 426's own, "11" its variant 4261 for 5, "12" is 427's own; skins "1" and "2" are free, "3" is for
// team type 2 and costs 8.

/// The ids of a panel group's props, and one member of each as text.
std::vector<std::string> column(const Field& group, std::string_view key) {
    // The texts are JSON, so a string keeps its quotes and a number has none, which tells "0" from
    // 0. A prop without the member yields a dash instead of being skipped, so the texts stay in
    // step with the props.
    std::vector<std::string> texts;
    for (const Field& prop : group["props"].items())
        texts.push_back(prop[key].exists() ? toJson(prop[key].value()) : "-");
    return texts;
}

// The statuses read here: 1 is still to be bought, 4 is owned, 8 is in use, 5 can be forged, and 9
// is forged to its cap. Ann has no record and Bob has one, which sets the defaults against a
// restored state.
TEST(HallPanel, AtReadyTheCurrencyIsSetAndTheWholePanelIsSentInGroupOrder) {
    Visit game;
    const Actor ann = game.join();
    // The record marks use in two ways. Among paints, 1 goes with the one in use and 2 with one
    // merely owned; among skins, "2" goes with the one in use and "0" with one merely owned. So
    // Bob owns paint 4261 without using it, and wears skin "3".
    const Actor bob =
        game.joinWith(R"({"money": 12, "guns": {"426": [10, 4, 0], "427": [0, 0, 0.05]}, "gunSprayPaints": {"4261": 2},
                          "specialClothing": {"3": "2", "2": "0"}, "teamId": 2})");

    // A first visit keeps every default, but enters the base guns' own paints as in use.
    const Field fresh = game.panel(ann);
    // An assertion that ends the test, because the checks below index the groups up to 4.
    ASSERT_EQ(fresh.size(), 5U);
    std::vector<std::string> groups;
    for (const Field& group : fresh.items()) groups.push_back(group["id"].text());
    EXPECT_THAT(groups, ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(column(fresh[0], "id"), ElementsAre(R"("1")"));
    EXPECT_THAT(column(fresh[0], "values"), ElementsAre(R"("0")"));
    EXPECT_THAT(column(fresh[0], "price"), ElementsAre("3"));
    EXPECT_THAT(column(fresh[0], "status"), ElementsAre("5"));
    EXPECT_THAT(column(fresh[3], "id"), ElementsAre(R"("10")", R"("11")", R"("12")"));
    EXPECT_THAT(column(fresh[3], "status"), ElementsAre("8", "1", "8"));
    EXPECT_THAT(column(fresh[3], "price"), ElementsAre("0", "5", "0"));
    EXPECT_THAT(column(fresh[3], "values"), ElementsAre(R"("0")", R"("0")", R"("0")"));
    // Two skins are in use at once. The shop test shows why that can be: choosing "23" displaces
    // "22" and leaves the first skin alone.
    EXPECT_THAT(column(fresh[4], "status"), ElementsAre("8", "8", "1"));
    EXPECT_THAT(column(fresh[4], "price"), ElementsAre("0", "0", "8"));
    EXPECT_THAT(column(fresh[4], "values"), ElementsAre("-", "-", "-")) << "skins have no values";

    // A stored record: forged values as shown (the recoil times 100), a slot at its cap, owned paints and skins.
    const Field stored = game.panel(bob);
    // A gun's three numbers are damage, bullets and recoil. For 426, 10 of 10 gives status 9 and 4
    // of 20 gives 5; the 0.05 of 427 is shown as "5".
    EXPECT_THAT(column(stored[0], "values"), ElementsAre(R"("10")"));
    EXPECT_THAT(column(stored[0], "status"), ElementsAre("9"));
    EXPECT_THAT(column(stored[1], "values"), ElementsAre(R"("4")"));
    EXPECT_THAT(column(stored[1], "status"), ElementsAre("5"));
    EXPECT_THAT(column(stored[2], "values"), ElementsAre(R"("5")"));
    EXPECT_THAT(column(stored[3], "status"), ElementsAre("8", "4", "8"));
    EXPECT_THAT(column(stored[4], "status"), ElementsAre("8", "4", "8"));
    // What he owns is priced 0: the skin that showed 8 to Ann shows 0 to Bob.
    EXPECT_THAT(column(stored[4], "price"), ElementsAre("0", "0", "0"));

    EXPECT_EQ(bob.body().getCurrency(), 12);
    EXPECT_EQ(game.chatsTo(bob, IMessages::msgWelcomePlayer), 1);
    // Bob joined after Ann, so the last message is his, and so is the last effect below.
    EXPECT_EQ(game.messages(IMessages::msgWelcomePlayer).back()[4].text(), "#1032001#");
    EXPECT_EQ(game.calls("addNightVisionPotionEffect").back().text(),
              fmt::format("addNightVisionPotionEffect({}, 43200)", bob.rakssid().value()));

    // The records are read once both have left. Ann's holds the two base paints although she
    // bought nothing, and Bob's keeps 4261 beside the two that were filled in.
    ann.leave();
    bob.leave();
    EXPECT_TRUE(sameAs(game.stored(ann).at("gunSprayPaints"), R"({"426":1,"427":1})"));
    EXPECT_TRUE(sameAs(game.stored(bob).at("gunSprayPaints"), R"({"426":1,"4261":2,"427":1})"));
    EXPECT_EQ(game.stored(bob).at("teamId").as_int64(), 2);
}

TEST(HallForge, TheRollWalksTheBandsOfTheOutcomesAndAFailedRollIsFree) {
    struct Case {
        int low;
        int high;
        /// The damage forged, or none for a failed roll.
        std::optional<double> gain;
    };
    // The weights 50, 30 and 10 lie end to end over the rolls 1 to 100. They add up to 90, so a
    // roll of 91 to 100 falls past the last band and forges nothing.
    const Case cases[] = {{1, 50, 2}, {51, 80, 3}, {81, 90, 5}, {91, 100, std::nullopt}};
    Visit game;
    for (const Case& item : cases) {
        // A new visitor for each case, so that money, forged values and counted chats start
        // afresh.
        const Actor visitor = game.joinWith(R"({"money": 30})");
        // Drops what joining reported, so that the next call returns the changes of the two clicks
        // alone.
        game.newChanges(visitor);
        // Picks a second, from the next one on, whose roll lies in the band. This has to come
        // before the click, as the roll is drawn from the second.
        game.scheduler.setWallClock(secondRolling(game.room().clock().now() + 1, item.low, item.high));
        visitor.buyCustomProp("1");
        // The same second draws the same roll.
        visitor.buyCustomProp("1");
        const std::string label = fmt::format("roll {} to {}", item.low, item.high);
        if (!item.gain) {
            EXPECT_THAT(game.newChanges(visitor), IsEmpty()) << label;
            EXPECT_EQ(visitor.body().getCurrency(), 30) << label;
            // Each of the two failed clicks has its own tip, but there is no charge, no change and
            // no sound.
            EXPECT_EQ(game.chatsTo(visitor, Messages::msgGunForgingFailureTip), 2) << label;
            EXPECT_EQ(game.panelSoundsTo(visitor), 0) << label;
            continue;
        }
        const std::string once = fmt::format(R"([{{"groupId":"1","id":"1","status":5,"values":"{}"}}])", *item.gain);
        // The second forge adds the same gain again: 2 makes 4 and 3 makes 6, both with status 5,
        // while 5 makes 10, which is the cap and gives status 9.
        const std::string twice = fmt::format(R"([{{"groupId":"1","id":"1","status":{},"values":"{}"}}])",
                                              2 * *item.gain >= 10 ? 9 : 5, std::min(10.0, 2 * *item.gain));
        EXPECT_THAT(game.newChanges(visitor), ElementsAre(once, twice)) << label;
        // Two forges at 3 each leave 24 of 30.
        EXPECT_EQ(visitor.body().getCurrency(), 24) << label;
        EXPECT_EQ(game.chatsTo(visitor, Messages::msgGunForgingSuccessTip), 2) << label;
        EXPECT_EQ(game.panelSoundsTo(visitor), 2) << label;
    }
}

TEST(HallForge, AForgeUpToTheCapIsPaidInFullAndOneAtTheCapIsRefusedBeforeTheRoll) {
    Visit game;
    const Actor ann = game.joinWith(R"({"money": 20, "guns": {"426": [8, 0, 0]}})");
    const Actor bob = game.joinWith(R"({"money": 20, "guns": {"427": [0, 0, 0.1]}})");
    const Actor cat = game.joinWith(R"({"money": 20})");
    game.newChanges(ann);
    game.newChanges(bob);
    game.newChanges(cat);
    // The band of the +5 outcome. The clock is not set again below, so a refusal cannot be put
    // down to a failing roll.
    game.scheduler.setWallClock(secondRolling(game.room().clock().now() + 1, 81, 90));

    // 8 and 5 make 10 at a cap of 10, at the full price.
    ann.buyCustomProp("1");
    EXPECT_THAT(game.newChanges(ann), ElementsAre(R"([{"groupId":"1","id":"1","status":9,"values":"10"}])"));
    EXPECT_EQ(ann.body().getCurrency(), 17);
    // At the cap nothing is rolled, paid or changed.
    ann.buyCustomProp("1");
    // Bob's recoil already stands at its cap of 0.1, so he is refused before the price of 4 is
    // taken.
    bob.buyCustomProp("3");
    EXPECT_THAT(game.newChanges(ann), IsEmpty());
    EXPECT_THAT(game.newChanges(bob), IsEmpty());
    // 17 is 20 less a single price of 3: the first click had no rebate for the 3 points cut off,
    // and the second cost nothing.
    EXPECT_EQ(ann.body().getCurrency(), 17);
    EXPECT_EQ(bob.body().getCurrency(), 20);
    EXPECT_EQ(game.chatsTo(ann, Messages::msgGunForgingFailureTip), 1);
    EXPECT_EQ(game.chatsTo(bob, Messages::msgGunForgingFailureTip), 1);

    // A recoil of 0.02 is stored as a fraction and shown times 100.
    cat.buyCustomProp("3");
    EXPECT_THAT(game.newChanges(cat), ElementsAre(R"([{"groupId":"3","id":"3","status":5,"values":"2"}])"));
    ann.leave();
    bob.leave();
    cat.leave();
    // The stored damage is the capped 10, not 13. An entry has three slots even when one is
    // forged, as Cat's shows, and his 16 is 20 less the price of 4.
    EXPECT_TRUE(sameAs(game.stored(ann).at("guns"), R"({"426":[10,0,0]})"));
    EXPECT_TRUE(sameAs(game.stored(bob).at("guns"), R"({"427":[0,0,0.1]})"));
    EXPECT_TRUE(sameAs(game.stored(cat).at("guns"), R"({"427":[0,0,0.02]})"));
    EXPECT_EQ(game.stored(cat).at("money").as_int64(), 16);
}

// Both refusals must leave the record as it was. A stored 12 is not cut down to the cap of 10, and
// a first forge, whose start of 0 already meets a cap of 0, adds no gun.
TEST(HallForge, ASlotAboveItsCapOrACapOfNothingRefusesTheForgeAndMakesNoEntry) {
    struct Case {
        std::string_view record;
        std::string_view prop;
        /// The forged values stored after the refusal.
        std::string_view guns;
    };
    // Row "2" may not be forged at all; a roll from 1 to 50 would take the first outcome of either row.
    const test::EditedMap map{"g1032"};
    // The text to find runs from the row's name to its cap, and just the last number differs: 20
    // becomes 0.
    map.replace("gun.rifle.bullets\t2\t1\t5\t40\t0.2\t441\t30\t0.5\t#\t1\t0.1\t#\t2\t20",
                "gun.rifle.bullets\t2\t1\t5\t40\t0.2\t441\t30\t0.5\t#\t1\t0.1\t#\t2\t0", "Guns.csv");
    const Case cases[] = {
        {R"({"money": 20, "guns": {"426": [12, 0, 0]}})", "1", R"({"426":[12,0,0]})"},
        {R"({"money": 20})", "2", "{}"},
    };
    // The map has to be edited before this line, since the visit is started from its path.
    Visit game{{.map = map.path()}};
    for (const Case& item : cases) {
        const Actor visitor = game.joinWith(item.record);
        game.newChanges(visitor);
        // A roll that would win, so that the refusal can only come from the cap.
        game.scheduler.setWallClock(secondRolling(game.room().clock().now() + 1, 1, 50));
        visitor.buyCustomProp(item.prop);
        EXPECT_THAT(game.newChanges(visitor), IsEmpty()) << item.record;
        EXPECT_EQ(visitor.body().getCurrency(), 20) << item.record;
        EXPECT_EQ(game.chatsTo(visitor, Messages::msgGunForgingFailureTip), 1) << item.record;
        EXPECT_EQ(game.chatsTo(visitor, Messages::msgGunForgingSuccessTip), 0) << item.record;
        visitor.leave();
        // Compares the whole of the guns, so that an added entry of zeros would be noticed as well
        // as a changed value.
        EXPECT_TRUE(sameAs(game.stored(visitor).at("guns"), item.guns)) << toJson(game.stored(visitor));
    }
}

TEST(HallShop, PaintsAndSkinsAreBoughtOnceAndSelectedFreeAndPricesMeetTheMirrorInEitherOrder) {
    // The host may report the new currency inside the call that changes it or after it. Money,
    // panel and records must come out the same both ways.
    for (const bool nested : {true, false}) {
        Visit game;
        game.host.link->nestsEvents = nested;
        // The money runs 14, then 9 after the paint for 5, then 1 after the skin for 8.
        const Actor ann = game.joinWith(R"({"money": 14})");
        game.newChanges(ann);
        const std::string order = nested ? "currency reported inside" : "currency reported after";

        ann.buyCustomProp("11");
        // The gun's owned paints drop to 4 and then the bought one rises to 8. Paint "11" was not
        // yet owned at the drop, so it is named once; "12" belongs to another gun and is left out.
        EXPECT_THAT(game.newChanges(ann), ElementsAre(R"([{"groupId":"4","id":"10","status":4,"price":0},)"
                                                      R"({"groupId":"4","id":"11","status":8,"price":0}])"))
            << order;
        // The base paint again is free; an owned paint of the same gun is named twice.
        ann.buyCustomProp("10");
        // Both paints are owned by now, so both drop to 4 before "10" is raised. The order
        // matters, as "10" has to end on 8.
        EXPECT_THAT(game.newChanges(ann), ElementsAre(R"([{"groupId":"4","id":"10","status":4,"price":0},)"
                                                      R"({"groupId":"4","id":"11","status":4,"price":0},)"
                                                      R"({"groupId":"4","id":"10","status":8,"price":0}])"))
            << order;
        // Selecting an owned paint brings the same tip as buying one, hence 2.
        EXPECT_EQ(game.chatsTo(ann, Messages::msgSuccessBuySPTip), 2) << order;

        // 9 are left, and the skin costs 8.
        ann.buyCustomProp("23");
        EXPECT_THAT(game.newChanges(ann), ElementsAre(R"([{"groupId":"5","id":"22","status":4,"price":0},)"
                                                      R"({"groupId":"5","id":"23","status":8,"price":0}])"))
            << order;
        // Back to the free skin: the skin in use is named twice, and nothing is paid.
        ann.buyCustomProp("22");
        EXPECT_THAT(game.newChanges(ann), ElementsAre(R"([{"groupId":"5","id":"22","status":4,"price":0},)"
                                                      R"({"groupId":"5","id":"23","status":4,"price":0},)"
                                                      R"({"groupId":"5","id":"22","status":8,"price":0}])"))
            << order;
        EXPECT_EQ(game.chatsTo(ann, Messages::msgSuccessBuySPActorTip), 2) << order;

        // The next price is tested against the mirror, not against what he had before.
        const Actor bob = game.joinWith(R"({"money": 12})");
        game.newChanges(bob);
        // The skin leaves 4 of 12, too little for the paint at 5. Tested against the old 12, both
        // would go through, for 13 in all.
        bob.buyCustomProp("23");
        bob.buyCustomProp("11");
        EXPECT_EQ(game.chatsTo(bob, Messages::msgSuccessBuySPActorTip), 1) << order;
        EXPECT_EQ(game.chatsTo(bob, Messages::msgPurchaseFailedTip), 1) << order;
        // The one change is the skin's; the refused paint reports none.
        EXPECT_EQ(game.newChanges(bob).size(), 1U) << order;
        // 1 is left: too little for a forge.
        ann.buyCustomProp("1");
        EXPECT_EQ(game.chatsTo(ann, Messages::msgGunForgingFailureTip), 1) << order;
        EXPECT_THAT(game.newChanges(ann), IsEmpty()) << order;
        // The four are two choices of a paint and two of a skin. The refused forge adds no sound.
        EXPECT_EQ(game.panelSoundsTo(ann), 4) << order << ": a sound for each change of his panel";

        ann.leave();
        bob.leave();
        // The paint and the skin that Ann turned away from remain hers, marked 2 and "0".
        const Value record = game.stored(ann);
        EXPECT_EQ(record.at("money").as_int64(), 1) << order;
        EXPECT_TRUE(sameAs(record.at("gunSprayPaints"), R"({"426":1,"4261":2,"427":1})")) << order;
        EXPECT_TRUE(sameAs(record.at("specialClothing"), R"({"2":"2","3":"0"})")) << order;
        EXPECT_EQ(game.stored(bob).at("money").as_int64(), 4) << order;
    }
}

TEST(HallIdle, AnIdlePlayerIsWarnedTenSecondsBeforeTheLimitAndSentOffWithoutStoppingTheOthers) {
    Visit game;
    const Actor ann = game.joinWith(R"({"money": 5})");
    const Actor bob = game.join();
    const Actor cat = game.join();
    ann.move(ann.position());
    // Runs ten seconds past the limit, so that a repeated warning or kick would show in the counts
    // below.
    for (int second = 1; second <= 70; ++second) {
        game.run(1s);
        // Turning on the spot is no activity; only cat changes his position.
        ann.move(ann.position());
        // Puts x at 1.5 in odd seconds and at 0.5 in even ones, so that the position differs from
        // the one of the second before.
        cat.move({0.5 + second % 2, 64, 0.5});
    }

    const auto warned = game.ticksOf(Messages::msgNotOperateTip, 2);
    // One warning each for Ann and Bob, and none for Cat.
    ASSERT_EQ(warned.size(), 2U);
    const auto kicks = game.calls("sendGameover");
    ASSERT_EQ(kicks.size(), 2U);
    EXPECT_EQ(kicks[0].text(), fmt::format("sendGameover({}, 23, 1)", ann.rakssid().value()));
    EXPECT_EQ(kicks[1].text(), fmt::format("sendGameover({}, 23, 1)", bob.rakssid().value()));
    // The warning falls in second 50 and the kick in second 60. The milliseconds are brought down
    // to seconds, the unit of the warning times.
    EXPECT_EQ(kicks[0].milliseconds / 1000 - warned[0], 10);
    // Sending off the first idle player must not cut short the pass over the others, or Bob would
    // go a tick later.
    EXPECT_EQ(kicks[1].milliseconds, kicks[0].milliseconds) << "both are sent off in the same tick";
    EXPECT_EQ(game.messages(Messages::msgNotOperateTip)[0][2].integer(), 3);
    EXPECT_EQ(kicks[0].milliseconds / 1000, 60) << "they came at the start, and the limit is 60 s";
    EXPECT_EQ(game.room().playerManager().getPlayerByUserId(ann.userId()), nullptr);
    EXPECT_NE(game.room().playerManager().getPlayerByUserId(cat.userId()), nullptr);
    EXPECT_EQ(game.stored(ann).at("money").as_int64(), 5) << "his record was saved";
}

TEST(HallIdle, ALimitOfTenSecondsOrLessSendsOffWithoutAWarning) {
    struct Case {
        int limit;
        /// The second of the warning, if any.
        std::vector<std::int64_t> warned;
    };
    // The warning is due ten seconds before the limit. That is second 1 for a limit of 11, but
    // second 0 for 10 and 5 seconds before the start for 5, and there none is given.
    const Case cases[] = {{10, {}}, {11, {1}}, {5, {}}};
    for (const Case& item : cases) {
        const test::EditedMap map{"g1032"};
        map.replace("standByTime: 60", fmt::format("standByTime: {}", item.limit));
        Visit game{{.map = map.path()}};
        const Actor ann = game.join();
        // Goes one second past the limit, so that the kick has happened and a second one would be
        // counted.
        game.run(std::chrono::seconds{item.limit + 1});
        EXPECT_EQ(game.ticksOf(Messages::msgNotOperateTip, 2), item.warned) << "limit " << item.limit;
        const auto kicks = game.calls("sendGameover");
        ASSERT_EQ(kicks.size(), 1U) << "limit " << item.limit;
        EXPECT_EQ(kicks[0].milliseconds / 1000, item.limit) << "limit " << item.limit;
    }
}

} // namespace
} // namespace gamelayer::g1032::halltest
