/*
 * Checks how players are gathered into groups and sent to another game server together. A start
 * first asks the cluster service, by region, where to dispatch, then posts the members as a party,
 * and finally sends each remaining member the address as DispatchInfo and calls back with the
 * outcome. The tests follow this path through the recorded platform requests, the data sent to
 * clients and the outcomes collected by the fixture. The replies are simulated, so time must be
 * run or settled before a result can be expected.
 */
#include <fmt/core.h>

#include "engine_server/GameGroupManager.h"
#include "engine_server/services/ServiceTest.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;
using standin::WebFault;

constexpr std::string_view clusterPath = "/disp-cluster/";
constexpr std::string_view partyPath = "/v1/dispatch-party";

struct Dispatch : Test {
    Playtest game{noRules, {.settings = {.developmentMapUrl = "http://dev.test/map.zip"}}};
    GameGroupManager& groups = game.room().gameGroupManager();
    /// Of each start: whether it succeeded, and how many members it had.
    std::vector<std::pair<bool, std::size_t>> outcomes;
    // Captures the fixture, so a start must not report after the test has ended.
    const GameGroupManager::Started started = [this](bool success, const GameGroupManager::Members& members) {
        outcomes.emplace_back(success, members.size());
    };

    /// Without a region he is not announced.
    Actor join(std::optional<int> region = 0) {
        standin::User user = game.newUser();
        // An unannounced player's attributes do not reach the server: the fourth member of the
        // first test is posted with an empty picture, US and en in spite of the values set here.
        user.isAnnounced = region.has_value();
        user.attr.regionId = region.value_or(0);
        user.attr.picUrl = "pic.png";
        user.attr.lang = "de";
        user.attr.country = "AT";
        return game.join(user);
    }

    // The first member's id serves as the key of the group. The members are added before the start
    // because a start takes those present at that moment.
    void start(const std::vector<Actor>& members) {
        for (const Actor& member : members) groups.addUser(member.userId(), members[0].userId());
        groups.takeGroupStart(members[0].userId(), "g1033", "m7", started);
    }

    std::vector<std::string> dispatchInfo(const Actor& actor) const {
        std::vector<std::string> payloads;
        for (const auto& call : game.calls("sendServerCommonData")) {
            // A call holds the receiver first, then the key, and the payload in fourth place.
            if (call[0].int64() == actor.rakssid().value() && call[1].text() == "DispatchInfo") {
                payloads.push_back(call[3].text());
            }
        }
        return payloads;
    }
};

TEST_F(Dispatch, AFullGroupStartsByItselfAndEachMemberGetsHisOwnRequestId) {
    const std::vector members{join(3), join(2), join(2), join(std::nullopt)};
    game.run(2s);
    // One reply with code 2 does not fail the start but delays it: the request is made again about
    // three seconds later.
    game.platform.fail(partyPath, WebFault::code(2));
    // Must come before the members are added, since the check for a full group is made on adding.
    groups.setAutoStart(true, 4, "g1033");
    for (const Actor& member : members) groups.addUser(member.userId(), members[0].userId(), started);
    // A started group is dissolved at once, before the platform has answered.
    EXPECT_EQ(groups.getGroupUserCount(members[0].userId()), 0);

    game.run(2800ms);
    ASSERT_THAT(game.platform.requests(partyPath), SizeIs(1));
    // Region 2 wins with two members against one for region 3; the unannounced player has no vote.
    // The map id is empty because an automatic start names no map.
    EXPECT_THAT(game.platform.requests(partyPath)[0].json(), IsJson(R"({
        "gtype":"g1033","rid":2,"ever":10068,"prv":false,"mapid":"","mem":[
        {"uid":1001,"name":"ann","pioneer":true,"picUrl":"pic.png","country":"AT","lang":"de","appVersion":"4000"},
        {"uid":1002,"name":"bob","pioneer":true,"picUrl":"pic.png","country":"AT","lang":"de","appVersion":"4000"},
        {"uid":1003,"name":"cat","pioneer":true,"picUrl":"pic.png","country":"AT","lang":"de","appVersion":"4000"},
        {"uid":1004,"name":"dan","pioneer":true,"picUrl":"","country":"US","lang":"en","appVersion":"4000"}]})"));
    EXPECT_THAT(game.logLines("Region"),
                ElementsAre(R"([Info] [GroupRegionInfo]:[{"regionId":3,"times":1},{"regionId":2,"times":2}])",
                            "[Info] [MaxTimesRegion]:2"));
    EXPECT_THAT(outcomes, IsEmpty());

    game.run(200ms);
    // The callback was handed over with each of the four members but runs once for the group.
    EXPECT_THAT(outcomes, ElementsAre(Pair(true, 4)));
    for (const Actor& member : members) {
        // Address and map are the same for the whole group; the request id alone differs, ending
        // in the member's own user id.
        EXPECT_THAT(dispatchInfo(member),
                    ElementsAre(fmt::format("ip=10.0.0.7&port=19200&mapId=m1&mapUrl=http://maps.test/m1.zip"
                                            "&requestId=request-{}&gameType=g1033",
                                            member.userId().value())));
    }
}

