/*
 * Checks the hero tables and the shop goods, then plays hero selection on the real map. The table
 * tests build rows from a valid default, change single columns and pass them to OccupationConfig
 * or CommodityConfig. The play tests attack a hero figure and answer the dialog it opens, then
 * judge the outcome by the recorded host calls, the messages sent to a player and the figures left
 * standing. A figure is known by its place, because its entity id changes when it is put up again.
 */
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/common/kit/InventoryConfig.h"
#include "Game/g1025/server/Define.h"
#include "Game/g1025/server/config/OccupationConfig.h"
#include "Game/g1025/tests/RaceFixture.h"
#include "engine_base/Errors.h"
#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "standin/platform/GameDataService.h"
#include "support/Playtest.h"

namespace gamelayer::g1025 {
namespace {

using namespace playtest;
using namespace testing;

// A valid hero row with id 8. Lists are packed into one cell: "#" parts the entries, "=" parts
// name and id in actors, and ":" parts the three fields of an effect. Entries in changes replace
// columns of the same name.
Object heroRow(Object changes = {}) {
    Object row{{"id", "8"},
               {"actor", "knight.actor"},
               {"name", "knight.name"},
               {"displayName", "knight"},
               {"inventoryId", "1"},
               {"hint", "knight.hint"},
               {"actors", "tops=8#pants=9"},
               {"occX", 1},
               {"occY", 64},
               {"occZ", 2},
               {"occYaw", 90},
               {"occEffect", "halo"},
               {"health", 30},
               {"defense", 0.1},
               {"damage", 2},
               {"attackX", 1.5},
               {"stealPercent", 0.2},
               {"itemId", 10258},
               {"moneItemId", 10358},
               {"stayAtHomeEffects", "15:0:2#6:0:0.1"}};
    for (const auto& [key, value] : changes) row[key] = value;
    return row;
}

// Holds the single kit "1", the one heroRow names in inventoryId, so that the hero rows find their
// inventory.
common::InventoryConfig oneKit() {
    common::InventoryConfig kits;
    kits.init(Field{
        Value(Object{
            {"1", Object{{"inventoryId", "1"}, {"id", 267}, {"meta", 0}, {"num", 1}, {"isEquip", 0}, {"isReget", 0}}}}),
        "Inventory.csv"});
    return kits;
}

// Loads the rows in one step. A DataError from init passes through to the caller, which the test
// of malformed cells relies on.
OccupationConfig heroes(Object rows) {
    OccupationConfig config;
    config.init(Field{Value(std::move(rows)), "Occupation.csv"}, oneKit());
    return config;
}

// The middle label is "#", so a reader that kept empty labels or stopped at the first one would be
// noticed.
Object unlockRow(Object changes = {}) {
    Object row{{"id", 8},
               {"singleCurrencyType", 1},
               {"singlePrice", 10},
               {"perpetualCurrencyType", 3},
               {"perpetualPrice", 50},
               {"radarIcon", "radar"},
               {"orientations1", "tag.a"},
               {"orientations2", "#"},
               {"orientations3", "tag.c"}};
    for (const auto& [key, value] : changes) row[key] = value;
    return row;
}

TEST(HeroesTest, aHeroRowGivesItsClothesBonusesAndItemsAndNoValueNames) {
    // Hero 9 carries "#" in the columns that may be left without a value; hero 8 has them filled.
    const OccupationConfig config = heroes({{"8", heroRow()},
                                            {"9", heroRow({{"id", "9"},
                                                           {"name", "#"},
                                                           {"occEffect", "#"},
                                                           {"actors", "#"},
                                                           {"stayAtHomeEffects", "#"},
                                                           {"itemId", "#"},
                                                           {"moneItemId", 10359}})}});
    const OccupationRow& knight = config.getOccupation("8");
    EXPECT_EQ(knight.name, "knight.name");
    ASSERT_THAT(knight.actors, SizeIs(2));
    EXPECT_EQ(knight.actors[1].name, "pants");
    EXPECT_EQ(knight.actors[1].id, "9");
    // "15:0:2#6:0:0.1" gives two effects: the first field of an entry is the effect id, the last
    // its value, so entry 1 has the value 0.1.
    ASSERT_THAT(knight.stayAtHomeEffects, SizeIs(2));
    EXPECT_EQ(knight.stayAtHomeEffects[0].effectId, 15);
    EXPECT_EQ(knight.stayAtHomeEffects[1].value, 0.1);
    EXPECT_EQ(knight.occPos, (Vector3{1, 64, 2}));
    ASSERT_NE(knight.inventory, nullptr);

    const OccupationRow& other = config.getOccupation("9");
    EXPECT_EQ(other.name, "");
    EXPECT_EQ(other.occEffect, "");
    EXPECT_THAT(other.actors, IsEmpty());
    EXPECT_THAT(other.stayAtHomeEffects, IsEmpty());

    // The two lookups keep to their own column: 10358 is the knight's moneItemId, so the search by
    // common item finds nothing and gives an empty text. isOccupationId accepts that same number.
    EXPECT_EQ(config.getOccupationIdByCommonItemId(10258), "8");
    EXPECT_EQ(config.getOccupationIdByCommonItemId(10358), "");
    EXPECT_EQ(config.getOccupationIdByMoneyItemId(10359), "9");
    EXPECT_TRUE(config.isOccupationId(10358));
    EXPECT_FALSE(config.isOccupationId(0));
    // getOccupation returns a reference and has no way to say "none", so an unknown id throws.
    // Code that isn't sure of an id has to expect that.
    EXPECT_THAT([&] { config.getOccupation("10"); },
                ThrowsMessage<DataError>(HasSubstr("Occupation config error, can't find occupationId:10")));
}

TEST(HeroesTest, malformedHeroCellsFailAtLoadWithTheirColumn) {
    // In turn: an entry without "=", one with two, an effect of two fields, an effect id that is
    // no number, and "#" in a column that needs a number.
    for (const auto& [column, cell] : std::vector<std::pair<std::string, Value>>{
             {"actors", Value("tops")},
             {"actors", Value("tops=1=2")},
             {"stayAtHomeEffects", Value("15:0")},
             {"stayAtHomeEffects", Value("a:0:1")},
             {"health", Value("#")},
         }) {
        Object row = heroRow();
        row[column] = cell;
        // The message has to name the column, so that whoever edits the table can find the bad
        // cell.
        EXPECT_THAT([&] { heroes({{"8", row}}); }, ThrowsMessage<DataError>(HasSubstr(column))) << column;
    }
}

TEST(HeroesTest, unlockRowsKeepTheirLabelsInOrderAndAreFoundByTheHeroText) {
    // The heroes are loaded first, because an unlock row is checked against them.
    OccupationConfig config = heroes({{"8", heroRow()}, {"9", heroRow({{"id", "9"}})}});
    config.initUnlockOccupationInfo(
        Field{Value(Object{{"8", unlockRow()},
                           {"9", unlockRow({{"id", 9}, {"orientations1", "#"}, {"orientations3", "#"}})}}),
              "OccupationUnlock.csv"});
    // The unlock table writes its id as the number 8 while the lookup takes the text "8". Unlike
    // getOccupation, this lookup answers an unknown id with null.
    const UnlockRow* knight = config.getUnlockOccupationInfoById("8");
    ASSERT_NE(knight, nullptr);
    EXPECT_THAT(knight->orientations, ElementsAre("tag.a", "tag.c"));
    EXPECT_EQ(knight->perpetualCurrencyType, 3);
    EXPECT_THAT(config.getUnlockOccupationInfoById("9")->orientations, IsEmpty());
    EXPECT_EQ(config.getUnlockOccupationInfoById("10"), nullptr);

    // Hero 7 isn't among the loaded heroes 8 and 9, so its unlock row is refused at load.
    EXPECT_THAT(
        [&] {
            config.initUnlockOccupationInfo(
                Field{Value(Object{{"7", unlockRow({{"id", 7}})}}), "OccupationUnlock.csv"});
        },
        ThrowsMessage<DataError>(HasSubstr("names no hero")));
}

// A goods row in which just the kind and the group vary. The kind decides the tab, the group
// becomes the number of the list.
Object commodityRow(int kind, int groupId) {
    return {{"type", kind}, {"desc", "goods.desc"}, {"image", "#"}, {"id", 10259},        {"meta", 0},
            {"num", 1},     {"coinId", 1},          {"price", 30},  {"groupId", groupId}, {"notify", 0}};
}

TEST(HeroesTest, goodsStandInTheTabOfTheirKindAndOnlyKnownKindsAreFoundBack) {
    // Both outlive the game, whose setup callback fills them by reference. The second one holds no
    // goods of kind 0, which matters for the way back from tab to kind at the end.
    CommodityConfig withUnlock, withoutUnlock;
    Playtest game{[&](server::Room& room) {
        withUnlock.initCommoditys(room, Field{Value(Object{{"1", commodityRow(0, 1)},
                                                           {"2", commodityRow(1, 1)},
                                                           {"3", commodityRow(2, 2)},
                                                           {"4", commodityRow(3, 2)},
                                                           {"5", commodityRow(4, 2)},
                                                           {"6", commodityRow(7, 3)}}),
                                              "Commodity.csv"});
        withoutUnlock.initCommoditys(room, Field{Value(Object{{"1", commodityRow(7, 3)}}), "Commodity.csv"});
    }};
    game.settle();

    const auto added = game.calls("addCommodity");
    // Six rows of the first table and one of the second, recorded in that order.
    ASSERT_THAT(added, SizeIs(7));
    std::vector<std::pair<int, int>> listAndTab;
    // Stops at six to leave out the call made for withoutUnlock.
    for (std::size_t index = 0; index < 6; ++index)
        listAndTab.emplace_back(added[index][0].integer(), added[index][1].integer());
    // Kinds 0, 1, 2, 3 and 4 go to tabs 5, 1, 15, 2 and 11. Kind 7 has no tab of its own and lands
    // in tab 5 beside kind 0.
    EXPECT_THAT(listAndTab, ElementsAre(Pair(1, 5), Pair(1, 1), Pair(2, 15), Pair(2, 2), Pair(2, 11), Pair(3, 5)));
    EXPECT_EQ(withUnlock.commoditys.at(1).image, "");
    EXPECT_EQ(withUnlock.commoditys.at(1).price, 30);

    // The way back from tab to kind. Tab 5 gives kind 0 although kind 7 stands there too, and 7,
    // which is no tab here, gives the fallback 5.
    for (const auto& [merchantType, kind] : {std::pair{5, 0}, {1, 1}, {15, 2}, {2, 3}, {11, 4}, {7, 5}})
        EXPECT_EQ(withUnlock.getItemTypeByType(merchantType), kind) << merchantType;
    // With kind 7 alone in tab 5 no known kind was recorded for it, so the answer is the fallback
    // 5 and not 7 or 0.
    EXPECT_EQ(withoutUnlock.getItemTypeByType(5), 5);
}

/// The race on its map, in hero selection: the free knight (8) and the locked archer (9) stand in the hero hall.
class HeroPicks : public Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests needn't check the
    // map themselves.
    void SetUp() override { ASSERT_TRUE(game.hasStarted()) << "the map does not load"; }

