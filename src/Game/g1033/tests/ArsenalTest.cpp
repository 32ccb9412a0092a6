/*
 * Checks the shop's tables and the shop itself in two layers. The first tests build tables in
 * memory and hand them straight to the readers, items before props and props before groups, since
 * each of these resolves ids against the one before. The later tests run matches on the test map,
 * or on an edited copy of it, and read back the host calls that were recorded. There a stored
 * record has to be in place before its player joins, and the calls already looked at are
 * remembered per player, so a look also serves to forget what came earlier.
 */
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1033/server/Define.h"
#include "Game/g1033/server/config/ArsenalConfig.h"
#include "Game/g1033/tests/MatchFixture.h"
#include "engine_base/Errors.h"
#include "standin/platform/GameDataService.h"
#include "support/EditedMap.h"

namespace gamelayer::g1033 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// Keeps what the readers hand to the host.
struct Guns : host::GunApi {
    std::vector<host::GunPluginSetting> settings;
    void setGunSetting(const host::GunPluginSetting& setting) override { settings.push_back(setting); }
    void setBulletClipSetting(int, int) override {}
    void setAutoShootEnable(Rakssid, bool) override {}
};

/// A table of rows by their first cells, in this order; each row holds its first cell under "id".
Field table(std::string_view file, const std::vector<Object>& rows) {
    // The rows are stored under their ids, so two rows with one id would leave just the later. A
    // test that needs a repeated item therefore repeats itemId and keeps the ids apart.
    Object byKey;
    for (const Object& row : rows) byKey[std::string{row.at("id").as_string()}] = row;
    return Field{Value(std::move(byKey)), std::string{file}};
}

// Each cell is text, so the readers' own parsing is tested as well. The image is built from
// itemId, which lets a test tell which row it got: 4261 gives gun_4261. A test that needs a bad
// cell overwrites that one in the result.
Object gunRow(std::string_view id, std::string_view itemId, std::string_view initialItemId) {
    return Object{{"id", id},
                  {"itemId", itemId},
                  {"initialItemId", initialItemId},
                  {"image", std::string{"gun_"} + std::string{itemId}},
                  {"type", "1"},
                  {"attack", "4.5"},
                  {"range", "60"},
                  {"speed", "0.2"},
                  {"bulletId", "441"},
                  {"maxBullet", "30"},
                  {"knockback", "0.5"},
                  {"recoil", "2"},
                  {"sniperDistance", "#"},
                  {"bulletPerShoot", "1"},
                  {"bulletOffset", "0.1"},
                  {"gunHeadShot", "8"}};
}

// The kind sets a flag together with the number it calls for: a gun gets 30 bullets, an armour a
// defence of 10. An empty kind leaves both flags at 0 and both numbers at "#", the mark for no
// value.
Object itemRow(std::string_view id, std::string_view itemId, std::string_view kind) {
    Object row{{"id", id},       {"itemId", itemId}, {"num", "1"},     {"isGun", "0"},
               {"bullets", "#"}, {"isArmor", "0"},   {"defense", "#"}, {"isLast", "0"}};
    if (kind == "gun") {
        row["isGun"] = "1";
        row["bullets"] = "30";
    }
    if (kind == "armour") {
        row["isArmor"] = "1";
        row["defense"] = "10";
    }
    return row;
}

/// The teams of the map.
constexpr int teams[] = {1, 2};

// A teamId of "0" or "#" offers the prop to both teams. itemIds joins the ids of item rows, not
// their itemId cells, with "#"; a lone "#" is an empty list.
Object propRow(std::string_view id, std::string_view teamId, std::string_view itemIds) {
    return Object{{"id", id},     {"name", "prop"},   {"image", "#"},      {"desc", "prop.desc"},
                  {"price", "4"}, {"teamId", teamId}, {"itemIds", itemIds}};
}

