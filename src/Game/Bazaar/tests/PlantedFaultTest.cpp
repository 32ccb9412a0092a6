// Each check of hostile play must catch a fault that is planted in the test mode.

#include <gmock/gmock.h>

#include "Game/Bazaar/playtest/Trader.h"
#include "engine_base/Errors.h"
#include "engine_server/EngineUtil.h"
#include "engine_server/GameServer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/network/CommonDataEvents.h"
#include "engine_server/pay/PayHelper.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebService.h"
#include "host/server/HostApi.h"
#include "playtest/chaos/Chaos.h"
#include "playtest/chaos/Witness.h"
#include "support/Playtest.h"

namespace gamelayer::g9000 {
namespace {

using namespace playtest;
using namespace server;
using namespace testing;

// One row of the table: strike does the damage, and rule is what the verdict must then name. As
// strike is a plain function pointer, the lambdas in the table can capture nothing and must reach
// everything through the room and the player.
struct PlantedFault {
    const char* name;
    std::string_view rule;
    /// Strikes whenever a ready player works.
    void (*strike)(Room&, BasePlayer&);
};

// Tells the witness of a grant in the buyer's stall document but leaves the document itself as it
// is, so that the testimony stands alone.
void testifyGoods(Room& room, const BasePlayer& buyer, std::string_view receipt) {
    room.host().require<Witness>().granted(buyer.userId, stallKey, receipt);
}

const PlantedFault plantedFaults[]{
    {"FailingHandler", Rule::noFailure, [](Room&, BasePlayer&) { throw std::runtime_error("planted"); }},
    // Its payload is sound, as only a key that is read as JSON can have one that is not.
    {"RefusedSoundPayload", Rule::noFailure, [](Room&, BasePlayer&) { throw PayloadError("planted"); }},
    {"UnreadableRequest", Rule::readableRequests, [](Room& room, BasePlayer&) { room.webService().SaveUsersExp(7); }},
    {"ForgottenRewardMark", Rule::settledOnce,
     [](Room& room, BasePlayer& player) {
         // The cache is dropped after the request, so that the next strike on the same player asks
         // again as if for the first time.
         room.rewardManager().getUserReward(player.userId, 1);
         room.rewardManager().removeRewardCache(player.userId);
     }},
    {"ForgottenExperienceMark", Rule::experienceOnce,
     [](Room& room, BasePlayer& player) {
         room.userExpManager().addUserExp(player.userId, false);
         room.userExpManager().resetUserExpCache();
     }},
    {"ForgedSave", Rule::realState,
     [](Room& room, BasePlayer& player) {
         // Goes straight to the manager and past Belongings::change, which would have told the
         // witness of this state.
         room.dbManager().savePlayerData(player.userId, diaryKey, {{"forged", 1}}, true);
     }},
    {"DroppedCache", Rule::lastState,
     [](Room& room, BasePlayer& player) { room.dbManager().removeCacheForce(player.userId); }},
    {"SecondDisposal", Rule::disposedOnce,
     [](Room& room, BasePlayer& player) { room.engineUtil().disposePlatformOrder(player.userId, "order-1", true); }},
    {"OrderWithoutGoods", Rule::goodsGranted,
     [](Room& room, BasePlayer& player) { room.payHelper().payGolds(player.userId, 9, 1); }},
    {"OrderThatDoesNotWaitForItsSave", Rule::goodsGranted,
     [](Room& room, BasePlayer& player) {
         // The goods are testified to at once, yet no document is changed or saved for them.
         room.payHelper().payGolds(player.userId, 9, 1, [&](BasePlayer& buyer) { testifyGoods(room, buyer, "/new"); });
     }},
    {"RefundOfKeptGoods", Rule::goodsPaid,
     [](Room& room, BasePlayer& player) {
         // The order of the two steps is the fault: the witness hears that the goods were given,
         // and only then does the callback turn the order down by returning false.
         room.payHelper().payGolds(player.userId, 9, 1, [&](BasePlayer& buyer) {
             testifyGoods(room, buyer, "/shelves");
             return false;
         });
     }},
};

/// The rules that one run breaks when the fault strikes.
std::vector<Finding> breachesWith(std::uint64_t seed, void (*strike)(Room&, BasePlayer&)) {
    const Scenario scenario = findScenario(scenarios(), "g9000");
    Chaos chaos{scenario, {.seed = seed}};
    Room& room = chaos.rig().room();
    // Must be registered before play starts. The request brings just a user id, so the player is
    // looked up and may be null or not ready, and then the fault does not strike. The callback
    // holds strike and room by reference, which is sound because the whole run takes place inside
    // this function.
    room.commonDataEvents().registerCallBack("Work", [&](UserId user, Payload&) {
        const PlayerPtr player = room.playerManager().getPlayerByUserId(user);
        if (player && player->checkReady()) strike(room, *player);
    });
    return chaos.play().breaches();
}

struct Planted : TestWithParam<PlantedFault> {};

TEST_P(Planted, FaultIsCaughtWithinAFewSeeds) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        // Whether and when somebody works depends on the seed, so one run with the rule among its
        // breaches is enough. Further breaches are let pass, since one fault may break several
        // rules.
        if (std::ranges::count(breachesWith(seed, GetParam().strike), GetParam().rule, &Finding::what) > 0) return;
    }
    FAIL() << "no seed broke the rule: " << GetParam().rule;
}

