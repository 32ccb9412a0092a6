#pragma once

#include <string_view>

namespace gamelayer::host::client {

/// Shows messages and tips on this player's screen only.
class MessageApi {
public:
    enum class Kind { Message = 0, TopTip = 1, BottomTip = 2, CenterTip = 3, OtherTip = 4 };

    virtual ~MessageApi() = default;
    /// Shows the message of that id, filled with its tab-separated arguments.
    virtual void sendMsgByType(Kind kind, int time, int id, std::string_view args) = 0;
    /// Shows a finished text.
    virtual void sendMsg(Kind kind, int time, std::string_view text) = 0;
};

} // namespace gamelayer::host::client