    // Compares positions exactly and searches the figures standing now. An empty id means that
    // nobody stands there, and callers use it to see that a figure has gone.
    EntityId figureAt(const Vector3& place) const {
        for (const auto& thing : game.figures())
            if (thing->getPosition() == place) return thing->hashCode();
        return {};
    }
    // Counts over the whole game so far, not since the last look; the first argument of a message
    // is its receiver.
    std::size_t sentTo(host::MessageId message, const Actor& actor) const {
        return std::ranges::count_if(game.messages(message),
                                     [&](const auto& entry) { return entry[0].int64() == actor.rakssid().value(); });
    }
    // The whole way through a pick: the attack opens the dialog, the yes confirms it. It needs a
    // hero that still stands and that the player may use, since a locked one opens no dialog.
    void pick(const Actor& actor, const Vector3& hero) {
        actor.attackActorNpc(figureAt(hero));
        actor.answerCustomTip(true);
        game.settle();
    }

    racetest::Race game;
    const Vector3 knight{-3, 64, -34};
    const Vector3 archer{3, 64, -34};
};

TEST_F(HeroPicks, aHeroTakesTwoPicksThenGoesAndComesBackUnderANewIdWhenAPickerLeaves) {
    auto [ann, bob, cat] = game.join<3>();
    game.toHeroSelection();
    const EntityId first = figureAt(knight);
    ASSERT_NE(first, EntityId{});

    // Done by hand and not through pick, to look at the dialog before it is answered. Opening it
    // takes no slot yet.
    ann.attackActorNpc(first);
    const auto dialogs = game.calls("sendCustomTip");
    ASSERT_THAT(dialogs, SizeIs(1));
    EXPECT_EQ(dialogs[0][1].text(), "hero.knight.hint");
    // The dialog carries the entity id of the figure, not the id of the hero.
    EXPECT_EQ(dialogs[0][2].text(), "Occupation=" + first.text());
    ann.answerCustomTip(true);
    game.settle();
    EXPECT_EQ(sentTo(Messages::selectRoleHint, ann), 1);
    EXPECT_EQ(figureAt(knight), first) << "one pick of two leaves the figure standing";

    // This dialog has to be opened before bob's pick, while the figure still stands. The yes then
    // comes after both slots are taken, so it is refused with a message of its own.
    cat.attackActorNpc(first);
    pick(bob, knight);
    EXPECT_EQ(figureAt(knight), EntityId{}) << "the second pick takes the figure away";
    cat.answerCustomTip(true);
    game.settle();
    EXPECT_EQ(sentTo(Messages::msgHeroHasBeenChosen, cat), 1);
    EXPECT_EQ(sentTo(Messages::selectRoleHint, cat), 0);

    // Frees one of the two slots while ann keeps the other, so a single further pick fills the
    // hero again.
    bob.leave();
    game.settle();
    const EntityId again = figureAt(knight);
    EXPECT_NE(again, EntityId{});
    // The figure that returns is a new entity; an id kept from before no longer leads to it.
    EXPECT_NE(again, first);
    pick(cat, knight);
    EXPECT_EQ(sentTo(Messages::selectRoleHint, cat), 1);
    EXPECT_EQ(figureAt(knight), EntityId{});
}

TEST_F(HeroPicks, aLockedHeroIsOfferedForUnlockAndAPlayerWithAHeroIsRefusedEverywhere) {
    auto [ann, bob] = game.join<2>();
    game.toHeroSelection();
    const EntityId locked = figureAt(archer);
    ASSERT_NE(locked, EntityId{});

    // Attacking a locked hero sends the offer at once, and the dialog for confirming isn't opened.
    bob.attackActorNpc(locked);
    const auto offers = game.calls("sendOccupationUnlock");
    ASSERT_THAT(offers, SizeIs(1));
    const Field offer = offers[0].json(1);
    EXPECT_EQ(offer["id"].integer(), 9);
    EXPECT_EQ(offer["entityId"].int64(), locked.value());
    EXPECT_EQ(offer["name"].text(), "");
    EXPECT_EQ(offer["actorName"].text(), "hero.archer.actor");
    EXPECT_EQ(offer["singlePrice"].number(), 10);
    EXPECT_EQ(offer["perpetualPrice"].number(), 50);
    EXPECT_EQ(offer["perpetualCurrencyType"].integer(), 1);
    EXPECT_EQ(offer["radarIcon"].text(), "radar_archer");
    EXPECT_THAT(offer["orientations"].list(&Field::text), ElementsAre("occ.tag.ranged", "occ.tag.thief"));
    EXPECT_FALSE(offer["isFreeUse"].boolean());
    EXPECT_THAT(game.calls("sendCustomTip"), IsEmpty());

    // One pick leaves the knight standing, so both heroes can still be attacked. Each attack
    // brings the refusal, and the counts of one offer and one dialog are those from before.
    pick(ann, knight);
    for (const Vector3& hero : {archer, knight}) ann.attackActorNpc(figureAt(hero));
    EXPECT_EQ(sentTo(Messages::hasDomainHint, ann), 2);
    EXPECT_THAT(game.calls("sendOccupationUnlock"), SizeIs(1));
    EXPECT_THAT(game.calls("sendCustomTip"), SizeIs(1));
}

TEST_F(HeroPicks, aPickGivenBackOnceTheGameHasStartedBringsNoFigureBack) {
    auto [ann, bob] = game.join<2>();
    game.toHeroSelection();
    pick(ann, knight);
    pick(bob, knight);
    // Both slots are filled by now, so the figure has already gone before the start.
    game.runUntilMessage(IMessages::msgGameStart);
    ASSERT_EQ(game.phase(), "SelectRole") << "the status still lags the start by a second";

    // Gives a slot back in the second when the game runs but the phase still reads SelectRole.
    // Going by the phase alone would put the knight up again.
    bob.leave();
    game.settle();
    EXPECT_EQ(figureAt(knight), EntityId{});
    EXPECT_EQ(figureAt(archer), EntityId{});
}

TEST_F(HeroPicks, theLastPickGivesTheHeroBeforeTheFigureGoes) {
    auto [ann, bob] = game.join<2>();
    game.toHeroSelection();
    const EntityId figure = figureAt(knight);
    // The id is read before the picks, because the second one takes the figure away and it
    // couldn't be looked up afterwards.
    pick(ann, knight);
    pick(bob, knight);

    std::optional<std::size_t> given, removed;
    const auto entries = game.trace.find("server");
    // Both events are found in one shared trace, so their indexes can be compared. The search is
    // tied to bob, whose pick is the last, and to this one figure; ann's earlier message doesn't
    // count.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& entry = entries[index];
        if (entry.name == "broadCastMsgByType" && entry[0].int64() == bob.rakssid().value() &&
            entry[3].integer() == Messages::selectRoleHint.number)
            given = index;
        if (entry.name == "removeEntity" && entry[0].int64() == figure.value()) removed = index;
    }
    // Must come before the comparison, which reads both values and needs them to be there.
    ASSERT_TRUE(given && removed);
    EXPECT_LT(*given, *removed);
}

