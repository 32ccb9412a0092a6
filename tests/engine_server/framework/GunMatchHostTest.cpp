/*
 * Tests the simulated host's part in gun matches: gun settings, the prop panel, names shown to
 * single viewers, and button presses. Actors raise events, the mode's callbacks answer by changing
 * a message or calling back into the host, and the tests read the answer, the screen or the trace.
 * The last test lets hostile players loose on a listening mode and checks that their forged events
 * arrive.
 */
#include "engine_server/framework/Framework.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/ClientPeer.h"
#include "host/server/GunApi.h"
#include "host/server/ItemApi.h"
#include "host/server/MatchApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/RulesApi.h"
#include "playtest/chaos/HostilePlayers.h"

namespace gamelayer::server::framework {
namespace {

TEST(StandInGuns, ASettingIsTracedWithTheFieldsThatItSetsAndMakesTheItemAGun) {
    Playtest game{plainMode};
    auto& guns = game.room().host().require<GunApi>();
    guns.setGunSetting({.gunId = 2010, .damage = 4.5, .headshotDamage = 9});
    // Fields set to 0 or -1 are traced like the others, in a fixed order, so the trace shows what
    // the caller set and not what differs from some default.
    guns.setGunSetting({.gunId = 2011,
                        .gunType = 1,
                        .damage = 2,
                        .maxBulletNum = 30,
                        .knockback = -1,
                        .bulletId = 2012,
                        .shootRange = 0,
                        .cdTime = 0.5,
                        .sniperDistance = -1,
                        .bulletPerShoot = -1,
                        .bulletOffset = -1,
                        .recoil = 0.2,
                        .mouseSensitivity = 1.5});

    EXPECT_THAT(game.callTexts({"setGunSetting"}),
                ElementsAre(R"(setGunSetting({"gunId":2010,"damage":4.5,"headshotDamage":9}))",
                            R"(setGunSetting({"gunId":2011,"gunType":1,"damage":2,"maxBulletNum":30,"knockback":-1,)"
                            R"("bulletId":2012,"shootRange":0,"cdTime":0.5,"sniperDistance":-1,"bulletPerShoot":-1,)"
                            R"("bulletOffset":-1,"recoil":0.2,"mouseSensitivity":1.5}))"));
    const ItemApi& items = game.room().host().items();
    EXPECT_TRUE(items.isGunItem(2010));
    EXPECT_TRUE(items.isGunItem(2011));
    // Being named as the bullet of gun 2011 does not make 2012 a gun; an item needs a setting of
    // its own for that.
    EXPECT_FALSE(items.isGunItem(2012));
}

TEST(StandInPlay, ACustomPropChoiceBringsBackTheLayersMessageAndThePanelOutlivesHisBody) {
    const auto mode = [](Room& room) {
        plainMode(room);
        // The callback answers through the message it gets by reference. It leaves "7" alone,
        // which the buyer sees as 0, and any other id brings back 1033003.
        room.events().registerCallBack<PlayerBuyCustomPropEvent>(
            [](Rakssid, std::string_view propId, PurchaseMessage& msg) {
                if (propId != "7") msg.value = MessageId{1033003};
            });
    };
    Playtest game{mode};
    const Actor ann = game.join();
    // The second group has no props and the third lacks the list altogether. Both must be passed
    // over, leaving "7" and "8" as the ids to choose from.
    ann.body().changeCustomProps(R"([{"id": "1", "name": "Guns", "props": [{"id": "7"}, {"id": "8"}]},
                                     {"id": "2", "name": "Empty", "props": []}, {"id": "3"}])");
    ann.body().updateCustomProps(R"([{"groupId": "1", "id": "7", "status": 4}])");
    // Dying and coming back gives ann a new body, while the panel was set through the old one.
    // Finding its ids afterwards shows that it is not kept in the body.
    ann.die();
    ann.comeBack();

