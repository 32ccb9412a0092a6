#include <fmt/core.h>

#include "engine_base/define/ItemID.h"
#include "engine_base/value/Field.h"
#include "host/server/PlatformApi.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/SortedSetStore.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1014 {
namespace {

using namespace playtest;
using namespace testing;
using test::IsJson;

// Besides naming the role to choose, each number is the sub key of that role's stored document. It
// is not the team number: a newcomer who chooses role 2 is told team 3, and one with a stored
// threat of 40 is told team 2.
constexpr int police = 1;
constexpr int criminal = 2;

/// The world with its own map, its clock on a whole minute.
struct World : Playtest {
    // Two worlds given the same stage in their options share what is stored, which lets a test
    // play a second session of the same user.
    explicit World(RigOptions options = {}) : Playtest("g1014", std::move(options)) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    // The key is mode, user id and sub key as text. The tests read role records under 1 and 2 and
    // the advert counters under 10.
    Value stored(const Actor& actor, int subKey) {
        return documents().stored({"g1014", actor.userId(), std::to_string(subKey)});
    }

    /// The last role screen that he was shown.
    Field summary(const Actor& actor) const {
        // The search runs from the newest call back, so the first entry addressed to this player
        // is the last screen he got. Argument 0 is the receiver and argument 1 the screen as JSON.
        const auto sent = calls("sendSelectRoleData");
        for (auto entry = sent.rbegin(); entry != sent.rend(); ++entry) {
            if ((*entry)[0].int64() == actor.rakssid().value()) return entry->json(1);
        }
        // Without any screen sent to him the result is an empty Field.
        return {};
    }

    /// A user of whom that record is stored joins.
    Actor joinWith(int subKey, std::string_view json) {
        // The user has to exist first, because his id is part of the key, and the record has to be
        // stored before the join, because joining loads it.
        const standin::User user = newUser();
        documents().preset({"g1014", user.attr.userId, std::to_string(subKey)}, parseJson(json).as_object());
        return join(user);
    }

    /// The texts of that message that went out.
    std::vector<std::string> texts(host::MessageId message) const {
        std::vector<std::string> sent;
        // The text is the last argument of a message, so the arguments before it need no handling
        // here.
        for (const standin::TraceEntry& entry : messages(message)) sent.push_back(entry[entry.args.size() - 1].text());
        return sent;
    }