TEST_F(HeroPicks, theStartGivesEachPlayerWithoutAHeroHisBoughtOneOrTheFirstFreeOneOrItsOffer) {
    // Joins with the right to the archer, which the start should prefer to the free knight.
    const Actor ann = game.joinArcher();
    auto [bob, cat, dan] = game.join<3>();
    game.runUntilMessage(IMessages::msgGameStart);

    // No dialog: the start confirms for them. The free knight comes first; once he is full the next hero with a slot
    // is the locked archer, which the last player may not use.
    EXPECT_THAT(game.calls("sendCustomTip"), IsEmpty());
    // The archer goes to ann, and bob and cat fill the two slots of the knight. That leaves dan
    // with an offer and no hero.
    for (const Actor& picked : {ann, bob, cat}) EXPECT_EQ(sentTo(Messages::selectRoleHint, picked), 1);
    EXPECT_EQ(sentTo(Messages::selectRoleHint, dan), 0);
    const auto offers = game.calls("sendOccupationUnlock");
    ASSERT_THAT(offers, SizeIs(1));
    EXPECT_EQ(offers[0][0].int64(), dan.rakssid().value());
    EXPECT_EQ(offers[0].json(1)["id"].integer(), 9);
    const auto heroOf = [&](const Actor& actor) {
        // The hero's name is the fifth argument of the message. An empty text means that the
        // player was given none.
        for (const auto& sent : game.messages(Messages::selectRoleHint))
            if (sent[0].int64() == actor.rakssid().value()) return sent[4].text();
        return std::string{};
    };
    EXPECT_EQ(heroOf(ann), "hero.archer");
    EXPECT_EQ(heroOf(bob), "hero.knight");
    EXPECT_EQ(heroOf(cat), "hero.knight");
    EXPECT_EQ(figureAt(knight), EntityId{});
    EXPECT_EQ(figureAt(archer), EntityId{}) << "every hero figure goes at the start";
}

