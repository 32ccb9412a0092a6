/*
 * Tests the simulated host's currency, health, skill, dialog and class-purchase behaviour,
 * together with the Actor that plays a user against it. Most tests drive one side and check the
 * other: a call from the mode is read back from the trace, and a deed of an Actor is read back
 * from what the event handlers wrote down. The last test lets random hostile players loose on such
 * handlers and checks that the events they forge really arrive.
 */
#include "engine_server/Room.h"
#include "engine_server/framework/Framework.h"
#include "host/EventBus.h"
#include "host/server/DialogApi.h"
#include "host/server/HostApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/PlayerItems.h"
#include "host/server/ShopApi.h"
#include "host/server/Wallet.h"
#include "playtest/chaos/HostilePlayers.h"

namespace gamelayer::server::framework {
namespace {

// Item 266 is mapped to coin 3 and becomes money: 1.5 + 5 = 6.5, with none of it in the inventory.
// Item 388 is mapped to coin 4 and stays an ordinary item, so clearInv removes the first two and
// leaves the one added afterwards. Clearing does not touch the currency. The result must be the
// same whether events are nested in the calls or not.
TEST(StandIn, TheItemOfTheGameCurrencyAddsToTheCurrencyAndLeavesTheInventoryAlone) {
    for (const bool nestsEvents : {true, false}) {
        Playtest game{plainMode};
        game.host.link->nestsEvents = nestsEvents;
        const Actor ann = game.join();
        BasePlayer& player = *playerOf(game, ann);
        ShopApi& shop = game.room().host().shop();
        shop.addCoinMapping(1, 264);
        shop.addCoinMapping(3, 266);
        shop.addCoinMapping(4, 388);
        warmUp(game);

        player.setCurrency(1.5);
        player.addItem(266, 5);
        player.addItem(264, 1);
        player.addItem(388, 2);
        player.clearInv();
        player.addItem(388, 1);
        game.settle();
        EXPECT_EQ(player.getCurrency(), 6.5);
        EXPECT_EQ(ann.itemCount(266), 0);
        EXPECT_EQ(ann.itemCount(264), 0);
        EXPECT_EQ(ann.itemCount(388), 1);
        // Two events for the whole sequence: one for setting the currency, one for the item that
        // turned into it. The other items cause none.
        EXPECT_THAT(game.callTexts({"PlayerCurrencyChangeEvent"}),
                    ElementsAre("PlayerCurrencyChangeEvent(100, 1.5)", "PlayerCurrencyChangeEvent(100, 6.5)"));
    }
}

// Health falls from 20 to 5. Raising the maximum to 30 with true keeps the 5, and raising it to 40
// with false fills the health to 40.
TEST(StandIn, AMaximumThatKeepsNothingFillsTheHealthAndTheSpeedLevelIsWhole) {
    Playtest game{plainMode};
    const Actor ann = game.join();
    BasePlayer& player = *playerOf(game, ann);
    player.subHealth(15);
    player.changeMaxHealth(30, true);
    EXPECT_EQ(player.getHealth(), 5);
    player.changeMaxHealth(40, false);
    EXPECT_EQ(player.getHealth(), 40);

    game.trace.clear();
    // The level is cut towards zero, so 2.7 becomes 2 and -1.5 becomes -1. 1e20 fits no int, and
    // no call is made for it.
    for (const double level : {2.7, -1.5, 1e20}) player.setSpeedAddition(level);
    EXPECT_THAT(allCalls(game), ElementsAre("setSpeedAdditionLevel(100, 2)", "setSpeedAdditionLevel(100, -1)"));
}

// A field that was given counts as a value even when it is empty or false, which is why atlasName
// and autoCast are printed. Fields that were left out do not appear.
TEST(StandIn, SkillRecordsShowOnlyTheFieldsThatHaveAValueAndACommodityItsTipWhenItHasOne) {
    Playtest game{plainMode};
    ItemSkillApi& skills = game.room().host().require<ItemSkillApi>();
    game.trace.clear();

    skills.addSkillItem({.skillId = 7, .itemId = 1301, .itemSkillDistace = 12.5, .atlasName = "", .autoCast = false});
    skills.addSkillEffect({.id = "fire", .name = "fire.effect", .duration = 1.5, .color = Vector3{1, 0.5, 0}});
    skills.addSkillEffect({.id = "2", .name = "mist"});
    skills.playSkillEffect(2, {1, 64, 2});
    EXPECT_THAT(allCalls(game),
                ElementsAre(R"(addSkillItem({"skillId":7,"itemId":1301,"itemSkillDistace":12.5,"atlasName":"",)"
                            R"("autoCast":false}))",
                            R"(addSkillEffect({"id":"fire","name":"fire.effect","duration":1.5,"color":[1,0.5,0]}))",
                            R"(addSkillEffect({"id":"2","name":"mist"}))", "playSkillEffect(2, [1,64,2])"));

    game.trace.clear();
    game.room().host().shop().addCommodity(1, 2, {.itemId = 267, .itemNum = 1, .coinId = 3, .price = 5});
    // A commodity prints its unset numbers as 0, unlike the skill records above. The tip is an
    // extra argument at the end, present here and absent for the commodity before it.
    game.room().host().shop().addCommodity(1, 2, {.itemId = 268, .itemNum = 1, .tipDesc = "Sure?"});
    EXPECT_THAT(allCalls(game), ElementsAre(R"(addCommodity(1, 2, 267, 0, 1, 3, 5, "", 0, "", false))",
                                            R"(addCommodity(1, 2, 268, 0, 1, 0, 0, "", 0, "", false, "Sure?"))"));
}

// The handler's answer becomes the result of castSkill. Item 13 is refused but still heard, while
// a cast by a dead player does not reach the handler at all, so two entries are left.
TEST(Actor, CastsSkillsOnlyWhileHeStands) {
    Playtest game{plainMode};
    std::vector<std::string> casts;
    const auto cast =
        game.room().events().subscribe<ItemSkillAttackEvent>([&](EntityId caster, int itemId, Vector3 position) {
            casts.push_back(fmt::format("{} {} {}", caster.value(), itemId, position.x));
            return itemId != 13;
        });
    const Actor ann = game.join();
    const std::string body = ann.body().hashCode().text();

    EXPECT_TRUE(ann.castSkill(12, {3, 64, 0}));
    EXPECT_FALSE(ann.castSkill(13, {4, 64, 0}));
    ann.die();
    EXPECT_FALSE(ann.castSkill(12, {5, 64, 0}));
    EXPECT_THAT(casts, ElementsAre(body + " 12 3", body + " 13 4"));
}

// Custom and consume dialogs wait separately, and within the custom ones the oldest is answered
// first: 7, then 8. An answer uses its dialog up, so a further answer finds nothing and returns
// false. The extra text comes back unchanged, which is how a mode can tell which question was
// meant.
TEST(Dialogs, AnswerLaterWithTheirExtraTextAndOnlyOnce) {
    Playtest game{plainMode};
    std::vector<std::string> answers;
    const auto custom =
        game.room().events().subscribe<CustomTipMsgEvent>([&](Rakssid player, std::string_view extra, bool isRight) {
            answers.push_back(fmt::format("custom {} {} {}", player.value(), extra, isRight));
        });
    const auto consume =
        game.room().events().subscribe<ConsumeTipMsgEvent>([&](Rakssid player, std::string_view extra, bool isRight) {
            answers.push_back(fmt::format("consume {} {} {}", player.value(), extra, isRight));
        });
    const Actor ann = game.join();
    DialogApi& dialogs = game.room().host().require<DialogApi>();

    dialogs.sendCustomTip(ann.rakssid(), "Take the archer?", "Occupation=7");
    dialogs.sendCustomTip(ann.rakssid(), "Take the knight?", "Occupation=8");
    dialogs.showConsumeCoinTip(ann.rakssid(), "tower.rebuild", 1, 30, "Ruins.ReBuild=9");
    // Time alone must not answer a dialog.
    game.run(5s);
    EXPECT_THAT(answers, IsEmpty());

    EXPECT_TRUE(ann.answerCustomTip(false));
    EXPECT_TRUE(ann.answerConsumeTip(true));
    EXPECT_TRUE(ann.answerCustomTip(true));
    EXPECT_FALSE(ann.answerCustomTip(true));
    EXPECT_FALSE(ann.answerConsumeTip(true));
    EXPECT_THAT(answers, ElementsAre("custom 100 Occupation=7 false", "consume 100 Ruins.ReBuild=9 true",
                                     "custom 100 Occupation=8 true"));
    EXPECT_THAT(game.callTexts({"showConsumeCoinTip"}),
                ElementsAre(R"(showConsumeCoinTip(100, "tower.rebuild", 1, 30, "Ruins.ReBuild=9"))"));
}

// The message starts out with number 0, and whatever the handler writes into it is what the buyer
// gets back. Any id other than "2" is refused here with its own code.
TEST(Actor, BuysAClassByItsIdTextAndHearsWhatTheLayerSays) {
    Playtest game{plainMode};
    const auto buy = game.room().events().subscribe<PlayerBuySuperPropEvent>(
        [](Rakssid, std::string_view id, PurchaseMessage& message) {
            if (id != "2") message.value = {10029012, "tooFar"};
        });
    const Actor ann = game.join();
    EXPECT_EQ(ann.buySuperProp("2").number, 0);
    EXPECT_EQ(ann.buySuperProp("x").number, 10029012);
}

// Names in heard tell invented events from real ones. An answer whose extra text matches the one
// the mode sent is noted as an "answer", and any other text gets the plain name.
TEST(HostilePlay, CastsAnswersAndBuysClassesWithForgedValuesForAModeThatHearsThem) {
    std::set<std::string> heard;
    Playtest game{[&heard](Room& room) {
        plainMode(room);
        host::EventBus& events = room.events();
        // Every purchase and answer opens a dialog of each kind, which a hostile player may answer.
        const auto note = [&heard, &room](std::string name, std::optional<Rakssid> player = {}) {
            heard.insert(std::move(name));
            if (!player) return;
            room.host().require<DialogApi>().sendCustomTip(*player, "", "Occupation=7");
            room.host().require<DialogApi>().showConsumeCoinTip(*player, "", 1, 1, "Ruins.ReBuild=9");
        };
        events.registerCallBack<ItemSkillAttackEvent>([note](EntityId, int, Vector3) { return note("cast"), true; });
        events.registerCallBack<CustomTipMsgEvent>([note](Rakssid player, std::string_view extra, bool) {
            note(extra == "Occupation=7" ? "custom answer" : "custom", player);
        });
        events.registerCallBack<ConsumeTipMsgEvent>([note](Rakssid player, std::string_view extra, bool) {
            note(extra == "Ruins.ReBuild=9" ? "consume answer" : "consume", player);
        });
        events.registerCallBack<PlayerBuySuperPropEvent>(
            [note](Rakssid player, std::string_view, PurchaseMessage&) { note("class", player); });
    }};
    game.join<2>();
    // The fixed seed makes the run repeatable. 3000 deeds at 100 ms each come to 300 seconds of
    // play.
    HostilePlayers hostile{game, Scenario{}, Random{7}};
    for (int deed = 0; deed < 3000; ++deed) {
        hostile.act();
        game.run(100ms);
    }
    EXPECT_THAT(heard, IsSupersetOf({"cast", "class", "custom", "consume"}));
    // A dialog is answered only over the connection that it was shown on, and hostile players change theirs often.
    EXPECT_THAT(heard, Contains(AnyOf("custom answer", "consume answer")));
}

} // namespace
} // namespace gamelayer::server::framework