    /// The team numbers that the clients were last told, by user.
    std::map<std::int64_t, int> teams() const {
        // The last call alone counts, so a user who has left is missing from the result instead of
        // keeping his old team. If nothing was sent yet the map is empty.
        std::map<std::int64_t, int> told;
        const auto sent = calls("sendPlayerTeamInfo");
        if (sent.empty()) return told;
        for (const Field& entry : sent.back().json(0).items())
            told[entry["userId"].int64()] = entry["teamId"].integer();
        return told;
    }
};

TEST(PoliceWorld, AtStartTheWorldPlacesItsObjects) {
    World game;
    // Nobody has joined, so these calls come from the start alone. ElementsAre also fixes their
    // order: chests (54), then doors (64), then strongboxes (130).
    EXPECT_THAT(game.callTexts({"setBlock"}),
                ElementsAre("setBlock([3,64,-3], 54, 2, 0, true)", "setBlock([-3,64,-3], 54, 0, 0, true)",
                            "setBlock([15,64,-9], 64, 1, 0, true)", "setBlock([-15,64,-9], 64, 0, 0, true)",
                            "setBlock([-12,64,-12], 130, 2, 0, true)", "setBlock([8,64,8], 130, 3, 0, true)"));
    EXPECT_THAT(game.calls("addMerchant"), SizeIs(2));
    // Several names in one query come back merged in the order of the calls, not in the order
    // asked: addRankNpc is asked for first, yet addVehicle heads the list.
    EXPECT_THAT(game.callTexts({"addRankNpc", "addVehicle", "startRedisDBService", "setInitPos"}),
                ElementsAre("addVehicle([0,64,10], 1, 90)", "addRankNpc([2,64,2], 90, \"ranks\")",
                            "startRedisDBService()", "setInitPos([0,64,0])"));
}

TEST(PoliceWorld, NewcomersSeeLevelOneOfBothRolesAndStartAsTheyChoose) {
    World game;
    auto [ann, bob] = game.join<2>();
    game.settle();

    // The screen is read before either of them chooses, so it shows both roles at their starting
    // values.
    const Field first = game.summary(ann);
    EXPECT_EQ(first["police"]["lv"].integer(), 1);
    EXPECT_EQ(first["police"]["name"].text(), "g1014.police.lv1");
    EXPECT_EQ(first["police"]["money"].number(), 0);
    EXPECT_EQ(first["police"]["merit"].number(), 0);
    EXPECT_TRUE(first["police"]["canSelect"].boolean());
    EXPECT_EQ(first["criminal"]["name"].text(), "g1014.criminal.lv1");
    EXPECT_EQ(first["criminal"]["threat"].number(), 0);
    EXPECT_EQ(first["criminal"]["actor"][0]["second"].integer(), 201);

    ann.chooseRole(police);
    bob.chooseRole(criminal);
    game.settle();

    // Role 2 without any threat begins as a prisoner, which is team 3.
    EXPECT_EQ(game.teams(), (std::map<std::int64_t, int>{{ann.userId().value(), 1}, {bob.userId().value(), 3}}));
    EXPECT_EQ(ann.itemCount(ItemID::HAND_CUFFS), 1);
    EXPECT_EQ(ann.position().z, -15);
    EXPECT_EQ(bob.position(), (Vector3{15, 64.5, -15}));
    EXPECT_EQ(bob.itemCount(270), 1);
}

TEST(PoliceWorld, WagesFollowTheClockUpToTheDaysCap) {
    World game;
    const Actor ann = game.join();
    ann.chooseRole(police);
    // Four minutes are one more than the cap needs. The texts give the wage and what is left of
    // the day: 100 leaves 150, 100 leaves 50, then the wage is cut to the remaining 50, and the
    // fourth minute sends nothing.
    game.run(4min);

    // 100 a minute, 250 a day.
    EXPECT_THAT(game.texts({154, "addWage"}), ElementsAre("100\t150", "100\t50", "50\t0"));
    EXPECT_EQ(ann.body().getCurrency(), 250);
}

TEST(PoliceWorld, ACaptureWithHandcuffsPaysByThreatAndReplacesTheCriminalsBoardEntry) {
    World game;
    const Actor ann = game.join();
    const Actor bob =
        game.joinWith(criminal, R"({"threat": 40, "money": 7, "position": {"x": 15, "y": 64, "z": -16}})");
    ann.chooseRole(police);
    bob.chooseRole(criminal);
    game.settle();
    // The stored threat of 40 makes him a criminal at large from the start, so the capture below
    // has something to pay for.
    EXPECT_EQ(game.teams()[bob.userId().value()], 2);

    // Slot 0 has to be in hand before the kill for it to count as a capture. The next test leaves
    // this step out, and there the death offers a respawn advert.
    ann.holdItem(0);
    ann.kill(bob);
    game.settle();

    // 40 x 0.5 + 10 merit, and 40 x 2 x 1.5 money.
    EXPECT_THAT(game.texts({96, "showPoliceInfo"}), Contains("30"));
    // Exactly 120, so the 7 that the criminal carried does not pass to her.
    EXPECT_EQ(ann.body().getCurrency(), 120);
    EXPECT_EQ(game.timesSent({100, "captureCriminal"}), 1);
    // ZIncrBy adds to the score a member already has, so the entry must be removed first; adding 0
    // to the old entry would leave the old score standing. The two calls before the capture are
    // matched by place, not by content.
    EXPECT_THAT(game.callTexts({"ZRemove", "ZIncrBy"}),
                ElementsAre(_, _, fmt::format("ZRemove(\"g1014.criminal\", \"{}\")", bob.userId().value()),
                            fmt::format("ZIncrBy(\"g1014.criminal\", \"{}\", 0)", bob.userId().value())));
}

TEST(PoliceWorld, AWatchedRespawnAdvertGivesBackTheDeathsStateAndAClosedTipMakesAPrisonerAgain) {
    World game;
    const Actor ann = game.join();
    const Actor bob = game.joinWith(criminal, R"({"threat": 40, "money": 7, "position": {"x": 15, "y": 64, "z": -16},
                                                   "inventory": {"item": [{"id": 5, "num": 3, "meta": 12}]}})");
    ann.chooseRole(police);
    bob.chooseRole(criminal);
    game.settle();
    // His stored inventory is handed out once he has chosen the role. These three items are what
    // the first respawn must bring back and the second must lose.
    EXPECT_EQ(bob.itemCount(5), 3);

