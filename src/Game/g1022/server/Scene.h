#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/common/hint/RepeatedHints.h"
#include "Game/g1022/server/GameConfig.h"

namespace gamelayer::g1022 {

class GameMatch;
class GamePlayer;

/// A team of one match, made anew at each start from its scene's record.
struct GameTeam {
    explicit GameTeam(const TeamRecord& teamRecord) : record(teamRecord) {}

    const TeamRecord& record;
    int id() const { return record.id; }
    std::string color() const;
    /// The team's colour, a blank and its name in brackets.
    std::string getDisplayName() const;
    bool inArea(const Vector3& position) const { return record.area.inArea(position); }
    void onEnemyEnter(GameMatch& match, const GamePlayer& player);
    /// A flag handed in.
    void addFlag(GameMatch& match);
    void reset();

    double score = 0;
    int flags = 0;
    /// Members counted at the start; those who leave stay counted.
    int curPlayers = 0;
    common::RepeatedHints enemys;
};

/// An enemy flag of a team: absent, standing at its place, or carried.
class GameFlag {
public:
    explicit GameFlag(const FlagRecord& flagRecord) : record(flagRecord) {}

    const FlagRecord record;
    /// The figure that stands for it in the world.
    std::optional<EntityId> entityId;
    /// Who carries it.
    std::optional<UserId> carrier;

    void onTick(GameMatch& match, int tick);
    void onPlayerHit(GameMatch& match, GamePlayer& player);
    /// It is free again, to show up at its next spawn second.
    void release(GamePlayer& player);
    void clearRecord(GameMatch& match);
};

/// Where a team hands in the flags that it took; once filled it stays so until the end of the match.
class GameFlagStation {
public:
    explicit GameFlagStation(const FlagStationRecord& stationRecord) : record(stationRecord) {}

    const FlagStationRecord record;
    std::optional<EntityId> entityId;
    bool hasFlag = false;

    bool inArea(const Vector3& position) const { return record.area.inArea(position); }
    void onPlayerEnter(GameMatch& match, GamePlayer& player);
    void onEnemyEnter(GameMatch& match, const GamePlayer& player);
    void clearRecord(GameMatch& match);

private:
    void handIn(GameMatch& match, GamePlayer& player);

    common::RepeatedHints no_flag_records;
    common::RepeatedHints has_flag_records;
    common::RepeatedHints enemys;
};

/// Heals the members of its team while they stand inside.
class GameBloodPool {
public:
    explicit GameBloodPool(const BloodPoolRecord& poolRecord) : record(poolRecord) {}

    const BloodPoolRecord record;

    bool inArea(const Vector3& position) const { return record.area.inArea(position); }
    void onTick(GameMatch& match);
    void onPlayerEnter(GameMatch& match, const GamePlayer& player);
    void onPlayerQuit(GameMatch& match, const GamePlayer& player);
    void clearRecord() { records.clear(); }

private:
    /// The members inside, with the second at which they came in.
    std::map<UserId, UnixTime> records;
};

/// Sends the members of its team who have waited inside long enough to its destination.
class GameTransferGate {
public:
    explicit GameTransferGate(const TransferGateRecord& gateRecord) : record(gateRecord) {}

    const TransferGateRecord record;

    bool inArea(const Vector3& position) const { return record.area.inArea(position); }
    void onTick(GameMatch& match);
    void onPlayerEnter(GameMatch& match, const GamePlayer& player);
    void onEnemyEnter(GameMatch& match, const GamePlayer& player);
    void onPlayerQuit(GameMatch& match, const GamePlayer& player);
    void clearRecord();

private:
    std::map<UserId, UnixTime> records;
    common::RepeatedHints enemys;
};

/// Drops items at a point, at the rate in force.
class GameProps {
public:
    explicit GameProps(const PropsRecord& propsRecord) : record(propsRecord) {}

    const PropsRecord record;

    const PropsSpeed* getSpeed(int time) const;
    void onTick(GameMatch& match, int tick) const;
};

/// A team's merchant of one match, whose goods grow better as the match goes on.
class GameMerchant {
public:
    GameMerchant(GameMatch& match, const MerchantRecord& merchantRecord);

    const MerchantRecord& record;
    int level = 0;
    EntityId entityId;

    const MerchantGoods* getCurGoods() const;
    void onTick(GameMatch& match, int tick);
    void syncPlayers(GameMatch& match) const;
};

/// One play field and what stands on it. It lives as long as the server; its reset leaves nothing of a match behind.
class Scene {
public:
    explicit Scene(const SceneRecord& sceneRecord);

    const SceneRecord& record;
    std::vector<GameTransferGate> transferGates;
    std::vector<GameBloodPool> bloodPools;
    std::vector<GameProps> props;
    std::vector<GameFlagStation> flagStations;
    std::vector<GameFlag> flags;
    /// The merchants placed for this match.
    std::vector<GameMerchant> merchants;

    void prepareMerchants(GameMatch& match);
    void onTick(GameMatch& match, int tick);
    /// A flag that he carries is free again.
    void onPlayerQuit(GamePlayer& player);
    void onPlayerDie(GamePlayer& player);
    GameFlag* getFlagByEntityId(EntityId entityId);
    void reset(GameMatch& match);
};

} // namespace gamelayer::g1022