TEST(ArsenalTables, EveryGunRowHandsTheHostItsWholeSettingAndPaintVariantsShareTheirBaseGun) {
    Guns host;
    GunsConfig guns;
    guns.init(table("Guns.csv", {gunRow("1", "426", "426"), gunRow("2", "4261", "426"), gunRow("3", "427", "427")}),
              host);

    ASSERT_THAT(host.settings, SizeIs(3));
    const host::GunPluginSetting& rifle = host.settings[0];
    EXPECT_EQ(rifle.gunId, 426);
    EXPECT_EQ(rifle.gunType, 1);
    EXPECT_EQ(rifle.damage, 4.5);
    EXPECT_EQ(rifle.shootRange, 60);
    EXPECT_EQ(rifle.cdTime, 0.2);
    EXPECT_EQ(rifle.bulletId, 441);
    EXPECT_EQ(rifle.maxBulletNum, 30);
    EXPECT_EQ(rifle.knockback, 0.5);
    EXPECT_EQ(rifle.recoil, 2);
    EXPECT_EQ(rifle.bulletPerShoot, 1);
    EXPECT_EQ(rifle.bulletOffset, 0.1);
    EXPECT_EQ(rifle.headshotDamage, 8);
    EXPECT_EQ(rifle.sniperDistance, std::nullopt) << "# leaves the host's own";
    EXPECT_EQ(host.settings[1].gunId, 4261);

    std::vector<std::string> variants;
    for (const GunRow* gun : guns.getSameGanByInitialItemId(426)) variants.push_back(gun->gunId);
    EXPECT_THAT(variants, ElementsAre("1", "2"));
    EXPECT_THAT(guns.getSameGanByInitialItemId(4261), IsEmpty());
    EXPECT_EQ(guns.getGunByItemId(4261)->image, "gun_4261");
    EXPECT_EQ(guns.getGunById("3")->itemId, 427);
    EXPECT_EQ(guns.getGunById("03"), nullptr) << "ids are compared as texts";
}

TEST(ArsenalTables, PropsAndGroupsKeepTheirOrderLeaveOutIdsThatNameNoRowAndGroupsSortByTheirIdsAsNumbers) {
    ItemsConfig items;
    items.init(
        table("Items.csv", {itemRow("1", "426", "gun"), itemRow("2", "300", "armour"), itemRow("3", "332", "")}));
    PropsConfig props;
    props.init(table("Props.csv", {propRow("1", "0", "3#9#1"), propRow("2", "#", "2"), propRow("3", "2", "#")}), items,
               teams);
    PropGroupConfig groups;
    groups.init(table("PropGroup.csv", {Object{{"id", "10"}, {"name", "ten"}, {"propIds", "1#7"}},
                                        Object{{"id", "2"}, {"name", "two"}, {"propIds", "3#2"}},
                                        Object{{"id", "4"}, {"name", "#"}, {"propIds", "#"}},
                                        Object{{"id", "2.5"}, {"name", "half"}, {"propIds", "1"}}}),
                props);

    const PropRow& both = *props.getProp("1");
    // The cell "3#9#1" leads to the rows of 332 and 426 in the order of the cell, not of the
    // table, so items[1] below is the gun.
    std::vector<int> given;
    for (const ItemRow& item : both.items) given.push_back(item.itemId);
    EXPECT_THAT(given, ElementsAre(332, 426)) << "item 9 names no row";
    EXPECT_EQ(both.items[1].bullets, 30);
    EXPECT_TRUE(both.items[1].isGun);
    EXPECT_EQ(both.image, "") << "# is no image";
    EXPECT_EQ(props.getProp("2")->teamId, 0) << "# offers it to both teams";
    EXPECT_EQ(props.getProp("2")->items[0].defense, 10);
    EXPECT_THAT(props.getProp("3")->items, IsEmpty());
    EXPECT_EQ(props.getProp("4"), nullptr);

    std::vector<std::string> order;
    std::vector<std::vector<std::string>> members;
    for (const PropGroup& group : groups.groups()) {
        order.push_back(group.id);
        members.emplace_back();
        for (const PropRow& prop : group.props) members.back().push_back(prop.id);
    }
    // Sorted as texts, "10" would come before "2". The id 2.5 shows that the numbers need not be
    // whole. The members below follow the same order, and the 7 of group 10 is dropped because no
    // prop has that id.
    EXPECT_THAT(order, ElementsAre("2", "2.5", "4", "10"));
    EXPECT_THAT(members, ElementsAre(ElementsAre("3", "2"), ElementsAre("1"), IsEmpty(), ElementsAre("1")));
}

