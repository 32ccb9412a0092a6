#pragma once

#include <string>

#include "engine_base/Ids.h"
#include "engine_base/event/IScriptEvent.h"
#include "engine_base/value/Value.h"

namespace gamelayer {
class Payload;
}

namespace gamelayer::server {

class BasePlayer;
class CommonDataEvents;

/// The events that the framework and its services raise for modes.
struct GameEvents {
    GameEvents(const LogUtil& logUtil, CommonDataEvents& commonData);

private:
    const LogUtil& log;

public:
    /// A document that was read without a consumer has arrived. Modes get it through `BaseListener`.
    IScriptEvent<UserId, const std::string& /*subKey*/, Object& /*document*/> GetDataFromDBEvent{log};
    /// A read has failed for good.
    IScriptEvent<UserId, const std::string& /*subKey*/> GetDBDataErrorEvent{log};
    /// A save has failed for good while the player is still here.
    IScriptEvent<UserId, const std::string& /*subKey*/> SaveDBDataErrorEvent{log};

    /// The player closed the offer of a video advert.
    IScriptEvent<UserId, Payload&> CloseVideoAdTipEvent{log};
    /// The client asks for the player's props to be applied again.
    IScriptEvent<UserId, Payload&> RefreshPropsEvent{log};
    IScriptEvent<BasePlayer& /*watcher*/, BasePlayer& /*followed*/> PlayerIntoFollowModeEvent{log};
    /// Diamonds were paid, before the buyer's own success function runs.
    IScriptEvent<UserId, int /*goodsId*/, double /*price*/> PayDiamondsSuccess{log};
};

} // namespace gamelayer::server
