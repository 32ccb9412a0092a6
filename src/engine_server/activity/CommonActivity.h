#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine_base/Random.h"
#include "engine_server/RoomExtension.h"
#include "engine_server/activity/ActivityPayments.h"
#include "engine_server/activity/PlayerDataCache.h"

namespace gamelayer {
class Guard;
class LogUtil;
class LuaTimer;
} // namespace gamelayer

namespace gamelayer::server {

class BaseMain;
class CommonDataEvents;
class FileUtil;
class GameAnalytics;
class GameServer;
class MsgSender;
class PacketSender;
struct ActivityRequest;
struct GameEvents;

/// The lotteries, chests and blind boxes of the map's `common` folder, beside any mode. The mode gives the goods: it
/// subscribes to `CommonReceiveRewardEvent`, or its players pay and get nothing.
class CommonActivity final : public RoomExtension {
public:
    struct Services {
        const Clock& clock;
        const LogUtil& log;
        Guard& guard;
        LuaTimer& timer;
        const BaseMain& baseMain;
        const GameServer& gameServer;
        const FileUtil& files;
        const GameEvents& events;
        CommonDataEvents& commonData;
        const PlayerManager& players;
        PacketSender& packets;
        MsgSender& messages;
        GameAnalytics& analytics;
        DBManager& store;
        PayHelper& pay;
    };

    /// Every draw comes from `generator`.
    CommonActivity(const Services& roomServices, Random generator);
    CommonActivity(const CommonActivity&) = delete;
    CommonActivity& operator=(const CommonActivity&) = delete;
    ~CommonActivity() override;

    /// Lets the tables ask prices in one of the mode's own currencies, whose coin ids are above 3.
    void registerPayFunction(int coinId, ActivityPayments::PayFunction function);
    /// From `CommonActivityPlayerReadyEvent` until his logout; otherwise null.
    std::shared_ptr<ActivityDocument> getPlayerData(UserId user) const { return documents.find(user); }

    void onGameInit() override;
    void onPlayerReady(BasePlayer& player) override;
    void onSavePlayer(BasePlayer& player) override;
    void onPlayerLogout(BasePlayer& player) override;
    void onPlayerGone(BasePlayer& player) override;
    void onTick(host::Ticks ticks) override;

private:
    struct Features;

    void initActivities();
    void initBlindBox();
    /// The handler sees only JSON objects from registered players who may buy and whose documents are loaded.
    void listen(std::string_view key, std::function<void(const Participant&, const Object&)> handler);
    template <class Feature>
    void listen(std::string_view key, Feature& feature, void (Feature::*handler)(const ActivityRequest&));

    bool leavesDocumentToMode() const;
    void onDocumentLoaded(const Participant& participant);

    Services services;
    Random drawSource;
    PlayerDataCache documents;
    ActivityPayments payments;
    /// From game init on.
    std::unique_ptr<Features> features;
};

} // namespace gamelayer::server