TEST(ArsenalTables, LimitsStartAndEndItemsSkinsAndTheBulletPackAreReadAsWritten) {
    ItemSettingConfig limits;
    limits.init(table("ItemSetting.csv", {Object{{"id", "1"}, {"itemId", "426"}, {"type", "4"}, {"maxNum", "1"}},
                                          Object{{"id", "2"}, {"itemId", "332"}, {"type", "2"}, {"maxNum", "3"}},
                                          Object{{"id", "3"}, {"itemId", "427"}, {"type", "4"}, {"maxNum", "1"}},
                                          Object{{"id", "4"}, {"itemId", "332"}, {"type", "2"}, {"maxNum", "5"}}}));
    EXPECT_EQ(limits.getItemSetting(332)->maxNum, 5) << "a later row of an item takes the earlier one's place";
    EXPECT_EQ(limits.getItemSetting(441), nullptr);
    std::vector<int> guns;
    for (const ItemSettingRow* row : limits.getItemSettingsByType("4")) guns.push_back(row->itemId);
    EXPECT_THAT(guns, ElementsAre(426, 427));

    InitItemsConfig initItems;
    initItems.init(table("InitItems.csv", {Object{{"id", "1"}, {"itemId", "322"}, {"num", "1"}, {"type", "1"}},
                                           Object{{"id", "2"}, {"itemId", "297"}, {"num", "2"}, {"type", "2"}},
                                           Object{{"id", "3"}, {"itemId", "298"}, {"num", "1"}, {"type", "1"}}}));
    std::vector<int> start;
    // Type 1 marks what is given at the start and type 2 what is given at the end, so row 2 is
    // passed over here.
    for (const InitItemRow* row : initItems.getGameStartItems()) start.push_back(row->itemId);
    EXPECT_THAT(start, ElementsAre(322, 298));
    ASSERT_THAT(initItems.getGameEndItems(), SizeIs(1));
    EXPECT_EQ(initItems.getGameEndItems()[0]->num, 2);

    SpecialClothingConfig skins;
    skins.init(table("SpecialClothing.csv", {Object{{"id", "1"}, {"clothingId", "1"}, {"type", "1"}, {"actor", "red"}},
                                             Object{{"id", "2"}, {"clothingId", "3"}, {"type", "2"}, {"actor", "blue"}},
                                             Object{{"id", "3"}, {"clothingId", "4"}, {"type", "2"}, {"actor", "#"}}}),
               teams);
    std::vector<std::string> blue;
    // A skin's type is the team it belongs to. The "#" of the last row is read as an empty actor,
    // and the skin stays in the list.
    for (const SkinRow* skin : skins.getSameTypeActor(2)) blue.push_back(skin->clothingId + "=" + skin->actor);
    EXPECT_THAT(blue, ElementsAre("3=blue", "4="));

    BulletConfig pack;
    pack.init(Field{parseJson(R"({"price": 5, "notifyId": 441, "items": [[441, 30], [442, 10]]})"), "config.yml"});
    EXPECT_EQ(pack.Price, 5);
    EXPECT_EQ(pack.NotifyId, 441);
    EXPECT_THAT(pack.getItems(), ElementsAre(std::pair{441, 30}, std::pair{442, 10}));
}