TEST(HeroRights, theLockedHeroIsConfirmedWhenBoughtOrPrivilegedAndOfferedOtherwise) {
    const Vector3 archer{3, 64, -34};
    constexpr UnixTime monday = 1612180800;
    // Has a race of its own in place of the fixture, because the clock is set in prepare and the
    // privilege times below are measured against it.
    racetest::Race stored{{.prepare = [](Rig& rig) { rig.scheduler.setWallClock(monday); }}};
    const auto joinWith = [&](std::string_view json) {
        // Puts the stored data in place before the player joins, under the key of this user, so
        // that the join finds it.
        const standin::User user = stored.newUser();
        stored.platform.service<standin::GameDataService>().preset({"g1025", user.attr.userId, "1"},
                                                                   parseJson(json).as_object());
        return stored.join(user);
    };
    const Actor bought = joinWith(R"({"supOccIds": [9]})");
    const Actor boughtAsText = joinWith(R"({"supOccIds": ["9"]})");
    // Runs out 600 seconds after the clock set above, so the privilege still holds during the
    // test.
    const Actor privileged = joinWith(R"({"privilege": {"9": 1612181400}})");
    // Has both kinds of right, but for hero 8. A check that asked whether there is some right, and
    // not for which hero, would let this player through.
    const Actor other = joinWith(R"({"supOccIds": [8], "privilege": {"8": 1612181400}})");
    stored.toHeroSelection();
    EntityId locked;
    for (const auto& thing : stored.figures())
        if (thing->getPosition() == archer) locked = thing->hashCode();
    ASSERT_NE(locked, EntityId{});

    // No dialog is answered, so no slot is taken and the same figure serves all four. The order of
    // the attacks is also the order expected in the two lists below.
    for (const Actor& actor : {bought, boughtAsText, privileged, other}) actor.attackActorNpc(locked);
    std::vector<std::int64_t> confirmed, offered;
    for (const auto& dialog : stored.calls("sendCustomTip")) confirmed.push_back(dialog[0].int64());
    for (const auto& offer : stored.calls("sendOccupationUnlock")) offered.push_back(offer[0].int64());
    EXPECT_THAT(confirmed,
                ElementsAre(bought.rakssid().value(), boughtAsText.rakssid().value(), privileged.rakssid().value()));
    EXPECT_THAT(offered, ElementsAre(other.rakssid().value()));
}

} // namespace
} // namespace gamelayer::g1025
