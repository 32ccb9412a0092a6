/*
 * Checks the exact packets that the match's packet sender puts on the wire. A table of cases pairs
 * one sender call with the packets expected from it, each written as name, key and payload in one
 * line of text. For each case a new game is built and a player joined, the call is made with that
 * player's connection, and only the packets recorded after it are compared. Payloads made of pairs
 * are sorted first, so the expected text has to list its pairs in sorted order too. A separate
 * test covers the royale's end, which is broadcast.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Game/g1043/tests/GunGameFixture.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::g1043::packetstest {
namespace {

using namespace playtest;
using namespace testing;
using gungametest::GunGame;

/// A payload of pairs in a fixed order, since their order on the wire is not fixed; JSON as it stands.
std::string sorted(const std::string& payload) {
    // JSON is told by its first character and returned whole, since splitting it at "&" could tear
    // a string inside it. Pairs are sorted as text, so "time=0&kills=3&rank=0" becomes
    // "kills=3&rank=0&time=0".
    if (payload.starts_with('{') || payload.starts_with('[')) return payload;
    std::vector<std::string> pairs = StringUtil::split(payload, "&");
    std::ranges::sort(pairs);
    return StringUtil::join(pairs, "&");
}

/// Name, key and payload of every packet that went to that connection.
std::vector<std::string> packetsTo(const GunGame& gun, const Actor& receiver) {
    std::vector<std::string> packets;
    // Arguments 1 to 3 of the recorded call are the name, the key and the payload. The packets
    // stay in the order of sending, which the checks on screens rely on.
    for (const auto& entry : gun.callsFor(receiver, "sendServerCommonData")) {
        packets.push_back(entry[1].text() + " " + entry[2].text() + " " + sorted(entry[3].text()));
    }
    return packets;
}

TEST(GunGamePackets, EachSenderSendsItsNameKeyAndPayloadAndAScreensShowPacketFirst) {
    // Shared by the lambdas that capture by reference; it lives until the end of the test, and so
    // outlasts each call made through them.
    const Value data = Object{{"a", 1}};
    // One sender call and the full list of packets it must cause. The text in what appears only in
    // the trace of a failure.
    struct Case {
        std::string_view what;
        std::function<void(const GamePacketSender&, Rakssid)> send;
        std::vector<std::string> packets;
    };
    // Opening a screen takes two packets, isOpen=true and then the data. Closing takes only
    // isOpen=false, even though data is handed over in that case as well. A new sender needs a row
    // here with its pairs in sorted order.
    const Case cases[] = {
        {"duel screen open",
         [&](const auto& packets, Rakssid to) { packets.sendVortiq1v1Data(to, true, data); },
         {"VortiqGameData Show1v1 isOpen=true", R"(VortiqGameData 1v1Data {"a":1})"}},
        {"duel screen closed",
         [&](const auto& packets, Rakssid to) { packets.sendVortiq1v1Data(to, false, data); },
         {"VortiqGameData Show1v1 isOpen=false"}},
        {"revive screen open",
         [&](const auto& packets, Rakssid to) { packets.sendVortiqReviveData(to, true, data); },
         {"VortiqGameData ShowRevive isOpen=true", R"(VortiqGameData ReviveData {"a":1})"}},
        {"revive screen closed",
         [](const auto& packets, Rakssid to) { packets.sendVortiqReviveData(to, false, Object{}); },
         {"VortiqGameData ShowRevive isOpen=false"}},
        {"free-for-all tool bar",
         [](const auto& packets, Rakssid to) { packets.sendVortiqPersonGameData(to, 0, 0, 3); },
         {"ToolBarData VortiqPersonData kills=3&rank=0&time=0"}},
        {"duel tool bar",
         [](const auto& packets, Rakssid to) { packets.sendVortiq1v1GameData(to, 12, 1, 2, 1); },
         {"ToolBarData Vortiq1v1Data blueKills=2&redKills=1&selfTeam=1&time=12"}},
        {"team tool bar",
         [](const auto& packets, Rakssid to) { packets.sendVortiqTeamGameData(to, 9, 1, 2, 4, 3, 1, "4", 2); },
         {"ToolBarData VortiqTeamData blueCurPlayers=1&blueKills=3&blueMaxPlayers=4&redCurPlayers=2&redKills=1&"
          "redMaxPlayers=4&selfTeam=2&time=9"}},
        {"revenge offer",
         [](const auto& packets, Rakssid to) { packets.sendVortiqGameResultExtra(to, true); },
         {"VortiqGameData GameResultExtra canRevenge=true"}},
        {"duel result",
         [&](const auto& packets, Rakssid to) { packets.sendVortiq1v1ResultData(to, true, data); },
         {"VortiqGameData ShowGameResult isOpen=true", R"(VortiqGameData 1v1ResultData {"a":1})"}},
        {"free-for-all result",
         [&](const auto& packets, Rakssid to) { packets.sendVortiqPersonResultData(to, true, data); },
         {"VortiqGameData ShowGameResult isOpen=true", R"(VortiqGameData PersonResultData {"a":1})"}},
        {"team result closed",
         [&](const auto& packets, Rakssid to) { packets.sendVortiqTeamResultData(to, false, data); },
         {"VortiqGameData ShowGameResult isOpen=false"}},
        {"team result",
         [&](const auto& packets, Rakssid to) { packets.sendVortiqTeamResultData(to, true, data); },
         {"VortiqGameData ShowGameResult isOpen=true", R"(VortiqGameData TeamResultData {"a":1})"}},
        {"level-up",
         [&](const auto& packets, Rakssid to) { packets.sendVortiqLevelUpData(to, data); },
         {R"(VortiqGameData LevelUpData {"a":1})"}},
        {"weapon change",
         [](const auto& packets, Rakssid to) { packets.sendVortiqChangeWeapon(to, "g.png", "b", 5000); },
         {"VortiqGameData ChangeWeapon bgImage=b&image=g.png&time=5000"}},
        {"weapon change cleared",
         [](const auto& packets, Rakssid to) { packets.sendVortiqChangeWeapon(to, "", "", 0); },
         {"VortiqGameData ChangeWeapon bgImage=&image=&time=0"}},
        {"royale data",
         [&](const auto& packets, Rakssid to) { packets.sendVortiqChickenGameData(to, data); },
         {R"(VortiqGameData ChickenGameData {"a":1})"}},
        {"royale result",
         [&](const auto& packets, Rakssid to) { packets.sendVortiqChickenResultData(to, data); },
         {R"(VortiqGameData ChickenResultData {"a":1})"}},
        {"warning settings",
         [](const auto& packets, Rakssid to) { packets.sendVortiqChickenWarningSetting(to, true, 15, 8, 10.5); },
         {"VortiqGameData ChickenWarningSetting canShow=true&footRange=8&shootRange=15&weaponRange=10.5"}},
        {"warning hidden",
         [](const auto& packets, Rakssid to) { packets.sendVortiqHideChickenWarning(to, 4); },
         {"VortiqGameData HideChickenWarning type=4"}},
        {"warning shown",
         [](const auto& packets, Rakssid to) {
             // The position goes out as x:y:z joined by colons, and whole numbers carry no
             // decimals: 64 stays "64" while 1.5 keeps its fraction.
             packets.sendVortiqShowChickenWarning(to, {1.5, 64, -3}, 3);
         },
         {"VortiqGameData ShowChickenWarning position=1.5:64:-3&type=3"}},
        {"poison mask",
         [](const auto& packets, Rakssid to) { packets.sendVortiqShowPoisonMask(to, false); },
         {"VortiqGameData ShowPoisonMask isShow=false"}},
        {"weapon info",
         [](const auto& packets, Rakssid to) {
             // The JSON is compared as plain text, so the members must come out in the order given
             // here, name before damage.
             packets.sendVortiqWeaponInfo(to, Object{{"name", "rifle"}, {"damage", 7.5}});
         },
         {R"(VortiqGameData WeaponInfo {"name":"rifle","damage":7.5})"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A game for each case keeps packets and state of one sender call out of the next.
        GunGame gun;
        const Actor ann = gun.game.join();
        // Joining may already have sent packets to this connection, so their number is noted and
        // they are skipped in the comparison.
        const auto before = packetsTo(gun, ann).size();
        test.send(gun.match().packets, ann.rakssid());
        const auto packets = packetsTo(gun, ann);
        // Comparing whole vectors also fails on an additional, missing or reordered packet. The
        // cast is there because iterator offsets are signed while size() is unsigned.
        EXPECT_EQ(std::vector<std::string>(packets.begin() + static_cast<std::ptrdiff_t>(before), packets.end()),
                  test.packets);
    }
}

TEST(GunGamePackets, TheRoyalesEndGoesToEveryClientWhateverTheConnection) {
    GunGame gun;
    const auto [ann, bob] = gun.game.join<2>();
    // Only ann's connection is passed, yet the call must not be narrowed to it.
    gun.match().packets.sendShowVortiqChickenResult(ann.rakssid(), "");
    // The recorded broadcast names no connection, just the name, the key and the payload.
    EXPECT_THAT(gun.game.callTexts({"broadCastServerCommonData"}),
                ElementsAre(R"(broadCastServerCommonData("VortiqGameData", "ShowChickenResult", ""))"));
    // Bob's connection was never handed to the sender, so his copy shows that the broadcast
    // reaches other clients too.
    EXPECT_THAT(gun.game.commonData(bob, "ShowChickenResult"), ElementsAre(""));
}

} // namespace
} // namespace gamelayer::g1043::packetstest