TEST(ArsenalTables, RowsThatCannotBeUsedAreRefusedWithFileRowAndColumn) {
    Guns host;
    // Each call reads into a new config, so rows left by a failed read cannot reach the next
    // check. The checks look at the type of the exception; its wording is matched in the later
    // test of refused maps.
    const auto guns = [&host](Object row) {
        GunsConfig config;
        config.init(table("Guns.csv", {std::move(row)}), host);
    };
    const auto items = [](Object row) {
        ItemsConfig config;
        config.init(table("Items.csv", {std::move(row)}));
    };
    const auto pack = [](std::string_view json) {
        BulletConfig config;
        config.init(Field{parseJson(json), "config.yml"});
    };
    // Each row case starts from a usable row and spoils a single cell, so the refusal can be laid
    // to that cell.
    Object typed = gunRow("1", "426", "426");
    typed["attack"] = "strong";
    EXPECT_THROW(guns(typed), DataError);
    Object bulletless = itemRow("1", "426", "gun");
    bulletless["bullets"] = "#";
    EXPECT_THROW(items(bulletless), DataError) << "a gun comes with a number of bullets";
    Object flagged = itemRow("1", "332", "");
    flagged["isLast"] = "yes";
    EXPECT_THROW(items(flagged), DataError);
    EXPECT_THROW(pack(R"({"price": 5, "items": []})"), DataError) << "every key of the pack is needed";
    EXPECT_THROW(pack(R"({"price": 5, "notifyId": 441, "items": [[441]]})"), DataError);
    EXPECT_THROW(pack(R"({"price": 5, "notifyId": 441, "items": [[441, -3]]})"), DataError);

    // The empty items table plays no part: itemIds is "#", so the missing price is what gets
    // refused. In the same way the group below lists no props, which leaves its id "guns" as the
    // cause.
    ItemsConfig none;
    PropsConfig props;
    Object unpriced = propRow("1", "0", "#");
    unpriced["price"] = "#";
    EXPECT_THROW(props.init(table("Props.csv", {unpriced}), none, teams), DataError);
    PropGroupConfig groups;
    EXPECT_THROW(groups.init(table("PropGroup.csv", {Object{{"id", "guns"}, {"name", "g"}, {"propIds", "#"}}}), props),
                 DataError)
        << "groups are ordered by their ids as numbers";
}

} // namespace
} // namespace gamelayer::g1033

namespace gamelayer::g1033::matchtest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The map: prop "1" the rifle 426 (30 bullets) for 4, "2" the sniper 427 for 6 and team 1 only, "3" a vest of
// defence 10 for 3, "4" two grenades 332 for 2, "5" the sniper and the vest for 8 and team 2 only; group "1" holds
// "1#2#5", group "2" "3#4". Guns 426 and 427 are one type of which a player holds one (at most 1); 332 at most 3.
// Gun 4261 is a paint variant of 426. The bullet pack: 441 x 30 and 442 x 10 for 5, notice 441.

/// The match with players who bring a stored record, what their panels were sent and what they were given.
struct Arsenal : Match {
    using Match::Match;

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }

    /// A user of whom that record is stored joins.
    Actor joinWith(std::string_view json) {
        // The record is stored under the user's id, so the user has to be made first, and the
        // record has to be in place before he joins.
        const standin::User user = newUser();
        documents().preset({"g1032", user.attr.userId, "1"}, parseJson(json).as_object());
        return join(user);
    }

    /// His panel as last sent; empty if none was.
    Field panel(const Actor& actor) const {
        Field last;
        // A later panel overwrites an earlier one, so the last match wins. Argument 0 of the call
        // is the receiver and argument 1 the panel.
        for (const auto& entry : calls("changeCustomProps"))
            if (entry[0].int64() == actor.rakssid().value()) last = entry.json(1);
        return last;
    }

    /// One member of every prop of each group, as compact JSON.
    static std::vector<std::vector<std::string>> column(const Field& panel, std::string_view key) {
        std::vector<std::vector<std::string>> groups;
        for (const Field& group : panel.items()) {
            groups.emplace_back();
            // In this form a text keeps its quotes while a number has none, so the tests also
            // check that a price is sent as the number 4 and an id as the text "1".
            for (const Field& prop : group["props"].items()) groups.back().push_back(toJson(prop[key].value()));
        }
        return groups;
    }

    /// What went to him under that name since his last look, as the trace writes it.
    std::vector<std::string> newCalls(const Actor& actor, std::string_view name) {
        std::vector<std::string> texts;
        const auto sent = calls(name);
        // The place is kept per user and call name and starts at 0. It counts the calls made to
        // all players, not just his: after a look at five calls the next one starts at index 5. It
        // moves even if none was his, so a look whose result is dropped simply skips the past.
        std::size_t& seen = seenCalls[{actor.userId(), std::string{name}}];
        for (std::size_t index = seen; index < sent.size(); ++index)
            if (sent[index][0].int64() == actor.rakssid().value()) texts.push_back(sent[index].text());
        seen = sent.size();
        return texts;
    }

    void giveMoney(const Actor& actor, double amount) {
        // Sets the amount rather than adding to it: giving 40 and then buying for 4 leaves 36,
        // whatever was held before.
        actor.body().setCurrency(amount);
        settle();
    }