// The names of the rows become parts of test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Planted, ValuesIn(plantedFaults), [](const auto& fault) { return fault.param.name; });

TEST(UnreadablePay, IsNobodysPay) {
    const auto strike = [](Room& room, BasePlayer&) {
        // Two payments that cannot be read: the first is no list at all, and the second is a list
        // whose entry names no user.
        room.webService().SaveUsersExp(7);
        room.webService().SaveUsersExp(Array{Object{{"experienceGet", 5}}});
    };
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const std::vector<Finding> breaches = breachesWith(seed, strike);
        // A run without a breach may just be one in which no ready player worked, so it proves
        // nothing and the next seed is tried.
        if (breaches.empty()) continue;
        // Exactly one finding is wanted, however often the fault struck. A payment that was booked
        // to some player after all could show up as a second one.
        EXPECT_THAT(breaches, ElementsAre(testing::Field(&Finding::what, Rule::readableRequests)));
        return;
    }
    FAIL() << "no seed broke the rule: " << Rule::readableRequests;
}

TEST(StuckMatch, ARoomThatNeverClosesIsCaught) {
    // The call to startGame is all that this mode does. Nothing in it ends the match, so the
    // missing stop has to be the one finding.
    const Scenario scenario = Playtest::scenarioOf([](Room& room) { room.rewardManager().startGame(); });
    Chaos chaos{scenario, {.players = 1}};
    EXPECT_THAT(chaos.play().breaches(), ElementsAre(testing::Field(&Finding::what, Rule::reachesStop)));
}

TEST(AcceptedLosses, AreNamedAndAreNoBreach) {
    using standin::WebFault;
    // The same request goes wrong for good in two ways. With a fault code from the start, the loss
    // must be named failedCycles; with requests held from second 170 on, it must be named stop.
    const std::pair<std::chrono::seconds, WebFault> troubles[]{{0s, WebFault::code(2)}, {170s, WebFault::held()}};
    const Scenario scenario = findScenario(scenarios(), "g9000");
    for (const auto& [from, fault] : troubles) {
        Chaos chaos{scenario, {.seed = 1, .players = 8}};
        Rig& rig = chaos.rig();
        rig.scheduler.after(from, [&rig, trouble = fault] {
            rig.platform.fail("POST /api/v2/game/data", trouble, standin::WebPlatform::always);
        });
        const Verdict& verdict = chaos.play();
        EXPECT_THAT(verdict.breaches(), IsEmpty());
        EXPECT_THAT(verdict.losses(),
                    Contains(testing::Field(&Finding::what, fault.isHeld ? Loss::stop : Loss::failedCycles)));
    }
}

TEST(AcceptedLosses, AStopBeforeItsTimeExcusesNothing) {
    const Scenario scenario = findScenario(scenarios(), "g9000");
    Chaos chaos{scenario, {.seed = 1, .players = 8}};
    Rig& rig = chaos.rig();
    rig.scheduler.after(170s, [&rig] {
        rig.platform.fail("POST /api/v2/game/data", standin::WebFault::held(), standin::WebPlatform::always);
    });
    // Saves are held as in the second trouble above, but here the server is stopped as soon as it
    // begins to close. The state that is missing afterwards therefore counts as a breach of
    // lastState, and the loss named stop must not appear.
    rig.room().gameServer().closingEvent.registerCallBack([&rig] { rig.room().host().server().stopServer(); });
    const Verdict& verdict = chaos.play();
    EXPECT_THAT(verdict.breaches(), Contains(testing::Field(&Finding::what, Rule::lastState)));
    EXPECT_THAT(verdict.losses(), Not(Contains(testing::Field(&Finding::what, Loss::stop))));
}

} // namespace
} // namespace gamelayer::g9000