    ann.kill(bob);
    // The offer goes out with the death and waits for his answer: a finished advert keeps his
    // state, a closed tip gives it up.
    EXPECT_THAT(game.commonData(bob, "RespawnAd"), SizeIs(1));
    bob.raise<host::WatchAdvertFinishedEvent>(101401, std::string_view{}, 1);
    // A second report of the same advert counts nothing more.
    bob.raise<host::WatchAdvertFinishedEvent>(101401, std::string_view{}, 1);
    // The respawn takes some seconds. The checks below read his body, hence the assertion that he
    // stands again.
    game.run(3s);
    ASSERT_TRUE(bob.isStanding());
    EXPECT_EQ(bob.itemCount(5), 3);
    EXPECT_EQ(bob.body().getCurrency(), 7);
    EXPECT_EQ(bob.body().getHealth(), 20);
    // Still team 2: the advert saved his threat as well as his items and money.
    EXPECT_EQ(game.teams()[bob.userId().value()], 2);

    ann.kill(bob);
    // Refusing the advert sends him back to the beginning: the items and money are gone, the
    // starting item 270 is there again and he stands where a new prisoner stands.
    bob.send("CloseVideoAdTip", "Type=101401");
    game.run(3s);
    ASSERT_TRUE(bob.isStanding());
    EXPECT_EQ(bob.itemCount(5), 0);
    EXPECT_EQ(bob.itemCount(270), 1);
    EXPECT_EQ(bob.body().getCurrency(), 0);
    EXPECT_EQ(bob.position(), (Vector3{15, 64.5, -15}));
    // His counters: one advert today.
    ann.leave();
    // The documents are read after he has left, when his last state has been stored.
    bob.leave();
    EXPECT_EQ(asInteger(member(game.stored(bob, 10), "respawnAdTimes")), 1);
    EXPECT_EQ(asInteger(member(game.stored(bob, criminal), "threat")), 0);
}

TEST(PoliceWorld, AnOfficerWhoComesBackFindsHisRecordAndHisClosedOffer) {
    // The stage and the user are declared outside the inner block so that they outlive the first
    // world. That world must be gone before the second one starts on the same stage.
    const auto stage = std::make_shared<Stage>();
    standin::User ann;
    {
        World game{{.stage = stage}};
        ann = game.newUser();
        // A merit of 120 already means level 2, which is why the one wage below is 150 and not the
        // 100 of level 1.
        game.documents().preset(
            {"g1014", ann.attr.userId, "1"},
            parseJson(R"({"merit": 120, "enderInv": {"item": [{"id": 4, "num": 9}], "gun": {}}})").as_object());
        const Actor officer = game.join(ann);
        officer.chooseRole(police);
        // One second past the minute, so exactly one wage has been paid when he leaves.
        game.run(61s);
        officer.buyVehicle(7);
        officer.raise<host::WatchAdvertFinishedEvent>(101402, std::string_view{"ItemId=306"}, 1);
        // Not offered: nothing.
        officer.raise<host::WatchAdvertFinishedEvent>(101402, std::string_view{"ItemId=1"}, 1);
        game.settle();
        EXPECT_EQ(officer.itemCount(306), 1);
        EXPECT_EQ(officer.itemCount(1), 0);
        officer.move({25, 64, 25});
        officer.leave();
    }
    World game{{.stage = stage}};
    const Actor officer = game.join(ann);
    // The screen comes with the join, before he chooses, so these numbers can come from nowhere
    // but the stored record.
    const Field summary = game.summary(officer)["police"];
    // A wage of his level 2.
    EXPECT_EQ(summary["money"].number(), 150);
    EXPECT_EQ(summary["merit"].number(), 120);
    EXPECT_EQ(summary["lv"].integer(), 2);
    officer.chooseRole(police);
    game.settle();
    EXPECT_EQ(officer.body().getCurrency(), 150);
    EXPECT_EQ(officer.itemCount(306), 1);
    // He left at height 64 and is found at 64.5; the other positions in these tests show the same
    // half block.
    EXPECT_EQ(officer.position(), (Vector3{25, 64.5, 25}));
    EXPECT_THAT(officer.body().state.ownVehicles, ElementsAre(7));
    EXPECT_EQ(officer.body().enderChest->getItemNum(4, host::Inventory::anyMeta), 9);
    // Earlier offers are in this list too, so the last four are compared. Item 306 was earned in
    // the first session and stays closed; the other three are still open.
    const auto offers = game.commonData(officer, "VideoAd");
    EXPECT_THAT(std::vector(offers.end() - 4, offers.end()),
                ElementsAre("itemId=306&adType=101402&isShow=false", "itemId=307&adType=101402&isShow=true",
                            "itemId=308&adType=101402&isShow=true", "itemId=309&adType=101402&isShow=true"));
}