private:
    std::map<std::pair<UserId, std::string>, std::size_t> seenCalls;
};

TEST(ArsenalMerchants, EachTeamsMerchantIsAPersonalShopFigureThatGivesItsMembersItsBox) {
    Arsenal game;
    const Actor ann = game.joinWith(R"({"teamId": 2})");
    const Actor bob = game.join();

    std::vector<std::string> figures;
    for (const auto& made : game.calls("addSessionNpc")) figures.push_back(made.text());
    EXPECT_THAT(figures, ElementsAre(R"(addSessionNpc([-10,64,-10], 45, 6, "g1033_merchant"))",
                                     R"(addSessionNpc([10,64,10], 225, 6, "g1033_merchant"))"));
    std::vector<std::string> names;
    for (const auto& named : game.calls("setNameLang")) names.push_back(named[1].text());
    EXPECT_THAT(names, ElementsAre("npc.merchant.red", "npc.merchant.blue"));
    // The box lies around her own merchant at 10, 64, 10: two to each side, one below and two
    // above. Matching exactly one call also makes sure that the other team's box is not sent to
    // her.
    EXPECT_THAT(game.newCalls(ann, "setPersonalShopArea"), ElementsAre(HasSubstr("[8,63,8], [12,66,12]")));
    EXPECT_THAT(game.newCalls(bob, "setPersonalShopArea"), ElementsAre(HasSubstr("[-12,63,-12], [-8,66,-8]")));
}

TEST(ArsenalMerchants, AMapWhoseArsenalRowsCannotBeUsedIsRefusedAtInitWithFileRowAndColumn) {
    // Each case changes one spot of one file. The neighbouring cells in the search text pin down
    // which one is meant. The expected text names the file, the line, the row's key and the
    // column; config.yml has no rows and gives the path of the key instead. Team 0 is refused for
    // a skin, though a prop may carry it to be offered to both teams.
    const struct {
        std::string_view file, from, to, error;
    } cases[] = {
        {"Guns.csv", "\t1\t4\t60\t0.2", "\t1\tfour\t60\t0.2", "Guns.csv:3: 1.attack: expected a number"},
        {"Items.csv", "1\t426\t1\t1\t30", "1\t426\t1\t1\t#", "Items.csv:3: 1.bullets: expected a whole number"},
        {"GunMerchant.csv", "2\t2\tnpc", "2\t3\tnpc", "GunMerchant.csv:4: 2.teamId: names no team"},
        {"Props.csv", "\t8\t2\t2#3", "\t8\t3\t2#3", "Props.csv:7: 5.teamId: names no team"},
        {"SpecialClothing.csv", "3\t2\tg1033", "3\t0\tg1033", "SpecialClothing.csv:4: 2.type: names no team"},
        {"PropGroup.csv", "2\tgroup.gear", "gear\tgroup.gear", "PropGroup.csv:4: gear: expected a number as key"},
        {"config.yml", "  notifyId: 441\n", "", "bullet.notifyId: expected a value"},
    };
    for (const auto& bad : cases) {
        // Every case gets its own copy of the map, so one broken cell cannot hide another. The
        // copy is declared before the match and so outlives it.
        const test::EditedMap map{"g1033"};
        map.replace(bad.from, bad.to, bad.file);
        Arsenal game{{.map = map.path()}};
        EXPECT_FALSE(game.hasStarted()) << bad.error;
        EXPECT_THAT(game.takeFailures(), Contains(HasSubstr(bad.error))) << bad.error;
    }
}