TEST_F(Dispatch, GroupsHoldOnlyRegisteredPlayersAndStartOnlyAtTheExactSize) {
    const auto [ann, bob, cat, dan, eve] = game.join<5>();
    const UserId stranger{5};
    groups.setAutoStart(true, 3, "g1033");
    // Ann is put in a group under bob's id, which does not make bob a member: his own count stays
    // 0.
    groups.addUser(ann.userId(), bob.userId());
    // The stranger is not registered and is ignored, so ann's count remains 1.
    groups.addUser(stranger, ann.userId());
    EXPECT_EQ(groups.getGroupUserCount(ann.userId()), 1);
    EXPECT_EQ(groups.getGroupUserCount(bob.userId()), 0);
    // Bob is in no group yet, so this starts nothing.
    groups.takeGroupStart(bob.userId());

    // Ann, bob, cat and dan make four. The size is compared after the whole list has been added,
    // so passing three on the way does not start the group.
    groups.addUsers({bob.userId(), stranger, cat.userId(), dan.userId()}, ann.userId());
    EXPECT_EQ(groups.getGroupUserCount(dan.userId()), 4);
    // The group shrinks to three here and then to two; leaving does not trigger a start, even at
    // the exact size.
    ann.leave();
    bob.leave();
    EXPECT_THAT(game.platform.requests(clusterPath), IsEmpty());

    // Any member's id finds the group, here dan's. Eve brings it back to three, and it starts.
    groups.addUsers({eve.userId()}, dan.userId(), started);
    game.settle();
    EXPECT_THAT(outcomes, ElementsAre(Pair(true, 3)));
}

TEST_F(Dispatch, OfRegionsWithEqualCountsTheFirstWinsAndWithoutAnyTheDefault) {
    start({join(3), join(2)});
    // Region 0 and a missing region both count as none, which leads to the default 1001.
    start({join(0), join(std::nullopt)});

    EXPECT_THAT(game.platform.requests(clusterPath).at(0).path, EndsWith("/3"));
    EXPECT_THAT(game.platform.requests(clusterPath).at(1).path, EndsWith("/1001"));
}

TEST_F(Dispatch, AReplyWithoutAnAddressFailsTheStart) {
    const std::string noCluster = "[Error] [GameGroupStart] get dispatch url failed.";
    const std::string noParty = "[Error] [GameGroupStart] get dispatch party failed. [code]:";
    // The logged code is the one of the reply. Code 7 fails although an address came with it, and
    // code 1 fails when the address is missing or has no port.
    const struct {
        std::string_view path;
        WebFault reply;
        std::string logged;
    } cases[] = {
        {clusterPath, WebFault::text(""), noCluster},
        {clusterPath, replyWith(R"({"region":1})"), noCluster},
        {partyPath, WebFault::text(R"({"code":7,"data":{"gaddr":"10.0.0.7:1"}})"), noParty + "7"},
        {partyPath, WebFault::code(1), noParty + "1"},
        {partyPath, replyWith(R"({"gaddr":"10.0.0.7:"})"), noParty + "1"},
    };
    const Actor ann = join();
    for (const auto& [path, reply, logged] : cases) {
        SCOPED_TRACE(*reply.reply);
        game.trace.clear();
        game.platform.recover();
        // Sets the fault for four replies, so that asking again does not turn the failure into a
        // success.
        game.platform.fail(path, reply, 4);
        start({ann});
        game.run(12s);

        // Empties the list as well, so the next case starts without old outcomes.
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(Pair(false, 1)));
        EXPECT_THAT(game.logLines("failed."), ElementsAre(logged));
        EXPECT_THAT(dispatchInfo(ann), IsEmpty());
    }
}

TEST_F(Dispatch, MembersWhoLeaveMeanwhileAreLeftOut) {
    const Actor ann = join(), bob = join(), cat = join(), dan = join();
    // Holds the party reply back so that members can leave while the start is under way.
    game.platform.fail(partyPath, WebFault::held());
    start({ann, bob, cat});
    // Ann is gone before the party is posted and is missing from it. Bob leaves after that: he is
    // in the request but is sent no address.
    ann.leave();
    bob.leave();
    game.platform.recover();
    start({dan});
    // No member of this group is left, so no party is requested and no outcome is reported.
    dan.leave();

    ASSERT_THAT(game.platform.requests(partyPath), SizeIs(1));
    EXPECT_THAT(column(game.platform.requests(partyPath)[0].json()["mem"].value(), "name"), ElementsAre("bob", "cat"));
    EXPECT_THAT(dispatchInfo(bob), IsEmpty());
    EXPECT_THAT(dispatchInfo(cat), ElementsAre(HasSubstr("&mapId=m7&")));
    // The callback still counts the three members the group had when it started.
    EXPECT_THAT(outcomes, ElementsAre(Pair(true, 3)));
}

TEST_F(Dispatch, AWindowsHostSendsTheGroupToItself) {
    const Actor ann = join();
    game.host.engineInfo.platform = Platform::Type::Window;
    start({ann});
    game.settle();

    // The address is the host itself, the map comes from the development setting, and the game
    // type stands in for the map id m7.
    EXPECT_THAT(dispatchInfo(ann), ElementsAre("ip=127.0.0.1&port=19130&mapId=g1033&mapUrl=http://dev.test/map.zip"
                                               "&requestId=1&gameType=g1033"));
    EXPECT_THAT(game.platform.requests(clusterPath), IsEmpty());
    // Unlike a start through the platform, this one keeps the group and does not call back.
    EXPECT_EQ(groups.getGroupUserCount(ann.userId()), 1);
    EXPECT_THAT(outcomes, IsEmpty());
}

} // namespace
} // namespace gamelayer::server
