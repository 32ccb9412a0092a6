#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/event/IScriptEvent.h"
#include "engine_base/value/Value.h"

namespace gamelayer {
class Payload;
struct SumRechargeReward;
} // namespace gamelayer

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

    /// The mode must give the player these goods, from an activity or an exchange prop. `seconds` is how long a prop
    /// still lasts; it is 0 for one that never runs out and for every reward of an activity.
    IScriptEvent<BasePlayer&, const std::string& /*type*/, const std::string& /*id*/, double /*count*/,
                 std::int64_t /*seconds*/>
        CommonReceiveRewardEvent{log};
    /// His activity document is loaded, and his client has been told. It is raised again after a second login.
    IScriptEvent<BasePlayer&> CommonActivityPlayerReadyEvent{log};
    /// He claims a recharge tier, which he may not have reached. Unless the answer is true, the claim ends.
    IScriptEvent<BasePlayer&, const std::vector<SumRechargeReward>&> ReceiveSumRechargeStartEvent{log};
    /// The mode must give him this reward of the tier. The texts are the table's.
    IScriptEvent<BasePlayer&, const std::string& /*type*/, const std::string& /*rewardId*/,
                 const std::string& /*count*/, int /*meta*/>
        ReceiveSumRechargeEvent{log};
    /// After the tier's last reward.
    IScriptEvent<BasePlayer&, const std::string& /*tierId*/> ReceiveSumRechargeEndEvent{log};
};

} // namespace gamelayer::server
