/*
 * Plays short sessions of the g1014 game in a test room and checks what players, stored records
 * and rankings hold afterwards. A test builds a World, from the game's own map or an edited copy,
 * lets actors join, and drives them through role choices, deaths, adverts and doors. Events need a
 * settle or a run of game time before their effects are checked. Stored records are read after the
 * actor has left, whereas positions, items and sent messages are read during play.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine_base/value/Field.h"
#include "host/server/PlatformApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerEntity.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/SortedSetStore.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1014::rules {
namespace {

using namespace playtest;
using namespace testing;
using test::EditedMap;

// The role numbers also serve as sub-keys of the stored records, so `police` names both the team
// and the record that belongs to it.
constexpr int police = 1;
constexpr int criminal = 2;
// The same number is written out in the "Type=101401" messages below; the two must be changed
// together.
constexpr int respawnAd = 101401;
constexpr int shopAd = 101402;
/// The jail's door, which has a name and gives 5 threat.
constexpr Vector3i jailDoor{15, 64, -9};

/// The world with its own map, or an edited copy of it.
struct World : Playtest {
    explicit World(RigOptions options = {}) : Playtest("g1014", std::move(options)) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    Value stored(const Actor& actor, int subKey) {
        return documents().stored({"g1014", actor.userId(), std::to_string(subKey)});
    }
    // An entry with score 0 differs from no entry: comparing an empty optional with 0 fails, so a
    // check for 0 also proves that the entry exists.
    std::optional<double> score(std::string_view key, const Actor& actor) {
        return platform.service<standin::SortedSetStore>().score(key, actor.userId().text());
    }

    /// The last role screen that he was shown.
    Field summary(const Actor& actor) const {
        // Calls are searched from the newest back. Argument 0 is the receiver's id and argument 1
        // the screen as JSON.
        const auto sent = calls("sendSelectRoleData");
        for (auto entry = sent.rbegin(); entry != sent.rend(); ++entry) {
            if ((*entry)[0].int64() == actor.rakssid().value()) return entry->json(1);
        }
        // An empty field if no such screen was sent to this actor.
        return {};
    }

    /// A user of whom that record is stored joins.
    Actor joinWith(int subKey, std::string_view json) {
        const standin::User user = newUser();
        // The record has to be in place before the join, so that the joining player can be given
        // it.
        documents().preset({"g1014", user.attr.userId, std::to_string(subKey)}, parseJson(json).as_object());
        return join(user);
    }

    void watchAdvert(const Actor& actor, int type, std::string_view params = {}) {
        actor.raise<host::WatchAdvertFinishedEvent>(type, params, 1);
        settle();
    }
    /// He closes the respawn offer and comes back after its second.
    void respawnWithoutAdvert(const Actor& actor) {
        actor.send("CloseVideoAdTip", "Type=101401");
        // Three seconds are more than the one second of waiting, which leaves room for the respawn
        // to finish.
        run(3s);
    }
};

// One police start and one criminal start are moved thousands of blocks away. Ann must still get
// the near police start, while Bob, with no criminal start in reach, gets the one at x 6000.
TEST(PoliceWorldRules, AStartPositionOutOfReachIsTakenWhenNoneLiesWithin800Blocks) {
    EditedMap map{"g1014"};
    map.replace("  - {x: -13, y: 64, z: -15}", "  - {x: 5000, y: 64, z: -15}", "police.yml")
        .replace("  - {x: 15, y: 64, z: -15}", "  - {x: 6000, y: 64, z: -15}", "criminal.yml");
    // With a single seed the near start could come up by luck, so the choice is repeated over
    // four.
    for (const std::uint64_t seed : std::initializer_list<std::uint64_t>{1, 2, 3, 4}) {
        World game{{.map = map.path(), .seed = seed}};
        const Actor ann = game.join();
        const Actor bob = game.join();
        // 900 blocks from where he stands: a start position of his role instead.
        const Actor cat = game.joinWith(police, R"({"position": {"x": 900, "y": 64, "z": 0}})");
        ann.chooseRole(police);
        bob.chooseRole(criminal);
        cat.chooseRole(police);
        game.settle();

        EXPECT_EQ(ann.position(), (Vector3{-15, 64.5, -15})) << seed;
        // The map gives y 64 for this start and the player stands at 64.5, half a block higher.
        EXPECT_EQ(bob.position(), (Vector3{6000, 64.5, -15})) << seed;
        EXPECT_EQ(cat.position(), (Vector3{-15, 64.5, -15})) << seed;
    }
}

TEST(PoliceWorldRules, ADeathBeforeTheRoleChoiceLeavesHimWithoutARoleAndHisRecordsAsStored) {
    World game;
    // Merit 50 and money 30 are there to be found untouched: any reward, loss or reset applied
    // without a role would show in them.
    const Actor ann = game.joinWith(police, R"({"merit": 50, "money": 30})");
    ann.move({3, 64, 3});
    ann.die();
    game.watchAdvert(ann, respawnAd);
    game.run(3s);
    ASSERT_TRUE(ann.isStanding());
    // Neither the place of death at x 3, z 3 nor a police start: without a role the player comes
    // back at the origin.
    EXPECT_EQ(ann.position(), (Vector3{0, 64.5, 0}));
    EXPECT_EQ(ann.body().state.team, 0);
    EXPECT_EQ(ann.itemCount(451), 0);
    ann.leave();
    EXPECT_EQ(asNumber(member(game.stored(ann, police), "merit")), 50);
    EXPECT_EQ(asNumber(member(game.stored(ann, police), "money")), 30);
}

TEST(PoliceWorldRules, HeWhoChoosesWhileDeadComesBackWithTheStoredRecordOfHisChoice) {
    // Watching the advert and closing its offer must lead to the same state, since the record was
    // not yet in play when Ann died.
    for (const bool watched : {false, true}) {
        World game;
        const Actor ann = game.joinWith(police, R"({"merit": 150, "money": 30, "hp": 7,
                                                     "inventory": {"item": [{"id": 5, "num": 3}]}})");
        ann.die();
        ann.chooseRole(police);
        if (watched)
            game.watchAdvert(ann, respawnAd);
        else
            ann.send("CloseVideoAdTip", "Type=101401");
        game.run(3s);

        ASSERT_TRUE(ann.isStanding()) << watched;
        EXPECT_EQ(ann.body().getCurrency(), 30) << watched;
        EXPECT_EQ(ann.itemCount(5), 3) << watched;
        // The stored hp of 7 is not used: coming back from death gives full health, while money
        // and items do come from the record.
        EXPECT_EQ(ann.body().getHealth(), 20) << watched;
        EXPECT_EQ(ann.body().state.foodLevel, 20) << watched;
        EXPECT_EQ(ann.body().state.team, police) << watched;
        ann.leave();
        // The merit is saved as it was loaded, so the death before the choice cost nothing.
        EXPECT_EQ(asNumber(member(game.stored(ann, police), "merit")), 150) << watched;
    }
}

TEST(PoliceWorldRules, TheShopAdvertGrantsOnlyAnOfferedItemWhileItsOfferIsOpen) {
    EditedMap map{"g1014"};
    // Makes item 280, the first number of the price, available for an advert as well.
    map.replace("{desc: Crowbar, price: [280, 0, 1, 3, 30]}",
                "{desc: Crowbar, price: [280, 0, 1, 3, 30], videoAd: true}", "merchant.yml");
    World game{{.map = map.path()}};
    const Actor ann = game.join();
    ann.chooseRole(police);
    game.settle();

    struct Case {
        std::string_view params;
        int item;
        int count;
    };
    // The cases run in order on one player and the counts add up. A second 1 for the same item
    // therefore means that its repeated advert gave nothing. Item 280 is still granted after 307
    // has closed, so closing one offer leaves the other open.
    for (const Case& advert : {Case{"ItemId=307", 307, 1},
                               // The offer is closed now.
                               Case{"ItemId=307", 307, 1},
                               // A merchant's goods for an advert.
                               Case{"ItemId=280", 280, 1}, Case{"ItemId=280", 280, 1},
                               // Offered nowhere.
                               Case{"ItemId=267", 267, 0}, Case{"", 0, 0}, Case{"ItemId=abc", 0, 0}}) {
        game.watchAdvert(ann, shopAd, advert.params);
        EXPECT_EQ(ann.itemCount(advert.item), advert.count) << advert.params;
    }
    // One notice for 307 and one for 280; the five refused adverts send none.
    EXPECT_THAT(game.calls("notifyGetItem"), SizeIs(2));

    // 300 s later it is open again.
    game.run(300s);
    game.watchAdvert(ann, shopAd, "ItemId=307");
    EXPECT_EQ(ann.itemCount(307), 2);
}

TEST(PoliceWorldRules, ARepeatedRoleChoiceKeepsTheCountersSinceTheFirst) {
    World game;
    const Actor ann = game.join();
    ann.chooseRole(police);
    game.settle();
    game.watchAdvert(ann, shopAd, "ItemId=306");
    // Taken after the first choice, so the differences checked at the end belong to the repeated
    // choice and the refused advert that follows it.
    const auto soundsBefore = game.calls("sendPlaySound").size();
    const auto teamsBefore = game.calls("sendPlayerTeamInfo").size();

    ann.chooseRole(criminal);
    game.settle();

    const auto offers = game.commonData(ann, "VideoAd");
    EXPECT_EQ(offers.back(), "itemId=309&adType=101402&isShow=true");
    // The repeated choice sends the offers again, with 309 last and 306 fourth from the end. 306
    // must still be closed from the advert watched before.
    EXPECT_EQ(offers.end()[-4], "itemId=306&adType=101402&isShow=false");
    // Closed, the offer grants nothing.
    game.watchAdvert(ann, shopAd, "ItemId=306");
    EXPECT_EQ(ann.itemCount(306), 1);
    // The second choice asked for criminal, yet the team of the first one stays.
    EXPECT_EQ(ann.body().state.team, police);
    EXPECT_EQ(game.calls("sendPlaySound").size(), soundsBefore + 1);
    EXPECT_EQ(game.calls("sendPlayerTeamInfo").size(), teamsBefore + 1);
}

TEST(PoliceWorldRules, AReplacedCriminalEntryIsNotAddedAgainByTheNextFlush) {
    World game;
    const Actor ann = game.join();
    const Actor bob = game.joinWith(criminal, R"({"threat": 40, "position": {"x": 15, "y": 64, "z": -16}})");
    ann.chooseRole(police);
    bob.chooseRole(criminal);
    game.settle();
    // Threat 40 at 2 rank points each.
    EXPECT_EQ(game.score("g1014.criminal", bob), 80);

    // Bob's stored position is 7 blocks from this door. Opening it adds 5 threat, worth 10 points.
    bob.openDoor(jailDoor);
    ann.holdItem(0);
    ann.kill(bob);
    // His entry is what he gained since: 5 threat.
    EXPECT_EQ(game.score("g1014.criminal", bob), 10);
    game.respawnWithoutAdvert(bob);
    EXPECT_EQ(game.score("g1014.criminal", bob), 0);

    game.run(30s);
    // If the 10 points gained at the door were still waiting to be added, the entry would read 10
    // here instead of 0.
    EXPECT_EQ(game.score("g1014.criminal", bob), 0);
    EXPECT_EQ(game.score("g1014.police", ann), 1);
}

TEST(PoliceWorldRules, ARespawnAdvertThatEndsAfterTheRespawnChangesNothing) {
    World game;
    const Actor ann = game.join();
    const Actor bob = game.join();
    ann.chooseRole(police);
    bob.chooseRole(criminal);
    game.settle();

    bob.die();
    game.respawnWithoutAdvert(bob);
    ASSERT_TRUE(bob.isStanding());
    // Bob is already back, so this advert must neither count as used nor be saved up for the next
    // death.
    game.watchAdvert(bob, respawnAd);

    // The door's 5 threat gives the second death something to take away. Had the late advert
    // protected Bob, the record would not end at threat 0.
    bob.openDoor(jailDoor);
    bob.die();
    game.respawnWithoutAdvert(bob);
    ASSERT_TRUE(bob.isStanding());
    bob.leave();
    EXPECT_EQ(asNumber(member(game.stored(bob, criminal), "threat")), 0);
    EXPECT_EQ(asInteger(member(game.stored(bob, 10), "respawnAdTimes")), 0);
}

TEST(PoliceWorldRules, AStoredRecordIsTakenAsFarAsItHoldsSomething) {
    EditedMap map{"g1014"};
    map.replace("nameKey: g1014.police.lv1, ", "", "police.yml");
    World game{{.map = map.path()}};
    // A food level that no whole number holds counts as none.
    const Actor ann = game.joinWith(police, R"({"food": 1e300, "hp": 12})");
    EXPECT_EQ(game.summary(ann)["police"]["name"].text(), "");
    EXPECT_EQ(game.summary(ann)["police"]["lv"].integer(), 1);

    ann.chooseRole(police);
    game.settle();
    EXPECT_EQ(ann.body().state.foodLevel, 20);
    EXPECT_EQ(ann.body().getHealth(), 12);
}

TEST(PoliceWorldRules, ADeathReportedAgainForTheDeadLeavesWhatHisAdvertGivesBack) {
    World game;
    const Actor bob = game.joinWith(criminal, R"({"threat": 40, "inventory": {"item": [{"id": 5, "num": 3}]}})");
    bob.chooseRole(criminal);
    game.settle();

    bob.die();
    // The host tells of the same body's death once more, while he waits for the offer.
    game.raise<host::PlayerDieEvent>(static_cast<host::PlayerEntity&>(bob.body()), false, nullptr);
    // Two death events, but only one respawn offer.
    EXPECT_THAT(game.commonData(bob, "RespawnAd"), SizeIs(1));
    game.watchAdvert(bob, respawnAd);
    game.run(3s);
    ASSERT_TRUE(bob.isStanding());
    // All three items return, so the repeated event has not replaced what was kept at the first
    // death.
    EXPECT_EQ(bob.itemCount(5), 3);
}

} // namespace
} // namespace gamelayer::g1014::rules