TEST(PoliceWorld, APrisonerBreaksOutLootsAChestOpensANamedDoorAndTakesAGate) {
    World game;
    const Actor bob = game.join();
    bob.chooseRole(criminal);
    // This point lies inside the jail and the next one, at x 25, outside it. He must be seen
    // inside first for the step out to count as an escape.
    bob.move({15, 64, -14});
    EXPECT_THAT(game.texts({94, "enterLocation"}), ElementsAre("#1102#"));
    EXPECT_THAT(game.callTexts({"changeClothes"}), Contains(HasSubstr("201")));

    bob.move({25, 64, -14});
    EXPECT_THAT(game.texts({153, "criminalLevelUp"}), ElementsAre("thief"));
    // The escape does not send the team list again, so the last one still says 3. The change to
    // team 2 travels in changePlayerTeam.
    EXPECT_EQ(game.teams().at(bob.userId().value()), 3);
    EXPECT_THAT(game.callTexts({"changePlayerTeam"}),
                ElementsAre(fmt::format("changePlayerTeam(0, {}, 2)", bob.userId().value())));
    EXPECT_THAT(game.calls("resetClothes"), SizeIs(1));

    bob.openChest({3, 64, -3});
    bob.openDoor({15, 64, -9});
    EXPECT_THAT(game.texts({99, "getChestLocationName"}), ElementsAre("#1301#"));
    EXPECT_THAT(game.texts({103, "openDoor"}), ElementsAre("#1201#"));
    // 20 for the escape, 10 for the chest and 5 for the door.
    EXPECT_THAT(game.texts({97, "showCriminalInfo"}), Contains("35"));

    // The gate picks one of two targets at random and the draw is not scripted here, so either is
    // accepted.
    bob.move({40, 64, 40});
    EXPECT_THAT(bob.position(), AnyOf(Vector3{0, 64.5, 0}, Vector3{2, 64.5, 2}));
}

TEST(PoliceWorld, OverTenMinutesEveryPeriodicJobRuns) {
    World game;
    auto [ann, bob] = game.join<2>();
    ann.chooseRole(police);
    bob.chooseRole(criminal);
    // The tick count starts at 0, so tick 30 falls in the 31st second: nothing new after 30
    // seconds, two more calls after 31.
    game.run(30s);
    EXPECT_THAT(game.calls("ZIncrBy"), SizeIs(1));
    game.run(1s);
    // Tick 30: both flush, the officer with 0 too.
    EXPECT_THAT(game.calls("ZIncrBy"), SizeIs(3));
    EXPECT_THAT(game.calls("sendRankData"), Not(IsEmpty()));

    ann.raise<host::WatchAdvertFinishedEvent>(101402, std::string_view{"ItemId=306"}, 1);
    EXPECT_EQ(ann.itemCount(306), 1);
    // 31 and 60 make 91 seconds, just past the save.
    game.run(60s);
    // The officer's record at the save of the 90th second.
    EXPECT_THAT(member(game.stored(ann, police), "merit"), IsJson("0"));

    // 91 and 509 make 600 seconds, the last moment before tick 600. The vehicles go back in the
    // second after it.
    game.run(509s);
    EXPECT_THAT(game.calls("resetVehiclePosition"), IsEmpty());
    game.run(1s);
    EXPECT_THAT(game.callTexts({"resetVehiclePosition"}), SizeIs(1));
    EXPECT_THAT(game.calls("spawnItemInWorld"), Not(IsEmpty()));
    // The list covers the whole game, so it holds both the change to block 20 and the later return
    // to 0, the air that was there before.
    const auto timed = game.callTexts({"setBlock"});
    EXPECT_THAT(timed, Contains("setBlock([12,64,-12], 20, 0, 0, true)"));
    EXPECT_THAT(timed, Contains("setBlock([12,64,-12], 0, 0, 0, true)"));
}

TEST(PoliceWorld, LeavingPaysTheScoreInGoldAndReportsTheKills) {
    World game;
    auto [ann, bob] = game.join<2>();
    ann.chooseRole(police);
    bob.chooseRole(criminal);
    game.run(61s);
    ann.leave();

    // The rig records web requests by path. Leaving triggers the payment at once, for the leaver
    // alone, so there is one request while the other plays on.
    const auto golds = game.platform.requests("/settlement/golds");
    ASSERT_THAT(golds, SizeIs(1));
    EXPECT_EQ(golds[0].param("golds"), "1");
    // The remaining player is told the teams without him.
    EXPECT_EQ(game.teams(), (std::map<std::int64_t, int>{{bob.userId().value(), 3}}));
}

} // namespace
} // namespace gamelayer::g1014
