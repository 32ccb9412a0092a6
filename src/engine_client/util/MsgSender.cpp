/*
 * Brings every kind of message and tip to one private method, which chooses the host call by what
 * the variant holds. An id goes out with its arguments, a text without them, and an empty variant
 * leaves nothing but a log line.
 */
#include "engine_client/util/MsgSender.h"

#include "engine_base/LogUtil.h"

namespace gamelayer::client {

void MsgSender::sendMsg(const Message& msg, std::string_view args) {
    // An ordinary message has a fixed time, while each tip takes its time from the caller.
    constexpr int messageTime = 5;
    send(Kind::Message, messageTime, msg, args, "Msg.sendMsg  is nil msg");
}

void MsgSender::sendTopTips(int time, const Message& msg, std::string_view args) {
    send(Kind::TopTip, time, msg, args, "Msg.sendTopTips  is nil msg");
}

void MsgSender::sendBottomTips(int time, const Message& msg, std::string_view args) {
    send(Kind::BottomTip, time, msg, args, "Msg.sendBottomTips  is nil msg");
}

void MsgSender::sendCenterTips(int time, const Message& msg, std::string_view args) {
    send(Kind::CenterTip, time, msg, args, "Msg.sendCenterTips  is nil msg");
}

void MsgSender::sendOtherTips(int time, const Message& msg, std::string_view args) {
    send(Kind::OtherTip, time, msg, args, "Msg.sendOtherTips is nil msg");
}

// The log line comes from the public method, so that it tells which kind was empty. Empty means
// the monostate alone: the id 0 and the text "" are still passed to the host.
void MsgSender::send(Kind kind, int time, const Message& msg, std::string_view args, std::string_view lineIfEmpty) {
    if (const auto* id = std::get_if<int>(&msg)) {
        messages.sendMsgByType(kind, time, *id, args);
    } else if (const auto* text = std::get_if<std::string>(&msg)) {
        messages.sendMsg(kind, time, *text);
    } else {
        log.hostLog(lineIfEmpty);
    }
}

} // namespace gamelayer::client
