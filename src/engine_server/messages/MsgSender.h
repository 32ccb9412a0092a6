#pragma once

#include <string>
#include <string_view>

#include "engine_server/messages/Message.h"

namespace gamelayer {
class LogUtil;
}

namespace gamelayer::server {

/// An entry of the kill feed.
struct KillFeed {
    /// Empty if nobody killed.
    std::string killer;
    std::string dead;
    /// The item that the killer held; 0 for none.
    int armsId = 0;
    /// The killer's streak.
    int kills = 0;
    bool head = false;
    /// The colour mark of the names.
    std::string color;
    bool poison = false;
    bool spike = false;
    std::string killerFame;
    std::string deadFame;
};

/// Shows messages to every player or to one. A tip stays for so many seconds.
class MsgSender {
public:
    MsgSender(host::MessageApi& messageApi, const LogUtil& logUtil) : messages(messageApi), log(logUtil) {}

    /// A chat line.
    void sendMsg(const Message& message) { sendMsgToTarget(everyone, message); }
    void sendMsgToTarget(Rakssid target, const Message& message);
    void sendTopTips(int seconds, const Message& message) { sendTopTipsToTarget(everyone, seconds, message); }
    void sendTopTipsToTarget(Rakssid target, int seconds, const Message& message);
    void sendBottomTips(int seconds, const Message& message) { sendBottomTipsToTarget(everyone, seconds, message); }
    void sendBottomTipsToTarget(Rakssid target, int seconds, const Message& message);
    void sendCenterTips(int seconds, const Message& message) { sendCenterTipsToTarget(everyone, seconds, message); }
    void sendCenterTipsToTarget(Rakssid target, int seconds, const Message& message);
    void sendOtherTips(int seconds, const Message& message) { sendOtherTipsToTarget(everyone, seconds, message); }
    void sendOtherTipsToTarget(Rakssid target, int seconds, const Message& message);
    void sendRightTips(int seconds, const Message& message) { sendRightTipsToTarget(everyone, seconds, message); }
    void sendRightTipsToTarget(Rakssid target, int seconds, const Message& message);
    /// Show each of the `players`, a snapshot such as `Players::all` gives, a tip of his own: `tipFor(player)`.
    void sendTopTipsToEach(const auto& players, int seconds, const auto& tipFor) {
        for (const auto& player : players) sendTopTipsToTarget(player->rakssid, seconds, tipFor(*player));
    }
    void sendBottomTipsToEach(const auto& players, int seconds, const auto& tipFor) {
        for (const auto& player : players) sendBottomTipsToTarget(player->rakssid, seconds, tipFor(*player));
    }
    void sendKillMsg(const KillFeed& kill) { sendKillMsgToTarget(everyone, kill); }
    void sendKillMsgToTarget(Rakssid target, const KillFeed& kill);

private:
    void send(Rakssid target, host::DisplayKind kind, int seconds, const Message& message, std::string_view ifEmpty);

    host::MessageApi& messages;
    const LogUtil& log;
};

} // namespace gamelayer::server
