/*
 * Checks which props from a table a player receives when he joins, respawns or reconnects. Each
 * test writes the table into an edited map, starts a game on it and compares the calls made to the
 * host. A prop can be an item, an effect or a privilege; the last is left to the player class of
 * the mode, which prints it here so that it shows up among the calls.
 */
#include "engine_server/framework/Framework.h"
#include "engine_server/player/AppProps.h"
#include "support/EditedMap.h"

namespace gamelayer::server::framework {
namespace {

struct PrivilegedPlayer final : BasePlayer {
    using BasePlayer::BasePlayer;
    void onUseCustomProp(const std::string& propId, std::optional<int> itemId) override {
        room.log().print(propId + " " + std::to_string(itemId.value_or(-1)));
    }
};

// The first 100 is the entity id of the first connection. The order differs from the table's:
// bread has meta 2 and number 5 there, while the call takes the number first. Likewise the effect
// 1=2=30 becomes 1, 30, 2.
const std::string bread = "addItem(100, 297, 5, 2, false, 0)";
const std::string sword = "addEchantmentItem(100, 268, 1, 0, [[16,2],[34,1]])";
const std::string speed = "addEffect(100, 1, 30, 2)";
const std::string privilege = R"(print("vip 77"))";

class AppPropsTest : public Test {
protected:
    /// Lets ann join with every prop but "cake".
    Actor start(const Texts& rows) {
        // The table has to be in place before the game is built, and the details before he joins,
        // as each is read at that point.
        map.write("AppProps.csv", table(rows));
        game.emplace(modeWith<PrivilegedPlayer>, RigOptions{.map = map.path()});
        // "unlisted" has no row and gives nothing. The number 15 matches a row whose id is the
        // text 15.
        setDetails(*game, annId, R"({"propsId": ["bread", "sword", "speed", "vip", "odd", "unlisted", 15]})");
        return game->join();
    }

    /// What was given since the last call.
    Texts given() {
        Texts texts = game->callTexts({"addItem", "addEchantmentItem", "addEffect", "print"});
        game->trace.clear();
        return texts;
    }

    // A # stands for an empty cell. Of the effects of "speed" only 1=2=30 is usable; the entry
    // with id 0, the empty one, the one with two parts and the one with letters are skipped. "odd"
    // has a type that gives nothing.
    const Texts everyKind{"id|type|isRepeat|itemId|itemMeta|itemNum|enchants|effects",
                          "bread|1|1|297|2|5|#|#",
                          "sword|1|0|268|0|1|16=2#34=1|#",
                          "speed|2|#|#|#|#|#|1=2=30#0=1=30##5=1#x=y=z",
                          "vip|3|1|77|#|#|#|#",
                          "odd|4|1|1|0|1|#|1=1=1",
                          "cake|1|1|354|0|1|#|#"};
    // Declared before the game, so that the edited files outlive it.
    const EditedMap map{"g1000"};
    std::optional<Playtest> game;
};

TEST_F(AppPropsTest, AllThatHeHoldsApplyInHisFirstLifeAndTheRepeatableOnesInEveryLife) {
    const Actor ann = start(everyKind);
    EXPECT_THAT(given(), UnorderedElementsAre(bread, sword, speed, privilege));

    ann.die();
    ann.buyRespawn();
    // Only bread and vip have isRepeat 1. The sword has 0 and the effect an empty cell, and
    // neither comes back.
    EXPECT_THAT(given(), UnorderedElementsAre(bread, privilege));

    // Called directly, this gives all his items whatever isRepeat says, but no effects or
    // privileges.
    game->room().appProps().useItemAppProps(*playerOf(*game, ann));
    EXPECT_THAT(given(), UnorderedElementsAre(bread, sword));
}

TEST_F(AppPropsTest, ReconnectingGivesNoFurtherItems) {
    const Actor ann = start(everyKind);
    given();
    ann.reconnect();

    // Effect and privilege belong to the new entity, 101, and are applied again. The items are
    // still in his inventory, so giving them anew would double them.
    EXPECT_THAT(given(), UnorderedElementsAre("addEffect(101, 1, 30, 2)", privilege));
    EXPECT_EQ(ann.itemCount(297), 5);
    EXPECT_EQ(ann.itemCount(268), 1);
}

TEST_F(AppPropsTest, WithoutTheColumnEveryPropRepeats) {
    const Actor ann = start({"id|type|itemId|itemMeta|itemNum|enchants", "15|1|297|2|5|#"});
    ann.die();
    ann.buyRespawn();

    // One bread for joining and one for the respawn.
    EXPECT_THAT(given(), ElementsAre(bread, bread));
}

TEST_F(AppPropsTest, AnEmptyCellFailsTheStart) {
    // The itemId is truly empty here, not marked with #. The start must fail and name both file
    // and column.
    start({"id|type|itemId|itemMeta|itemNum|enchants", "bread|1||2|5|#"});

    EXPECT_FALSE(game->hasStarted());
    EXPECT_THAT(game->takeFailures(), ElementsAre(AllOf(HasSubstr("AppProps.csv"), HasSubstr("itemId"))));
}

} // namespace
} // namespace gamelayer::server::framework
