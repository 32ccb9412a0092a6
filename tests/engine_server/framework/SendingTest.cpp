/*
 * Checks how messages become host calls. First come the message builders, which pair an id with a
 * tab-separated argument text, then MsgSender, which chooses a host call by the kind of message it
 * is given, and last PacketSender, which wraps data as named key=value packets. The sender tests
 * compare the host's recorded calls as text, so a changed argument order or default shows up at
 * once.
 */
#include "engine_server/framework/Framework.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/network/PacketSender.h"

namespace gamelayer::server::framework {
namespace {

using namespace IMessages;

TEST(Messages, JoinTheirArgumentsWithTabs) {
    // With the flag set, 2.5 minutes is split into 2 of unit #1# and 30 of unit #2#, as two
    // arguments. Without it, the number and its unit are the two arguments. An empty second
    // argument keeps its tab, as in "bob\t", so the receiver can still count the positions.
    const std::tuple<Message, int, const char*> cases[]{
        {msgGameEndTimeHint(2.5, UNIT_MINUTE, true), 6, "▢FFFF00002#1#\t▢FFFF000030#2#"},
        {msgGameEndTimeHint(3, UNIT_MINUTE), 6, "▢FFFF00003\t#1#"},
        {msgGameEndTimeHint(10), 6, "▢FFFF000010\t#2#"},
        {msgPlayerKillPlayer("bob", ""), 16, "bob\t"},
        {msgGameScore(2.5), 73, "2.5"},
        {msgNoWinner(TYPE_PLAYER), 26, ""},
        {msgNoWinner(TYPE_TEAM), 27, ""},
    };
    for (const auto& [message, id, arguments] : cases) {
        EXPECT_EQ(message.id.value().number, id);
        EXPECT_EQ(message.text, arguments);
    }
}

TEST(MsgSender, SendsEachDisplayKindByIdOrAsTextAndLogsAnAbsentMessage) {
    Playtest game{bareMode};
    MsgSender& sender = game.room().msgSender();
    using SendTip = void (MsgSender::*)(int, const Message&);
    // The log texts differ in spacing, and the last one names another method than the one called,
    // so they are listed in full and not built from the kind.
    const std::tuple<SendTip, std::string, const char*> kinds[]{
        {&MsgSender::sendTopTips, "1", "Msg.sendTopTips  is nil msg"},
        {&MsgSender::sendBottomTips, "2", "Msg.sendBottomTips  is nil msg"},
        {&MsgSender::sendCenterTips, "3", "Msg.sendCenterTips  is nil msg"},
        {&MsgSender::sendOtherTips, "4", "Msg.sendOtherTips is nil msg"},
        {&MsgSender::sendRightTips, "5", "Msg.sendRightTipsToTarget is nil msg"},
    };
    for (const auto& [send, kind, ifAbsent] : kinds) {
        game.trace.clear();
        // Takes the three paths in turn: a message with an id goes out by type, a literal goes out
        // as plain text, even a single space, and an empty Message sends nothing and is logged
        // instead.
        for (const Message& message : {msgGameStart(), Message::literal(" "), Message{}}) (sender.*send)(7, message);
        EXPECT_THAT(allCalls(game), ElementsAre("broadCastMsgByType(0, " + kind + R"(, 7, 10, ""))",
                                                "broadCastMsg(0, " + kind + R"(, 7, " "))", HasSubstr(ifAbsent)));
    }

    game.trace.clear();
    // A targeted message puts the connection, 100, where the broadcasts above have 0.
    sender.sendMsgToTarget(Rakssid{100}, msgWinnerInfo("ann"));
    sender.sendMsg({});
    EXPECT_THAT(allCalls(game),
                ElementsAre(R"(broadCastMsgByType(100, 0, 5, 22, "ann"))", HasSubstr("Msg.sendMsg  is nil msg")));
}

// The quote in the killer's name must survive the JSON encoding. Flags arrive as 1 or 0, and
// members that the caller leaves out are still written, as 0 or as empty text.
TEST(MsgSender, TheKillFeedHasTenMembersWithNumbersForFlags) {
    Playtest game{bareMode};
    game.room().msgSender().sendKillMsg({"a\"nn", "bob", 268, 2, true, "▢FFFF0000"});

    EXPECT_THAT(game.calls("sendKillMsg").at(0).json(1),
                IsJson(R"({"killer": "a\"nn", "dead": "bob", "armsId": 268, "kills": 2, "head": 1, "color": "▢FFFF0000",
                           "poison": 0, "spike": 0, "killerFame": "", "deadFame": ""})"));
}

// The packet name tells the receiver which handler to use, and the fields are joined as key=value
// with & between them. An entity update that is given a player goes to that player alone, while
// the player update without one is broadcast.
TEST(PacketSender, NamesEachMessageForTheSideThatHandlesIt) {
    Playtest game{bareMode};
    PacketSender& sender = game.room().packetSender();
    const Rakssid ann{100};
    game.trace.clear();

    sender.sendInitMoney(ann);
    sender.sendDataReport(ann);
    sender.sendLuaCommonDataToTrackingPlayers(EntityId{7}, "Wave");
    sender.sendServerCommonData(ann, "TipDialogData", "Offer", "a=1");
    sender.syncEntityPlayerInfo(bobId, "level", 3);
    sender.syncEntityActorNpcInfo(EntityId{7}, "mood", "sad", ann);
    EXPECT_THAT(allCalls(game),
                ElementsAre("sendInitMoney(100, 0, 0, 0)",
                            R"(sendServerCommonData(100, "DataReport", "", "mainEvent=&childEvent="))",
                            R"(sendServerCommonDataToTrackingPlayers(7, "Lua", "Wave", ""))",
                            R"(sendServerCommonData(100, "TipDialogData", "Offer", "a=1"))",
                            R"(broadCastServerCommonData("SyncEntityPlayerInfo", "", "userId=1002&level=3"))",
                            R"(sendServerCommonData(100, "SyncEntityActorNpcInfo", "", "entityId=7&mood=sad"))"));
}

} // namespace
} // namespace gamelayer::server::framework
