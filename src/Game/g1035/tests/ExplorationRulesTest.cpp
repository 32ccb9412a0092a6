/*
 * Checks how the exploration game reads its configuration and applies the rules in it. Block
 * lists, room bounds and chest draws are tested directly on inline YAML or hand-built goods, with
 * no game running. Chest money and start-up validation depend on the map's own files, so those
 * tests start a Playtest on an EditedMap. Where an exact outcome matters, the random numbers are
 * scripted.
 */
#include "Game/g1035/server/GameConfig.h"
#include "engine_base/Random.h"
#include "engine_base/value/Field.h"
#include "engine_base/value/Files.h"
#include "engine_server/util/FileUtil.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1035 {
namespace {

using namespace playtest;
using namespace testing;
using test::EditedMap;

Field yaml(std::string_view text) {
    return readYaml(std::string{text}, "test.yml");
}

// The -1 is a wildcard only in the list. Asking for meta -1 matches id 1, but not id 3, which is
// listed with meta 2.
TEST(ExplorationRules, BlockListsMatchMetaMinusOneForEveryMetaAndExactMetasOnly) {
    const BlockList list = BlockList::read(yaml("[{id: 1, meta: -1}, {id: 3, meta: 2}]"));
    EXPECT_TRUE(list.allows(1, 0));
    EXPECT_TRUE(list.allows(1, 7));
    EXPECT_TRUE(list.allows(1, -1));
    EXPECT_TRUE(list.allows(3, 2));
    EXPECT_FALSE(list.allows(3, 0));
    EXPECT_FALSE(list.allows(3, -1));
    EXPECT_FALSE(list.allows(4, -1));
}

TEST(ExplorationRules, TheSpaceHasItsOwnBoundsAndRoomsIncludeTheirs) {
    const RoomConfig rooms = RoomConfig::read(yaml(R"(
spaceStart: [0, 10, 0]
spaceEnd: [20, 30, 20]
findblockIdlist: [48]
boxCount: 1
roomInfo:
  - {id: 1, startPos: [0, 0, 0], size: [4, 4, 4], type: 1, findblockId: 48}
  - {id: 2, startPos: [4, 0, 0], size: [4, 4, 4], type: 2, findblockId: 41}
)"));
    // On x both bounds lie outside, and so does the lower y bound. The top reaches further: y 31
    // is still inside although spaceEnd has 30, and 32 is the first height outside.
    const struct {
        Vector3 at;
        bool inside;
    } space[] = {{{0, 15, 5}, false}, {{5, 31, 5}, true},   {{5, 32, 5}, false},
                 {{5, 10, 5}, false}, {{19, 11, 19}, true}, {{20, 15, 5}, false}};
    for (const auto& [at, inside] : space) EXPECT_EQ(rooms.isArea(at), inside) << VectorUtil::hashVector3(at);
    EXPECT_EQ(rooms.getRoomId({4, 4, 4}), 1); // the shared plane belongs to the first room in file order
    EXPECT_EQ(rooms.getRoomId({5, 0, 0}), 2);
    // Room 2 ends at x 4 + 4 = 8, so 9 is in no room, which is reported as 0.
    EXPECT_EQ(rooms.getRoomId({9, 0, 0}), 0);
    EXPECT_EQ(rooms.getRoomFindBlockId(2), 41);
    EXPECT_EQ(rooms.getRoomFindBlockId(7), 0);
}

TEST(ExplorationRules, AChestGivesDifferentGoodsAndStopsWhenTheRoomHasNoMore) {
    const std::vector<ChestGood> goods{{7, 50, 1, 3}, {12, 30, 2, 2}, {15, 0, 1, 1}};
    Random random{1};
    for (int draw = 0; draw < 50; ++draw) {
        const auto two = RoomConfig::randomItem(random, goods, 2, 2);
        ASSERT_THAT(two, SizeIs(2));
        EXPECT_NE(two[0].id, two[1].id);
        for (const Gain& gain : two) EXPECT_NE(gain.id, 15); // no weight, never drawn
    }
    EXPECT_THAT(RoomConfig::randomItem(random, goods, 0, 0), IsEmpty());
    // Three are asked for, but only two goods have weight, so the draw ends short instead of
    // repeating one.
    EXPECT_THAT(RoomConfig::randomItem(random, goods, 3, 3), SizeIs(2));

    // A draw on the total falls on no good and is drawn again; counts come from the good's range.
    Random scripted{1};
    // The weights add up to 80, so both 80s miss. The 10 lies in the first 50 and picks good 7;
    // the 60 lies in the 30 after that and picks good 12.
    scripted.script({2, 80, 80, 10, 2, 60});
    EXPECT_THAT(RoomConfig::randomItem(scripted, goods, 1, 3), ElementsAre(Gain{7, 3}, Gain{12, 2}));
}

TEST(ExplorationRules, ChestMoneyFollowsThePercentages) {
    EditedMap map{"g1035"};
    Playtest game{"g1035", {.map = map.path()}};
    const GameConfig config = GameConfig::read(game.room(), game.room().fileUtil().getConfigFromYml("config.yml"));
    const struct {
        int draw;
        double money;
    } cases[] = {{1, 5}, {30, 5}, {31, 50}, {50, 50}, {51, 0}, {100, 0}};
    for (const auto& [draw, money] : cases) {
        Random random{1};
        random.script({draw});
        EXPECT_EQ(config.getBoxGetMoney(random), money) << draw;
    }
}

TEST(ExplorationRules, BadFilesStopTheInitAndSayWhere) {
    const struct {
        std::string file, from, to, error;
    } cases[] = {
        {"config.yml", "gameTime: 40", "gameTime: long", "gameTime"},
        {"config.yml", "itemMailTilte:", "itemMailTitle:", "itemMailTilte"},
        {"config.yml", "taskInfo: [1, 2]", "taskInfo: [1, 3]", "taskInfo"},
        {"config.yml", "startPlayers: 1", "startPlayers: 0", "startPlayers"},
        {"config.yml", "Gate: [[3, 63, -1], [5, 66, 1]]", "Gate: [[3, 63, -1]]", "Gate"},
        {"exploreroom.yml", "range: [1, 2]", "range: [2, 1]", "roomInfo[0].range"},
        {"exploreroom.yml", "randomRange: [1, 3]", "randomRange: [3]", "randomRange"},
        {"exploreroom.yml", "  - id: 3", "  - id: 1", "roomInfo[2].id"},
        {"exploreroom.yml", "  - id: 3", "  - id: 0", "roomInfo[2].id"},
        {"tool.yml", "durable: 60", "durable: -1", "tool[0].durable"},
        {"merchant.yml", "store:", "shop:", "store"},
        {"shop.yml", "shop:\n", "tabs:\n", "shop"},
    };
    // Each case breaks one entry in a fresh map. A renamed key is reported by the name the reader
    // expected, and a list entry by its index, so a repeated id in the third room gives
    // roomInfo[2].id.
    for (const auto& [file, from, to, error] : cases) {
        EditedMap map{"g1035"};
        map.replace(from, to, file);
        Playtest game{"g1035", {.map = map.path()}};
        EXPECT_FALSE(game.hasStarted()) << error;
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(error)));
    }
}

} // namespace
} // namespace gamelayer::g1035
