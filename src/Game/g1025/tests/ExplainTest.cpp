/*
 * Checks how rows of explain figures and merchants are read, and what the server tells the host
 * when it puts them into the world. The reader tests hand a table built in memory straight to
 * readExplains or readMerchants. The other two run a game and read what it recorded:
 * game.calls(name) lists the calls of that name in the order they were made, and an index into one
 * call picks an argument. A figure that isn't made leaves no call, so positions in a recorded list
 * can differ from row positions.
 */
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/common/world/TipNpcs.h"
#include "Game/g1025/server/config/ExplainConfig.h"
#include "Game/g1025/tests/RaceFixture.h"
#include "engine_base/Errors.h"
#include "engine_server/Room.h"
#include "engine_server/listener/BaseListener.h"
#include "support/Playtest.h"

namespace gamelayer::g1025 {
namespace {

using namespace playtest;
using namespace testing;

TEST(ExplainTest, aTipFigureShowsItsTextAndOneOfSeveralTipsShowsThemUnderItsTitle) {
    // Declared before the game because the init callback fills it by reference, so it has to
    // outlive the game that runs the callback.
    std::vector<std::optional<EntityId>> figures;
    Playtest game{[&](server::Room& room) {
        room.baseListener().registerCallBack<host::GameInitEvent>([&](const Field&) {
            const std::vector<common::TipNpc> npcs{
                {.name = "one",
                 .actor = "a.actor",
                 .position = {1, 64, 2},
                 .yaw = 90,
                 .type = 4,
                 .title = "#",
                 .content = "explain.text"},
                {.name = "",
                 .actor = "a.actor",
                 .position = {1, 64, 4},
                 .yaw = 90,
                 .type = 5,
                 .title = "tips.title",
                 .content = "tip.a#tip.b##tip.c"},
                {.name = "none",
                 .actor = "a.actor",
                 .position = {1, 64, 6},
                 .yaw = 90,
                 .type = 3,
                 .title = "#",
                 .content = "x"},
            };
            // One result is pushed per row, made or not, so figures[2] belongs to the type 3 row
            // and figures[3] to the same row made again as NameOnly.
            for (const common::TipNpc& npc : npcs) figures.push_back(common::makeTipNpc(room.engineWorld(), npc));
            // A mode that puts up figures of other kinds too gives them their name alone.
            figures.push_back(common::makeTipNpc(room.engineWorld(), npcs[2], common::OtherTipKind::NameOnly));
        });
    }};
    game.settle();

    ASSERT_THAT(figures, SizeIs(4));
    EXPECT_TRUE(figures[0] && figures[1] && figures[3]);
    // Type 3 is no tip figure, so without NameOnly the result is empty and nothing reaches the
    // host. That shifts the recorded calls: made[2] comes from figures[3].
    EXPECT_FALSE(figures[2]);
    const auto made = game.calls("addSessionNpc");
    ASSERT_THAT(made, SizeIs(3));
    EXPECT_EQ(made[2].text(), R"(addSessionNpc([1,64,6], 90, 3, "a.actor"))");
    EXPECT_EQ(made[0].text(), R"(addSessionNpc([1,64,2], 90, 4, "a.actor"))");
    EXPECT_EQ(made[1][2].integer(), 5);
    const auto contents = game.calls("setSessionContent");
    // The NameOnly figure gets no content. Type 4 sends its text as it stands, type 5 sends JSON
    // with a title and a list of tips.
    ASSERT_THAT(contents, SizeIs(2));
    EXPECT_EQ(contents[0][1].text(), "explain.text");
    const Field tips = contents[1].json(1);
    EXPECT_EQ(tips["title"].text(), "tips.title");
    // The content is split at "#" and the empty piece between the two signs of "##" is dropped,
    // leaving three tips and not four.
    EXPECT_THAT(tips["tips"].list(&Field::text), ElementsAre("tip.a", "tip.b", "tip.c"));
    const auto names = game.calls("setNameLang");
    // The name is sent even when it is empty, so this list has one entry per made figure and lines
    // up with made.
    ASSERT_THAT(names, SizeIs(3));
    EXPECT_EQ(names[1][1].text(), "");
    EXPECT_EQ(names[2][1].text(), "none");
}

// A valid row of type 5 whose name is the no-value sign "#". An entry in changes replaces the
// column of the same name, so a test spells out just what it is about.
Object explainRow(Object changes = {}) {
    Object row{{"id", 8}, {"name", "#"}, {"actor", "a.actor"}, {"x", 100},         {"y", 64},
               {"z", 3},  {"yaw", 90},   {"type", 5},          {"title", "title"}, {"content", "a#b"}};
    for (const auto& [key, value] : changes) row[key] = value;
    return row;
}

TEST(ExplainTest, explainRowsKeepTableOrderAndANoValueNameIsEmpty) {
    // Key 8 stands before key 1 on purpose: sorting by key or id would swap the two results.
    const auto rows = readExplains(
        Field{Value(Object{{"8", explainRow()}, {"1", explainRow({{"id", 1}, {"name", "tips"}, {"type", 4}})}}),
              "GameExplain.csv"});
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0].id, 8);
    EXPECT_EQ(rows[0].name, "");
    EXPECT_EQ(rows[0].position, (Vector3{100, 64, 3}));
    EXPECT_EQ(rows[1].name, "tips");
    EXPECT_EQ(rows[1].type, 4);
    // Text in a number column has to throw; a silent default would give a figure of the wrong
    // type.
    EXPECT_THROW(readExplains(Field{Value(Object{{"8", explainRow({{"type", "four"}})}}), "GameExplain.csv"}),
                 DataError);
}

