#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

enum class ExpStatus { UNDONE = 0, DONE = 1, DAY_FULL = 2 };

/// A user's gain of account experience, as the app shows it.
struct ExpResult {
    UserId userId;
    int curLv = 0;
    int toLv = 0;
    double addExp = 0;
    double curExp = 0;
    double toExp = 0;
    double averageUpExp = 0;
    ExpStatus status = ExpStatus::UNDONE;
};

/// What the host does with the platform and its app on the layer's behalf.
class PlatformApi {
public:
    virtual ~PlatformApi() = default;
    /// Has the pay service at that address consume the order, or roll it back.
    virtual void platformOrderDispose(UserId user, std::string_view platformAddress, std::string_view orderId,
                                      bool isConsume) = 0;
    /// Moves the player to a server of that game type, on that map unless it is empty. His logout is raised later.
    virtual void sendEnterOtherGame(Rakssid player, std::string_view gameType, UserId targetId,
                                    std::string_view mapId) = 0;
    /// Shows the user his gain in the app.
    virtual void sendAppExpResult(const ExpResult& result) = 0;
    /// Shows a leaderboard on that NPC, to that player.
    virtual void sendRankData(Rakssid player, EntityId npc, std::string_view json) = 0;
};

/// The outcome of `consumeDiamonds` of a client peer. The remark comes back unchanged.
struct ConsumeDiamondsEvent : HostEvent<void(Rakssid, bool isSuccess, std::string_view message, std::string_view remark,
                                             std::string_view orderId)> {
    static constexpr std::string_view name = "ConsumeDiamondsEvent";
};

/// The player's visit to the app's recharge page has ended.
struct RechargeResultEvent : HostEvent<void(Rakssid, int type, int result)> {
    static constexpr std::string_view name = "RechargeResultEvent";
    /// The type of a purchase of the premium currency.
    static constexpr int premiumCurrency = 1;
    static constexpr int success = 1;
};

/// A video advert ended. Code 1 means that it was watched to its end.
struct WatchAdvertFinishedEvent : HostEvent<void(Rakssid, int advertType, std::string_view params, int code)> {
    static constexpr std::string_view name = "WatchAdvertFinishedEvent";
};

} // namespace gamelayer::host
