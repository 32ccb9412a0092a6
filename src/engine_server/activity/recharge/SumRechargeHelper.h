#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine_base/Clock.h"
#include "engine_base/config/SumRechargeConfig.h"
#include "engine_base/value/Value.h"
#include "engine_server/RoomExtension.h"

namespace gamelayer {

class Guard;
class LuaTimer;

namespace host {
class EventBus;
}

namespace server {

class CommonDataEvents;
class DBManager;
class FileUtil;
class GMHelper;
class GameServer;
class PacketSender;
class PlayerManager;
class WebService;
struct GameEvents;

/// The map's chain of recharge tiers, beside any mode. A player may claim his tier once the platform says that he has
/// bought enough of its premium currency. The mode gives the goods: it subscribes to `ReceiveSumRechargeEvent`, or the
/// chain moves on and nothing is given.
class SumRechargeHelper final : public RoomExtension {
public:
    struct Services {
        const Clock& clock;
        Guard& guard;
        LuaTimer& timer;
        host::EventBus& hostEvents;
        const GameServer& gameServer;
        const FileUtil& files;
        const GameEvents& events;
        CommonDataEvents& commonData;
        const PlayerManager& players;
        PacketSender& packets;
        WebService& web;
        DBManager& store;
    };

    SumRechargeHelper(const Services& roomServices, GMHelper& gmHelper);
    SumRechargeHelper(const SumRechargeHelper&) = delete;
    SumRechargeHelper& operator=(const SumRechargeHelper&) = delete;

    void onGameInit() override;
    void onPlayerMaySave(BasePlayer& player) override;
    void onSavePlayer(BasePlayer& player) override;
    void onPlayerLogout(BasePlayer& player) override;
    void onPlayerGone(BasePlayer& player) override;
    void onTick(host::Ticks ticks) override;

private:
    /// A player's document.
    struct Progress {
        /// The tier that he works towards. One that names no tier means that he has finished.
        std::string currentId;
        /// The day of the last reminder as a text, or the number 0.
        Value remindDay = 0;
    };
    using FollowUp = std::function<void(BasePlayer&, double total)>;

    /// Null if the map offers him nothing.
    const SumRechargeTier* firstTierOf(const BasePlayer& player) const;
    /// Null before his document has arrived, and once he has finished.
    const SumRechargeTier* currentTierOf(UserId user) const;

    void onArrived(UserId user, const SumRechargeTier& first, const Object& stored);
    void show(BasePlayer& player, const SumRechargeTier& first, Progress& progress);
    void fetchTotal(UserId user, FollowUp followUp = {});
    void onRechargeResult(Rakssid rakssid, int type, int result);
    void onClaim(UserId user);
    void grant(BasePlayer& player, const SumRechargeTier& tier);
    void resetSumRecharge(UserId user);

    Services services;
    /// From game init on.
    std::optional<SumRechargeConfig> config;
    /// From a player's ready to his logout. Each is newer than any stored copy, and so no load replaces it.
    std::map<UserId, Progress> documents;
};

} // namespace server
} // namespace gamelayer