    ASSERT_TRUE(ann.isStanding());
    EXPECT_THAT(ann.customPropIds(), ElementsAre("7", "8"));
    EXPECT_EQ(ann.buyCustomProp("7").number, 0);
    EXPECT_EQ(ann.buyCustomProp("x").number, 1033003);
    EXPECT_THAT(game.callTexts({"updateCustomProps"}),
                ElementsAre(R"(updateCustomProps(100, "[{\"groupId\": \"1\", \"id\": \"7\", \"status\": 4}]"))"));
    // Text that is no valid JSON empties the panel instead of leaving the former props in place.
    ann.body().changeCustomProps("{");
    EXPECT_THAT(ann.customPropIds(), IsEmpty());
}

TEST(StandInPlay, ANameSetForOneViewerShowsToHimAloneUntilANameForEveryoneReplacesIt) {
    const auto mode = [](Room& room) {
        plainMode(room);
        // Looking at a player raises this event, and the name set here reaches that viewer alone.
        // Bob therefore reads "seen by 101" and cat "seen by 102".
        room.events().registerCallBack<PlayerReviewPlayerEvent>([&room](Rakssid seen, Rakssid viewer) {
            if (const PlayerPtr player = room.playerManager().getPlayerByRakssid(seen))
                player->getClientPeer()->setShowName("seen by " + viewer.text(), viewer);
        });
    };
    Playtest game{mode};
    const auto [ann, bob, cat] = game.join<3>();
    ann.connection().setShowName("Ann", everyone);

    EXPECT_EQ(bob.lookAt(ann), "seen by 101");
    EXPECT_EQ(cat.lookAt(ann), "seen by 102");
    // The names for single viewers lie beside the general one and do not overwrite it.
    EXPECT_EQ(ann.connection().screen.showName, "Ann");
    // Setting a name for everyone also discards the names for single viewers.
    ann.connection().setShowName("Ann again", everyone);
    EXPECT_THAT(ann.screen().showNamesFor, IsEmpty());
    bob.leave();
    // Had the callback run for bob after he left, he would read "seen by 101" again.
    EXPECT_EQ(bob.lookAt(ann), "Ann again");
}

TEST(StandInPlay, TheGunMatchOperationsAreRecordedOneLineEach) {
    Playtest game{plainMode};
    const Actor ann = game.join();
    game.room().host().require<RulesApi>().setAllowHeadshot(true);
    // The effect is set by the figure's function, and its trace line carries the id returned here,
    // which ties the call to this statue.
    const EntityId statue = game.room().engineWorld().addActorNpc(
        {1, 60, 1}, 0, "statue", EngineWorld::figure([](NpcEntity& npc) { npc.setEffectName("glow"); }));
    ann.body().sendShowPersonalShop();
    ann.pressBackToHall();
    ann.pressBuyBullet();

    EXPECT_THAT(game.callTexts({"setAllowHeadshot", "setEffectName", "sendShowPersonalShop"}),
                ElementsAre("setAllowHeadshot(true)", "setEffectName(" + statue.text() + ", \"glow\")",
                            "sendShowPersonalShop(100)"));
    // Nobody listens: the presses change nothing.
    EXPECT_THAT(game.calls("sendEnterOtherGame"), IsEmpty());
}

TEST(HostilePlay, ForgesTheEventsOfGunMatchesForAModeThatHearsThem) {
    std::set<std::string> heard;
    std::set<std::string> propIds;
    Playtest game{[&](Room& room) {
        plainMode(room);
        on<PlayerReadyEvent>(room, [](BasePlayer& player) {
            // The panel offers a real prop, so that the hostile players have a genuine id to pick
            // besides the invented ones.
            player.getEntityPlayer()->changeCustomProps(R"([{"id": "1", "name": "Guns", "props": [{"id": "1001"}]}])");
            return 0;
        });
        host::EventBus& events = room.events();
        events.registerCallBack<PlayerBuyCustomPropEvent>(
            [&](Rakssid, std::string_view propId, PurchaseMessage&) { propIds.emplace(propId); });
        events.registerCallBack<PlayerReviewPlayerEvent>([&](Rakssid, Rakssid) { heard.insert("review"); });
        events.registerCallBack<PlayerBackHallEvent>([&](Rakssid) { heard.insert("hall"); });
        events.registerCallBack<PlayerBuyBulletEvent>([&](Rakssid) { heard.insert("bullet"); });
    }};
    game.join<2>();
    // A fixed seed keeps the run repeatable; the deeds below then cover 300 s of play.
    HostilePlayers hostile{game, Scenario{}, Random{7}};
    for (int deed = 0; deed < 3000; ++deed) {
        hostile.act();
        game.run(100ms);
    }
    EXPECT_THAT(heard, IsSupersetOf({"review", "hall", "bullet"}));
    // The ids heard must include the offered one, an empty one and a number too large for 64 bits,
    // so a mode that parses them meets each kind.
    EXPECT_THAT(propIds, IsSupersetOf({"1001", "", "99999999999999999999"}));
}

} // namespace
} // namespace gamelayer::server::framework
