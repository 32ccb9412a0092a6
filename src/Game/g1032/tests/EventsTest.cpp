/*
 * Plays whole visits to the hall through player actions such as hits, purchases and role choices,
 * and checks what comes of them in the player's body, the messages, the host calls and the stored
 * record. Each test builds its own visit, so nothing carries over to the next. Figures are looked
 * up by where they stand, because their entity ids are known only once the hall has put them up.
 * Stored records are read after a leave or a move, when the save has been made.
 */
#include "Game/g1032/server/Define.h"
#include "Game/g1032/tests/VisitorFixture.h"
#include "engine_base/define/EntityType.h"
#include "host/server/Wallet.h"
#include "support/EditedMap.h"

namespace gamelayer::g1032::halltest {
namespace {

using ::testing::IsEmpty;

/// The figure that stands there.
EntityId figureStandingAt(const Hall& game, const Vector3& position) {
    // The coordinates are compared exactly, so a stand has to be written in this file just as the
    // map places it.
    for (const auto& figure : game.host.world->things(EntityType::ActorNpc))
        if (figure->getPosition() == position) return figure->hashCode();
    throw std::runtime_error("no figure stands there");
}

/// The try-out figure of the plain rifleItem, and the mode figure of the gun match.
const Vector3 rifleStand{4, 64, 6};
const Vector3 matchStand{0, 64, 10};
constexpr int rifleItem = 426;

TEST(HallEvents, NobodyIsHurtOrDiesEveryMoveAndDropIsAllowedAndHitsReachTheFigures) {
    Visit game;
    const auto [ann, bob] = game.join<2>();
    const double health = bob.body().getHealth();
    EXPECT_FALSE(ann.hit(bob, 5));
    EXPECT_FALSE(bob.suffer(3, "fall"));
    EXPECT_EQ(bob.body().getHealth(), health);
    bob.die();
    EXPECT_FALSE(bob.body().isDead());
    EXPECT_TRUE(ann.move({3.5, 64, 3.5}));

    // The hit has to get through to the figure, which answers by handing out its gun; that one
    // rifle is then what the drop is tried with.
    ann.attackActorNpc(figureStandingAt(game, rifleStand));
    EXPECT_EQ(ann.itemCount(rifleItem), 1);
    EXPECT_TRUE(ann.dropItem(rifleItem));
}

TEST(HallEvents, APropIdIsTriedAsAGunRowThenAPaintThenASkin) {
    const test::EditedMap map{"g1032"};
    // Paint "1" shares its id with gun row "1"; skin "11" shares its id with paint "11".
    map.replace("\n10\t426\t426", "\n1\t426\t426", "SprayPaint.csv");
    map.replace("\n23\tskin.police.golden", "\n11\tskin.police.golden", "SpecialClothing.csv");
    Visit game{{.map = map.path()}};
    const Actor ann = game.joinWith(R"({"money": 20})");
    game.scheduler.setWallClock(secondRolling(game.room().clock().now() + 1, 1, 50));

    // Id 1 now names both a gun row and a paint; the forging tip shows that the gun row is the one
    // taken.
    ann.buyCustomProp("1");
    EXPECT_EQ(game.chatsTo(ann, Messages::msgGunForgingSuccessTip), 1);
    // Id 11 names a paint and a skin but no gun row, so the search stops at the paints. The money
    // bears it out: 20 - 3 - 5 = 12.
    ann.buyCustomProp("11");
    EXPECT_EQ(game.chatsTo(ann, Messages::msgSuccessBuySPTip), 1);
    EXPECT_EQ(game.chatsTo(ann, Messages::msgSuccessBuySPActorTip), 0);
    EXPECT_EQ(ann.body().getCurrency(), 12) << "a forge for 3 and a paint for 5";

    // An id in no table changes nothing and says nothing.
    game.newChanges(ann);
    const auto messagesBefore = game.calls("broadCastMsgByType").size();
    ann.buyCustomProp("99");
    ann.buyCustomProp("");
    EXPECT_THAT(game.newChanges(ann), IsEmpty());
    EXPECT_EQ(game.calls("broadCastMsgByType").size(), messagesBefore);
}

TEST(HallEvents, RoleOneIsTeamTwoAndAnyOtherTeamOneAndTheFigureSendsOnlyAfterItsChoice) {
    Visit game;
    const Actor ann = game.joinWith(R"({"teamId": 1})");
    ann.attackActorNpc(figureStandingAt(game, matchStand));
    ASSERT_TRUE(ann.answerCustomTip(true));
    ann.chooseRole(1);
    // The record is stored before the move is asked for, so the test has to wait for the call.
    game.runUntil([&] { return !game.calls("sendEnterOtherGame").empty(); }, "the move", 10s);
    EXPECT_EQ(game.stored(ann).at("teamId").as_int64(), 2) << "saved with the new camp, then moved";
    const auto moves = game.calls("sendEnterOtherGame");
    ASSERT_EQ(moves.size(), 1U);
    EXPECT_EQ(moves[0][1].text(), "g1033");

    // Without a figure's choice only the camp changes.
    for (const int role : {2, 0, -7}) {
        // The record starts at team 2, so a stored 1 can only come from the choice.
        const Actor visitor = game.joinWith(R"({"teamId": 2})");
        visitor.chooseRole(role);
        visitor.leave();
        EXPECT_EQ(game.stored(visitor).at("teamId").as_int64(), 1) << "role " << role;
    }
    EXPECT_EQ(game.calls("sendEnterOtherGame").size(), 1U);
}

TEST(HallEvents, TheMirrorTakesWhatTheHostHoldsNotWhatTheReportSays) {
    Visit game;
    const Actor ann = game.joinWith(R"({"money": 5})");
    // The event reports 999 while the host still holds 5. The first purchase is refused and the
    // second, at 5, leaves exactly 0, which fits only the host's figure.
    ann.raise<host::PlayerCurrencyChangeEvent>(999.0);
    ann.buyCustomProp("23");
    EXPECT_EQ(game.chatsTo(ann, Messages::msgFailedBuySPActorTip), 1);
    ann.buyCustomProp("11");
    EXPECT_EQ(game.chatsTo(ann, Messages::msgSuccessBuySPTip), 1);
    ann.leave();
    EXPECT_EQ(game.stored(ann).at("money").as_int64(), 0);
}

} // namespace
} // namespace gamelayer::g1032::halltest