TEST(ExplainTest, merchantsTakeTheirPlaceAndTheGroupOfEachLevel) {
    // initPos holds x, y, z and then the yaw. The second merchant has no name and no goods, and
    // both are accepted as empty.
    const Array entries{Object{{"id", 1},
                               {"name", "merchant.heroes"},
                               {"initPos", Array{-3, 64, 6, 180}},
                               {"goods", Array{Object{{"lv", 1}, {"groupId", 1}}, Object{{"lv", 2}, {"groupId", 4}}}}},
                        Object{{"id", 2}, {"initPos", Array{0, 64, 0, 0}}, {"goods", Array{}}}};
    const auto merchants = readMerchants(Field{Value(entries), "config.yml"});
    ASSERT_THAT(merchants, SizeIs(2));
    EXPECT_EQ(merchants[0].initPos, (Vector3{-3, 64, 6}));
    EXPECT_EQ(merchants[0].yaw, 180);
    // Goods are keyed by level: level 1 opens group 1, level 2 opens group 4.
    EXPECT_THAT(merchants[0].goods, ElementsAre(Pair(1, 1), Pair(2, 4)));
    EXPECT_EQ(merchants[1].name, "");
    EXPECT_THAT(merchants[1].goods, IsEmpty());
    // Three numbers lack the yaw, which is required and not taken as 0.
    const Array short_{Object{{"id", 1}, {"initPos", Array{0, 64, 0}}, {"goods", Array{}}}};
    EXPECT_THROW(readMerchants(Field{Value(short_), "config.yml"}), DataError);
}

TEST(ExplainTest, theLobbyTeachesUntilHeroSelectionAndTheMerchantShowsItsLevelOneGoodsToEachReadyPlayer) {
    racetest::Race game;
    ASSERT_TRUE(game.hasStarted()) << "the map does not load";
    const auto figures = game.calls("addSessionNpc");
    ASSERT_THAT(figures, SizeIs(3));
    EXPECT_EQ(figures[0].text(), R"(addSessionNpc([40,64,-16], 90, 4, "explain.actor"))");
    const auto contents = game.calls("setSessionContent");
    ASSERT_THAT(contents, SizeIs(3));
    EXPECT_THAT(contents[1].json(1)["tips"].list(&Field::text),
                ElementsAre("explain.tip.build", "explain.tip.steal", "explain.tip.boxes"));
    const auto merchants = game.calls("addMerchant");
    ASSERT_THAT(merchants, SizeIs(1));
    EXPECT_EQ(merchants[0].text(), R"(addMerchant([-6,64,-20], 90, "brakkel.merchant.heroes"))");

    // The merchant was put up before anybody joined, while the goods list is sent per player: two
    // joins give two calls, both for list 1.
    auto [ann, bob] = game.join<2>();
    const auto shown = game.calls("changeCommodityList");
    ASSERT_THAT(shown, SizeIs(2));
    std::vector<std::pair<std::int64_t, int>> playerAndList;
    for (const auto& entry : shown) playerAndList.emplace_back(entry[1].int64(), entry[2].integer());
    EXPECT_THAT(playerAndList, UnorderedElementsAre(Pair(ann.rakssid().value(), 1), Pair(bob.rakssid().value(), 1)));

    // The knight's plot has thirteen boxes: they stand 2, 4, ... 26 blocks towards negative x from his explain figure.
    const auto demoBoxes = [&] {
        // Looks at the figures standing now, so the same helper serves before and after hero
        // selection starts.
        std::vector<double> xs;
        for (const auto& thing : game.figures()) {
            const Vector3 at = thing->getPosition();
            if (at.y == 64 && at.z == -16) xs.push_back(at.x);
        }
        return xs;
    };
    std::vector<double> expected;
    // Runs from x = 38 for k = 1 down to x = 14 for k = 13. The match is exact, so a figure at x =
    // 40 in that row would fail it.
    for (int k = 1; k <= 13; ++k) expected.push_back(40 - 2 * k);
    EXPECT_THAT(demoBoxes(), UnorderedElementsAreArray(expected));

    game.toHeroSelection();
    EXPECT_THAT(demoBoxes(), IsEmpty());
    // The contents were recorded in the lobby, and their first argument is the entity id. Looking
    // that id up now tells whether the figure is still in the world.
    const auto world = [&](std::size_t index) {
        return game.host.world->getEntity(EntityId{contents[index][0].int64()});
    };
    EXPECT_FALSE(world(0)) << "a figure of one text goes";
    EXPECT_TRUE(world(1)) << "a figure of several tips stays";
    EXPECT_FALSE(world(2));
}

} // namespace
} // namespace gamelayer::g1025
