#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "host/client/MessageApi.h"

namespace gamelayer {
class LogUtil;
}

namespace gamelayer::client {

/// Shows a message or tip on the player's own screen.
class MsgSender {
public:
    /// The id of a message, which takes tab-separated `args`, or a finished text, which takes none. An empty one is
    /// logged and not shown.
    using Message = std::variant<std::monostate, int, std::string>;

    MsgSender(host::client::MessageApi& messageApi, const LogUtil& logUtil) : messages(messageApi), log(logUtil) {}

    void sendMsg(const Message& msg, std::string_view args = {});
    void sendTopTips(int time, const Message& msg, std::string_view args = {});
    void sendBottomTips(int time, const Message& msg, std::string_view args = {});
    void sendCenterTips(int time, const Message& msg, std::string_view args = {});
    void sendOtherTips(int time, const Message& msg, std::string_view args = {});

private:
    using Kind = host::client::MessageApi::Kind;

    void send(Kind kind, int time, const Message& msg, std::string_view args, std::string_view lineIfEmpty);

    host::client::MessageApi& messages;
    const LogUtil& log;
};

} // namespace gamelayer::client