TEST(ArsenalPanel, EachPlayerGetsHisTeamsPropsWithThePaintInUseAndHisForgedValues) {
    Arsenal game;
    const Actor ann = game.joinWith(R"({"teamId": 2, "guns": {"426": [3, 10, 0.07]}, "gunSprayPaints": {"4261": 1}})");
    const Actor bob = game.join();

    const Field blue = game.panel(ann);
    ASSERT_EQ(blue.size(), 2U);
    EXPECT_EQ(toJson(blue[0]["id"].value()), R"("1")");
    EXPECT_EQ(blue[1]["name"].text(), "group.gear");
    // Group 1 lists props 1, 2 and 5. Prop 2 is for team 1 and prop 5 for team 2, so ann gets 1
    // and 5 and bob 1 and 2, still in the group's order.
    EXPECT_THAT(Arsenal::column(blue, "id"),
                ElementsAre(ElementsAre(R"("1")", R"("5")"), ElementsAre(R"("3")", R"("4")")));
    EXPECT_THAT(Arsenal::column(blue, "image"), ElementsAre(ElementsAre(R"("gun_rifle_gold")", R"("prop_sniper_vest")"),
                                                            ElementsAre(R"("prop_vest")", R"("prop_grenades")")));
    // Ann's stored [3, 10, 0.07] is sent as 3#10#7, the last number times 100. Prop 5 gives the
    // sniper, for which she has no stored values, so it shows zeros; the vest and the grenades
    // hold no gun and get an empty text.
    EXPECT_THAT(Arsenal::column(blue, "values"),
                ElementsAre(ElementsAre(R"("3#10#7")", R"("0#0#0")"), ElementsAre(R"("")", R"("")")));
    EXPECT_THAT(Arsenal::column(blue, "price"), ElementsAre(ElementsAre("4", "8"), ElementsAre("3", "2")));
    EXPECT_FALSE(blue[0]["props"][0]["status"].exists());

    const Field red = game.panel(bob);
    EXPECT_THAT(Arsenal::column(red, "id"),
                ElementsAre(ElementsAre(R"("1")", R"("2")"), ElementsAre(R"("3")", R"("4")")));
    EXPECT_THAT(Arsenal::column(red, "image")[0], ElementsAre(R"("prop_rifle")", R"("prop_sniper")"))
        << "no paint in use";
    EXPECT_THAT(Arsenal::column(red, "values")[0], ElementsAre(R"("0#0#0")", R"("0#0#0")"));
}

TEST(ArsenalPanel, TheLastGunOfAPropGivesItsImageTheFirstItsValuesAndAGroupWithoutHisPropsIsEmpty) {
    const test::EditedMap map{"g1033"};
    // Prop 5 now gives the sniper first and the rifle second, and group 2 holds just prop 2, which
    // is not offered to ann's team.
    map.replace("\t8\t2\t2#3", "\t8\t2\t2#1", "Props.csv").replace("\t3#4", "\t2", "PropGroup.csv");
    Arsenal game{{.map = map.path()}};
    const Actor ann = game.joinWith(R"({"teamId": 2, "guns": {"426": [3, 10, 0.07]}, "gunSprayPaints": {"4261": 1}})");

    const Field blue = game.panel(ann);
    // The rifle comes last in prop 5, so its paint decides the image, while the unforged sniper
    // comes first and decides the values.
    EXPECT_THAT(Arsenal::column(blue, "image")[0], ElementsAre(R"("gun_rifle_gold")", R"("gun_rifle_gold")"));
    EXPECT_THAT(Arsenal::column(blue, "values")[0], ElementsAre(R"("3#10#7")", R"("0#0#0")"));
    EXPECT_EQ(toJson(blue[1].value()), R"({"id":"2","name":"group.gear","props":[]})");
}

TEST(ArsenalPurchase, APropIsRefusedForPriceTeamOrLimitAndOtherwiseGivenWithTheNoticeAndCharged) {
    Arsenal game;
    const Actor ann = game.joinWith(R"({"teamId": 2, "guns": {"426": [0, 10, 0]}, "gunSprayPaints": {"4261": 1}})");
    const Actor bob = game.join();
    game.giveMoney(bob, 40);
    // A result of 0 does not mean that something was sold: it is also the answer before the play
    // starts and for an unknown prop. The check on addGunItem is what shows that nothing was
    // given.
    EXPECT_EQ(bob.buyCustomProp("1").number, 0);
    EXPECT_THAT(game.newCalls(bob, "addGunItem"), IsEmpty()) << "nothing is sold before the play";

    game.toRunning();
    const int failed = Messages::msgPurchaseFailedTip.number;
    // Money equal to the price is enough; a painted base gun is given as its variant with his forged bullets.
    game.giveMoney(ann, 4);
    EXPECT_EQ(ann.buyCustomProp("1").number, 0);
    // The variant 4261 takes the place of 426, with the rifle's 30 bullets and the 10 of ann's
    // record, 40 in all.
    EXPECT_THAT(game.newCalls(ann, "addGunItem"), ElementsAre(HasSubstr("4261, 1, 0, 40, false")));
    EXPECT_EQ(ann.body().getCurrency(), 0);
    EXPECT_EQ(ann.buyCustomProp("1").number, failed) << "too dear";
    game.giveMoney(ann, 10);
    EXPECT_EQ(ann.buyCustomProp("2").number, failed) << "team 1 only";

    game.giveMoney(bob, 40);
    EXPECT_EQ(bob.buyCustomProp("1").number, 0);
    EXPECT_EQ(bob.buyCustomProp("2").number, failed) << "one gun of the group at a time";
    EXPECT_EQ(bob.buyCustomProp("1").number, failed) << "one of it at most";
    EXPECT_EQ(bob.body().getCurrency(), 36);
    // Holding 2 of at most 3, a prop of 2 adds 1 at the full price; holding 3 refuses it.
    EXPECT_EQ(bob.buyCustomProp("4").number, 0);
    EXPECT_EQ(bob.buyCustomProp("4").number, 0);
    EXPECT_EQ(bob.itemCount(332), 3);
    EXPECT_EQ(bob.body().getCurrency(), 32);
    EXPECT_EQ(bob.buyCustomProp("4").number, failed);
    EXPECT_EQ(bob.body().getCurrency(), 32);
    EXPECT_EQ(bob.buyCustomProp("9").number, 0) << "no such prop";

    std::vector<std::string> notices;
    for (const auto& entry : game.calls("notifyGetItem")) notices.push_back(entry.text());
    // Ann's purchase and bob's three make four notices, and the refusals make none. The last
    // number is the amount that the prop lists, so both grenade purchases say 2.
    EXPECT_THAT(notices, ElementsAre(HasSubstr("4261, 0, 1)"), HasSubstr("426, 0, 1)"), HasSubstr("332, 0, 2)"),
                                     HasSubstr("332, 0, 2)")));
}

TEST(ArsenalPurchase, OfTwoHeldItemsOfOneGroupTheFirstInFileOrderCounts) {
    // Prop "4" gives 2 of 441; 442 comes before 441 in one group, and the bullet pack gives both.
    const test::EditedMap map{"g1033"};
    map.replace("4\t332\t2", "4\t441\t2", "Items.csv").replace("3\t332\t2\t3", "3\t442\t3\t50", "ItemSetting.csv");
    Arsenal game{{.map = map.path()}};
    const Actor ann = game.join();
    game.join();
    game.toRunning();
    game.giveMoney(ann, 20);

    EXPECT_EQ(ann.buyCustomProp("4").number, 0);
    EXPECT_EQ(ann.buyCustomProp("4").number, 0) << "441 alone is held: there is room for it";
    // The pack adds 30 of 441 and 10 of 442. From here on 442 is held as well and comes first in
    // file order, so the next purchase is judged by it and refused.
    ann.pressBuyBullet();
    EXPECT_EQ(ann.buyCustomProp("4").number, Messages::msgPurchaseFailedTip.number) << "442 is held first";
    // Twice 2 from the prop and 30 from the pack make 34. The money goes from 20 by 2, 2 and 5 to
    // 11, so the refused try cost nothing.
    EXPECT_EQ(ann.itemCount(441), 34);
    EXPECT_EQ(ann.body().getCurrency(), 11);
}

TEST(ArsenalPurchase, AnArmourThatIsNotEquippedIsFreeAloneButAPropThatGaveAGunIsPaid) {
    Arsenal game;
    const Actor ann = game.joinWith(R"({"teamId": 2})");
    const Actor bob = game.join();
    game.toRunning();
    game.giveMoney(ann, 20);
    // The results are dropped on purpose: these two looks move ann's place past whatever was sent
    // before the purchases.
    game.newCalls(ann, "changeDefense");
    game.newCalls(ann, "addGunItem");

    EXPECT_EQ(ann.buyCustomProp("3").number, 0);
    EXPECT_THAT(game.newCalls(ann, "changeDefense"), ElementsAre(HasSubstr("10, 10")));
    EXPECT_EQ(ann.body().getCurrency(), 17);
    // The pool is not raised: nothing is given, nothing is paid, and nothing is said.
    EXPECT_EQ(ann.buyCustomProp("3").number, 0);
    EXPECT_EQ(ann.body().getCurrency(), 17);
    // The sniper and a vest not above the pool: the sniper is given, and paid.
    EXPECT_EQ(ann.buyCustomProp("5").number, 0);
    EXPECT_THAT(game.newCalls(ann, "addGunItem"), ElementsAre(HasSubstr("427, 1, 0, 20, false")));
    EXPECT_THAT(game.newCalls(ann, "changeDefense"), IsEmpty());
    // The full price of 8 is taken for the gun alone, with nothing off for the vest that was not
    // equipped: 17 less 8 is 9.
    EXPECT_EQ(ann.body().getCurrency(), 9);
    EXPECT_EQ(bob.body().getCurrency(), 0);
}

TEST(ArsenalPurchase, WhatADeadPlayerBuysWaitsForHisRebirthAndBulletsAreSoldInEveryState) {
    Arsenal game;
    const Actor ann = game.joinWith(R"({"teamId": 2})");
    const Actor bob = game.join();

    // This press comes before the play and is turned down for want of money, not for the state of
    // the match: the same press succeeds below once he holds 5.
    bob.pressBuyBullet();
    EXPECT_EQ(game.ticksOf(Messages::msgLackOfMoney, 2).size(), 1U);
    EXPECT_EQ(game.messages(Messages::msgLackOfMoney).back()[0].int64(), bob.rakssid().value()) << "to him alone";
    game.giveMoney(bob, 5);
    bob.pressBuyBullet();
    EXPECT_EQ(bob.itemCount(441), 30);
    EXPECT_EQ(bob.itemCount(442), 10);
    EXPECT_EQ(bob.body().getCurrency(), 0);
    // One notice stands for the whole pack, under its notifyId 441 and with an amount of 1; item
    // 442 is not announced.
    EXPECT_THAT(game.newCalls(bob, "notifyGetItem"), ElementsAre(HasSubstr(", 441, 0, 1)")));

    game.toRunning();
    game.newCalls(bob, "addItem");
    ann.kill(bob);
    ASSERT_TRUE(bob.body().isDead());
    game.giveMoney(bob, 20);
    bob.pressBuyBullet();
    EXPECT_EQ(bob.buyCustomProp("4").number, 0);
    EXPECT_EQ(bob.buyCustomProp("1").number, 0);
    // The pack for 5, the grenades for 2 and the rifle for 4 are paid at once out of 20, even
    // though the goods come later.
    EXPECT_EQ(bob.body().getCurrency(), 9);
    EXPECT_THAT(game.newCalls(bob, "addItem"), IsEmpty()) << "nothing goes into the inventory of the dead";

    game.runUntil([&bob] { return bob.isStanding(); }, "bob's rebirth");
    // Two packs were bought, yet 30 are held and not 60: what he carried before his death is gone,
    // and the purchases made while dead are handed over at the rebirth.
    EXPECT_EQ(bob.itemCount(441), 30) << "the pack bought while dead, not the one before";
    EXPECT_EQ(bob.itemCount(442), 10);
    EXPECT_EQ(bob.itemCount(332), 2);
    EXPECT_EQ(bob.itemCount(426), 1);
    EXPECT_EQ(game.takeFailures(), std::vector<std::string>{});
}

} // namespace
} // namespace gamelayer::g1033::matchtest
