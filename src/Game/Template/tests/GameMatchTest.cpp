/*
 * Checks the template from the server's side: login, monster settings, a broken map and the
 * monsters' tick. The first three run a whole room, while the last drives a `MonsterManager` of
 * its own, so that it can choose the monsters and the tick.
 */
#include "Game/Template/server/manager/MonsterManager.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g11037 {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;

TEST(Template, APlayerLogsInAndStandsAtTheStart) {
    Playtest game{"g11037"};
    EXPECT_THAT(game.logLines("BaseTest"), SizeIs(16));

    // The team chosen here must come back as the 3 in the login result.
    const Actor ann = game.joinTeam(3);
    EXPECT_EQ(ann.position(), (Vector3{0, 64.5, 0}));
    EXPECT_THAT(game.callTexts({"sendLoginResult", "addNightVisionPotionEffect"}),
                ElementsAre(R"(sendLoginResult(100, true, 3, "", 1, 16))", "addNightVisionPotionEffect(100, 43200)"));
}

TEST(Template, TheFirstTickHandsEachMonsterSettingToTheHost) {
    Playtest game{"g11037"};
    // Building the match reads the settings but does not send them; that waits for the first tick.
    EXPECT_THAT(game.calls("addMonsterSetting"), IsEmpty());

    game.run(3s);
    const auto settings = game.calls("addMonsterSetting");
    ASSERT_THAT(settings, SizeIs(2));
    // The first tick falls at one second. Three seconds have run, yet there are two calls, one for
    // each row, so later ticks do not send them again.
    EXPECT_EQ(settings[0].milliseconds, 1000);
    EXPECT_THAT(settings[0][0], IsJson(R"({"monsterId": 1, "monsterBtTree": "Archer", "actorName": "archer.actor",
        "monsterType": 2, "attackType": 3, "isAutoAttack": true, "attackDistance": 12, "attackCd": 40,
        "attackCount": 4, "moveSpeed": 0.25, "patrolDistance": 8, "chaseRange": 16, "skillId": 7, "skillCd": 200,
        "bombEffect": "arrow.effect"})"));
    EXPECT_EQ(settings[1][0]["attackCd"].number(), 0);
}

TEST(Template, ABrokenMapFailsTheStartAndSaysWhere) {
    const EditedMap map{"g11037"};
    // The map still parses, but the height is now a word. The failure must name the file, the line
    // and the path of the value.
    map.replace("y: 64", "y: high");
    Playtest game{"g11037", {.map = map.path()}};

    EXPECT_FALSE(game.hasStarted());
    EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr("config.yml:3: initPos[0].y: expected a number")));
}

TEST(Template, AMonsterThatIsRemovedDuringATickIsNotTickedAgain) {
    struct Monster final : GameMonster {
        using GameMonster::GameMonster;
        // The mock counts the ticks that reach each monster.
        MOCK_METHOD(void, onTick, (host::Ticks), (override));
    };
    Playtest game{"g11037"};
    MonsterManager monsters{game.host.require<host::MonsterApi>()};
    // The manager's map is sorted by id, so the wolf, 1, has its turn before the sheep, 2.
    const auto wolf = std::make_shared<Monster>(EntityId{1});
    const auto sheep = std::make_shared<Monster>(EntityId{2});
    monsters.addMonster(wolf);
    monsters.addMonster(sheep);

    // The sheep is removed in the middle of the walk. The walked copy still holds it, so only the
    // `contains` test in `onTick` keeps its turn from coming.
    EXPECT_CALL(*wolf, onTick(7)).WillOnce([&] { monsters.removeMonster(sheep->entityId); });
    EXPECT_CALL(*sheep, onTick).Times(0);
    monsters.onTick(7);
}

} // namespace
} // namespace gamelayer::g11037
