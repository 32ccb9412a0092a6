/*
 * Turns messages into calls of the host's message interface. The public tip and chat methods
 * differ in display kind, duration and log text, and meet in send, which picks the host call by
 * what the message holds. Kill feed entries bypass it and travel as JSON.
 */
#include "engine_server/messages/MsgSender.h"

#include "engine_base/LogUtil.h"
#include "engine_base/value/Value.h"

namespace gamelayer::server {

using host::DisplayKind;

void MsgSender::sendMsgToTarget(Rakssid target, const Message& message) {
    // Chat callers give no duration, so a fixed one fills the parameter that the tips use.
    constexpr int chatSeconds = 5;
    send(target, DisplayKind::Chat, chatSeconds, message, "Msg.sendMsg  is nil msg");
}

void MsgSender::sendTopTipsToTarget(Rakssid target, int seconds, const Message& message) {
    send(target, DisplayKind::TopTip, seconds, message, "Msg.sendTopTips  is nil msg");
}

void MsgSender::sendBottomTipsToTarget(Rakssid target, int seconds, const Message& message) {
    send(target, DisplayKind::BottomTip, seconds, message, "Msg.sendBottomTips  is nil msg");
}

void MsgSender::sendCenterTipsToTarget(Rakssid target, int seconds, const Message& message) {
    send(target, DisplayKind::CenterTip, seconds, message, "Msg.sendCenterTips  is nil msg");
}

void MsgSender::sendOtherTipsToTarget(Rakssid target, int seconds, const Message& message) {
    send(target, DisplayKind::OtherTip, seconds, message, "Msg.sendOtherTips is nil msg");
}

void MsgSender::sendRightTipsToTarget(Rakssid target, int seconds, const Message& message) {
    send(target, DisplayKind::RightTip, seconds, message, "Msg.sendRightTipsToTarget is nil msg");
}

// The flags are converted to int, so the JSON carries 0 or 1 instead of false or true.
void MsgSender::sendKillMsgToTarget(Rakssid target, const KillFeed& kill) {
    const Object record{
        {"killer", kill.killer},      {"dead", kill.dead},        {"armsId", kill.armsId},
        {"kills", kill.kills},        {"head", int{kill.head}},   {"color", kill.color},
        {"poison", int{kill.poison}}, {"spike", int{kill.spike}}, {"killerFame", kill.killerFame},
        {"deadFame", kill.deadFame},
    };
    messages.sendKillMsg(target, toJson(record));
}

void MsgSender::send(Rakssid target, DisplayKind kind, int seconds, const Message& message, std::string_view ifEmpty) {
    // The id is tested before the text, so a message without arguments is still sent.
    if (message.id) {
        messages.broadCastMsgByType(target, kind, seconds, *message.id, message.text);
    } else if (message.isLiteral) {
        messages.broadCastMsg(target, kind, seconds, message.text);
    } else {
        // A default-made Message has neither id nor literal mark: nothing is shown, and the
        // caller's own log line tells which method got it.
        log.hostLog(ifEmpty);
    }
}

} // namespace gamelayer::server
