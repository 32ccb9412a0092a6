#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/server/HostApi.h"
#include "host/server/ServerApi.h"
#include "standin/Engine.h"
#include "standin/platform/WebPlatform.h"
#include "standin/server/Connection.h"
#include "standin/server/World.h"

namespace gamelayer::standin {

/// A game server without an engine. It simulates what the layer reads back and records the rest in the trace.
class ServerHost final : public host::HostApi {
public:
    ServerHost(Scheduler& scheduler, Trace& trace, WebPlatform& webPlatform);
    ServerHost(const ServerHost&) = delete;
    ServerHost& operator=(const ServerHost&) = delete;
    ~ServerHost() override;

    const std::shared_ptr<Link> link;
    WebPlatform& web;
    const std::shared_ptr<World> world;
    Engine engineInfo;
    ItemRegistry itemRegistry;
    /// What the room service has announced.
    std::map<UserId, host::UserAttr> attributes;
    Vector3 initPos;
    bool hasRoomService = true;
    bool enablesAnalytics = true;
    /// Whether `stopServer` ends the process.
    bool obeysStop = true;
    /// Whether a player whom the layer sends to another game server leaves; false as if every target were full.
    bool movesPlayers = true;

    /// A configuration with the stand-in platform's addresses.
    static host::ServerConfig defaultConfig(std::string gameType);

    /// Announces a user, if he is to be, and opens a connection for him. `login` of the result takes him further.
    std::shared_ptr<Connection> connect(const User& user);
    /// Null if it is not open.
    std::shared_ptr<Connection> connection(Rakssid rakssid) const;
    /// The open connections, oldest first.
    std::vector<std::shared_ptr<Connection>> connections() const;
    void forget(Rakssid rakssid) { open.erase(rakssid); }
    /// Whether a living body of an open connection rides the vehicle.
    bool hasRider(EntityId vehicle) const;
    /// He gets into the vehicle if he is alive, the id names a vehicle of the world and nobody rides it.
    bool seat(Connection& rider, EntityId vehicle);

    /// The messages that were sent or shown at a send-off so far, by number.
    struct SentMessage {
        std::string_view name;
        int times = 0;
    };
    std::map<int, SentMessage> sentMessages;
    bool wasAskedToStop = false;

    /// What the merchants sell, in the order of `addCommodity`.
    struct ListedCommodity {
        int listIndex = 0;
        int goodsType = 0;
        host::Commodity goods;
    };
    std::vector<ListedCommodity> commodities;
    /// The items that stand for each coin, by `addCoinMapping`.
    std::map<int, std::vector<int>> coinItems;

    /// Makes an optional subject from this host, keeps it and offers it as `Subject`.
    template <class Subject, class Implementation>
    void add() {
        const auto made = std::make_shared<Implementation>(*this);
        offer<Subject>(*made);
        optionalSubjects.push_back(made);
    }

    host::AnalyticsApi& analytics() override;
    host::EngineApi& engine() override { return engineInfo; }
    host::HttpApi& http() override;
    host::ItemApi& items() override { return itemRegistry; }
    host::MatchApi& match() override;
    host::MessageApi& messages() override;
    host::NetworkApi& network() override;
    host::PlatformApi& platform() override;
    host::PlayerApi& players() override;
    host::PrefsApi& prefs() override;
    host::RoomManagerApi& roomManager() override;
    host::ServerApi& server() override;
    host::ShopApi& shop() override;
    host::SoundApi& sounds() override;
    host::TimerApi& timers() override;

private:
    struct CoreSubjects;

    std::unique_ptr<CoreSubjects> core;
    std::vector<std::shared_ptr<void>> optionalSubjects;
    std::map<Rakssid, std::shared_ptr<Connection>> open;
    std::int64_t nextPersonId = 100;
    std::int64_t nextComputerId = 1;
};

} // namespace gamelayer::standin
